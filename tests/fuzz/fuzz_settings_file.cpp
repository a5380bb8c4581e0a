// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's reader on any text: it never fails as a whole, every value it reads
// goes back into the file and reads the same, and what messages show of the text is
// printable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/settings_file.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void CheckPrintable(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        Check(byte >= 0x20 && byte < 0x7F);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const settings_file::Parsed parsed = settings_file::Parse(text);
    for (const auto& bad : parsed.bad) CheckPrintable(settings_file::Printable(bad.text));
    for (const auto& line : parsed.keys) {
        CheckPrintable(settings_file::Printable(line.key));
        // A value read, and the raw input as a value: both come back as they were.
        for (const std::string& value : {line.value.value_or(std::string()), line.written}) {
            const auto again = settings_file::Parse(settings_file::Format({{"s", {{"k", value}}}}));
            Check(again.bad.empty() && again.keys.size() == 1);
            Check(again.keys[0].section == std::string("s") && again.keys[0].value == value);
        }
    }
    return 0;
}
