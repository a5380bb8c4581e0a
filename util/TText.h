// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Name=value text store: case-insensitive names in order of first storage,
// values held in slots of a growable array. A few names are found by a plain scan;
// past kIndexFrom names a hash index takes over, so a formula with many thousands
// of variables stays linear in its length. The directory text ";NAME=slot;..." is
// built from the entries when it is read.
//
// A short text of lines given to an empty store is kept as it is until something other
// than a lookup needs the entries: a calculator made for one formula then looks up the
// few names it reads in the text instead of storing every line first.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
    // The stored value of Name, or nullptr; valid until the store next changes.
    const std::string* Value(const std::string& Name) const;
    // The stored value of Name in Found, false when there is none; valid until the store
    // next changes. Unlike Value, it stores no kept lines.
    bool Lookup(std::string_view Name, std::string_view& Found) const;
    // A name holding ";" or "=" cannot be told apart in the directory: such a name
    // is never stored, and lookups of it find nothing.
    void SetValue(const std::string& Name, const std::string& Txt);
    void Delete(const std::string& Name);
    // The whole store as lines NAME=value, each ending in CR LF.
    std::string Text() const;
    // Stores every line name=value of S (lines end at CR LF, LF or CR); the name is
    // the text before the first "=", untrimmed. Lines without "=" are skipped.
    void AddLineText(const std::string& S);

    // A number that changes with every change of the store and is never given to another
    // store or another state of this one: equal numbers mean the same contents, so a reader
    // may keep what it read from them.
    std::uint64_t Stamp() const { return FStamp.value; }

    // The directory ";NAME=slot;..." and the slots, readable for tests and diagnostics.
    const std::string& Names() const;
    const TText_array& Texts() const {
        Materialize();
        return FTexts;
    }
    std::int32_t FCnt() const {
        Materialize();
        return FCount;
    }
    std::int32_t FMaxCnt() const {
        Materialize();
        return FMaxCount;
    }

    // Longest value AddLineText takes from one line; the rest of the line is dropped.
    static constexpr std::size_t kMaxLineValue = 600000;
    // Live names from which lookups go through the hash index.
    static constexpr std::size_t kIndexFrom = 16;
    // Longest text of lines kept unstored.
    static constexpr std::size_t kKeepLinesUpTo = 256;

private:
    struct Entry {
        std::string name;       // upper case
        std::int32_t slot = 0;  // 0 once deleted
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // The entry of the live name Name, kNone when it is not stored.
    std::size_t FindEntry(std::string_view Name) const;
    std::int32_t Find(std::string_view Name) const;
    void Set(std::string_view Name, std::string_view Txt);
    void StoreLines(std::string_view S);
    // Lists the storable lines of S in FKept; false when there are too many to keep.
    bool ListLines(std::string_view S);
    // Stores the kept lines, if any. Const because it changes how the store holds its
    // contents, not what they are.
    void Materialize() const {
        if (FKeeping) const_cast<TText*>(this)->StoreKeptLines();
    }
    void StoreKeptLines();
    void BuildIndex();
    void Compact();

    // A copy of a store is a store of its own, with a number of its own.
    struct ChangeStamp {
        std::uint64_t value = Next();
        ChangeStamp() = default;
        ChangeStamp(const ChangeStamp&) : value(Next()) {}
        ChangeStamp& operator=(const ChangeStamp&) {
            value = Next();
            return *this;
        }
        void Renew() { value = Next(); }
        static std::uint64_t Next();
    };
    ChangeStamp FStamp;
    std::vector<Entry> FEntries;                          // in order of first storage
    std::unordered_map<std::string, std::size_t> FIndex;  // live name -> entry, once indexed
    bool FIndexed = false;
    std::size_t FLive = 0;  // live entries
    std::size_t FDead = 0;  // deleted entries still listed
    mutable std::string FNames;
    mutable bool FNamesStale = false;
    TText_array FTexts;
    std::int32_t FCount = 0;
    std::int32_t FMaxCount = 0;
    // Lines given to the empty store, not stored yet, and where their storable lines lie.
    struct KeptLine {
        std::uint16_t name;    // where the line starts
        std::uint16_t equals;  // its first "="
        std::uint16_t end;     // where it ends
    };
    bool FKeeping = false;
    std::size_t FKeptSize = 0;
    std::array<char, kKeepLinesUpTo> FKeptText;  // inside the store: no heap block either
    std::array<KeptLine, 32> FKept;              // the first FKeptCount are set
    std::size_t FKeptCount = 0;
};
