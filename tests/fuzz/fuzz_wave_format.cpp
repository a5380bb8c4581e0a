// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV reader of the sound player on any image: it finds a format and samples or
// nothing, and the samples it returns lie inside the image.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/wave_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> image(data, size);
    const auto format = ParseWave(image);
    if (format) {
        const std::span<const std::uint8_t> samples = format->samples;
        if (!samples.empty()) {
            if (samples.data() < data || samples.data() + samples.size() > data + size)
                __builtin_trap();
            // Touch every byte so the sanitizer sees any read outside the image.
            unsigned sum = 0;
            for (const std::uint8_t b : samples) sum += b;
            if (sum == 0xFFFFFFFFu) __builtin_trap();
        }
    }
    return 0;
}
