// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP reach the event loop as a Qt signal; an ignored signal stays
// ignored, and the handlers before come back afterwards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>
#include <vector>

#include "app/quit_signals.h"
#include "main_window_fixture.h"

namespace {

// Raises real signals in the test process and checks what QuitSignals passes on through the event
// loop. ReceivedWithin collects the numbers while it processes events, and the flag set by
// EarlierHandler tells whether a signal went there instead. Both tests call EnsureTestApplication
// before they create a QuitSignals.
volatile std::sig_atomic_t earlierHandlerRan = 0;
extern "C" void EarlierHandler(int) {
    earlierHandlerRan = 1;
}

// Runs for the full limitMs instead of returning at the first number, so a surplus signal shows up
// as well as a missing one.
std::vector<int> ReceivedWithin(QuitSignals& quitSignals, int limitMs) {
    std::vector<int> received;
    const auto connection = QObject::connect(&quitSignals, &QuitSignals::received,
                                             [&](int number) { received.push_back(number); });
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::disconnect(connection);
    return received;
}

}  // namespace

TEST(QuitSignals, EachQuitSignalArrivesInTheEventLoop) {
    EnsureTestApplication();
    QuitSignals quitSignals;
    ASSERT_TRUE(quitSignals.installed());
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_EQ(ReceivedWithin(quitSignals, 100), std::vector<int>{number}) << number;
    }
    // Two at once are both told.
    std::raise(SIGTERM);
    // Raised before any events are processed, so the two must stay separate until then and not
    // merge into one.
    std::raise(SIGTERM);
    EXPECT_EQ(ReceivedWithin(quitSignals, 100), (std::vector<int>{SIGTERM, SIGTERM}));
}

TEST(QuitSignals, IgnoredStaysIgnoredAndEarlierHandlersComeBack) {
    EnsureTestApplication();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction earlier {};
    earlier.sa_handler = EarlierHandler;
    struct sigaction oldHup {};
    struct sigaction oldTerm {};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &oldHup), 0);  // as under nohup
    ASSERT_EQ(::sigaction(SIGTERM, &earlier, &oldTerm), 0);
    {
        QuitSignals quitSignals;
        std::raise(SIGHUP);
        EXPECT_TRUE(ReceivedWithin(quitSignals, 100).empty());
        std::raise(SIGTERM);
        EXPECT_EQ(ReceivedWithin(quitSignals, 100), std::vector<int>{SIGTERM});
        EXPECT_EQ(earlierHandlerRan, 0);
    }
    // The scope above has ended, so EarlierHandler must be back by now; under the default action
    // this raise would end the test process.
    std::raise(SIGTERM);
    EXPECT_EQ(earlierHandlerRan, 1);
    struct sigaction now {};
    ::sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    ::sigaction(SIGHUP, &oldHup, nullptr);
    ::sigaction(SIGTERM, &oldTerm, nullptr);
}
