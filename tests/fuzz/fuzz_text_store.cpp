// SPDX-License-Identifier: GPL-3.0-or-later
// The name=value store fed by its line reader, then every read operation. What the
// store lists must be what it finds, its text must read back into the same store, and
// deleting every name must leave nothing behind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "util/TText.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Line {
    std::string name;
    std::string value;
};

// The lines NAME=value of Text(), each ended by CR LF.
std::vector<Line> Lines(const std::string& text) {
    std::vector<Line> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        Check(end != std::string::npos);
        const std::string line = text.substr(at, end - at);
        const std::size_t eq = line.find('=');
        Check(eq != std::string::npos);
        lines.push_back({line.substr(0, eq), line.substr(eq + 1)});
        at = end + 2;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TText store;
    store.AddLineText(input);

    const std::string text = store.Text();
    const std::vector<Line> lines = Lines(text);
    Check(static_cast<std::int32_t>(lines.size()) <= store.FCnt());
    Check(store.FCnt() < store.FMaxCnt() || store.FCnt() == 0);
    Check(store.Texts().size() == static_cast<std::size_t>(store.FMaxCnt()));
    for (const Line& line : lines) {
        Check(store.Exists(line.name));
        Check(store.GetValue(line.name) == line.value);
    }
    // Lookups of arbitrary pieces of the input never fault.
    for (std::size_t at = 0; at < input.size(); at += 7) {
        const std::string piece = input.substr(at, 5);
        if (!store.Exists(piece)) Check(store.GetValue(piece).empty());
    }

    // The text reads back into an equal store (values cut at the line limit stay cut).
    TText copy;
    copy.AddLineText(text);
    Check(copy.Text() == text);

    for (const Line& line : lines) {
        store.Delete(line.name);
        Check(!store.Exists(line.name));
    }
    Check(store.Text().empty());
    store.Clear();
    Check(store.FCnt() == 0 && store.Names().empty());
    return 0;
}
