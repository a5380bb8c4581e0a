// SPDX-License-Identifier: GPL-3.0-or-later
// Property tests over random texts with a fixed seed: the readers of date text and
// the store's line reader never crash and fail only in the documented way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "util/TText.h"
#include "util/codepage.h"
#include "util/uFunctions.h"

namespace {

// All texts of a test come from one generator, so adding, removing or reordering a call changes
// every later text of that test.
class RandomText {
public:
    explicit RandomText(std::uint32_t seed) : rng_(seed) {}

    // Gives 0 to n - 1; n must not be zero. The plain remainder is slightly uneven, but it avoids
    // the standard distributions, whose results differ between libraries.
    std::size_t Below(std::size_t n) { return rng_() % n; }

    // Text built from pieces a date or time reader reacts to, plus noise.
    std::string DateLike() {
        // Includes the largest and smallest 32-bit numbers and one just past them, and years on
        // both sides of the 9999 limit.
        static const char* const kPieces[] = {
            "/",          ":",          ".",           " ",           "  ",  "-",  "+",     "\"",
            "\t",         "\r",         "0",           "00",          "12",  "59", "10000", "9999",
            "2147483647", "2147483648", "-2147483648", "99999999999", "abc", "x"};
        std::string s;
        // Zero to 15 pieces, so the empty text occurs too.
        const std::size_t pieces = Below(16);
        for (std::size_t i = 0; i < pieces; ++i) {
            switch (Below(4)) {
                case 0:
                    s += kPieces[Below(std::size(kPieces))];
                    break;
                case 1:
                    s += std::to_string(Below(100000));
                    break;
                case 2:
                    // Any byte at all, including NUL and those above ASCII.
                    s += static_cast<char>(Below(256));
                    break;
                default:
                    s += Digits();
                    break;
            }
        }
        return s;
    }

    std::string Lines() {
        // Holds all three line ends and one accented letter in both cases (E4 and C4 in the code
        // page), so that names differing only in case meet.
        static const char* const kPieces[] = {"=", "==", ";",    "\r\n", "\n",  "\r",   " ",
                                              "a", "B",  "\xE4", "\xC4", "x=1", "\"q\""};
        std::string s;
        const std::size_t pieces = Below(30);
        for (std::size_t i = 0; i < pieces; ++i) {
            // One piece in five is a raw byte; the others come from the table.
            if (Below(5) == 0)
                s += static_cast<char>(Below(256));
            else
                s += kPieces[Below(std::size(kPieces))];
        }
        return s;
    }

private:
    std::string Digits() {
        std::string d;
        // One to 12 digits with leading zeros allowed, so the longer ones often pass the 32-bit
        // limit.
        const std::size_t n = 1 + Below(12);
        for (std::size_t i = 0; i < n; ++i) d += static_cast<char>('0' + Below(10));
        return d;
    }

    std::mt19937 rng_;
};

constexpr int kRounds = 4000;

}  // namespace

TEST(TextFuzz, DateReadersFailOnlyOnTheYear) {
    RandomText gen(20170715);
    int raised = 0;
    for (int i = 0; i < kRounds; ++i) {
        const std::string text = gen.DateLike();
        try {
            const double d = MStrToDate(text);
            ASSERT_TRUE(std::isfinite(d)) << text;
            ASSERT_EQ(d, std::trunc(d)) << text;
            ASSERT_GE(d, kMinDateStamp) << text;
            // The fixed form has 23 characters; a day count running past 9999 adds a fifth year
            // digit, hence "at least".
            ASSERT_GE(MDateTimeToStr(d).size(), 23u);
        } catch (const EDateEncodeError&) {
            ++raised;
        } catch (...) {
            FAIL() << "unexpected exception for [" << text << "]";
        }
        // No exception is allowed here, not even the year error, since a time has no year to
        // refuse.
        try {
            const double t = MStrToTime(text);
            ASSERT_TRUE(std::isfinite(t)) << text;
            // Hours may run far past 24, yet the text must keep the width of hh:mm:ss.mmm.
            ASSERT_EQ(MTimeToStr(t).size(), 12u);
        } catch (...) {
            FAIL() << "MStrToTime threw for [" << text << "]";
        }
        try {
            const double dt = MStrToDateTime(text);
            ASSERT_TRUE(std::isfinite(dt)) << text;
            ASSERT_GE(MDateTimeToStr(dt).size(), 23u);
        } catch (const EDateEncodeError&) {
        } catch (...) {
            FAIL() << "unexpected exception for [" << text << "]";
        }
    }
    // The generator reaches both outcomes.
    EXPECT_GT(raised, 0);
    // If most texts raised, the checks on the returned stamps would seldom run.
    EXPECT_LT(raised, kRounds / 2);
}

TEST(TextFuzz, LineReaderKeepsTheStoreConsistent) {
    RandomText gen(42931);
    for (int i = 0; i < kRounds; ++i) {
        const std::string text = gen.Lines();
        TText t;
        t.AddLineText(text);
        ASSERT_EQ(t.Texts().size(), static_cast<std::size_t>(t.FMaxCnt())) << text;
        // The slots grow by tens, and FCnt stays below their number: with 10 slots it is at most
        // 9. An empty store has no slots, so there the bound becomes 1 to let zero pass.
        ASSERT_EQ(t.FMaxCnt() % 10, 0);
        ASSERT_LT(t.FCnt(), t.FMaxCnt() == 0 ? 1 : t.FMaxCnt());
        // What the store writes out, it reads back the same.
        TText again;
        // The written text is compared, not the original, because reading normalises: names become
        // upper case and repeated names merge.
        again.AddLineText(t.Text());
        ASSERT_EQ(again.Text(), t.Text()) << text;
        ASSERT_EQ(again.Names(), t.Names()) << text;
    }
}

