// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/TText.h"

#include <algorithm>
#include <atomic>

#include "util/codepage.h"

namespace {

// ";" and "=" would make the directory ambiguous.
bool StorableName(std::string_view Name) {
    for (const char c : Name) {
        if (c == ';' || c == '=') return false;
    }
    return true;
}

// The code page's upper case of c; ASCII, the usual case, without the call.
char Upper(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) return b >= 'a' && b <= 'z' ? static_cast<char>(b - 0x20) : c;
    return vantilo::UpperChar(c);
}

// Name compared with a stored upper-case name, without building its upper case.
bool SameName(std::string_view Name, const std::string& Upper) {
    if (Name.size() != Upper.size()) return false;
    for (std::size_t i = 0; i < Name.size(); ++i) {
        if (::Upper(Name[i]) != Upper[i]) return false;
    }
    return true;
}

std::string UpperName(std::string_view Name) {
    std::string out(Name);
    for (char& c : out) c = Upper(c);
    return out;
}

}  // namespace

TText::~TText() = default;

std::uint64_t TText::ChangeStamp::Next() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void TText::Clear() {
    FStamp.Renew();
    FKeeping = false;
    FKeptCount = 0;
    FCount = 0;
    FMaxCount = 0;
    FEntries.clear();
    if (FIndexed) FIndex.clear();  // filled only once indexed
    FIndexed = false;
    FLive = 0;
    FDead = 0;
    FNames.clear();
    FNamesStale = false;
    FTexts.clear();
    FTexts.shrink_to_fit();
}

const std::string& TText::Names() const {
    Materialize();
    if (FNamesStale) {
        FNames.clear();
        for (const Entry& e : FEntries) {
            if (e.slot == 0) continue;
            FNames += ';';
            FNames += e.name;
            FNames += '=';
            FNames += std::to_string(e.slot);
        }
        FNamesStale = false;
    }
    return FNames;
}

std::size_t TText::FindEntry(std::string_view Name) const {
    if (!StorableName(Name)) return kNone;
    if (FIndexed) {
        const auto it = FIndex.find(UpperName(Name));
        return it == FIndex.end() ? kNone : it->second;
    }
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        const Entry& e = FEntries[i];
        if (e.slot != 0 && SameName(Name, e.name)) return i;
    }
    return kNone;
}

std::int32_t TText::Find(std::string_view Name) const {
    const std::size_t i = FindEntry(Name);
    return i == kNone ? 0 : FEntries[i].slot;
}

bool TText::Exists(const std::string& Name) const {
    std::string_view found;
    return Lookup(Name, found);
}

bool TText::Lookup(std::string_view Name, std::string_view& Found) const {
    if (!FKeeping) {
        const std::int32_t slot = Find(Name);
        if (slot == 0) return false;
        Found = FTexts[static_cast<std::size_t>(slot)];
        return true;
    }
    // The kept lines as StoreLines would store them into the empty store: the last line
    // naming Name holds its value. No byte but ";" and "=" has their upper case, so a
    // name that cannot be stored matches none of the storable names listed.
    for (std::size_t k = FKeptCount; k-- > 0;) {
        const KeptLine& line = FKept[k];
        if (static_cast<std::size_t>(line.equals - line.name) != Name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; same && i < Name.size(); ++i)
            same = Upper(FKeptText[line.name + i]) == Upper(Name[i]);
        if (same) {
            Found = std::string_view(FKeptText.data(), FKeptSize)
                        .substr(line.equals + 1u,
                                std::min<std::size_t>(line.end - line.equals - 1u, kMaxLineValue));
            return true;
        }
    }
    return false;
}

std::string TText::GetValue(const std::string& Name) const {
    std::string_view found;
    return Lookup(Name, found) ? std::string(found) : std::string();
}

const std::string* TText::Value(const std::string& Name) const {
    Materialize();
    const std::int32_t slot = Find(Name);
    return slot == 0 ? nullptr : &FTexts[static_cast<std::size_t>(slot)];
}

void TText::SetValue(const std::string& Name, const std::string& Txt) {
    FStamp.Renew();
    Materialize();
    Set(Name, Txt);
}

void TText::Set(std::string_view Name, std::string_view Txt) {
    if (!StorableName(Name)) return;
    if (!FEntries.empty()) {
        if (const std::size_t i = FindEntry(Name); i != kNone) {
            FTexts[static_cast<std::size_t>(FEntries[i].slot)].assign(Txt);
            return;
        }
    }
    ++FCount;
    std::string upper = UpperName(Name);
    FNamesStale = true;
    if (FEntries.empty()) FEntries.reserve(8);
    if (FIndexed) FIndex.emplace(upper, FEntries.size());
    FEntries.push_back({std::move(upper), FCount});
    ++FLive;
    if (!FIndexed && FLive > kIndexFrom) BuildIndex();
    if (FCount >= FMaxCount) {
        FMaxCount += 10;
        FTexts.resize(static_cast<std::size_t>(FMaxCount));
    }
    FTexts[static_cast<std::size_t>(FCount)].assign(Txt);
}

