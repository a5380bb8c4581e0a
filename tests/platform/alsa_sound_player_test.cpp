// SPDX-License-Identifier: GPL-3.0-or-later
// The ALSA player against an ALSA configuration of the test's own: the "default" device is
// the "file" plugin, which writes what it is given to a file and passes it on to "null".
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/alsa_sound_player.h"

namespace {

// Plays WAV images built in memory through AlsaSoundPlayer and checks how long a tone takes, when
// its callback runs and which bytes reach the device. The fixture points ALSA at a configuration
// that records the output in a file of its temporary directory, which has to happen before a
// player opens the device. waveImage makes 8-bit mono PCM, where one sample is one byte, so sample
// counts, file sizes and durations convert directly: 1103 bytes at 11025 per second last 100 ms.
// PlayToEnd turns the callback into a wait with a time limit.
std::vector<std::uint8_t> waveImage(std::uint32_t rate, std::vector<std::uint8_t> samples,
                                    std::uint32_t fmtLength = 18) {
    std::vector<std::uint8_t> image;
    auto put = [&](const char* id) {
        // Exactly four characters go in, without the terminating zero.
        for (int i = 0; i < 4; ++i) image.push_back(static_cast<std::uint8_t>(id[i]));
    };
    auto put32 = [&](std::uint32_t v) {
        // Lowest byte first, as RIFF wants it: 11025 (0x2B11) becomes 11 2B 00 00.
        for (int i = 0; i < 4; ++i) image.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        image.push_back(static_cast<std::uint8_t>(v));
        image.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    put("RIFF");
    // Counts what follows this field: "WAVE" (4), two chunk headers (8 each), the format and the
    // samples. For 2205 samples and an 18-byte format that is 2243.
    put32(static_cast<std::uint32_t>(20 + fmtLength + samples.size()));
    put("WAVE");
    put("fmt ");
    put32(fmtLength);
    put16(1);
    put16(1);
    put32(rate);
    // Bytes per second, equal to the sample rate because a frame is one byte.
    put32(rate);
    put16(1);
    put16(8);
    // The longer format ends with the size of its extension, here none. Only lengths 16 and 18
    // match the bytes written.
    if (fmtLength == 18) put16(0);
    put("data");
    put32(static_cast<std::uint32_t>(samples.size()));
    for (const std::uint8_t s : samples) image.push_back(s);
    return image;
}

class AlsaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        output = dir.filePath("played.raw");
        const QString config = dir.filePath("asound.conf");
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("pcm.!default {\n"
                                  "  type file\n"
                                  "  slave.pcm { type null }\n"
                                  "  file \"%1\"\n"
                                  "  format \"raw\"\n"
                                  "}\n")
                       .arg(output)
                       .toUtf8());
        // Closing writes out what is buffered, so ALSA finds the whole text.
        file.close();
        // Read when ALSA first loads its configuration in this process.
        setenv("ALSA_CONFIG_PATH", config.toLocal8Bit().constData(), 1);
    }

    // Deletes the directory with the fixture, after the players, which are local to the test
    // bodies.
    QTemporaryDir dir;
    // Does not exist until a device is opened, which one test uses to show that none was.
    QString output;
};

// Starts the image and waits until its finished has run; the time that took.
std::chrono::milliseconds PlayToEnd(AlsaSoundPlayer& player, std::vector<std::uint8_t> image) {
    std::promise<void> finished;
    auto done = finished.get_future();
    const auto start = std::chrono::steady_clock::now();
    player.start(std::move(image), [&finished] { finished.set_value(); });
    // The limit turns a callback that never comes into a failure instead of a hang.
    EXPECT_EQ(done.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

}  // namespace

TEST_F(AlsaPlayerTest, StartReturnsAtOnceAndFinishedComesWhenTheToneWasHeardWhole) {
    std::vector<std::uint8_t> samples(2205);  // 200 ms at 11025/s
    // The cast wraps at 256. As 7 and 256 share no factor, the pattern repeats only after 256
    // samples, so a lost or shifted piece shows in the comparison.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint8_t>(i * 7);

    AlsaSoundPlayer player;
    // Starts before the tone, since the player may write messages from its own thread.
    testing::internal::CaptureStderr();
    std::promise<std::thread::id> finishedOn;
    auto finished = finishedOn.get_future();
    const auto start = std::chrono::steady_clock::now();
    player.start(waveImage(11025, samples),
                 [&finishedOn] { finishedOn.set_value(std::this_thread::get_id()); });
    // Far less than the 200 ms of the tone, so the caller does not wait for the playing.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    ASSERT_EQ(finished.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The callback runs on another thread than the caller's, so what it touches needs
    // synchronising.
    EXPECT_NE(finished.get(), std::this_thread::get_id());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    EXPECT_GE(elapsed, std::chrono::milliseconds(200));  // the null device does not pace
    EXPECT_LT(elapsed, std::chrono::milliseconds(1500));
    QFile played(output);
    ASSERT_TRUE(played.open(QIODevice::ReadOnly));
    const QByteArray bytes = played.readAll();
    // Equal in length as well: no silence is added before or after the samples.
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(samples.data()),
                                static_cast<qsizetype>(samples.size())));
}

