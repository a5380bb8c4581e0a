// SPDX-License-Identifier: GPL-3.0-or-later
// The lexer: one token per call, read from the calculator's position FPos (1-based).
#include <array>
#include <string_view>

#include "calc/calc_errors.h"
#include "calc/engine_internal.h"
#include "calc/operations.h"
#include "calc/ucalcul.h"
#include "util/codepage.h"

using vantilo::CalcErrorId;
using vantilo::Code;
using vantilo::Op;

namespace {

// Turns the formula text into tokens, one for each GetLex call. GetLex skips blanks, picks a
// reader by the first character and sends longer names through ClassifyWord, which looks them up
// in tables built at compile time from kOperations. FPos is the shared cursor: ReadString,
// ReadName and ReadQuotedName normally stop on the token's last character, ScanNumber stops one
// past it and is stepped back, and GetLex then moves on by one. CurLex and PrevLex keep the last
// two token codes, and the reading of "-" depends on them, so tokens must be read in order.
constexpr int kQuotedNameByte = 255;

// The spellings the lexer looks up by name: the calls (with their "(") and the word
// operators, taken from the operation table with their aliases.
struct Spelling {
    std::string_view name;  // lower case
    std::int32_t code;
};

// Drops empty names, such as an alias that is not set, and names that begin with a symbol; GetLex
// recognises symbols in its switch.
constexpr bool IsWordSpelling(std::string_view name) {
    return !name.empty() && name.front() >= 'a' && name.front() <= 'z';
}

// calls: the names that end in "("; otherwise the words without a bracket.
template <bool calls>
constexpr auto SpellingsOf() {
    constexpr auto wanted = [](std::string_view name) {
        // IsWordSpelling has to come first: it rejects the empty name, on which back() would be
        // undefined.
        return IsWordSpelling(name) && (name.back() == '(') == calls;
    };
    // The array size must be a compile-time constant, so the table is walked twice, first to count
    // and then to fill. Both passes use the same test; if they differed, out would overflow or
    // keep empty entries.
    constexpr std::size_t count = [&] {
        std::size_t n = 0;
        for (const auto& op : vantilo::kOperations) {
            n += wanted(op.name) ? 1 : 0;
            n += wanted(op.alias) ? 1 : 0;
        }
        return n;
    }();
    std::array<Spelling, count> out{};
    std::size_t i = 0;
    for (const auto& op : vantilo::kOperations) {
        // The alias follows its main name directly and carries the same code, so the parser cannot
        // tell which spelling was written.
        for (const std::string_view name : {op.name, op.alias}) {
            if (wanted(name)) out[i++] = {name, vantilo::Code(op.code)};
        }
    }
    return out;
}

constexpr auto kFunctions = SpellingsOf<true>();
constexpr auto kWords = SpellingsOf<false>();

// The calls grouped by first letter, in table order within a group (the first spelling
// that matches wins, as in a scan of the whole table), and where each letter's group starts.
struct CallIndex {
    std::array<Spelling, kFunctions.size()> byLetter{};
    std::array<std::uint8_t, 27> start{};  // group of 'a' + k: byLetter[start[k]..start[k+1])
};
// Walks the whole table once for each letter, which keeps table order inside a group. With two
// calls in "a" and one in "b", start begins 0, 2, 3, so group "b" is the range from 2 up to but
// not including 3. A letter without calls gets an empty range, and the 27th entry closes the group
// of "z".
constexpr CallIndex MakeCallIndex() {
    // The group starts are stored in 8 bits, so a larger table would wrap them.
    static_assert(kFunctions.size() < 256);
    CallIndex index;
    std::size_t n = 0;
    for (int k = 0; k < 26; ++k) {
        index.start[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(n);
        for (const auto& f : kFunctions) {
            if (f.name.front() == 'a' + k) index.byLetter[n++] = f;
        }
    }
    index.start[26] = static_cast<std::uint8_t>(n);
    return index;
}
constexpr CallIndex kCalls = MakeCallIndex();
static_assert(kCalls.start[26] == kFunctions.size(), "every call name starts with a letter");

// The character at 1-based position pos, or -1 outside the text.
int At(const std::string& s, std::int32_t pos) {
    if (pos < 1 || static_cast<std::size_t>(pos) > s.size()) return -1;
    // The cast to unsigned char keeps byte 255, which opens a quoted name, apart from the -1 that
    // means outside the text.
    return static_cast<unsigned char>(s[static_cast<std::size_t>(pos - 1)]);
}

bool IsBlank(int c) {
    // Braces count as blanks themselves, but the text between them is still read as tokens. The
    // test c >= 0 keeps -1 from being a blank, so the skipping loop in GetLex stops at the end of
    // the text.
    return (c >= 0 && c <= 13) || c == ' ' || c == '{' || c == '}';
}
bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsNameStart(int c) {
    return IsLetter(c) || c == '_';
}
bool IsNameChar(int c) {
    // A dot may continue a name but not start one, so "a.b" is a single name.
    return IsLetter(c) || IsDigit(c) || c == '_' || c == '.';
}

// The names above are lower-case ASCII, and the lower case of the engine's code page
// turns no other byte into an ASCII letter: folding A to Z alone compares the same.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}
// True when the lower case of word is name.
bool SameAsLowerName(std::string_view word, std::string_view name) {
    if (word.size() != name.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (AsciiLower(word[i]) != name[i]) return false;
    }
    return true;
}

}  // namespace

// Returns exactly the characters ScanNumber passed. For "12.5+1" with FPos at 1 the scan stops at
// position 5, on the "+", and the four characters "12.5" come back. If nothing was passed, the
// result is empty.
std::string TCalcul::GetNumber(const std::string& S) {
    const std::int32_t from = FPos;
    ScanNumber(S);
    if (FPos <= from) return std::string();
    return S.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(FPos - from));
}

