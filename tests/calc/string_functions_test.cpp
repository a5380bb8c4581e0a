// SPDX-License-Identifier: GPL-3.0-or-later
// String functions run through Calc as a host runs them. The engine's text is
// Windows-1252: "äöü" is three characters.
#include <gtest/gtest.h>

#include "functions_test_support.h"

namespace {

using functions_test::ExpectCase;
using functions_test::FormulaCase;

class StringFunctions : public ::testing::TestWithParam<FormulaCase> {};
TEST_P(StringFunctions, Evaluate) {
    ExpectCase(GetParam());
}

const FormulaCase kOneArgument[] = {
    {"length(\"abc\")", "3", 1, ""},
    {"length(12.50)", "5", 1, ""},
    {"length(1/3)", "14", 1, ""},
    {"length(\"  abc  \")", "7", 1, ""},
    {"length(\"äöü\")", "3", 1, ""},
    {"length(s)", "5", 1, ""},
    {"trimleft(\"  a b  \")", "\"a b  \"", 2, ""},
    {"trimright(\"  a b  \")", "\"  a b\"", 2, ""},
    {"trim(\"  a b  \")", "\"a b\"", 2, ""},
    {"trim(char(9) | \"a\" | char(10) | char(1))", "\"a\"", 2, ""},
    // Letters above 127 are not white space.
    {"trim(\"ä \")", "\"ä\"", 2, ""},
    {"trimleft(char(160) | \"x\")", "\"\u00A0x\"", 2, ""},
    {"char(65)", "\"A\"", 2, ""},
    {"char(321)", "\"A\"", 2, ""},
    {"char(-191)", "\"A\"", 2, ""},
    {"char(228)", "\"ä\"", 2, ""},
    {"char(\"x\")", "", 0, "Error, convert to numeric value:x"},
    {"ascii(\"\")", "", 1, ""},
    {"ascii(\" a\")", "32", 1, ""},
    {"ascii(\"ä\")", "228", 1, ""},
    {"ascii(char(200))", "200", 1, ""},
    {"upper(\"äöü\")", "\"ÄÖÜ\"", 2, ""},
    {"upper(\"abc-xyz\")", "\"ABC-XYZ\"", 2, ""},
    {"lower(\"ÄÖÜ Straße\")", "\"äöü straße\"", 2, ""},
    {"string(12)", "\"12\"", 2, ""},
    {"string(1/4)", "\"0.25\"", 2, ""},
};
INSTANTIATE_TEST_SUITE_P(OneArgument, StringFunctions, ::testing::ValuesIn(kOneArgument));

// Parameters lose their blanks when collected; positions are 1-based.
const FormulaCase kParts[] = {
    {"copy(\"abcdef\", 2, 3)", "\"bcd\"", 2, ""},
    {"copy(\"abcdef\", 4)", "\"def\"", 2, ""},
    {"copy(\"abcdef\", 0, 2)", "\"ab\"", 2, ""},
    {"copy(\"abcdef\", -5, 2)", "\"ab\"", 2, ""},
    {"copy(\"abc\", 5, 1)", "\"\"", 2, ""},
    {"copy(\"abc\", 3, 9)", "\"c\"", 2, ""},
    {"copy(\"abc\", 2, 0)", "\"\"", 2, ""},
    {"copy(\"  abc  \", 1, 3)", "\"abc\"", 2, ""},
    {"copy(copy(\"abcdef\", 1, 4), 2, 2)", "\"bc\"", 2, ""},
    {"copy(\"äöüß\", 2, 2)", "\"öü\"", 2, ""},
    {"copy(\"abc\")", "", 0, "Not enough params"},
    {"copy(\"abc\", \"x\", 1)", "", 0, "Error, convert to numeric value:x"},
    {"copyto(\"abcdef\", 2, 4)", "\"bcd\"", 2, ""},
    {"copyto(\"abcdef\", 4, 2)", "\"\"", 2, ""},
    {"copyto(\"abcdef\", 0, 2)", "\"abc\"", 2, ""},
    {"copyto(\"abcdef\", 3)", "\"cdef\"", 2, ""},
    {"copyto(\"abcdef\", 5, 99)", "\"ef\"", 2, ""},
    {"pos(\"cd\", \"abcdef\")", "3", 1, ""},
    {"pos(\"x\", \"abc\")", "0", 1, ""},
    {"pos(\" \", \"a b\")", "0", 1, ""},
    {"pos(\"ü\", \"äöü\")", "3", 1, ""},
    {"delete(\"abcdef\", 2, 2)", "\"adef\"", 2, ""},
    {"delete(\"abcdef\", 3)", "\"ab\"", 2, ""},
    {"delete(\"abcdef\", 0, 2)", "\"abcdef\"", 2, ""},
    {"delete(\"abcdef\", 5, 99)", "\"abcd\"", 2, ""},
    {"delete(\"abc\", 4, 1)", "\"abc\"", 2, ""},
    // delete keeps the type the formula's quote test gave the root.
    {"delete(123456, 2, 2)", "1456", 1, ""},
};
INSTANTIATE_TEST_SUITE_P(Parts, StringFunctions, ::testing::ValuesIn(kParts));

const FormulaCase kEdits[] = {
    {"replace(\"aAa\", \"a\", \"b\")", "\"bbb\"", 2, ""},
    {"replace(\"aAa\", \"a\", \"b\", 1, 0)", "\"bAb\"", 2, ""},
    {"replace(\"aAa\", \"a\", \"b\", 0)", "\"bAa\"", 2, ""},
    {"replace(\"aAa\", \"A\", \"b\", 0, 0)", "\"aba\"", 2, ""},
    // The trimmed search text is empty.
    {"replace(\"a b\", \" \", \"_\")", "\"a b\"", 2, ""},
    {"replace(\"aaa\", \"aa\", \"b\")", "\"ba\"", 2, ""},
    {"replace(\"abc\", \"b\", \"\")", "\"ac\"", 2, ""},
    {"replace(\"xäyÄ\", \"ä\", \"-\")", "\"x-y-\"", 2, ""},
    {"replace(\"Hello\", \"L\", \"_\")", "\"He__o\"", 2, ""},
    {"insert(\"abc\", \"X\", 2)", "\"aXbc\"", 2, ""},
    {"insert(\"abc\", \"X\", 99)", "\"abcX\"", 2, ""},
    {"insert(\"abc\", \"X\", 0)", "\"Xabc\"", 2, ""},
    {"insert(\"\", \"X\", 5)", "\"X\"", 2, ""},
    {"prefix(5, \"0\", 42)", "\"00042\"", 2, ""},
    {"prefix(5, 42)", "\"   42\"", 2, ""},
    {"prefix(5, \" \", 42)", "\"   42\"", 2, ""},
    {"prefix(2, \"0\", 12345)", "\"12345\"", 2, ""},
    {"prefix(261, \"0\", 42)", "\"00042\"", 2, ""},
    {"prefix(0, \"0\", 42)", "\"42\"", 2, ""},
    {"prefix(4, \"*\", \"ä\")", "\"***ä\"", 2, ""},
    // A text beyond 255 characters is padded as it is, never cut.
    {"length(prefix(5, \"0\", prefix(200, \"x\", \"x\") | prefix(100, \"y\", \"y\")))", "300", 1,
     ""},
    {"prefix(5)", "", 0, "Not enough params"},
};
INSTANTIATE_TEST_SUITE_P(Edits, StringFunctions, ::testing::ValuesIn(kEdits));

// Handlers see a missing argument as the empty text, so an optional argument given as
// the empty text (or as blanks, which trimming empties) is a missing one, not a number
// that fails to convert; a text that is no number still fails.
const FormulaCase kEmptyOptionalArguments[] = {
    {"copy(\"abcdef\", 2, \"\")", "\"bcdef\"", 2, ""},
    {"copy(\"abcdef\", 2, \" \")", "\"bcdef\"", 2, ""},
    {"copyto(\"abcdef\", 2, \"\")", "\"bcdef\"", 2, ""},
    {"delete(\"abcdef\", 2, \"\")", "\"a\"", 2, ""},
    {"replace(\"aAa\", \"a\", \"b\", \"\")", "\"bbb\"", 2, ""},
    {"replace(\"aAa\", \"a\", \"b\", 0, \"\")", "\"bAa\"", 2, ""},
    {"replace(\"aAa\", \"a\", \"b\", \"\", 0)", "\"bAb\"", 2, ""},
    // Into the empty text the position is not even read.
    {"insert(\"\", \"X\", \"a\")", "\"X\"", 2, ""},
    {"insert(\"b\", \"X\", \"a\")", "", 0, "Error, convert to numeric value:a"},
    {"copy(\"abcdef\", 2, \"x\")", "", 0, "Error, convert to numeric value:x"},
};
INSTANTIATE_TEST_SUITE_P(EmptyOptional, StringFunctions,
                         ::testing::ValuesIn(kEmptyOptionalArguments));

// Replacing multiplies lengths: 255 characters become 255^2, then 255^3 (just under
// the engine's 16 MiB text limit), and a third round stops at the limit instead of
// asking for gigabytes.
#define X255 "prefix(255, \"x\", \"x\")"
const FormulaCase kLimits[] = {
    {"length(replace(replace(" X255 ", \"x\", " X255 "), \"x\", " X255 "))", "16581375", 1, ""},
    {"replace(replace(replace(" X255 ", \"x\", " X255 "), \"x\", " X255 "), \"x\", " X255 ")", "",
     0, "Text too long"},
};
#undef X255
INSTANTIATE_TEST_SUITE_P(Limits, StringFunctions, ::testing::ValuesIn(kLimits));

}  // namespace
