// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "util/TText.h"

namespace {

// Feeds the lines through AddLineText into a fresh store, so the entries take slots 1, 2, 3 and so
// on in the order of the lines.
TText Store(const std::string& lines) {
    TText t;
    t.AddLineText(lines);
    return t;
}

}  // namespace

TEST(TextStore, EmptyStoreAnswersNothing) {
    TText t;
    EXPECT_EQ(t.Text(), "");
    EXPECT_EQ(t.GetValue("x"), "");
    EXPECT_FALSE(t.Exists("x"));
    EXPECT_FALSE(t.Exists(""));
    // Deleting from an empty store must change nothing; the checks after it cover that too.
    t.Delete("x");
    EXPECT_EQ(t.Names(), "");
    EXPECT_EQ(t.FCnt(), 0);
    EXPECT_EQ(t.FMaxCnt(), 0);
    EXPECT_TRUE(t.Texts().empty());
}

TEST(TextStore, SampleVariablesBuildDirectoryAndLines) {
    TText t = Store("x=100\r\ny=200\r\ns=\"hello\"");
    EXPECT_EQ(t.Names(), ";X=1;Y=2;S=3");
    EXPECT_EQ(t.FCnt(), 3);
    EXPECT_EQ(t.FMaxCnt(), 10);
    // The list is as long as the capacity, not the count, and a slot number indexes it directly.
    // Slots start at 1, so element 0 stays empty.
    ASSERT_EQ(t.Texts().size(), 10u);
    EXPECT_EQ(t.Texts()[0], "");
    EXPECT_EQ(t.Texts()[3], "\"hello\"");
    EXPECT_EQ(t.Text(), "X=100\r\nY=200\r\nS=\"hello\"\r\n");
}

TEST(TextStore, NamesIgnoreCaseIncludingAccentedLetters) {
    TText t;
    t.SetValue("abc", "1");
    t.SetValue("\xE4x", "2");  // äx in Windows-1252
    for (const char* n : {"abc", "ABC", "Abc"}) EXPECT_EQ(t.GetValue(n), "1") << n;
    // Stored as byte E4 and looked up as C4, the capital in Windows-1252; folding ASCII letters
    // alone would miss it.
    EXPECT_EQ(t.GetValue("\xC4X"), "2");
    EXPECT_EQ(t.Text(), "ABC=1\r\n\xC4X=2\r\n");
}

TEST(TextStore, NameNeverMatchesAPrefixOrSuffixOfAnother) {
    TText t;
    t.SetValue("A", "1");
    // The directory is now ";A=1;BA=2". A search for "A=" without the leading ";" would also hit
    // inside "BA=", and "B" is only the beginning of a name.
    t.SetValue("BA", "2");
    EXPECT_TRUE(t.Exists("a"));
    EXPECT_TRUE(t.Exists("ba"));
    EXPECT_FALSE(t.Exists("b"));
    EXPECT_FALSE(t.Exists(""));
    EXPECT_FALSE(t.Exists("1"));  // slot numbers are not names
    EXPECT_EQ(t.GetValue("A"), "1");
    EXPECT_EQ(t.GetValue("BA"), "2");
}

TEST(TextStore, SettingAgainKeepsPlace) {
    TText t = Store("a=1\nb=2\nc=3");
    t.SetValue("A", "new");
    EXPECT_EQ(t.Text(), "A=new\r\nB=2\r\nC=3\r\n");
    EXPECT_EQ(t.FCnt(), 3);
}

TEST(TextStore, DeletingLastEntryHandsItsSlotOutAgain) {
    TText t = Store("a=1\nb=2\nc=3");
    // The last entry left is B with slot 2, so the count falls back to 2 and the next new name
    // gets slot 3.
    t.Delete("c");
    EXPECT_EQ(t.FCnt(), 2);
    t.SetValue("d", "4");
    EXPECT_EQ(t.Names(), ";A=1;B=2;D=3");
    EXPECT_EQ(t.Text(), "A=1\r\nB=2\r\nD=4\r\n");
}

TEST(TextStore, DeletingInTheMiddleLeavesItsSlotEmpty) {
    TText t = Store("a=1\nb=2\nc=3");
    // Slot 3 is still in use behind the gap, so the count cannot fall: slot 2 is left empty and
    // the next new name gets 4.
    t.Delete("B");
    EXPECT_EQ(t.Names(), ";A=1;C=3");
    EXPECT_EQ(t.Text(), "A=1\r\nC=3\r\n");
    EXPECT_EQ(t.Texts()[2], "");
    t.SetValue("d", "4");
    EXPECT_EQ(t.Names(), ";A=1;C=3;D=4");
    EXPECT_EQ(t.GetValue("a"), "1");
    EXPECT_EQ(t.GetValue("c"), "3");
    t.Delete("nothing");
    EXPECT_EQ(t.Names(), ";A=1;C=3;D=4");
}

TEST(TextStore, EmptiedDirectoryKeepsCounting) {
    TText t = Store("a=1\nb=2");
    // The order matters: deleting b lowers the count to 1, while deleting a leaves no entry to
    // take a lower count from. The next name therefore gets slot 2, not 1.
    t.Delete("b");
    t.Delete("a");
    EXPECT_EQ(t.Names(), "");
    EXPECT_EQ(t.FCnt(), 1);  // the last entry standing had slot 1
    t.SetValue("c", "3");
    EXPECT_EQ(t.Names(), ";C=2");
}

