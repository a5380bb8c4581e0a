#pragma once
// Name=value text store: case-insensitive names in order of first storage,
// values held in slots of a growable array. Sized for the handful of variables
// of one formula.
#include <cstdint>
#include <string>
#include <vector>

class TText {
public:
    TText() = default;
    virtual ~TText();

    void Clear();
    bool Exists(const std::string& Name) const;
    std::string GetValue(const std::string& Name) const;
    void SetValue(const std::string& Name, const std::string& Txt);
    void Delete(const std::string& Name);
    // The whole store as lines NAME=value, each ending in CR LF.
    std::string Text() const;
    // Stores every line name=value of S; lines without "=" are skipped.
    void AddLineText(const std::string& S);

    // The directory ";NAME=slot;..." and the slots, readable for tests and diagnostics.
    const std::string& Names() const { return FNames; }
    const std::vector<std::string>& Texts() const { return FTexts; }
    std::int32_t FCnt() const { return FCount; }
    std::int32_t FMaxCnt() const { return FMaxCount; }

private:
    std::string FNames;
    std::vector<std::string> FTexts;
    std::int32_t FCount = 0;
    std::int32_t FMaxCount = 0;
};
