// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in functions through the command line, which speaks UTF-8 while the
// engine counts Windows-1252 characters.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_cli.h"

namespace {

struct CliCase {
    const char* formula;  // UTF-8, as typed on the command line
    const char* output;   // standard output, newline included
};

std::ostream& operator<<(std::ostream& os, const CliCase& c) {
    return os << c.formula;
}

class CliFunctions : public ::testing::TestWithParam<CliCase> {};

TEST_P(CliFunctions, PrintsTheResult) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = vantilo::RunCalcCli({"--", GetParam().formula}, in, out, err, false);
    EXPECT_EQ(status, vantilo::kExitOk) << err.str();
    EXPECT_EQ(out.str(), GetParam().output);
    EXPECT_EQ(err.str(), "");
}

const CliCase kNonAscii[] = {
    {"length(\"äöü\")", "3\n"},
    {"upper(\"äöü\")", "\"ÄÖÜ\"\n"},
    {"lower(\"ÉLAN Ÿ\")", "\"élan ÿ\"\n"},
    {"upper(\"šœž\")", "\"ŠŒŽ\"\n"},
    {"copy(\"äöü\", 2, 1)", "\"ö\"\n"},
    {"pos(\"ß\", \"Straße\")", "5\n"},
    {"replace(\"Grüße\", \"Ü\", \"ue\")", "\"Grueße\"\n"},
    {"ascii(\"€\")", "128\n"},
    {"char(228)", "\"ä\"\n"},
    {"prefix(5, \"·\", 42)", "\"···42\"\n"},
    // Characters outside the code page arrive as "?", one each.
    {"length(\"日本\")", "2\n"},
};
INSTANTIATE_TEST_SUITE_P(NonAscii, CliFunctions, ::testing::ValuesIn(kNonAscii));

TEST(CliFunctionsJson, ReportsTypeAndFault) {
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(vantilo::RunCalcCli({"--json", "--", "th(20000)"}, in, out, err, false),
              vantilo::kExitCalcError);
    EXPECT_EQ(out.str(),
              "{\"formula\":\"th(20000)\",\"result\":\"\",\"type\":1,\"error\":\"invalid "
              "formule\",\"errorId\":\"InvalidFormule\"}\n");
}

}  // namespace
