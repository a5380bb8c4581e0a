// SPDX-License-Identifier: GPL-3.0-or-later
// Which seconds a tick hands on, and how many real seconds go with them, for wall clocks that
// run late, are set forward or back, or sleep through a suspend. The main window's share of
// the same rules is shown end to end in timing_clock_changes_test.cpp.
#include <gtest/gtest.h>

#include <QTimer>

#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "main_window_fixture.h"
#include "timing/tick_driver.h"

namespace {

// One call of the target, seconds counted from the first tick's second.
struct Call {
    bool run;  // runSecond, or else showSecond
    std::int64_t second;
    std::int64_t steps;
    std::optional<std::int64_t> gapStart = std::nullopt;
    bool operator==(const Call&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Call& c) {
    os << (c.run ? "run " : "show ") << c.second << " steps " << c.steps;
    if (c.gapStart) os << " after gap from " << *c.gapStart;
    return os;
}

Call run(std::int64_t second, std::int64_t steps, std::optional<std::int64_t> gapStart = {}) {
    return {true, second, steps, gapStart};
}
Call show(std::int64_t second, std::int64_t steps) {
    return {false, second, steps};
}
// Seconds first..last each run once, with `steps` real seconds each.
std::vector<Call> runs(std::int64_t first, std::int64_t last, std::int64_t steps) {
    std::vector<Call> out;
    for (std::int64_t s = first; s <= last; ++s) out.push_back(run(s, steps));
    return out;
}
std::vector<Call> operator+(std::vector<Call> a, const std::vector<Call>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RecordingTarget final : public TickTarget {
public:
    void runSecond(std::int64_t second, std::int64_t counterSteps,
                   std::optional<std::int64_t> gapStart) override {
        calls.push_back(run(second - origin, counterSteps,
                            gapStart ? std::optional(*gapStart - origin) : std::nullopt));
        if (second - origin == failAt) throw std::runtime_error("no such device");
    }
    void showSecond(std::int64_t second, std::int64_t counterSteps) override {
        calls.push_back(show(second - origin, counterSteps));
    }
    std::int64_t origin = 0;
    std::optional<std::int64_t> failAt;
    std::vector<Call> calls;
};

// How far the wall clock and the elapsed-time reading move before a tick.
struct Move {
    std::int64_t wallMs;
    std::int64_t elapsedMs;
};

struct DriverCase {
    std::string name;
    std::vector<Move> moves;
    std::vector<Call> expected;  // after the first tick, which runs second 0 with one step
};

std::ostream& operator<<(std::ostream& os, const DriverCase& c) {
    return os << c.name;
}

constexpr std::int64_t Day = 86400;

const DriverCase driverCases[] = {
    {"OnTime", {{1000, 1000}, {1000, 1000}}, runs(1, 2, 1)},
    {"LateTimerReplaysEachSecond", {{3300, 3300}}, runs(1, 3, 1)},
    {"AMinuteIsReplayed", {{60'000, 60'000}}, runs(1, 60, 1)},
    {"LongerIsOneLateStep", {{61'000, 61'000}}, {run(61, 61, 0)}},
    {"SuspendCountsItsRealSeconds", {{3600'000, 3600'000}}, {run(3600, 3600, 0)}},
    // Set forward: the wall seconds are replayed, the real second goes with the first.
    {"SetForwardLittle", {{10'000, 1000}}, runs(1, 1, 1) + runs(2, 10, 0)},
    {"SetForwardFar", {{3600'000, 1000}}, {run(3600, 1, 0)}},
    // Set back: shown, counting real time, until the clock passes the last second handled.
    {"SetBackShowsOnlyUntilItPassesTheMark",
     {{-4000, 1000}, {1000, 1000}, {1000, 1000}, {1000, 1000}, {1000, 1000}, {1000, 1000}},
     {show(-4, 1), show(-3, 1), show(-2, 1), show(-1, 1), show(0, 1), run(1, 1)}},
    {"SetBackCarriesPartSeconds", {{-10'000, 1500}, {-10'000, 1500}}, {show(-10, 1), show(-20, 2)}},
    {"ADayBackStillShowsOnly", {{-Day * 1000, 1000}}, {show(-Day, 1)}},
    {"MoreThanADayBackStartsAfresh",
     {{-(Day + 1) * 1000, 1000}, {1000, 1000}},
     {run(-Day - 1, 1), run(-Day, 1)}},
    // A tick with no new second hands on nothing new, and counts nothing twice.
    {"NoSecondPassed", {{0, 0}, {300, 300}, {700, 700}}, {show(0, 0), show(0, 0), run(1, 1)}},
};

// The first tick comes at 10:00:00.400, driven by hand.
class TickDriverTest : public ::testing::Test {
protected:
    TickDriverTest() {
        EnsureTestApplication();
        clock.set(QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0, 400)));
        target.origin = clock.now().toSecsSinceEpoch();
        driver.setAutomatic(false);
    }
    void move(const Move& m) {
        clock.set(clock.now().addMSecs(m.wallMs));
        elapsedMs += m.elapsedMs;
        driver.handleSeconds(clock.msecsSinceEpoch(), elapsedMs);
    }

    FakeClock clock;
    std::int64_t elapsedMs = 1'000'000;
    RecordingTarget target;
    TickDriver driver{clock, target};
};

class TickDriverCaseTest : public TickDriverTest,
                           public ::testing::WithParamInterface<DriverCase> {};

}  // namespace

TEST_P(TickDriverCaseTest, HandsOnEachDueSecondOnceWithTheRealSecondsPassed) {
    driver.handleSeconds(clock.msecsSinceEpoch(), elapsedMs);
    ASSERT_EQ(target.calls, std::vector<Call>{run(0, 1)});
    target.calls.clear();
    for (const Move& m : GetParam().moves) move(m);
    EXPECT_EQ(target.calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TickDriverCaseTest, ::testing::ValuesIn(driverCases),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(TickDriverTest, AFailingSecondEndsOnlyItselfAndIsNotHandledAgain) {
    target.failAt = 2;
    driver.handleSeconds(clock.msecsSinceEpoch(), elapsedMs);
    testing::internal::CaptureStderr();
    move({3000, 3000});
    move({1000, 1000});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("tick failed: no such device"), std::string::npos) << err;
    EXPECT_EQ(target.calls, runs(0, 4, 1));
}

TEST_F(TickDriverTest, TheTimerRunsTheTickJustAfterEachSecondUntilTakenOverByHand) {
    driver.setAutomatic(true);
    ASSERT_TRUE(driver.timer().isActive());
    // Armed for 5 ms past the next boundary, 605 ms away.
    EXPECT_GT(driver.timer().remainingTime(), 500);
    EXPECT_LE(driver.timer().remainingTime(), 605);
    driver.setAutomatic(false);
    EXPECT_FALSE(driver.timer().isActive());
    driver.tick();
    EXPECT_FALSE(driver.timer().isActive());
    EXPECT_EQ(target.calls, std::vector<Call>{run(0, 1)});
}
