// SPDX-License-Identifier: GPL-3.0-or-later
// The program ended from within by exit() (as Qt ends it when the display goes away): the
// guard's handler runs first while the guard lives, and not once it is gone.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "app/exit_guard.h"

namespace {

void ExitWithGuard(bool guardGone) {
    {
        static ExitGuard* guard = nullptr;
        guard = new ExitGuard([] { std::fputs("the guard ran\n", stderr); });
        if (guardGone) delete guard;
    }
    std::exit(3);
}

}  // namespace

TEST(ExitGuardTest, RunsAtAnExitWhileItLivesAndNotAfter) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithGuard(false), ::testing::ExitedWithCode(3), "the guard ran");
    EXPECT_EXIT(ExitWithGuard(true), ::testing::ExitedWithCode(3),
                ::testing::Not(::testing::HasSubstr("the guard ran")));
}
