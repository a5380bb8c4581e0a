// SPDX-License-Identifier: GPL-3.0-or-later
// The lexer at the token level.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "calc/ucalcul.h"

namespace {

using Token = std::pair<int, std::string>;

// All tokens of s up to the end of the text (a code 0 inside the text is kept).
std::vector<Token> Lex(TCalcul& c, const std::string& s) {
    // Positions count from 1, so a text of n characters is used up once FPos is n + 1. Position
    // and token history are reset together, so one calculator can lex several texts in turn; its
    // error state and stored variables are not reset here.
    c.FPos = 1;
    c.CurLex = 0;
    c.PrevLex = 0;
    std::vector<Token> out;
    // The bound turns a lexer that stops advancing into a wrong token list instead of a hang. It
    // also cuts off inputs of more than 100 tokens.
    for (int guard = 0; guard < 100; ++guard) {
        Token t;
        c.GetLex(s, t.first, t.second);
        out.push_back(t);
        // Code 0 stands both for the end and for a character the lexer does not know, so the
        // position has to decide. In "1 # 2" the 0 for "#" comes with text still left and the loop
        // goes on. A stray character in last place ends the loop itself, with no second 0 after
        // it.
        if (t.first == 0 && static_cast<std::size_t>(c.FPos) > s.size()) break;
    }
    return out;
}

// The calculator is gone on return, so a test that also looks at the error text or the stored
// variables passes its own to the overload above.
std::vector<Token> Lex(const std::string& s) {
    TCalcul c;
    return Lex(c, s);
}

// Drops the token texts, for cases where the sequence of codes says enough.
std::vector<int> Codes(const std::string& s) {
    std::vector<int> codes;
    for (const auto& t : Lex(s)) codes.push_back(t.first);
    return codes;
}

}  // namespace

// A minus joins the number after it at the start of the text and after an opening bracket. After a
// number it is the operator 4, and after a comma (250) it stays a separate token as well. Number
// texts are kept as written, exponent included.
TEST(Lexer, NumbersAndMinusFolding) {
    EXPECT_EQ(Lex("  12.5e-3 "), (std::vector<Token>{{7, "12.5e-3"}, {0, ""}}));
    EXPECT_EQ(Lex("-5"), (std::vector<Token>{{7, "-5"}, {0, ""}}));
    EXPECT_EQ(Lex("3-5"), (std::vector<Token>{{7, "3"}, {4, ""}, {7, "5"}, {0, ""}}));
    EXPECT_EQ(Lex("(-5)"), (std::vector<Token>{{1, ""}, {7, "-5"}, {2, ""}, {0, ""}}));
    EXPECT_EQ(Codes("1,-5"), (std::vector<int>{7, 250, 4, 7, 0}));
    // A number has to start with a digit: the leading point comes out as a stray 0 and the 5 as a
    // number of its own.
    EXPECT_EQ(Codes(".5"), (std::vector<int>{0, 7, 0}));
}

TEST(Lexer, MalformedNumbersQuoteTheWholeText) {
    for (const std::string s : {"1.", "2e", "2e+", "x+3.e"}) {
        // A new calculator for each text, because the first error is the one that is kept. The
        // message quotes the whole formula, not just the bad number: "x+3.e" appears with its
        // "x+".
        TCalcul c;
        Lex(c, s);
        EXPECT_TRUE(c.CalcError()) << s;
        EXPECT_EQ(c.CalcErrorText(), "Wrong number in " + s);
    }
}

TEST(Lexer, StringLiterals) {
    // A doubled quote inside a literal stands for one quote character.
    EXPECT_EQ(Lex("\"ab\"\"c\""), (std::vector<Token>{{8, "ab\"c"}, {0, ""}}));
    // Outside quotes "lf" is a token of its own with the code of a closing bracket; inside a
    // literal it has to stay plain text.
    EXPECT_EQ(Lex("\"a lf (b)\""), (std::vector<Token>{{8, "a lf (b)"}, {0, ""}}));
    TCalcul c;
    // A literal without its closing quote still yields its text as a token; the failure shows in
    // the calculator's error text.
    EXPECT_EQ(Lex(c, "\"abc"), (std::vector<Token>{{8, "abc"}, {0, ""}}));
    EXPECT_EQ(c.CalcErrorText(), "String value end error");

    TCalcul q;
    q.SetQuoteChar('\'');
    // With the quote character changed, the double quote loses its meaning: it comes out as a
    // stray 0, and x after it is an ordinary name.
    EXPECT_EQ(Lex(q, "'it''s' \"x"), (std::vector<Token>{{8, "it's"}, {0, ""}, {9, "x"}, {0, ""}}));
}

