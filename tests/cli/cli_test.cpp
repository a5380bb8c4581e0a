// The command line's contract: output, exit statuses, variables, standard input, UTF-8.
#include <gtest/gtest.h>

#include <sstream>

#include "calc_cli.h"

namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun Cli(std::vector<std::string> args, const std::string& input = "", bool interactive = false) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = vantilo::RunCalcCli(args, in, out, err, interactive);
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(Cli, PlainSuccessAndError) {
    auto r = Cli({"--", "1+1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "2\n");
    EXPECT_EQ(r.err, "");

    r = Cli({"--", "1+"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "? operand \n");

    r = Cli({"s"});
    EXPECT_EQ(r.out, "\"hello\"\n");
}

TEST(Cli, Json) {
    auto r = Cli({"--json", "--", "1+1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "{\"formula\":\"1+1\",\"result\":\"2\",\"type\":1,\"error\":null}\n");

    r = Cli({"--json", "1+2 ;"});
    EXPECT_EQ(r.out, "{\"formula\":\"1+2\",\"result\":\"3\",\"type\":1,\"error\":null}\n");

    r = Cli({"--json", "copy(\"abc\")"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "{\"formula\":\"copy(\\\"abc\\\")\",\"result\":\"\",\"type\":2,"
              "\"error\":\"Not enough params\"}\n");

    r = Cli({"--json", "_LF"});
    EXPECT_EQ(r.out,
              "{\"formula\":\"_LF\",\"result\":\"\\\"\\r\\n\\\"\",\"type\":2,\"error\":null}\n");
}

TEST(Cli, Variables) {
    EXPECT_EQ(Cli({"x+y"}).out, "300\n");
    auto r = Cli({"--no-samples", "x"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Unknown variable:x\n");
    EXPECT_EQ(Cli({"--var", "q=7", "--var=w=2", "q*w+x"}).out, "114\n");
    EXPECT_EQ(Cli({"--var", "x=1", "x"}).out, "1\n");  // later lines replace the samples
    EXPECT_EQ(Cli({"--var", "t=\"a=b\"", "t"}).out, "\"a=b\"\n");
}

TEST(Cli, UsageErrors) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--var"}, {"--var", "noequals", "1"}, {"1", "2"}, {"-5"}}) {
        auto r = Cli(args);
        EXPECT_EQ(r.status, 2) << args.front();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: vantilo-calc"), std::string::npos);
    }
    EXPECT_EQ(Cli({"--", "-5"}).out, "-5\n");
    auto help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage:"), std::string::npos);
}

TEST(Cli, StandardInputKeepsVariablesBetweenLines) {
    auto r = Cli({}, "a:=5\n\na*2\r\n1+\nfreevar(\"a\")\na\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "5\n10\nerror: ? operand \n1\nerror: Unknown variable:a\n");
    EXPECT_EQ(r.err, "");

    r = Cli({"--json"}, "1+1\n2*3");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "{\"formula\":\"1+1\",\"result\":\"2\",\"type\":1,\"error\":null}\n"
              "{\"formula\":\"2*3\",\"result\":\"6\",\"type\":1,\"error\":null}\n");

    r = Cli({}, "1+1\n", true);
    EXPECT_EQ(r.out, "> 2\n> \n");
}

TEST(Cli, Utf8OutsideWindows1252Inside) {
    EXPECT_EQ(Cli({"upper(\"äöü\")"}).out, "\"ÄÖÜ\"\n");
    EXPECT_EQ(Cli({"length(\"äöü€\")"}).out, "4\n");
    EXPECT_EQ(Cli({"char(128)"}).out, "\"€\"\n");
    // A character outside the code page becomes "?".
    EXPECT_EQ(Cli({"\"ж\""}).out, "\"?\"\n");
    EXPECT_EQ(Cli({"--var", "ä=1", "--json", "\"€\""}).out,
              "{\"formula\":\"\\\"€\\\"\",\"result\":\"\\\"€\\\"\",\"type\":2,\"error\":null}\n");
}