// Random sets and deletes against a plain ordered list of upper-cased names.
TEST(TextFuzz, StoreMatchesAnOrderedListModel) {
    // Names that differ only in case must share an entry, while the empty name and the one with a
    // leading blank are entries of their own.
    static const char* const kNames[] = {"a", "A", "b", "ab", "BA", "", " a", "\xE4", "\xC4", "z9"};
    RandomText gen(1899);
    for (int round = 0; round < 200; ++round) {
        TText t;
        std::vector<std::pair<std::string, std::string>> model;
        for (int op = 0; op < 40; ++op) {
            const std::string name = kNames[gen.Below(std::size(kNames))];
            const std::string key = vantilo::UpperCase(name);
            auto it = model.begin();
            while (it != model.end() && it->first != key) ++it;
            // About a third of the steps delete, often a name that is not there, which must change
            // nothing.
            if (gen.Below(3) == 0) {
                t.Delete(name);
                if (it != model.end()) model.erase(it);
            } else {
                // A value may contain line ends and equals signs; SetValue has to keep it whole
                // instead of splitting it into lines.
                const std::string value = gen.Lines();
                t.SetValue(name, value);
                // A new value keeps the entry's place, but a name deleted and set again goes to
                // the end.
                if (it != model.end())
                    it->second = value;
                else
                    model.emplace_back(key, value);
            }
            std::string expected;
            for (const auto& [k, v] : model) expected += k + "=" + v + "\r\n";
            ASSERT_EQ(t.Text(), expected) << "round " << round << " op " << op;
            for (const char* n : kNames) {
                auto m = model.begin();
                while (m != model.end() && m->first != vantilo::UpperCase(n)) ++m;
                // An absent name and an empty value both read as "", so only Exists tells them
                // apart.
                ASSERT_EQ(t.Exists(n), m != model.end());
                ASSERT_EQ(t.GetValue(n), m != model.end() ? m->second : "");
            }
        }
    }
}

// A short text given to an empty store is kept unstored until needed: every lookup on it
// answers as the same text stored line by line does, and storing it later changes nothing.
TEST(TextFuzz, KeptLinesAnswerAsStoredLines) {
    // Some names contain the characters that structure a line or the list, such as "=", ";" and
    // quotes, where a search in raw text could part from the stored answer.
    static const char* const kNames[] = {"a",    "A", "b", "ab", "BA", "",    " a",   "\xE4",
                                         "\xC4", "x", "X", "a;", "=",  "q\"", "\"q\""};
    RandomText gen(3141);
    for (int i = 0; i < kRounds; ++i) {
        std::string text = gen.Lines();
        // Some lines of the usual form, names repeated in other case.
        for (std::size_t k = gen.Below(4); k > 0; --k)
            text += std::string("\r\n") + kNames[gen.Below(std::size(kNames))] + "=" + gen.Lines();
        TText kept;
        kept.AddLineText(text);
        // Reading FCnt moves this copy's lines into slots. Without that, both stores would be in
        // the kept state and the comparison would prove nothing.
        TText stored;
        stored.AddLineText(text);
        (void)stored.FCnt();  // stores the lines
        for (const char* name : kNames) {
            std::string_view found;
            // The lookups must come before the counts are read below, since reading FCnt on this
            // store ends the state under test.
            const bool has = kept.Lookup(name, found);
            ASSERT_EQ(has, stored.Exists(name)) << text << " / " << name;
            ASSERT_EQ(kept.Exists(name), stored.Exists(name));
            ASSERT_EQ(kept.GetValue(name), stored.GetValue(name)) << text << " / " << name;
            if (has) {
                ASSERT_EQ(std::string(found), stored.GetValue(name));
            }
        }
        ASSERT_EQ(kept.Text(), stored.Text()) << text;
        ASSERT_EQ(kept.Names(), stored.Names()) << text;
        ASSERT_EQ(kept.FCnt(), stored.FCnt());
        ASSERT_EQ(kept.FMaxCnt(), stored.FMaxCnt());
    }
}

// Whatever comes first after the lines are kept (a change, a second text, a read of the
// slots) finds them stored in order.
TEST(TextFuzz, KeptLinesAreStoredBeforeAnyChange) {
    TText t;
    // The later A=3 replaces the value of a=1 but keeps its first place, and a lone line feed ends
    // a line as well.
    t.AddLineText("a=1\r\nb=2\nA=3");
    t.SetValue("c", "4");
    EXPECT_EQ(t.Text(), "A=3\r\nB=2\r\nC=4\r\n");
    TText u;
    u.AddLineText("a=1\r\nb=2");
    // The second text merges into the first: b changes where it stands and d is added at the end.
    u.AddLineText("b=5\r\nd=6");
    EXPECT_EQ(u.Text(), "A=1\r\nB=5\r\nD=6\r\n");
    TText v;
    v.AddLineText("a=1\r\nb=2");
    v.Delete("A");
    EXPECT_EQ(v.Text(), "B=2\r\n");
    // Names puts ";" before the entry, where Text puts a line end after it.
    EXPECT_EQ(v.Names(), ";B=2");
}
