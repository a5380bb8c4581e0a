// SPDX-License-Identifier: GPL-3.0-or-later
#include "TText.h"

#include "codepage.h"

namespace {

// ";" and "=" would make the directory ambiguous.
bool StorableName(std::string_view Name) {
    for (const char c : Name) {
        if (c == ';' || c == '=') return false;
    }
    return true;
}

// Name compared with a stored upper-case name, without building its upper case.
bool SameName(std::string_view Name, const std::string& Upper) {
    if (Name.size() != Upper.size()) return false;
    for (std::size_t i = 0; i < Name.size(); ++i) {
        if (vantilo::UpperChar(Name[i]) != Upper[i]) return false;
    }
    return true;
}

}  // namespace

TText::~TText() = default;

void TText::Clear() {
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
        const auto it = FIndex.find(vantilo::UpperCase(Name));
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
    return Find(Name) != 0;
}

std::string TText::GetValue(const std::string& Name) const {
    const std::string* v = Value(Name);
    return v == nullptr ? std::string() : *v;
}

const std::string* TText::Value(const std::string& Name) const {
    const std::int32_t slot = Find(Name);
    return slot == 0 ? nullptr : &FTexts[static_cast<std::size_t>(slot)];
}

void TText::SetValue(const std::string& Name, const std::string& Txt) {
    Set(Name, Txt);
}

void TText::Set(std::string_view Name, std::string_view Txt) {
    if (const std::int32_t slot = Find(Name); slot != 0) {
        FTexts[static_cast<std::size_t>(slot)].assign(Txt);
        return;
    }
    if (!StorableName(Name)) return;
    ++FCount;
    std::string upper = vantilo::UpperCase(Name);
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