void TText::BuildIndex() {
    FIndex.reserve(FLive * 2);
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        if (FEntries[i].slot != 0) FIndex.emplace(FEntries[i].name, i);
    }
    FIndexed = true;
}

void TText::Delete(const std::string& Name) {
    FStamp.Renew();
    Materialize();
    const std::size_t i = FindEntry(Name);
    if (i == kNone) return;
    Entry& e = FEntries[i];
    std::string().swap(FTexts[static_cast<std::size_t>(e.slot)]);
    if (FIndexed) FIndex.erase(e.name);
    e.slot = 0;
    ++FDead;
    --FLive;
    FNamesStale = true;
    while (!FEntries.empty() && FEntries.back().slot == 0) {
        FEntries.pop_back();
        --FDead;
    }
    // The next new name follows the entry that now stands last; with an empty
    // directory it follows the last slot handed out.
    if (!FEntries.empty()) FCount = FEntries.back().slot;
    if (FDead > FLive + 16) Compact();
}

// Drops the deleted entries from the list once they outnumber the live ones.
void TText::Compact() {
    std::vector<Entry> live;
    live.reserve(FLive);
    for (Entry& e : FEntries) {
        if (e.slot == 0) continue;
        if (FIndexed) FIndex[e.name] = live.size();
        live.push_back(std::move(e));
    }
    FEntries = std::move(live);
    FDead = 0;
}

std::string TText::Text() const {
    Materialize();
    std::string result;
    for (const Entry& e : FEntries) {
        if (e.slot == 0) continue;
        result += e.name;
        result += '=';
        result += FTexts[static_cast<std::size_t>(e.slot)];
        result += "\r\n";
    }
    return result;
}

void TText::AddLineText(const std::string& S) {
    FStamp.Renew();
    Materialize();
    // Into the empty store a short text is kept as it is, with where its storable lines
    // lie (see Lookup).
    if (FEntries.empty() && FCount == 0 && FMaxCount == 0 && S.size() <= kKeepLinesUpTo &&
        ListLines(S)) {
        std::copy(S.begin(), S.end(), FKeptText.begin());
        FKeptSize = S.size();
        FKeeping = true;
        return;
    }
    FKeptCount = 0;
    StoreLines(S);
}

bool TText::ListLines(std::string_view S) {
    // One pass over the bytes that matter: line breaks, then "=" and ";" before the
    // first "=" of a line (a ";" there makes the name one that is not stored).
    enum : std::uint8_t { kPlain, kEquals, kSemicolon, kBreak };
    static constexpr auto kKind = [] {
        std::array<std::uint8_t, 256> kind{};
        kind['='] = kEquals;
        kind[';'] = kSemicolon;
        kind['\r'] = kBreak;
        kind['\n'] = kBreak;
        return kind;
    }();
    FKeptCount = 0;
    const std::size_t n = S.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t start = i;
        std::size_t equals = kNone;
        bool storable = true;
        std::uint8_t kind = kPlain;
        while (i < n && (kind = kKind[static_cast<unsigned char>(S[i])]) != kBreak) {
            if (kind == kEquals && equals == kNone) equals = i;
            if (kind == kSemicolon && equals == kNone) storable = false;
            ++i;
        }
        if (equals != kNone && storable) {
            if (FKeptCount == FKept.size()) return false;
            FKept[FKeptCount++] = {static_cast<std::uint16_t>(start),
                                   static_cast<std::uint16_t>(equals),
                                   static_cast<std::uint16_t>(i)};
        }
        if (i < n && S[i] == '\r' && i + 1 < n && S[i + 1] == '\n') ++i;
        ++i;
    }
    return true;
}

void TText::StoreKeptLines() {
    FStamp.Renew();
    FKeeping = false;
    const std::string_view lines(FKeptText.data(), FKeptSize);  // Set leaves the text alone
    FKeptCount = 0;
    StoreLines(lines);
}

void TText::StoreLines(std::string_view S) {
    std::size_t start = 0;
    const std::size_t n = S.size();
    while (start < n) {
        std::size_t end = start;
        while (end < n && S[end] != '\r' && S[end] != '\n') ++end;
        const std::string_view line(S.data() + start, end - start);
        if (const std::size_t eq = line.find('='); eq != std::string_view::npos)
            Set(line.substr(0, eq), line.substr(eq + 1, kMaxLineValue));
        if (end < n && S[end] == '\r' && end + 1 < n && S[end + 1] == '\n') ++end;
        start = end + 1;
    }
}
