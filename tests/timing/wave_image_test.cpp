// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "timing/wave_image.h"

namespace {

// The top byte is made unsigned before its shift, because as a promoted int a byte of 128 or more
// moved up by 24 would run into the sign bit. The bytes 17 43 0 0 read as 43 * 256 + 17 = 11025.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t{b[at + 3]} << 24;
}

std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// The four letters have no closing zero in the image, so the length is given.
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(b.data() + at), 4);
}

}  // namespace

struct ImageSize {
    int duration;
    std::size_t bytes;
    std::uint32_t riffCount;
    std::uint32_t dataCount;
};

class WaveImageSize : public ::testing::TestWithParam<ImageSize> {};

TEST_P(WaveImageSize, LengthsFollowTheDuration) {
    const auto& p = GetParam();
    const auto image = BuildWaveImage(1000, p.duration, 30);
    EXPECT_EQ(image.size(), p.bytes);
    EXPECT_EQ(le32(image, 4), p.riffCount);
    EXPECT_EQ(le32(image, 42), p.dataCount);
    EXPECT_EQ(le32(image, 4), image.size() - 8);
}

// The sample count is duration * 11025 / 1000 with the fraction dropped: 500 ms gives 5512.5, so
// 5512 data bytes, 46 more for the whole image and 8 fewer than that in the RIFF count. A negative
// duration counts as zero and leaves the bare header.
INSTANTIATE_TEST_SUITE_P(Durations, WaveImageSize,
                         ::testing::Values(ImageSize{1000, 11071, 11063, 11025},
                                           ImageSize{500, 5558, 5550, 5512},
                                           ImageSize{0, 46, 38, 0}, ImageSize{1, 57, 49, 11},
                                           ImageSize{-5, 46, 38, 0}));

// 12 bytes of RIFF opening, 8 + 18 of format chunk and 8 of data chunk head make 46, which puts
// the data count at 42 and the first sample at 46.
TEST(WaveImage, HeaderIsTheFortySixBytesWithTheEighteenByteFormatChunk) {
    const auto image = BuildWaveImage(500, 1000, 30);
    // Stops here on a short image, since the reads below do not check their offsets.
    ASSERT_GE(image.size(), WaveHeaderSize);
    EXPECT_EQ(tag(image, 0), "RIFF");
    EXPECT_EQ(tag(image, 8), "WAVE");
    EXPECT_EQ(tag(image, 12), "fmt ");
    EXPECT_EQ(le32(image, 16), 18u);
    EXPECT_EQ(le16(image, 20), 1);       // integer PCM
    EXPECT_EQ(le16(image, 22), 1);       // mono
    EXPECT_EQ(le32(image, 24), 11025u);  // samples per second
    EXPECT_EQ(le32(image, 28), 11025u);  // bytes per second
    EXPECT_EQ(le16(image, 32), 1);       // block align
    EXPECT_EQ(le16(image, 34), 8);       // bits per sample
    EXPECT_EQ(le16(image, 36), 0);       // cbSize
    EXPECT_EQ(tag(image, 38), "data");
}

TEST(WaveImage, SamplesAreASineCentredOn127) {
    const auto image = BuildWaveImage(500, 1000, 127);
    EXPECT_EQ(image[WaveHeaderSize], 127);  // sine of 0
    // The header is skipped because its zero bytes would pass for the lowest sample.
    const auto [lo, hi] = std::minmax_element(image.begin() + WaveHeaderSize, image.end());
    // Truncation toward zero keeps the samples within 127 +- 127 and symmetric about 127.
    EXPECT_GE(*hi, 253);
    EXPECT_LE(*hi, 254);
    EXPECT_LE(*lo, 1);
    // 127 * sin(0.285) is about 35.7, so rounding instead of truncating would give 36.
    EXPECT_EQ(image[WaveHeaderSize + 1], 127 + 35);  // trunc(127 * sin(2*pi*500/11025))
}

TEST(WaveImage, VolumeZeroIsSilence) {
    const auto image = BuildWaveImage(1000, 500, 0);
    EXPECT_TRUE(std::all_of(image.begin() + WaveHeaderSize, image.end(),
                            [](std::uint8_t s) { return s == 127; }));
}

TEST(WaveImage, VolumeAboveTheRangeCountsAsTheTop) {
    EXPECT_EQ(BuildWaveImage(800, 100, 255), BuildWaveImage(800, 100, 127));
}

// 0.6 * 11025 = 6615 is itself still playable.
TEST(WaveImage, FrequencyLimitIsSixTenthsOfTheSampleRate) {
    EXPECT_TRUE(FrequencyPlayable(6615));
    EXPECT_FALSE(FrequencyPlayable(6616));
    EXPECT_TRUE(FrequencyPlayable(0));
    EXPECT_EQ(FrequencyTooHighText(6616),
              "Sample rate of 11025 is too Low to play a tone of 6616Hz");
}
