// The ALSA player against an ALSA configuration of the test's own: the "default" device is
// the "file" plugin, which writes what it is given to a file and passes it on to "null".
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "alsa_sound_player.h"

namespace {

std::vector<std::uint8_t> waveImage(std::uint32_t rate, std::vector<std::uint8_t> samples,
                                    std::uint32_t fmtLength = 18) {
    std::vector<std::uint8_t> image;
    auto put = [&](const char* id) {
        for (int i = 0; i < 4; ++i) image.push_back(static_cast<std::uint8_t>(id[i]));
    };
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) image.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        image.push_back(static_cast<std::uint8_t>(v));
        image.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    put("RIFF");
    put32(static_cast<std::uint32_t>(20 + fmtLength + samples.size()));
    put("WAVE");
    put("fmt ");
    put32(fmtLength);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate);
    put16(1);
    put16(8);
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
        file.close();
        // Read when ALSA first loads its configuration in this process.
        setenv("ALSA_CONFIG_PATH", config.toLocal8Bit().constData(), 1);
    }

    QTemporaryDir dir;
    QString output;
};

}  // namespace

TEST_F(AlsaPlayerTest, PlaysTheImageToTheEndAndTakesItsDurationKeepingTheCallerBusy) {
    std::vector<std::uint8_t> samples(2205);  // 200 ms at 11025/s
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint8_t>(i * 7);
    const auto image = waveImage(11025, samples);

    AlsaSoundPlayer player;
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    // The caller's thread runs whilePlaying again and again while the tone plays.
    int calls = 0;
    bool elsewhere = false;
    const auto caller = std::this_thread::get_id();
    player.playWave(image, [&] {
        ++calls;
        elsewhere |= std::this_thread::get_id() != caller;
    });
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    EXPECT_GE(elapsed, std::chrono::milliseconds(200));  // the null device does not pace
    EXPECT_GE(calls, 5);  // about every 10 ms; at least every 20 ms is promised
    EXPECT_FALSE(elsewhere);
    QFile played(output);
    ASSERT_TRUE(played.open(QIODevice::ReadOnly));
    const QByteArray bytes = played.readAll();
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(samples.data()),
                                static_cast<qsizetype>(samples.size())));
}

TEST_F(AlsaPlayerTest, MissingDeviceTakesTheDurationSilentlyAndReportsOnce) {
    AlsaSoundPlayer player("no_such_vantilo_device");
    const auto image = waveImage(11025, std::vector<std::uint8_t>(1103, 127));  // 100 ms
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    player.playWave(image);
    player.playWave(image);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_GE(elapsed, std::chrono::milliseconds(200));
    EXPECT_NE(err.find("no_such_vantilo_device"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "reported more than once: " << err;
}

TEST_F(AlsaPlayerTest, ImagesThatAreNotPcmWavePlayNothing) {
    AlsaSoundPlayer player;
    testing::internal::CaptureStderr();
    player.playWave(std::vector<std::uint8_t>{'R', 'I', 'F', 'F'});
    player.playWave({});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_NE(err.find("not"), std::string::npos);
}

TEST_F(AlsaPlayerTest, EmptyImagePlaysSilenceAndReturns) {
    AlsaSoundPlayer player;
    testing::internal::CaptureStderr();
    player.playWave(waveImage(11025, {}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
