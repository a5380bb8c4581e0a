#pragma once
// Name=value text store: case-insensitive names in order of first storage,
// values held in slots of a growable array. Sized for the handful of variables
// of one formula: every lookup is a linear search through the name directory.
#include <cstddef>
#include <cstdint>
#include <string>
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
    const std::string& Names() const { return FNames; }
    const TText_array& Texts() const { return FTexts; }
    std::int32_t FCnt() const { return FCount; }
    std::int32_t FMaxCnt() const { return FMaxCount; }

    // Longest value AddLineText takes from one line; the rest of the line is dropped.
    static constexpr std::size_t kMaxLineValue = 600000;

private:
    // Finds the directory entry of Name: the position of its ";" and its slot.
    bool Find(const std::string& Name, std::size_t& Pos, std::int32_t& Slot) const;
    // The slot number written in FNames from From up to the next ";" or the end;
    // 0 when that is not a slot of this store.
    std::int32_t SlotAt(std::size_t From) const;

    std::string FNames;
    TText_array FTexts;
    std::int32_t FCount = 0;
    std::int32_t FMaxCount = 0;
};
