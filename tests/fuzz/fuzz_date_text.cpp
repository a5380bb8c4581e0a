// SPDX-License-Identifier: GPL-3.0-or-later
// The date and time text readers on any text, and the writers on whatever the readers
// return and on any 8 bytes taken as a stamp. The readers give 0 for what they cannot
// read and may only fail with EDateEncodeError (a year above 9999).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "util/uFunctions.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void WriteAll(double stamp) {
    Check(!MDateToStr(stamp).empty());
    Check(!MTimeToStr(stamp).empty());
    Check(!MDateTimeToStr(stamp).empty());
}

template <typename Reader>
void Read(Reader reader, const std::string& text) {
    try {
        const double stamp = reader(text);
        Check(std::isfinite(stamp));
        WriteAll(stamp);
    } catch (const EDateEncodeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Read(MStrToDate, text);
    Read(MStrToTime, text);
    Read(MStrToDateTime, text);
    if (size >= sizeof(double)) {
        double stamp = 0;
        std::memcpy(&stamp, data, sizeof stamp);
        WriteAll(stamp);
    }
    const std::string padded =
        Prefix(static_cast<int>(size % 300) - 20, text.empty() ? ' ' : text[0], text);
    Check(padded.size() >= text.size());
    return 0;
}