namespace {

// The end (0-based) of the number that starts at index i of S; false when the reading stops
// on a character a number cannot end with ("1.", "1e"), i then on it.
bool EndOfNumber(const std::string& S, std::size_t& i) {
    const std::size_t n = S.size();
    auto digits = [&] {
        while (i < n && IsDigit(static_cast<unsigned char>(S[i]))) ++i;
    };
    digits();
    if (i < n && S[i] == '.') {
        ++i;
        if (i >= n || !IsDigit(static_cast<unsigned char>(S[i]))) return false;
        digits();
    }
    if (i < n && (S[i] == 'e' || S[i] == 'E')) {
        ++i;
        if (i >= n) return false;
        if (S[i] == '+' || S[i] == '-') ++i;
        if (i >= n || !IsDigit(static_cast<unsigned char>(S[i]))) return false;
        digits();
    }
    return true;
}

}  // namespace

void TCalcul::ScanNumber(const std::string& S) {
    // Every character the reading passes belongs to the number. Read by index: i is FPos - 1.
    if (FPos < 1) return;
    std::size_t i = static_cast<std::size_t>(FPos - 1);
    const bool whole = EndOfNumber(S, i);
    FPos = static_cast<std::int32_t>(i + 1);
    if (!whole) Error(CalcErrorId::WrongNumber, S);
}

// Entered with FPos on the opening quote. Con receives the text without its enclosing quotes; if
// the text ends before a closing quote, Con keeps what was read so far.
void TCalcul::ReadString(const std::string& S, std::string& Con) {
    const int quote = static_cast<unsigned char>(FQuote);
    ++FPos;
    while (true) {
        while (At(S, FPos) >= 0 && At(S, FPos) != quote) {
            Con.push_back(static_cast<char>(At(S, FPos)));
            ++FPos;
        }
        if (At(S, FPos) < 0) {
            Error(CalcErrorId::StringValueEnd);
            return;
        }
        // Two quotes in a row stand for one quote inside the text, so with ' as the quote, 'it''s'
        // gives it's. Looking one character ahead is what tells this pair from the closing quote.
        if (At(S, FPos + 1) == quote) {
            Con.push_back(FQuote);
            FPos += 2;
            continue;
        }
        return;  // on the closing quote
    }
}