TEST_F(AlsaPlayerTest, ACutEndsTheToneAtOnceAndTheNextPlaysWhole) {
    AlsaSoundPlayer player;
    const std::vector<std::uint8_t> second(1103, 200);  // 100 ms
    std::promise<void> finishedOne;
    auto one = finishedOne.get_future();
    const auto start = std::chrono::steady_clock::now();
    player.start(waveImage(11025, std::vector<std::uint8_t>(11025, 50)),  // one second
                 [&finishedOne] { finishedOne.set_value(); });
    // Lets the tone get under way, with about 800 ms of it left to cut.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto cutAt = std::chrono::steady_clock::now();
    player.cut();
    // A tone that is cut still gets its callback.
    ASSERT_EQ(one.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    EXPECT_LT(std::chrono::steady_clock::now() - cutAt, std::chrono::milliseconds(100));
    // What reached the device ends near the cut: the writes run only a little ahead.
    QFile cutFile(output);
    ASSERT_TRUE(cutFile.open(QIODevice::ReadOnly));
    const qint64 written = cutFile.size();
    const auto heard = std::chrono::duration_cast<std::chrono::milliseconds>(cutAt - start);
    // Allows the writes a lead of 250 ms: for a cut after 200 ms, 450 * 11025 / 1000 = 4961 bytes.
    EXPECT_LE(written, (heard.count() + 250) * 11025 / 1000);
    EXPECT_LT(written, 11025);

    EXPECT_GE(PlayToEnd(player, waveImage(11025, second)), std::chrono::milliseconds(100));
    QFile secondFile(output);  // the file plugin writes each opening afresh
    ASSERT_TRUE(secondFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(secondFile.size(), 1103);
    player.cut();  // nothing plays: nothing happens
}

TEST_F(AlsaPlayerTest, MissingDeviceTakesTheDurationSilentlyAndReportsOnce) {
    AlsaSoundPlayer player("no_such_vantilo_device");
    const auto image = waveImage(11025, std::vector<std::uint8_t>(1103, 127));  // 100 ms
    testing::internal::CaptureStderr();
    // Without a device the callback still comes only after the tone's length, so callers see the
    // same timing.
    EXPECT_GE(PlayToEnd(player, image), std::chrono::milliseconds(100));
    EXPECT_GE(PlayToEnd(player, image), std::chrono::milliseconds(100));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no_such_vantilo_device"), std::string::npos) << err;
    // The first newline being the last character means one line for both tones. An empty text
    // would pass too, as npos equals 0 - 1 in size_t, so the search above is needed.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "reported more than once: " << err;
}

TEST_F(AlsaPlayerTest, ImagesThatAreNotPcmWavePlayNothingAndFinish) {
    AlsaSoundPlayer player;
    testing::internal::CaptureStderr();
    // Only the first four bytes of a header; the callback must come all the same, at once.
    EXPECT_LT(PlayToEnd(player, {'R', 'I', 'F', 'F'}), std::chrono::milliseconds(100));
    PlayToEnd(player, {});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_NE(err.find("not"), std::string::npos);
}

TEST_F(AlsaPlayerTest, EmptyImagePlaysSilenceAndFinishes) {
    AlsaSoundPlayer player;
    testing::internal::CaptureStderr();
    // A complete header with no samples is a valid image, so unlike the broken ones it brings no
    // message.
    PlayToEnd(player, waveImage(11025, {}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AlsaPlayerTest, EndingThePlayerDuringAToneCutsItAndReturnsPromptly) {
    // Atomic because the player's thread counts it up, and declared outside the block so that it
    // outlives the player.
    std::atomic<int> finished = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        // The block ends the player's life about 100 ms into a tone of one second.
        AlsaSoundPlayer player;
        player.start(waveImage(11025, std::vector<std::uint8_t>(11025, 90)), [&] { ++finished; });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Half the length of the tone, so the destructor cannot have waited for its end.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    // The callback has run exactly once by the time the destructor returns.
    EXPECT_EQ(finished, 1);
}