TEST(Lexer, OperatorsAndComparisons) {
    // Two-character comparisons are taken whole: "<=" is 222, not 221 followed by 220.
    EXPECT_EQ(Codes("a<=b<>c>=d"), (std::vector<int>{9, 222, 9, 225, 9, 224, 9, 0}));
    EXPECT_EQ(Codes("a<b>c=d"), (std::vector<int>{9, 221, 9, 223, 9, 220, 9, 0}));
    EXPECT_EQ(Codes("x||y"), (std::vector<int>{9, 202, 9, 0}));
    EXPECT_EQ(Codes("x|y"), (std::vector<int>{9, 202, 9, 0}));
    EXPECT_EQ(Codes("1*2/3^4;5"), (std::vector<int>{7, 5, 7, 6, 7, 31, 7, 251, 7, 0}));
    // Braces leave no token behind, so this reads like 1+2.
    EXPECT_EQ(Codes("{1}+{2}"), (std::vector<int>{7, 3, 7, 0}));
    EXPECT_EQ(Codes("1 # 2"), (std::vector<int>{7, 0, 7, 0}));
}

TEST(Lexer, WordsAreCaseInsensitiveAndReserved) {
    EXPECT_EQ(Codes("A and B"), (std::vector<int>{9, 210, 9, 0}));
    EXPECT_EQ(Codes("A AND B"), (std::vector<int>{9, 210, 9, 0}));
    EXPECT_EQ(Codes("a div b mod c in d or e like f wildcard g lf"),
              (std::vector<int>{9, 200, 9, 201, 9, 203, 9, 211, 9, 230, 9, 231, 9, 2, 0}));
    EXPECT_EQ(Codes("a Or b wildCARD c"), (std::vector<int>{9, 211, 9, 231, 9, 0}));
    // Reserved words match as whole words: the "and" inside "band" does not split the name.
    EXPECT_EQ(Lex("band"), (std::vector<Token>{{9, "band"}, {0, ""}}));
    EXPECT_EQ(Lex("LF"), (std::vector<Token>{{2, "LF"}, {0, ""}}));
}

TEST(Lexer, FunctionNamesNeedTheirBracket) {
    // The function token's text includes the bracket and keeps the case as typed, yet the bracket
    // follows again as its own token 1. With a blank before the bracket, as in the next case, the
    // word is an ordinary name (9).
    EXPECT_EQ(Lex("SIN(x)"),
              (std::vector<Token>{{12, "SIN("}, {1, ""}, {9, "x"}, {2, ""}, {0, ""}}));
    EXPECT_EQ(Codes("sin (x)"), (std::vector<int>{9, 1, 9, 2, 0}));
    EXPECT_EQ(Lex("MaxVal(1)").front(), (Token{65, "MaxVal("}));
    EXPECT_EQ(Lex("H(1)").front(), (Token{28, "H("}));
    EXPECT_EQ(Lex("h(1)").front(), (Token{28, "h("}));
    EXPECT_EQ(Lex("heaviside(1)").front(), (Token{28, "heaviside("}));
    EXPECT_EQ(Lex("prefix(1)").front(), (Token{226, "prefix("}));
    EXPECT_EQ(Lex("stamptotimestr(1)").front(), (Token{57, "stamptotimestr("}));
    TCalcul c;
    // An unknown name directly before a bracket is reported by the lexer itself, but still comes
    // out as a name token with the bracket in its text.
    EXPECT_EQ(Lex(c, "foo(1)").front(), (Token{9, "foo("}));
    EXPECT_EQ(c.CalcErrorText(), "Invalid function foo(...)");
    TCalcul f;
    Lex(f, "f(1)");
    EXPECT_EQ(f.CalcErrorText(), "Invalid function f(...)");
}

// Pins the number given to each listed name. Codes 28, 57 and 226 are covered by the test above.
TEST(Lexer, EveryFunctionNameHasItsCode) {
    const std::vector<std::pair<const char*, int>> names = {{"cos", 11},
                                                            {"sin", 12},
                                                            {"tg", 13},
                                                            {"ctg", 14},
                                                            {"abs", 15},
                                                            {"sign", 16},
                                                            {"sqrt", 17},
                                                            {"ln", 18},
                                                            {"exp", 19},
                                                            {"arcsin", 20},
                                                            {"arccos", 21},
                                                            {"arctg", 22},
                                                            {"arcctg", 23},
                                                            {"sh", 24},
                                                            {"ch", 25},
                                                            {"th", 26},
                                                            {"cth", 27},
                                                            {"existvar", 29},
                                                            {"freevar", 30},
                                                            {"lastday", 32},
                                                            {"frac", 33},
                                                            {"trunc", 34},
                                                            {"length", 35},
                                                            {"trimleft", 38},
                                                            {"trimright", 39},
                                                            {"trim", 41},
                                                            {"eval", 42},
                                                            {"char", 43},
                                                            {"ascii", 44},
                                                            {"upper", 45},
                                                            {"lower", 46},
                                                            {"not", 47},
                                                            {"weekday", 48},
                                                            {"month", 49},
                                                            {"year", 50},
                                                            {"day", 51},
                                                            {"hour", 52},
                                                            {"minute", 53},
                                                            {"sec", 54},
                                                            {"strtostamp", 55},
                                                            {"stamptodatestr", 56},
                                                            {"stamptostr", 58},
                                                            {"copy", 60},
                                                            {"copyto", 61},
                                                            {"pos", 62},
                                                            {"delete", 63},
                                                            {"replace", 64},
                                                            {"maxval", 65},
                                                            {"minval", 66},
                                                            {"sumval", 67},
                                                            {"avgval", 68},
                                                            {"iff", 69},
                                                            {"insert", 70},
                                                            {"numbase", 71},
                                                            {"basenum", 72},
                                                            {"string", 196},
                                                            {"numeric", 197},
                                                            {"logic", 198}};
    for (const auto& [name, code] : names) {
        // The name and its bracket are enough to settle the first token, so no argument or closing
        // bracket is needed.
        EXPECT_EQ(Lex(std::string(name) + "(").front().first, code) << name;
    }
}

