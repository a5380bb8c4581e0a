#include "TText.h"

#include <string_view>

#include "codepage.h"

namespace {

// ";" and "=" would make the directory ambiguous.
bool StorableName(const std::string& Name) {
    return Name.find_first_of(";=") == std::string::npos;
}

}  // namespace

TText::~TText() {
    Clear();
}

void TText::Clear() {
    FCount = 0;
    FMaxCount = 0;
    FEntries.clear();
    FIndex.clear();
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

std::int32_t TText::Find(const std::string& Name) const {
    if (!StorableName(Name)) return 0;
    const auto it = FIndex.find(vantilo::UpperCase(Name));
    return it == FIndex.end() ? 0 : FEntries[it->second].slot;
}

bool TText::Exists(const std::string& Name) const {
    return Find(Name) != 0;
}

std::string TText::GetValue(const std::string& Name) const {
    const std::int32_t slot = Find(Name);
    return slot == 0 ? std::string() : FTexts[static_cast<std::size_t>(slot)];
}

void TText::SetValue(const std::string& Name, const std::string& Txt) {
    if (const std::int32_t slot = Find(Name); slot != 0) {
        FTexts[static_cast<std::size_t>(slot)] = Txt;
        return;
    }
    if (!StorableName(Name)) return;
    ++FCount;
    std::string upper = vantilo::UpperCase(Name);
    if (!FNamesStale) FNames += ";" + upper + "=" + std::to_string(FCount);
    FIndex.emplace(upper, FEntries.size());
    FEntries.push_back({std::move(upper), FCount});
    if (FCount >= FMaxCount) {
        FMaxCount += 10;
        FTexts.resize(static_cast<std::size_t>(FMaxCount));
    }
    FTexts[static_cast<std::size_t>(FCount)] = Txt;
}

void TText::Delete(const std::string& Name) {
    if (!StorableName(Name)) return;
    const auto it = FIndex.find(vantilo::UpperCase(Name));
    if (it == FIndex.end()) return;
    Entry& e = FEntries[it->second];
    std::string().swap(FTexts[static_cast<std::size_t>(e.slot)]);
    e.slot = 0;
    ++FDead;
    FIndex.erase(it);
    FNamesStale = true;
    while (!FEntries.empty() && FEntries.back().slot == 0) {
        FEntries.pop_back();
        --FDead;
    }
    // The next new name follows the entry that now stands last; with an empty
    // directory it follows the last slot handed out.
    if (!FEntries.empty()) FCount = FEntries.back().slot;
    if (FDead > FIndex.size() + 16) Compact();
}

// Drops the deleted entries from the list once they outnumber the live ones.
void TText::Compact() {
    std::vector<Entry> live;
    live.reserve(FIndex.size());
    for (Entry& e : FEntries) {
        if (e.slot == 0) continue;
        FIndex[e.name] = live.size();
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
        std::size_t end = S.find_first_of("\r\n", start);
        if (end == std::string::npos) end = n;
        const std::string_view line(S.data() + start, end - start);
        if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
            const std::string_view value = line.substr(eq + 1, kMaxLineValue);
            SetValue(std::string(line.substr(0, eq)), std::string(value));
        }
        if (end < n && S[end] == '\r' && end + 1 < n && S[end + 1] == '\n') ++end;
        start = end + 1;
    }
}
