// SPDX-License-Identifier: GPL-3.0-or-later
// Where the floating clock opens the first time: beside the main window, on its screen, never
// over it.
#include <gtest/gtest.h>

#include "settings/screen_place.h"

namespace {

// Has PlaceBeside put a 300 x 130 clock next to main windows in different spots and compares the
// exact position. Two rules are then checked on the result: no overlap with the main window, and
// the clock whole on the screen that holds the main window's centre. The expected positions keep a
// gap of 8 to the main window wherever a side has room.
TEST(PlaceBesideTest, RightThenLeftThenBelowThenAboveOnTheMainWindowsScreen) {
    const QRect one(0, 0, 1920, 1040);
    const QRect left(0, 0, 1920, 1040);
    const QRect right(1920, 0, 1280, 1024);
    const QSize clock(300, 130);
    // Right is 600 + 700 + 8 = 1308, left 1300 - 8 - 300 = 992, below 100 + 600 + 8 = 708, above
    // 700 - 8 - 130 = 562; slid up, y is 1040 - 130 = 910. Where no side has room, the clock at
    // (0, 0) covers 80 rows of the window starting at 50; at the bottom it would cover 90.
    const struct Case {
        const char* name;
        QRect main;
        QList<QRect> screens;
        QPoint placed;
    } cases[] = {
        {"room on the right: level with the top",
         QRect(600, 200, 700, 500),
         {one},
         QPoint(1308, 200)},
        {"near the bottom: slid up to stay whole",
         QRect(600, 950, 700, 80),
         {one},
         QPoint(1308, 910)},
        {"at the right edge: left of it", QRect(1300, 200, 600, 500), {one}, QPoint(992, 200)},
        {"as wide as the screen: below", QRect(0, 100, 1920, 600), {one}, QPoint(0, 708)},
        {"wide and low: above", QRect(0, 700, 1920, 300), {one}, QPoint(0, 562)},
        {"covering nearly all: where it covers least",
         QRect(0, 50, 1920, 950),
         {one},
         QPoint(0, 0)},
        {"on the second screen: beside it there",
         QRect(2000, 100, 700, 500),
         {left, right},
         QPoint(2708, 100)},
        {"at the first screen's right edge: left, not across onto the second",
         QRect(1300, 200, 600, 500),
         {left, right},
         QPoint(992, 200)},
        {"no screens: right of it", QRect(10, 10, 100, 100), {}, QPoint(118, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint at = PlaceBeside(c.main, clock, c.screens);
        EXPECT_EQ(at, c.placed);
        const QRect placed(at, clock);
        // Leaves out the window 950 high, where no side has room and an overlap cannot be avoided.
        if (c.main.height() < 900) {
            EXPECT_FALSE(placed.intersects(c.main));
        }
        for (const QRect& screen : c.screens) {
            if (screen.contains(c.main.center())) {
                EXPECT_TRUE(screen.contains(placed));
            }
        }
    }
}

}  // namespace
