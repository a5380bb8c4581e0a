// While tones play the window keeps handling its events: a twelve-tone noon chime, played in
// real time, answers clicks posted from outside within 50 ms.
#include <QCheckBox>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "main_window_fixture.h"

namespace {

using Steady = std::chrono::steady_clock;

class ToneLivenessTest : public MainWindowFixture {};

TEST_F(ToneLivenessTest, ClicksDuringANoonChimeAreHandledWithin50Ms) {
    sound.realTime = true;
    ui().CheckBox1->setChecked(true);
    ui().CheckBox2->setChecked(false);
    form1->show();

    std::mutex mutex;
    std::vector<Steady::time_point> posted;
    std::vector<Steady::time_point> handled;
    QObject::connect(ui().Button7, &QPushButton::clicked, [&] {
        const std::lock_guard lock(mutex);
        handled.push_back(Steady::now());
    });
    std::atomic<bool> done = false;
    // A click every 170 ms, posted from another thread as the desktop would deliver one.
    std::thread clicker([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(170));
            if (done) break;
            const std::lock_guard lock(mutex);
            posted.push_back(Steady::now());
            QMetaObject::invokeMethod(ui().Button7, "click", Qt::QueuedConnection);
        }
    });
    const auto start = Steady::now();
    tickAt(QTime(12, 0, 0));
    done = true;
    clicker.join();
    const auto took = Steady::now() - start;
    QCoreApplication::processEvents();

    ASSERT_EQ(sound.tones.size(), 12u);
    EXPECT_GE(took, std::chrono::milliseconds(12000));  // every tone lasts its full second
    const std::lock_guard lock(mutex);
    ASSERT_GE(posted.size(), 60u);
    ASSERT_EQ(handled.size(), posted.size());
    std::chrono::milliseconds slowest{0};
    for (std::size_t i = 0; i + 1 < posted.size(); ++i) {  // the last may come after the chime
        slowest = std::max(
            slowest, std::chrono::duration_cast<std::chrono::milliseconds>(handled[i] - posted[i]));
    }
    EXPECT_LE(slowest.count(), 50);
}

}  // namespace
