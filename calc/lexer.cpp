// The lexer: one token per call, read from the calculator's position FPos (1-based).
#include <string_view>

#include "codepage.h"
#include "engine_internal.h"
#include "ucalcul.h"

namespace {

constexpr int kQuotedNameByte = 255;

struct FunctionName {
    std::string_view name;  // lower case, with its "("
    std::int32_t code;
};

constexpr FunctionName kFunctions[] = {
    {"cos(", 11},
    {"sin(", 12},
    {"tg(", 13},
    {"ctg(", 14},
    {"abs(", 15},
    {"sign(", 16},
    {"sqrt(", 17},
    {"ln(", 18},
    {"exp(", 19},
    {"arcsin(", 20},
    {"arccos(", 21},
    {"arctg(", 22},
    {"arcctg(", 23},
    {"sh(", 24},
    {"ch(", 25},
    {"th(", 26},
    {"cth(", 27},
    {"heaviside(", 28},
    {"h(", 28},
    {"existvar(", 29},
    {"freevar(", 30},
    {"lastday(", 32},
    {"frac(", 33},
    {"trunc(", 34},
    {"length(", 35},
    {"trimleft(", 38},
    {"trimright(", 39},
    {"trim(", 41},
    {"eval(", 42},
    {"char(", 43},
    {"ascii(", 44},
    {"upper(", 45},
    {"lower(", 46},
    {"not(", 47},
    {"weekday(", 48},
    {"month(", 49},
    {"year(", 50},
    {"day(", 51},
    {"hour(", 52},
    {"minute(", 53},
    {"sec(", 54},
    {"strtostamp(", 55},
    {"stamptodatestr(", 56},
    {"stamptotimestr(", 57},
    {"stamptostr(", 58},
    {"copy(", 60},
    {"copyto(", 61},
    {"pos(", 62},
    {"delete(", 63},
    {"replace(", 64},
    {"maxval(", 65},
    {"minval(", 66},
    {"sumval(", 67},
    {"avgval(", 68},
    {"iff(", 69},
    {"insert(", 70},
    {"numbase(", 71},
    {"basenum(", 72},
    {"string(", 196},
    {"numeric(", 197},
    {"logic(", 198},
    {"prefix(", 226},
};

constexpr FunctionName kWords[] = {
    {"and", 210}, {"div", 200}, {"in", 203}, {"like", 230},
    {"lf", 2},    {"mod", 201}, {"or", 211}, {"wildcard", 231},
};

// The character at 1-based position pos, or -1 outside the text.
int At(const std::string& s, std::int32_t pos) {
    if (pos < 1 || static_cast<std::size_t>(pos) > s.size()) return -1;
    return static_cast<unsigned char>(s[static_cast<std::size_t>(pos - 1)]);
}

bool IsBlank(int c) {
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

std::string TCalcul::GetNumber(const std::string& S) {
    const std::int32_t from = FPos;
    ScanNumber(S);
    if (FPos <= from) return std::string();
    return S.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(FPos - from));
}

void TCalcul::ScanNumber(const std::string& S) {
    // Every character the reading passes belongs to the number.
    auto digits = [&] {
        while (IsDigit(At(S, FPos))) ++FPos;
    };
    // The message holds the whole text; only the first error is kept, so build it once.
    auto wrong = [&] {
        if (!FErr) Error("Wrong number in " + S);
    };
    digits();
    if (At(S, FPos) < 0) return;
    if (At(S, FPos) == '.') {
        ++FPos;
        if (!IsDigit(At(S, FPos))) {
            wrong();
            return;
        }
        digits();
    }
    if (At(S, FPos) < 0) return;
    if (At(S, FPos) == 'e' || At(S, FPos) == 'E') {
        ++FPos;
        if (At(S, FPos) < 0) {
            wrong();
            return;
        }
        if (At(S, FPos) == '+' || At(S, FPos) == '-') ++FPos;
        if (!IsDigit(At(S, FPos))) {
            wrong();
            return;
        }
        digits();
    }
}

void TCalcul::ReadString(const std::string& S, std::string& Con) {
    const int quote = static_cast<unsigned char>(FQuote);
    ++FPos;
    while (true) {
        while (At(S, FPos) >= 0 && At(S, FPos) != quote) {
            Con.push_back(static_cast<char>(At(S, FPos)));
            ++FPos;
        }
        if (At(S, FPos) < 0) {
            Error("String value end error");
            return;
        }
        if (At(S, FPos + 1) == quote) {
            Con.push_back(FQuote);
            FPos += 2;
            continue;
        }
        return;  // on the closing quote
    }
}

void TCalcul::ReadSet(const std::string& S, std::int32_t& Num, std::string& Con) {
    const std::size_t from = static_cast<std::size_t>(FPos - 1);
    std::size_t end = S.find("] ", from);
    if (end == std::string::npos) end = S.find("];", from);
    if (end == std::string::npos && !S.empty() && S.back() == ']') end = S.size() - 1;
    if (end == std::string::npos) {
        Error("Invalid set parameter [..]");
        // Nothing after an unclosed set is readable: resume at the end of the text.
        FPos = static_cast<std::int32_t>(S.size());
        Num = 0;
        return;
    }
    Con = S.substr(from, end - from + 1);
    FPos = static_cast<std::int32_t>(end + 1) + 1;
    Num = 9;
}

void TCalcul::ReadQuotedName(const std::string& S, std::string& Con) {
    // A name of any characters enclosed in two bytes 255; the token is the inner text.
    const std::size_t from = static_cast<std::size_t>(FPos);  // 0-based index after the byte
    const std::size_t close = S.find(static_cast<char>(kQuotedNameByte), from);
    if (close == std::string::npos) {
        Error("Invalid varaible name " + S.substr(from - 1));
        FPos = static_cast<std::int32_t>(S.size());
        Con = S.substr(from);
        return;
    }
    Con = S.substr(from, close - from);
    FPos = static_cast<std::int32_t>(close + 1);
}

void TCalcul::ReadName(const std::string& S, std::string& Con) {
    while (IsNameChar(At(S, FPos))) {
        Con.push_back(static_cast<char>(At(S, FPos)));
        ++FPos;
    }
    --FPos;  // on the name's last character
    if (At(S, FPos + 1) == '(') {
        Con.push_back('(');
        return;
    }
    if (At(S, FPos + 1) == ':' && At(S, FPos + 2) == '=') {
        FPos += 2;                                                     // on the "="
        const std::size_t exprStart = static_cast<std::size_t>(FPos);  // 0-based after "="
        std::size_t end = exprStart;
        bool inQuotes = false;
        while (end < S.size() && (inQuotes || S[end] != ';')) {
            if (S[end] == FQuote) inQuotes = !inQuotes;
            ++end;
        }
        const std::string name = Con;
        Con = "@@" + name;
        FVaria->SetValue(Con, "[" + S.substr(exprStart, end - exprStart) + "]");
        FPos = static_cast<std::int32_t>(end);  // on the expression's last character
    }
}

void TCalcul::ClassifyWord(std::int32_t& Num, const std::string& Con) {
    const char first = Con.front();
    if (first == '[' || first == '@') return;
    if (Con.back() == '(') {
        const char lowerFirst = AsciiLower(first);
        for (const auto& f : kFunctions) {
            if (f.name.front() == lowerFirst && SameAsLowerName(Con, f.name)) {
                Num = f.code;
                return;
            }
        }
        Error("Invalid function " + Con + "...)");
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
    Num = 0;
    if (FPos < 1) FPos = 1;
    while (IsBlank(At(S, FPos))) ++FPos;
    const int c = At(S, FPos);
    if (c < 0) return;  // end of the text: position and history stay as they are

    bool quotedName = false;
    if (c == static_cast<unsigned char>(FQuote)) {
        ReadString(S, Con);
        Num = 8;
    } else {
        const int next = At(S, FPos + 1);
        switch (c) {
            case '(':
                Num = 1;
                break;
            case ')':
                Num = 2;
                break;
            case '*':
                Num = 5;
                break;
            case '+':
                Num = 3;
                break;
            case ',':
                Num = 250;
                break;
            case '/':
                Num = 6;
                break;
            case ';':
                Num = 251;
                break;
            case '=':
                Num = 220;
                break;
            case '^':
                Num = 31;
                break;
            case '-':
                if (IsDigit(next) && (CurLex == 0 || CurLex == 1)) {
                    ++FPos;
                    const std::int32_t from = FPos;
                    ScanNumber(S);
                    Con = '-';
                    Con.append(S, static_cast<std::size_t>(from - 1),
                               static_cast<std::size_t>(FPos - from));
                    --FPos;
                    Num = 7;
                } else {
                    Num = 4;
                }
                break;
            case '<':
                if (next == '=') {
                    Num = 222;
                    ++FPos;
                } else if (next == '>') {
                    Num = 225;
                    ++FPos;
                } else {
                    Num = 221;
                }
                break;
            case '>':
                if (next == '=') {
                    Num = 224;
                    ++FPos;
                } else {
                    Num = 223;
                }
                break;
            case '|':
                if (next == '|') ++FPos;
                Num = 202;
                break;
            case '[':
                ReadSet(S, Num, Con);
                break;
            default:
                if (IsDigit(c)) {
                    const std::int32_t from = FPos;
                    ScanNumber(S);
                    Con.assign(S, static_cast<std::size_t>(from - 1),
                               static_cast<std::size_t>(FPos - from));
                    --FPos;
                    Num = 7;
                } else if (IsNameStart(c)) {
                    ReadName(S, Con);
                    Num = 9;
                } else if (c == kQuotedNameByte) {
                    ReadQuotedName(S, Con);
                    Num = 9;
                    quotedName = true;
                }
                break;
        }
    }
    if (Num == 9 && !quotedName && Con.size() > 1) ClassifyWord(Num, Con);
    ++FPos;
    PrevLex = CurLex;
    CurLex = Num;
}
