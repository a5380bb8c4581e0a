// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wave_format.h"

#include <algorithm>
#include <cstring>

namespace {

// Little-endian number of size bytes, at most 4: 44 AC 00 00 gives 44100. The caller makes sure
// that at + size lies inside bytes.
std::uint32_t le(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
    return value;
}

bool tagIs(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<WaveFormat> ParseWave(std::span<const std::uint8_t> image) {
    if (image.size() < 12 || !tagIs(image, 0, "RIFF") || !tagIs(image, 8, "WAVE")) return {};
    WaveFormat format;
    bool haveFormat = false;
    std::size_t at = 12;
    // at never passes the end here, so the unsigned subtraction cannot wrap; fewer than 8 bytes
    // hold no chunk header.
    while (image.size() - at >= 8) {
        const std::size_t length = le(image, at + 4, 4);
        const std::size_t body = at + 8;
        // A header may promise more than the image holds: 1000 stated with 600 left gives 600.
        const std::size_t available = std::min(length, image.size() - body);
        if (tagIs(image, at, "fmt ")) {
            if (available < 16) return {};
            format.formatTag = static_cast<std::uint16_t>(le(image, body, 2));
            format.channels = static_cast<std::uint16_t>(le(image, body + 2, 2));
            format.samplesPerSecond = le(image, body + 4, 4);
            format.bitsPerSample = static_cast<std::uint16_t>(le(image, body + 14, 2));
            haveFormat = true;
        } else if (tagIs(image, at, "data")) {
            // The format has to come before the samples, since parsing ends at the data chunk.
            if (!haveFormat) return {};
            format.samples = image.subspan(body, available);
            return format;
        }
        if (available < length) break;
        // A length of 5 moves on by 6.
        at = body + length + (length & 1);  // chunks are padded to even lengths
        if (at > image.size()) break;
    }
    return {};
}
