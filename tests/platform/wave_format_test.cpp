// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/wave_format.h"

namespace {

// Checks ParseWave against images built by hand: short byte vectors for the RIFF header, the
// format chunks and a data chunk are joined with operator+ and parsed. Accepted images are checked
// through the fields of the result, refused ones by the result being empty. Taking ints lets one
// list mix characters and numbers, each cut to a byte by the cast.
std::vector<std::uint8_t> bytes(std::initializer_list<int> list) {
    std::vector<std::uint8_t> out;
    for (int b : list) out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

// The left side is taken by value, so a chain such as riffWave + fmt18 + list grows a copy and the
// shared constants stay as they are.
std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a,
                                    const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const auto riffWave = bytes({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
// PCM, 2 channels, 8000/s, 16 bits.
const auto fmt16 =
    bytes({'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 2, 0, 0x40, 0x1f, 0, 0, 0, 0, 0, 0, 4, 0, 16, 0});
const auto fmt18 = bytes({'f',  'm', 't', ' ',  18,   0, 0, 0, 1, 0, 1, 0, 0x11,
                          0x2b, 0,   0,   0x11, 0x2b, 0, 0, 1, 0, 8, 0, 0, 0});

}  // namespace

TEST(ParseWave, ReadsTheFormatChunkOfEitherLength) {
    const auto a = ParseWave(riffWave + fmt18 + bytes({'d', 'a', 't', 'a', 3, 0, 0, 0, 1, 2, 3}));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->channels, 1);
    EXPECT_EQ(a->samplesPerSecond, 11025u);
    EXPECT_EQ(a->bitsPerSample, 8);
    EXPECT_EQ(a->samples.size(), 3u);

    const auto b =
        ParseWave(riffWave + fmt16 + bytes({'d', 'a', 't', 'a', 4, 0, 0, 0, 1, 2, 3, 4}));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->channels, 2);
    EXPECT_EQ(b->samplesPerSecond, 8000u);
    EXPECT_EQ(b->bitsPerSample, 16);
}

TEST(ParseWave, SkipsUnknownChunksAndCutsAnOverlongDataLength) {
    // The stated length is 3 but 4 bytes follow. A parser that steps over 3 alone would look for
    // the data chunk one byte early.
    const auto list = bytes({'L', 'I', 'S', 'T', 3, 0, 0, 0, 9, 9, 9, 0});  // odd, padded
    // The length claims 0x7fffffff bytes where 2 are left, so 2 samples are expected.
    const auto w = ParseWave(riffWave + fmt18 + list +
                             bytes({'d', 'a', 't', 'a', 0xff, 0xff, 0xff, 0x7f, 5, 6}));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->samples.size(), 2u);
}

TEST(ParseWave, RejectsWhatIsNotAWaveImage) {
    EXPECT_FALSE(ParseWave({}));
    EXPECT_FALSE(ParseWave(bytes({'R', 'I', 'F', 'F'})));
    EXPECT_FALSE(ParseWave(riffWave));                                            // no chunks
    EXPECT_FALSE(ParseWave(riffWave + bytes({'d', 'a', 't', 'a', 0, 0, 0, 0})));  // no format
    EXPECT_FALSE(ParseWave(riffWave + fmt18));                                    // no data
    auto notWave = riffWave + fmt18;
    notWave[8] = 'X';
    EXPECT_FALSE(ParseWave(notWave));
    // A format chunk claiming more than the image holds.
    EXPECT_FALSE(ParseWave(riffWave + bytes({'f', 'm', 't', ' ', 0xff, 0xff, 0xff, 0xff, 1, 0})));
}