// A set ends at a "]" followed by a blank or ";", or at a "]" that is the last character of the
// text. A "]" followed by anything else stays part of the set.
void TCalcul::ReadSet(const std::string& S, std::int32_t& Num, std::string& Con) {
    const std::size_t from = static_cast<std::size_t>(FPos - 1);
    std::size_t end = S.find("] ", from);
    if (end == std::string::npos) end = S.find("];", from);
    if (end == std::string::npos && !S.empty() && S.back() == ']') end = S.size() - 1;
    if (end == std::string::npos) {
        Error(CalcErrorId::InvalidSet);
        // Nothing after an unclosed set is readable: resume at the end of the text.
        FPos = static_cast<std::int32_t>(S.size());
        Num = Code(Op::End);
        return;
    }
    // Both brackets stay in the token: the leading "[" makes ClassifyWord leave it alone and makes
    // Evaluator::Name return it as a literal.
    Con = S.substr(from, end - from + 1);
    FPos = static_cast<std::int32_t>(end + 1) + 1;
    Num = Code(Op::Name);
}

void TCalcul::ReadQuotedName(const std::string& S, std::string& Con) {
    // A name of any characters enclosed in two bytes 255; the token is the inner text.
    const std::size_t from = static_cast<std::size_t>(FPos);  // 0-based index after the byte
    const std::size_t close = S.find(static_cast<char>(kQuotedNameByte), from);
    if (close == std::string::npos) {
        // The message text starts one byte earlier than the name, so it includes the opening byte
        // 255.
        Error(CalcErrorId::InvalidVariableName, std::string_view(S).substr(from - 1));
        FPos = static_cast<std::int32_t>(S.size());
        Con = S.substr(from);
        return;
    }
    Con = S.substr(from, close - from);
    // close is a 0-based index, so close + 1 is the 1-based position of the closing byte, from
    // which GetLex steps on.
    FPos = static_cast<std::int32_t>(close + 1);
}

void TCalcul::ReadName(const std::string& S, std::string& Con) {
    while (IsNameChar(At(S, FPos))) {
        Con.push_back(static_cast<char>(At(S, FPos)));
        ++FPos;
    }
    --FPos;  // on the name's last character
    // The bracket must follow the name directly. It is added to the token to mark a call, but FPos
    // stays on the name, so the next GetLex call returns the same bracket as Op::Open.
    if (At(S, FPos + 1) == '(') {
        Con.push_back('(');
        return;
    }
    // An assignment is carried out while lexing: the expression goes into the store unevaluated
    // and the token becomes the formula variable. For "x:=1+2;x" the store gets "[1+2]" under
    // "@@x", FPos stops on the "2", and the next token is the ";". Evaluator::Name computes the
    // value when it meets "@@x".
    if (At(S, FPos + 1) == ':' && At(S, FPos + 2) == '=') {
        FPos += 2;                                                     // on the "="
        const std::size_t exprStart = static_cast<std::size_t>(FPos);  // 0-based after "="
        std::size_t end = exprStart;
        bool inQuotes = false;
        while (end < S.size() && (inQuotes || S[end] != ';')) {
            // A ";" inside a quoted text does not end the expression. A doubled quote flips the
            // flag twice and so leaves it unchanged.
            if (S[end] == FQuote) inQuotes = !inQuotes;
            ++end;
        }
        const std::string name = Con;
        Con = "@@" + name;
        FVaria->SetValue(Con, "[" + S.substr(exprStart, end - exprStart) + "]");
        FParseStored = true;
        FPos = static_cast<std::int32_t>(end);  // on the expression's last character
    }
}

