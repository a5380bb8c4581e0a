// SPDX-License-Identifier: GPL-3.0-or-later
// The mask matcher: the mask is compiled into tokens, then matched with the usual
// greedy scan that backtracks only to the last "*", so the work stays polynomial.
#include "calc/mask_match.h"

#include <array>
#include <vector>

#include "calc/builtins.h"
#include "util/codepage.h"

namespace vantilo {
namespace {

// Turns a mask into a token list and tests a text against it. Compile works through the whole mask
// before any character is compared, so a malformed set throws even where the text would have
// failed earlier. Compile and MatchOne both go through Fold, which makes the match ignore case;
// MatchesMask runs them and keeps the scan positions.
struct Token {
    enum Kind { Literal, AnyOne, AnyRun, Set } kind = Literal;
    char ch = 0;
    std::array<bool, 256> members{};  // for Set, already negated and case-folded
};

unsigned char Fold(char c) {
    return static_cast<unsigned char>(UpperChar(c));
}

std::vector<Token> Compile(std::string_view mask) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < mask.size()) {
        Token t;
        const char c = mask[i];
        if (c == '*') {
            t.kind = Token::AnyRun;
            ++i;
        } else if (c == '?') {
            t.kind = Token::AnyOne;
            ++i;
        } else if (c == '[') {
            t.kind = Token::Set;
            ++i;
            bool negate = false;
            if (i < mask.size() && mask[i] == '!') {
                negate = true;
                ++i;
            }
            bool any = false;
            bool closed = false;
            while (i < mask.size()) {
                if (mask[i] == ']') {
                    closed = true;
                    ++i;
                    break;
                }
                unsigned char lo = Fold(mask[i]);
                unsigned char hi = lo;
                // A "-" right before "]" is an ordinary member: "[a-]" holds "a" and "-".
                if (i + 2 < mask.size() && mask[i + 1] == '-' && mask[i + 2] != ']') {
                    hi = Fold(mask[i + 2]);
                    i += 3;
                } else {
                    ++i;
                }
                if (lo > hi) std::swap(lo, hi);
                // The counter is wider than a byte: an unsigned char could never pass hi = 255,
                // and the loop would not end.
                for (unsigned v = lo; v <= hi; ++v) t.members[v] = true;
                any = true;
            }
            if (!closed || !any) throw CalcFault();
            // Inverting waits until all members are set: "[!a]" then clears just the entry of "A",
            // which both "a" and "A" look up.
            if (negate) {
                for (bool& m : t.members) m = !m;
            }
        } else {
            t.ch = static_cast<char>(Fold(c));
            ++i;
        }
        tokens.push_back(t);
    }
    return tokens;
}

bool MatchOne(const Token& t, char c) {
    switch (t.kind) {
        case Token::Literal:
            return static_cast<char>(Fold(c)) == t.ch;
        case Token::AnyOne:
            return true;
        case Token::Set:
            return t.members[Fold(c)];
        case Token::AnyRun:
            break;
    }
    return false;
}

}  // namespace

bool MatchesMask(std::string_view text, std::string_view mask) {
    const std::vector<Token> tokens = Compile(mask);
    std::size_t s = 0;
    std::size_t m = 0;
    std::size_t starToken = std::string_view::npos;
    std::size_t starText = 0;
    while (s < text.size()) {
        if (m < tokens.size() && tokens[m].kind == Token::AnyRun) {
            starToken = m++;
            starText = s;
        } else if (m < tokens.size() && MatchOne(tokens[m], text[s])) {
            ++m;
            ++s;
        } else if (starToken != std::string_view::npos) {
            // The last star takes one more character and the tokens after it start over. With
            // "*ab" on "aab", "b" meets the second "a" at s = 1, so starText goes from 0 to 1 and
            // "ab" matches from there.
            m = starToken + 1;
            s = ++starText;
        } else {
            return false;
        }
    }
    while (m < tokens.size() && tokens[m].kind == Token::AnyRun) ++m;
    // Tokens left over need characters the text no longer has: "a?" fails on "a", while "a*"
    // passes.
    return m == tokens.size();
}

}  // namespace vantilo