TEST(TextStore, EmptyNameIsAnOrdinaryName) {
    TText t = Store("a=1\n=x\nb=2");
    EXPECT_TRUE(t.Exists(""));
    EXPECT_EQ(t.GetValue(""), "x");
    EXPECT_EQ(t.Text(), "A=1\r\n=x\r\nB=2\r\n");
    t.Delete("");
    EXPECT_EQ(t.Text(), "A=1\r\nB=2\r\n");
    EXPECT_FALSE(t.Exists(""));
}

TEST(TextStore, ValuesComeBackUnchanged) {
    TText t;
    // The value looks like a directory entry and holds a line break. It goes in through SetValue
    // because AddLineText would end it at the break.
    const std::string tricky = ";X=9;=\"q\"\r\nsecond line";
    t.SetValue("v", tricky);
    t.SetValue("w", "after");
    EXPECT_EQ(t.GetValue("v"), tricky);
    EXPECT_EQ(t.GetValue("w"), "after");
    EXPECT_FALSE(t.Exists("X"));
    EXPECT_EQ(t.Text(), "V=" + tricky + "\r\nW=after\r\n");
}

TEST(TextStore, AddLineTextSplitsLinesAndFirstEquals) {
    struct Case {
        const char* input;
        const char* names;
        const char* text;
    };
    // A line is split at its first "=", spaces are kept, and lines without "=" are skipped. "\r",
    // "\n" and "\r\n" each end a line, and a repeated name overwrites the earlier value.
    const Case cases[] = {
        {"a=b=c", ";A=1", "A=b=c\r\n"},
        {"=x", ";=1", "=x\r\n"},
        {" a = b ", "; A =1", " A = b \r\n"},
        {"no equals\nk=v", ";K=1", "K=v\r\n"},
        {"a=1\rb=2\nc=3\r\nd=4\r\n", ";A=1;B=2;C=3;D=4", "A=1\r\nB=2\r\nC=3\r\nD=4\r\n"},
        {"a=\n\n\r\rb=", ";A=1;B=2", "A=\r\nB=\r\n"},
        {"a=1\na=2", ";A=1", "A=2\r\n"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        TText t = Store(c.input);
        EXPECT_EQ(t.Names(), c.names) << c.input;
        EXPECT_EQ(t.Text(), c.text) << c.input;
    }
}

TEST(TextStore, AddLineTextKeepsExistingEntries) {
    TText t = Store("a=1\nb=2");
    t.AddLineText("b=3\nc=4");
    EXPECT_EQ(t.Text(), "A=1\r\nB=3\r\nC=4\r\n");
}

TEST(TextStore, AddLineTextCutsVeryLongValues) {
    // The five characters over the limit are dropped, and reading goes on at the next real line,
    // so b is still found.
    TText t = Store("a=" + std::string(TText::kMaxLineValue + 5, 'v') + "\nb=1");
    EXPECT_EQ(t.GetValue("a").size(), TText::kMaxLineValue);
    EXPECT_EQ(t.GetValue("b"), "1");
}

TEST(TextStore, CapacityGrowsInStepsOfTen) {
    TText t;
    for (int i = 1; i <= 25; ++i) {
        t.SetValue("n" + std::to_string(i), std::to_string(i * i));
        // Element 0 is unused, so ten elements hold slots 1 to 9 and the tenth entry already needs
        // 20; likewise the twentieth needs 30.
        const int expected = i < 10 ? 10 : i < 20 ? 20 : 30;
        EXPECT_EQ(t.FMaxCnt(), expected) << i;
        EXPECT_EQ(t.Texts().size(), static_cast<std::size_t>(expected));
    }
    for (int i = 1; i <= 25; ++i)
        EXPECT_EQ(t.GetValue("N" + std::to_string(i)), std::to_string(i * i));
    // Unlike deleting the entries one by one, this also resets the count, so the next name starts
    // at slot 1 again.
    t.Clear();
    EXPECT_EQ(t.FCnt(), 0);
    EXPECT_EQ(t.FMaxCnt(), 0);
    EXPECT_EQ(t.Names(), "");
    EXPECT_TRUE(t.Texts().empty());
    t.SetValue("z", "1");
    EXPECT_EQ(t.Names(), ";Z=1");
}

// ";" and "=" would make the directory ambiguous, so such names are not stored.
TEST(TextStore, NamesWithDirectoryCharactersAreNotStored) {
    TText t = Store("a=1\nb=2");
    t.SetValue("x;b", "bad");
    t.SetValue("x=y", "bad");
    // Split at the first "=", this line gives the name "c;b", so the rule has to hold for lines as
    // well.
    t.AddLineText("c;b=bad");
    EXPECT_EQ(t.Names(), ";A=1;B=2");
    EXPECT_FALSE(t.Exists("x;b"));
    // In capitals this name stands literally in the directory ";A=1;B=2", as does "1;B" below. A
    // plain text search would find them, and the Delete would cut through two entries.
    EXPECT_FALSE(t.Exists("a=1;b"));
    EXPECT_EQ(t.GetValue("1;B"), "");
    t.Delete("1;B");
    EXPECT_EQ(t.Text(), "A=1\r\nB=2\r\n");
}