// Con must not be empty, which the size test in GetLex ensures. A word that matches no operator
// keeps the code Name and is later treated as a variable, whereas an unknown name with "(" is an
// error.
void TCalcul::ClassifyWord(std::int32_t& Num, const std::string& Con) {
    const char first = Con.front();
    // Sets and formula variables are finished tokens and must not be looked up as words.
    if (first == '[' || first == '@') return;
    if (Con.back() == '(') {
        const char lowerFirst = AsciiLower(first);
        if (lowerFirst >= 'a' && lowerFirst <= 'z') {
            const auto k = static_cast<std::size_t>(lowerFirst - 'a');
            for (std::size_t i = kCalls.start[k]; i < kCalls.start[k + 1]; ++i) {
                if (SameAsLowerName(Con, kCalls.byLetter[i].name)) {
                    Num = kCalls.byLetter[i].code;
                    return;
                }
            }
        }
        Error(CalcErrorId::InvalidFunction, Con);
        return;
    }
    for (const auto& w : kWords) {
        if (SameAsLowerName(Con, w.name)) {
            Num = w.code;
            return;
        }
    }
}

void TCalcul::GetLex(const std::string& S, std::int32_t& Num, std::string& Con) {
    Con.clear();
    Num = Code(Op::End);
    // Blanks skipped by index (i is FPos - 1), without a bounds check per character.
    const std::size_t size = S.size();
    std::size_t i = FPos < 1 ? 0 : static_cast<std::size_t>(FPos - 1);
    while (i < size && IsBlank(static_cast<unsigned char>(S[i]))) ++i;
    FPos = static_cast<std::int32_t>(i + 1);
    if (i >= size) return;  // end of the text: position and history stay as they are
    const int c = static_cast<unsigned char>(S[i]);

    bool quotedName = false;
    if (c == static_cast<unsigned char>(FQuote)) {
        ReadString(S, Con);
        Num = Code(Op::Text);
    } else {
        const int next = i + 1 < size ? static_cast<unsigned char>(S[i + 1]) : -1;
        switch (c) {
            case '(':
                Num = Code(Op::Open);
                break;
            case ')':
                Num = Code(Op::Close);
                break;
            case '*':
                Num = Code(Op::Multiply);
                break;
            case '+':
                Num = Code(Op::Add);
                break;
            case ',':
                Num = Code(Op::Comma);
                break;
            case '/':
                Num = Code(Op::Divide);
                break;
            case ';':
                Num = Code(Op::Sequence);
                break;
            case '=':
                Num = Code(Op::Equal);
                break;
            case '^':
                Num = Code(Op::Power);
                break;
            case '-':
                if (IsDigit(next) && (CurLex == Code(Op::End) || CurLex == Code(Op::Open))) {
                    ++FPos;
                    const std::int32_t from = FPos;
                    ScanNumber(S);
                    Con = '-';
                    Con.append(S, static_cast<std::size_t>(from - 1),
                               static_cast<std::size_t>(FPos - from));
                    --FPos;
                    Num = Code(Op::Number);
                } else {
                    Num = Code(Op::Subtract);
                }
                break;
            case '<':
                if (next == '=') {
                    Num = Code(Op::LessEqual);
                    ++FPos;
                } else if (next == '>') {
                    Num = Code(Op::NotEqual);
                    ++FPos;
                } else {
                    Num = Code(Op::Less);
                }
                break;
            case '>':
                if (next == '=') {
                    Num = Code(Op::GreaterEqual);
                    ++FPos;
                } else {
                    Num = Code(Op::Greater);
                }
                break;
            case '|':
                if (next == '|') ++FPos;
                Num = Code(Op::Concat);
                break;
            case '[':
                ReadSet(S, Num, Con);
                break;
            default:
                if (IsDigit(c)) {
                    // ScanNumber's reading, by index.
                    std::size_t end = i;
                    const bool whole = EndOfNumber(S, end);
                    FPos = static_cast<std::int32_t>(end + 1);
                    if (!whole) Error(CalcErrorId::WrongNumber, S);
                    Con.assign(S, i, end - i);
                    --FPos;
                    Num = Code(Op::Number);
                } else if (IsNameStart(c)) {
                    ReadName(S, Con);
                    Num = Code(Op::Name);
                } else if (c == kQuotedNameByte) {
                    ReadQuotedName(S, Con);
                    Num = Code(Op::Name);
                    quotedName = true;
                }
                break;
        }
    }
    if (Num == Code(Op::Name) && !quotedName && Con.size() > 1) ClassifyWord(Num, Con);
    ++FPos;
    PrevLex = CurLex;
    CurLex = Num;
}