// Lexing an assignment has a side effect: the text between ":=" and ";" is not split into tokens
// but stored in square brackets under the name prefixed with "@@". For "x:=2*3; x+1" the store
// gets "[2*3]", and the token list goes straight from "@@x" to the separator 251. Nothing is
// evaluated here, so the "@@" entry is still there to read; after a full run it is replaced by a
// plain variable.
TEST(Lexer, Assignment) {
    TCalcul c;
    EXPECT_EQ(Lex(c, "x:=2*3; x+1"),
              (std::vector<Token>{{9, "@@x"}, {251, ""}, {9, "x"}, {3, ""}, {7, "1"}, {0, ""}}));
    EXPECT_EQ(c.VarObj().GetValue("@@x"), "[2*3]");
    // A ";" inside a string literal does not end the expression.
    TCalcul d;
    Lex(d, "t:=\"a;b\"|\"c\"; t");
    EXPECT_EQ(d.VarObj().GetValue("@@t"), "[\"a;b\"|\"c\"]");
    // The ":=" has to follow the name directly. After a blank the colon is a stray 0 and "=" is
    // the comparison 220, so there is no assignment.
    EXPECT_EQ(Codes("x := 1"), (std::vector<int>{9, 0, 220, 7, 0}));
}

// A set is one token of code 9 holding its source text, brackets and inner blanks included; its
// elements are not lexed separately.
TEST(Lexer, SetLiterals) {
    EXPECT_EQ(Lex("x in [1,2]"),
              (std::vector<Token>{{9, "x"}, {203, "in"}, {9, "[1,2]"}, {0, ""}}));
    // The blank or semicolon after the closing bracket goes with the set.
    EXPECT_EQ(Lex("[1, 2] ;3"), (std::vector<Token>{{9, "[1, 2]"}, {251, ""}, {7, "3"}, {0, ""}}));
    EXPECT_EQ(Lex("[1];2"), (std::vector<Token>{{9, "[1]"}, {7, "2"}, {0, ""}}));
    TCalcul c;
    // Here the character after the set is a closing bracket, which is neither blank nor semicolon,
    // so the lexer reports an error. The token list must still finish with the end code.
    auto tokens = Lex(c, "(x in [1,2])");
    EXPECT_EQ(c.CalcErrorText(), "Invalid set parameter [..]");
    EXPECT_EQ(tokens.back().first, 0);
}

TEST(Lexer, QuotedNamesAndStrayBytes) {
    // The byte 0xFF encloses a name, which may then contain blanks; the token holds the name
    // without the two bytes.
    const std::string quoted =
        "\xff"
        "my var\xff"
        "+1";
    EXPECT_EQ(Lex(quoted), (std::vector<Token>{{9, "my var"}, {3, ""}, {7, "1"}, {0, ""}}));
    TCalcul c;
    // The literal is split because a hex escape takes in every hex digit that follows: "\xffabc"
    // in one piece would read a, b and c as part of the escape. The name has no closing 0xFF,
    // hence the error.
    Lex(c,
        "\xff"
        "abc");
    EXPECT_EQ(c.CalcErrorText(),
              "Invalid varaible name \xff"
              "abc");
    // Three unknown bytes give three zeros and no fourth for the end, since the position is
    // already past the text after the last one.
    EXPECT_EQ(Codes("\x80!?"), (std::vector<int>{0, 0, 0}));
}

// Reaching the end returns code 0 without moving it into the history. After "1" and "+" PrevLex is
// 7 and CurLex is 3, and the third call leaves both as they are, with FPos at 3, one past the two
// characters.
TEST(Lexer, EndOfTextLeavesHistoryAlone) {
    TCalcul c;
    c.FPos = 1;
    int num = -1;
    std::string con;
    c.GetLex("1+", num, con);
    c.GetLex("1+", num, con);
    EXPECT_EQ(c.PrevLex, 7);
    EXPECT_EQ(c.CurLex, 3);
    c.GetLex("1+", num, con);
    EXPECT_EQ(num, 0);
    EXPECT_EQ(c.PrevLex, 7);
    EXPECT_EQ(c.CurLex, 3);
    EXPECT_EQ(c.FPos, 3);
}
