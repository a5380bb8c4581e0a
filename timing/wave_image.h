// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tone synthesis: a sine tone as an 8-bit mono WAV image in memory. Pure C++, no Qt.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using TVolumeLevel = std::uint8_t;  // 0 to 127: peak amplitude of the sine in sample steps
constexpr TVolumeLevel MaxVolumeLevel = 127;

constexpr std::uint16_t Mono = 1;
constexpr std::int32_t SampleRate = 11025;
constexpr std::string_view RiffId = "RIFF";
constexpr std::string_view WaveId = "WAVE";
constexpr std::string_view FmtId = "fmt ";
constexpr std::string_view DataId = "data";

#pragma pack(push, 1)
struct TWaveFormatEx {
    std::uint16_t wFormatTag;
    std::uint16_t nChannels;
    std::uint32_t nSamplesPerSec;
    std::uint32_t nAvgBytesPerSec;
    std::uint16_t nBlockAlign;
    std::uint16_t wBitsPerSample;
    std::uint16_t cbSize;
};
#pragma pack(pop)
static_assert(sizeof(TWaveFormatEx) == 18);

constexpr std::size_t WaveHeaderSize = 46;

// Whether the sample rate can carry a tone of this frequency (at most 0.6 of the rate).
bool FrequencyPlayable(std::int32_t Frequency);

// The message shown for a frequency that is too high.
std::string FrequencyTooHighText(std::int32_t Frequency);

// The complete WAV image of a sine tone: 46-byte header with an 18-byte format chunk, then
// Duration * SampleRate / 1000 samples centred on 127. Volumes above 127 count as 127 and
// negative durations as 0.
std::vector<std::uint8_t> BuildWaveImage(std::int32_t Frequency, std::int32_t Duration,
                                         TVolumeLevel Volume);
