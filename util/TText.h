#pragma once
// Name=value text store: case-insensitive names in order of first storage,
// values held in slots of a growable array. Names are found through a hash index,
// so a formula with many thousands of variables stays linear in its length; the
// directory text ";NAME=slot;..." is built from the entries when it is read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

using TText_array = std::vector<std::string>;

class TText {
public:
    TText() = default;
    virtual ~TText();

    void Clear();
    bool Exists(const std::string& Name) const;
    std::string GetValue(const std::string& Name) const;
    // A name holding ";" or "=" cannot be told apart in the directory: such a name
    // is never stored, and lookups of it find nothing.
    void SetValue(const std::string& Name, const std::string& Txt);
    void Delete(const std::string& Name);
    // The whole store as lines NAME=value, each ending in CR LF.
    std::string Text() const;
    // Stores every line name=value of S (lines end at CR LF, LF or CR); the name is
    // the text before the first "=", untrimmed. Lines without "=" are skipped.
    void AddLineText(const std::string& S);

    // The directory ";NAME=slot;..." and the slots, readable for tests and diagnostics.
    const std::string& Names() const;
    const TText_array& Texts() const { return FTexts; }
    std::int32_t FCnt() const { return FCount; }
    std::int32_t FMaxCnt() const { return FMaxCount; }

    // Longest value AddLineText takes from one line; the rest of the line is dropped.
    static constexpr std::size_t kMaxLineValue = 600000;

private:
    struct Entry {
        std::string name;       // upper case
        std::int32_t slot = 0;  // 0 once deleted
    };
    // The slot of Name, 0 when it is not stored.
    std::int32_t Find(const std::string& Name) const;
    void Compact();

    std::vector<Entry> FEntries;                          // in order of first storage
    std::unordered_map<std::string, std::size_t> FIndex;  // live name -> entry
    std::size_t FDead = 0;                                // deleted entries still listed
    mutable std::string FNames;
    mutable bool FNamesStale = false;
    TText_array FTexts;
    std::int32_t FCount = 0;
    std::int32_t FMaxCount = 0;
};
