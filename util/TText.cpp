#include "TText.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "codepage.h"

namespace {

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
    FNames.clear();
    FTexts.clear();
    FTexts.shrink_to_fit();
}

std::int32_t TText::SlotAt(std::size_t From) const {
    std::size_t end = FNames.find(';', From);
    if (end == std::string::npos) end = FNames.size();
    std::int32_t slot = 0;
    const char* first = FNames.data() + From;
    const char* last = FNames.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, slot);
    if (ec != std::errc() || ptr != last || slot < 1 || slot >= FMaxCount) return 0;
    return slot;
}

bool TText::Find(const std::string& Name, std::size_t& Pos, std::int32_t& Slot) const {
    if (!StorableName(Name)) return false;
    const std::string key = ";" + vantilo::UpperCase(Name) + "=";
    Pos = FNames.find(key);
    if (Pos == std::string::npos) return false;
    Slot = SlotAt(Pos + key.size());
    return Slot != 0;
}

bool TText::Exists(const std::string& Name) const {
    std::size_t pos = 0;
    std::int32_t slot = 0;
    return Find(Name, pos, slot);
}

std::string TText::GetValue(const std::string& Name) const {
    std::size_t pos = 0;
    std::int32_t slot = 0;
    if (!Find(Name, pos, slot)) return {};
    return FTexts[static_cast<std::size_t>(slot)];
}

void TText::SetValue(const std::string& Name, const std::string& Txt) {
    std::size_t pos = 0;
    std::int32_t slot = 0;
    if (Find(Name, pos, slot)) {
        FTexts[static_cast<std::size_t>(slot)] = Txt;
        return;
    }
    if (!StorableName(Name)) return;
    ++FCount;
    FNames += ";" + vantilo::UpperCase(Name) + "=" + std::to_string(FCount);
    if (FCount >= FMaxCount) {
        FMaxCount += 10;
        FTexts.resize(static_cast<std::size_t>(FMaxCount));
    }
    FTexts[static_cast<std::size_t>(FCount)] = Txt;
}

void TText::Delete(const std::string& Name) {
    std::size_t pos = 0;
    std::int32_t slot = 0;
    if (!Find(Name, pos, slot)) return;
    std::string().swap(FTexts[static_cast<std::size_t>(slot)]);
    const std::size_t end = FNames.find(';', pos + 1);
    FNames.erase(pos, end == std::string::npos ? std::string::npos : end - pos);
    // The next new name follows the entry that now stands last; with an empty
    // directory it follows the last slot handed out.
    if (!FNames.empty()) {
        const std::size_t eq = FNames.rfind('=');
        if (const std::int32_t last = SlotAt(eq + 1); last != 0) FCount = last;
    }
}

std::string TText::Text() const {
    std::string result;
    std::size_t pos = 1;  // past the leading ";"
    while (pos < FNames.size()) {
        const std::size_t eq = FNames.find('=', pos);
        if (eq == std::string::npos) break;
        std::size_t end = FNames.find(';', eq + 1);
        if (end == std::string::npos) end = FNames.size();
        result.append(FNames, pos, eq - pos);
        result += '=';
        if (const std::int32_t slot = SlotAt(eq + 1); slot != 0)
            result += FTexts[static_cast<std::size_t>(slot)];
        result += "\r\n";
        pos = end + 1;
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
