// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's contract: output, exit statuses, variables, standard input, UTF-8.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <sstream>
#include <streambuf>

#include "cli/calc_cli.h"

namespace {

// Runs the calculator's command line inside the test process on string streams and compares the
// exit status and the text of both outputs. Most tests go through Cli, which hands back one CliRun
// per run; the tests for the very long line and for German messages set up their own streams, as
// they need a generated input or a language argument. The locale test calls the language functions
// directly and changes the environment of the whole process, so it sets fixed values at its end.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// An empty input means the stream is at its end from the start. Arguments of RunCalcCli after
// interactive keep their defaults here.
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

    // For a formula given as an argument the message goes bare to standard error; the "error: "
    // prefix belongs to formulas read from standard input.
    r = Cli({"--", "1+"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Missing or unknown operand\n");

    // Works without "--" as well; s is one of the sample variables, and a text result is printed
    // with its quotes.
    r = Cli({"s"});
    EXPECT_EQ(r.out, "\"hello\"\n");
}

TEST(Cli, Json) {
    auto r = Cli({"--json", "--", "1+1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.out,
        "{\"formula\":\"1+1\",\"result\":\"2\",\"type\":1,\"error\":null,\"errorId\":null}\n");

    // The formula is echoed without the blank and semicolon at its end.
    r = Cli({"--json", "1+2 ;"});
    EXPECT_EQ(
        r.out,
        "{\"formula\":\"1+2\",\"result\":\"3\",\"type\":1,\"error\":null,\"errorId\":null}\n");

    // With --json a failure is also reported on standard output; only the status, the empty result
    // and the error fields tell it from a success.
    r = Cli({"--json", "copy(\"abc\")"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "{\"formula\":\"copy(\\\"abc\\\")\",\"result\":\"\",\"type\":2,"
              "\"error\":\"Not enough params\",\"errorId\":\"NotEnoughParams\"}\n");

    // The result's own quotes and its CR LF are all escaped, so the answer stays on one output
    // line.
    r = Cli({"--json", "_LF"});
    EXPECT_EQ(r.out,
              "{\"formula\":\"_LF\",\"result\":\"\\\"\\r\\n\\\"\",\"type\":2,\"error\":null,"
              "\"errorId\":null}\n");
}

TEST(Cli, Variables) {
    // The samples include x = 100 and y = 200; later expectations count on these values.
    EXPECT_EQ(Cli({"x+y"}).out, "300\n");
    auto r = Cli({"--no-samples", "x"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Unknown variable: x\n");
    // Both spellings of the option add up, and the samples stay: 7 * 2 + 100 = 114.
    EXPECT_EQ(Cli({"--var", "q=7", "--var=w=2", "q*w+x"}).out, "114\n");
    EXPECT_EQ(Cli({"--var", "x=1", "x"}).out, "1\n");  // later lines replace the samples
    // The name ends at the first "=", so the second one stays in the value.
    EXPECT_EQ(Cli({"--var", "t=\"a=b\"", "t"}).out, "\"a=b\"\n");
}

TEST(Cli, UsageErrors) {
    // In turn: an unknown option, an option lacking its value, a variable without "=", two
    // formulas, and a negative number taken for an option. No list may be empty, since front() is
    // read below.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--var"}, {"--var", "noequals", "1"}, {"1", "2"}, {"-5"}}) {
        auto r = Cli(args);
        EXPECT_EQ(r.status, 2) << args.front();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: vantilo-calc"), std::string::npos);
    }
    // After "--" the same text is a formula.
    EXPECT_EQ(Cli({"--", "-5"}).out, "-5\n");
    auto help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage:"), std::string::npos);
}

TEST(Cli, StandardInputKeepsVariablesBetweenLines) {
    // The empty line gives no answer, and the CR before a line end is ignored. A failed line does
    // not stop the run: freevar still answers 1 and the next line finds a gone, but the status at
    // the end is 1.
    auto r = Cli({}, "a:=5\n\na*2\r\n1+\nfreevar(\"a\")\na\n");
    EXPECT_EQ(r.status, 1);
    // Errors share standard output with the results here, so the answers keep the order of the
    // lines.
    EXPECT_EQ(r.out, "5\n10\nerror: Missing or unknown operand\n1\nerror: Unknown variable: a\n");
    EXPECT_EQ(r.err, "");

    // The last line counts even without a line end.
    r = Cli({"--json"}, "1+1\n2*3");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.out,
        "{\"formula\":\"1+1\",\"result\":\"2\",\"type\":1,\"error\":null,\"errorId\":null}\n"
        "{\"formula\":\"2*3\",\"result\":\"6\",\"type\":1,\"error\":null,\"errorId\":null}\n");

    // The prompt comes before each read, so a second one is shown before the end of input is
    // noticed; a newline then closes it.
    r = Cli({}, "1+1\n", true);
    EXPECT_EQ(r.out, "> 2\n> \n");
}

TEST(Cli, Utf8OutsideWindows1252Inside) {
    EXPECT_EQ(Cli({"upper(\"äöü\")"}).out, "\"ÄÖÜ\"\n");
    // Nine bytes of UTF-8 (2 + 2 + 2 + 3) count as four characters.
    EXPECT_EQ(Cli({"length(\"äöü€\")"}).out, "4\n");
    EXPECT_EQ(Cli({"char(128)"}).out, "\"€\"\n");
    // A character outside the code page becomes "?".
    EXPECT_EQ(Cli({"\"ж\""}).out, "\"?\"\n");
    // Variable names may hold such characters too, and the JSON line carries them as UTF-8 without
    // escapes.
    EXPECT_EQ(Cli({"--var", "ä=1", "--json", "\"€\""}).out,
              "{\"formula\":\"\\\"€\\\"\",\"result\":\"\\\"€\\\"\",\"type\":2,\"error\":null,"
              "\"errorId\":null}\n");
}

namespace {

// A stream of one line of `length` digits, then `rest`, made up as it is read: the test
// itself never holds the long line.
class LongLineBuffer final : public std::streambuf {
public:
    LongLineBuffer(std::size_t length, std::string rest) : left_(length), rest_(std::move(rest)) {
        // One block of 64 KiB is filled once and handed out again and again; 100 MiB takes 1600
        // rounds.
        block_.assign(64 * 1024, '1');
    }

protected:
    // The stream calls this when its current block is used up: first come the digits block by
    // block, then rest_ once, then the end of input.
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (left_ > 0) {
            // The last block is shorter when the length is no multiple of the block size.
            const std::size_t n = std::min(left_, block_.size());
            left_ -= n;
            setg(block_.data(), block_.data(), block_.data() + n);
        } else if (!restGiven_) {
            // Without this flag rest_ would be served for ever. It must not be empty, because the
            // return below reads its first character.
            restGiven_ = true;
            setg(rest_.data(), rest_.data(), rest_.data() + rest_.size());
        } else {
            return traits_type::eof();
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    std::size_t left_;
    std::string rest_;
    std::string block_;
    bool restGiven_ = false;
};

// Has neither the "error: " prefix nor a line end, as these depend on where the message is
// printed.
const std::string TooLong = "formula too long: more than 1048576 bytes (1 MiB) in one formula";

}  // namespace

TEST(Cli, FormulaLengthLimit) {
    constexpr std::size_t max = vantilo::kMaxFormulaBytes;
    // A line of exactly the limit is still a formula; one byte more is refused, whether the
    // line ends with '\n', "\r\n" or the input; the next line is answered.
    const std::string atLimit = std::string(max - 3, ' ') + "2*y";
    // The max - 3 blanks and the three characters of the product make exactly max bytes. With y =
    // 200 the answer 400 shows that the end of the line was read too.
    auto r = Cli({}, atLimit + "\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "400\n");
    struct Case {
        std::string input;
        std::string out;
    } cases[] = {
        {atLimit + "x\n1+1\n", "error: " + TooLong + "\n2\n"},
        {atLimit + "x\r\n1+1\n", "error: " + TooLong + "\n2\n"},
        {"2*3\n" + atLimit + "x", "6\nerror: " + TooLong + "\n"},
        {std::string(3 * max + 5, ' ') + "\nx\n", "error: " + TooLong + "\n100\n"},
    };
    // The last case is over three times the limit and still gives a single error, so the rest of a
    // refused line is not taken for further formulas. Its blanks count like other bytes.
    for (const Case& c : cases) {
        r = Cli({}, c.input);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }

    // The refused formula is echoed as an empty text, not repeated at full length.
    r = Cli({"--json"}, atLimit + "x\n1+1\n");
    EXPECT_EQ(r.out, "{\"formula\":\"\",\"result\":\"\",\"type\":1,\"error\":\"" + TooLong +
                         "\",\"errorId\":\"FormulaTooLong\"}\n{\"formula\":\"1+1\",\"result\":"
                         "\"2\",\"type\":1,\"error\":null,\"errorId\":null}\n");

    // The argument: the same limit, the error on standard error.
    r = Cli({"--", atLimit + "x"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, TooLong + "\n");
}

TEST(Cli, HundredMegabyteLineIsSkippedAsItIsRead) {
    // The newline that starts the rest ends the long line; x + 1 is then a formula of its own and
    // gives 101.
    LongLineBuffer buffer(100u << 20, "\nx+1\n");
    std::istream in(&buffer);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(vantilo::RunCalcCli({}, in, out, err, false), 1);
    EXPECT_EQ(out.str(), "error: " + TooLong + "\n101\n");
}

// Errors in the user's language, from the table the window uses; the JSON line keeps the
// engine's own text and names the id.
TEST(Cli, ErrorsSpeakTheLanguageGivenAndJsonKeepsTheEnginesText) {
    const auto de = vantilo::MessageLanguage::German;
    // Like Cli, but passes the language as the last argument.
    const auto german = [&](std::vector<std::string> args, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        const int status = vantilo::RunCalcCli(args, in, out, err, false, true, de);
        return CliRun{status, out.str(), err.str()};
    };
    auto r = german({"--", "c"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Unbekannte Variable: c\n");
    EXPECT_EQ(german({"1+"}).err, "Operand fehlt oder ist unbekannt\n");
    // The detail comes back in UTF-8.
    EXPECT_EQ(german({"\"zä\"+1"}).err, "Fehler beim Umwandeln in eine Zahl: zä\n");
    // Only the message is translated; the prefix "error: " stays as it is.
    r = german({}, "1+1\nc\n" + std::string(vantilo::kMaxFormulaBytes + 1, '1') + "\n");
    EXPECT_EQ(r.out,
              "2\nerror: Unbekannte Variable: c\n"
              "error: Formel zu lang: mehr als 1048576 Bytes (1 MiB) in einer Formel\n");
    // The engine's text has no blank after the colon, unlike the message from the table.
    r = german({"--json", "c"});
    EXPECT_EQ(r.out,
              "{\"formula\":\"c\",\"result\":\"\",\"type\":1,"
              "\"error\":\"Unknown variable:c\",\"errorId\":\"UnknownVariable\"}\n");
}

TEST(Cli, MessageLanguageFollowsTheLocaleOfMessages) {
    using vantilo::MessageLanguage;
    // The language code must be the whole part before "_", "." or "@": "dee" does not count as
    // German. What is not German falls back to English, the empty name included.
    const struct {
        const char* locale;
        MessageLanguage language;
    } locales[] = {
        {"de_DE.UTF-8", MessageLanguage::German},
        {"de", MessageLanguage::German},
        {"de_AT@euro", MessageLanguage::German},
        {"de_CH", MessageLanguage::German},
        {"en_US.UTF-8", MessageLanguage::English},
        {"C.UTF-8", MessageLanguage::English},
        {"POSIX", MessageLanguage::English},
        {"dee", MessageLanguage::English},
        {"", MessageLanguage::English},
        {"fr_FR", MessageLanguage::English},
    };
    for (const auto& l : locales) {
        EXPECT_EQ(vantilo::MessageLanguageOfLocale(l.locale), l.language) << l.locale;
    }
    // LC_ALL before LC_MESSAGES before LANG; an empty one does not count.
    const struct {
        // In this table nullptr stands for a variable that is not set, "" for one set to an empty
        // text.
        const char* all;
        const char* messages;
        const char* lang;
        MessageLanguage language;
    } environments[] = {
        {nullptr, nullptr, "de_DE.UTF-8", MessageLanguage::German},
        {"", "", "de_DE.UTF-8", MessageLanguage::German},
        {"C", nullptr, "de_DE.UTF-8", MessageLanguage::English},
        {nullptr, "de_DE.UTF-8", "en_GB.UTF-8", MessageLanguage::German},
        {"de_DE.UTF-8", "en_GB.UTF-8", "C", MessageLanguage::German},
        {nullptr, nullptr, nullptr, MessageLanguage::English},
    };
    const auto set = [](const char* name, const char* value) {
        if (value) {
            // The 1 makes setenv replace a value left by an earlier row.
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    };
    // Each row sets or removes all three variables, so neither the row before nor the environment
    // the test was started in can decide the outcome.
    for (const auto& e : environments) {
        set("LC_ALL", e.all);
        set("LC_MESSAGES", e.messages);
        set("LANG", e.lang);
        EXPECT_EQ(vantilo::MessageLanguageFromEnvironment(), e.language)
            << (e.all ? e.all : "-") << " " << (e.messages ? e.messages : "-") << " "
            << (e.lang ? e.lang : "-");
    }
    set("LC_ALL", "C.UTF-8");
    set("LC_MESSAGES", nullptr);
    set("LANG", "C.UTF-8");
}
