// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/wave_image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

void put(std::vector<std::uint8_t>& out, std::string_view id) {
    out.insert(out.end(), id.begin(), id.end());
}

// Shifting puts the lowest byte first whatever the host's byte order, as RIFF needs: 11025
// (0x2B11) goes out as 11 2B 00 00.
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

bool FrequencyPlayable(std::int32_t Frequency) {
    // The limit works out at 6615 Hz, which is itself still accepted; zero and negative
    // frequencies pass as well.
    return !(static_cast<double>(Frequency) > SampleRate * 0.6);
}

std::string FrequencyTooHighText(std::int32_t Frequency) {
    char text[96];
    std::snprintf(text, sizeof text, "Sample rate of %d is too Low to play a tone of %dHz",
                  SampleRate, Frequency);
    return text;
}

std::vector<std::uint8_t> BuildWaveImage(std::int32_t Frequency, std::int32_t Duration,
                                         TVolumeLevel Volume) {
    TWaveFormatEx format{};
    format.wFormatTag = 1;
    format.nChannels = Mono;
    format.nSamplesPerSec = SampleRate;
    format.wBitsPerSample = 8;
    format.nBlockAlign = static_cast<std::uint16_t>(format.nChannels * format.wBitsPerSample / 8);
    format.nAvgBytesPerSec = format.nBlockAlign * format.nSamplesPerSec;
    format.cbSize = 0;

    // Duration * SampleRate / 1000, truncating; kept within what the 32-bit lengths can state.
    constexpr std::int64_t maxCount = std::numeric_limits<std::int32_t>::max() - 38;
    // The product is formed in 64 bits because a long Duration would overflow 32. A Duration of 50
    // gives 551250 / 1000 = 551 samples.
    const std::int64_t count =
        std::clamp<std::int64_t>(std::int64_t{Duration} * SampleRate / 1000, 0, maxCount);
    const auto DataCount = static_cast<std::uint32_t>(count);
    // Counts what follows this length field: 4 + 4 + 4 + 18 + 4 + 4 = 38 bytes plus the samples,
    // which is why maxCount stops 38 short of the limit.
    const std::uint32_t RiffCount = static_cast<std::uint32_t>(WaveId.size() + FmtId.size()) + 4 +
                                    sizeof(TWaveFormatEx) +
                                    static_cast<std::uint32_t>(DataId.size()) + 4 + DataCount;

    std::vector<std::uint8_t> image;
    image.reserve(WaveHeaderSize + DataCount);
    put(image, RiffId);
    put32(image, RiffCount);
    put(image, WaveId);
    put(image, FmtId);
    // The fields go out one by one in the struct's order, and their sizes must add up to the 18
    // stated here.
    put32(image, sizeof(TWaveFormatEx));
    put16(image, format.wFormatTag);
    put16(image, format.nChannels);
    put32(image, format.nSamplesPerSec);
    put32(image, format.nAvgBytesPerSec);
    put16(image, format.nBlockAlign);
    put16(image, format.wBitsPerSample);
    put16(image, format.cbSize);
    put(image, DataId);
    put32(image, DataCount);

    const long double volume = std::min(Volume, MaxVolumeLevel);
    const double W = static_cast<double>(2.0L * std::numbers::pi_v<long double> * Frequency);
    for (std::uint32_t i = 0; i < DataCount; ++i) {
        // The phase comes from i itself, so rounding errors do not build up from sample to sample.
        // Truncating toward zero keeps both half-waves alike, and with volume at most 127 the byte
        // stays within 0 to 254.
        const long double value =
            std::trunc(volume * std::sin(static_cast<long double>(i) * W / SampleRate));
        image.push_back(static_cast<std::uint8_t>(static_cast<int>(value) + 127));
    }
    return image;
}
