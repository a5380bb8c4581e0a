// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <span>

// The PCM format and samples of a RIFF/WAVE image, as its header states them.
struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint16_t bitsPerSample = 0;
    std::span<const std::uint8_t> samples;  // the data chunk, cut to what the image holds
};

// Reads the chunks of a RIFF/WAVE image; the format chunk may be 16 or 18 bytes or longer.
// Nothing when the image is not a WAVE image or lacks a format or data chunk.
std::optional<WaveFormat> ParseWave(std::span<const std::uint8_t> image);
