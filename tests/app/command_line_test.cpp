// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: anything but Qt's options and --help/--version is a usage error.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/command_line.h"

// Passes whole argument lists, program name first, to AnswerCommandLine and checks that a status
// comes back exactly when usage text went to stderr.
TEST(CommandLineTest, UnknownOptionsAndArgumentsAreUsageErrors) {
    struct Case {
        QStringList arguments;
        std::optional<int> status;
    };
    // nullopt means there is no status to exit with; after "--" even "--help" counts as a plain
    // argument, hence 2.
    const Case cases[] = {
        {{"vantilo"}, std::nullopt},   {{"vantilo", "--bogus"}, 2},      {{"vantilo", "-x"}, 2},
        {{"vantilo", "alarm.txt"}, 2}, {{"vantilo", "--", "--help"}, 2},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(AnswerCommandLine(c.arguments), c.status) << c.arguments.join(' ').toStdString();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("Usage:") != std::string::npos, c.status.has_value()) << err;
    }
}
