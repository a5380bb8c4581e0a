// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression engine's chief header: the calculator TCalcul and its parse tree.
//
// A host creates a calculator, loads variables, sets Formula, calls Calc and reads
// the result text or CalcErrorText. Nothing throws out of Calc: every failure ends
// as the error flag plus one message (the first one recorded wins), which a host that
// shows it in another language reads as its id and detail (CalcErrorId, CalcErrorDetail).
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/builtins.h"
#include "calc/calc_errors.h"
#include "calc/engine_internal.h"
#include "calc/number_bases.h"
#include "calc/number_text.h"
#include "calc/variable_value.h"
#include "util/TText.h"

namespace vantilo {
struct Operation;
}  // namespace vantilo

// A node of the parse tree. Each node owns its children; the release is iterative,
// so a tree of any depth is freed without deep recursion.
struct TCalc_Tree {
    std::int32_t ID = 0;   // serial number within the calculator's generation
    std::int32_t Num = 0;  // op code
    std::string Con;       // token text of leaves and calls, at most 255 characters
    std::unique_ptr<TCalc_Tree> L;
    std::unique_ptr<TCalc_Tree> R;
    std::uint8_t Typ = 0;  // 1 numeric, 2 string, 0 not yet known
    // The row of Num in the operation table, set by the parser (nullptr for a code
    // without one), so the evaluator need not look it up again.
    const vantilo::Operation* Row = nullptr;
    // A name read as a number: what it read, for as long as the store keeps the same stamp
    // (TText::Stamp) and the quote character is the same. A kept parse reads it again.
    // A number literal keeps its value here once read, under kLiteralRead, which no store's
    // stamp reaches.
    static constexpr std::uint64_t kLiteralRead = ~std::uint64_t{0};
    struct StoredNumber {
        std::uint64_t stamp = 0;  // 0: nothing read, and the rest not set
        long double value;
        std::uint32_t length;  // of the value's text
        std::uint8_t typ;
        char quote;
    } Stored;
    // A numeric function of a literal (the engine's own functions): its result, the same in
    // every run. A kept parse uses it again.
    bool HasResult = false;
    vantilo::calc_detail::CanonicalDigits Result;
    // A numeric function of anything else (the engine's own functions): its last argument,
    // with its result in Result. The same argument gives the same result.
    bool HasArgResult = false;
    long double ResultArg;

    TCalc_Tree() = default;
    TCalc_Tree(const TCalc_Tree&) = delete;
    TCalc_Tree& operator=(const TCalc_Tree&) = delete;
    ~TCalc_Tree();

    // Nodes come from a small per-thread cache of freed nodes before the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
};
using PCalc_Tree = TCalc_Tree*;
// The marks of a generation's node serial numbers: the first 64 inside the calculator, so
// that a calculator made for one short formula needs no heap block for them.
class TCalc_vek {
public:
    std::uint8_t operator[](std::size_t i) const { return i < kNear ? near_[i] : far_[i - kNear]; }
    std::uint8_t& operator[](std::size_t i) { return i < kNear ? near_[i] : far_[i - kNear]; }
    std::size_t size() const { return size_; }
    // Grows to n marks, the new ones 0.
    void resize(std::size_t n) {
        if (n <= size_) return;
        if (size_ < kNear)
            std::fill(near_.begin() + static_cast<std::ptrdiff_t>(size_),
                      near_.begin() + static_cast<std::ptrdiff_t>(std::min(n, kNear)), 0);
        if (n > kNear) far_.resize(n - kNear, 0);
        size_ = n;
    }
    void clear() {
        far_.clear();
        size_ = 0;
    }

private:
    static constexpr std::size_t kNear = 64;
    std::array<std::uint8_t, kNear> near_;
    std::vector<std::uint8_t> far_;
    std::size_t size_ = 0;
};

class TCalcul;

// Host callback for names the engine does not know. Set Handled to give the name
// VariableValue; Index is always 0.
using TGetVariableEvent =
    std::function<void(TCalcul& sender, const std::string& VariableName,
                       TVariableValue& VariableValue, bool& Handled, std::int32_t Index)>;

// Where the calculator reads the current moment: a local date stamp (days since
// 1899-12-30, time of day as fraction) with millisecond resolution.
using TClockSource = std::function<double()>;
double SystemLocalStamp();

namespace vantilo::calc_detail {
class Evaluator;
}  // namespace vantilo::calc_detail

class TCalcul {
public:
    TCalcul();  // Create
    // A calculator that reads the current moment from Clock.
    explicit TCalcul(TClockSource Clock) : TCalcul() { FClock = std::move(Clock); }
    virtual ~TCalcul();
    TCalcul(const TCalcul&) = delete;
    TCalcul& operator=(const TCalcul&) = delete;

    // Properties.
    const std::string& Formula() const { return FFormula; }
    void SetFormula(const std::string& Value) { FFormula = Value; }
    std::string Variables() const { return GetVariables(); }
    TText& VarObj() { return *FVaria; }
    const TText& VarObj() const { return *FVaria; }
    bool CalcError() const { return FErr; }
    const std::string& CalcErrorText() const { return FErrText; }
    // What CalcErrorText is made of: the message's id and its detail (the name, number or
    // text filled into it; empty for a message without one). Meaningful while CalcError().
    vantilo::CalcErrorId CalcErrorId() const { return FErrId; }
    std::string CalcErrorDetail() const {
        return std::string(vantilo::ErrorDetail(FErrId, FErrText));
    }
    std::uint8_t ResultType() const { return FResultType; }
    char QuoteChar() const { return FQuote; }
    void SetQuoteChar(char Value) { FQuote = Value; }
    const TGetVariableEvent& OnGetVariable() const { return FOnGetVariable; }
    void SetOnGetVariable(TGetVariableEvent Value) { FOnGetVariable = std::move(Value); }
    // The clock read by "_NOW", "_DATE" and "_TIME"; the system's local time by default.
    void SetClock(TClockSource Value) { FClock = std::move(Value); }
    double Now() const;
    // The built-in functions this calculator dispatches to; every family by default.
    void SetBuiltins(const vantilo::BuiltinTable& Table) { FBuiltins = &Table; }

    // Turns a freshly created calculator into one that shares Master's store.
    void Sub(TCalcul& Master);
    void SetVariables(const std::string& Value);
    std::string GetVariables() const;
    // Records S (an empty S as "invalid formule"); the first error of a run wins. The id
    // of a non-empty S is HostMessage, with S as its detail.
    void Error(const std::string& S);
    // Records the message of Id with its detail; the text is built only when it is kept.
    void Error(vantilo::CalcErrorId Id, std::string_view Detail = {});

    // Node serial numbers of the current generation.
    void AddVek(TCalc_Tree& T) {
        if (++FCVek >= FMaxVek) GrowVek();
        T.ID = FCVek;
        FVekData[static_cast<std::size_t>(FCVek)] = 1;
    }
    void DelVek(const TCalc_Tree& T);
    std::int32_t CVek() const { return FCVek; }
    std::int32_t MaxVek() const { return FMaxVek; }
    const TCalc_vek& FVek() const { return FVekData; }

    // Evaluates Formula; the result text, or "" with CalcError set. The index is accepted for
    // callers that pass one and changes nothing.
    std::string Calc(std::int32_t Index);

    // Lexer.
    void GetLex(const std::string& S, std::int32_t& Num, std::string& Con);
    std::string GetNumber(const std::string& S);
    // Parser: Test parses S into Tree (1 success, -1 failure, 0 for "{").
    std::int32_t Test(const std::string& S);
    std::unique_ptr<TCalc_Tree> GetTree(const std::string& S);
    void DelTree(std::unique_ptr<TCalc_Tree>& T);
    const TCalc_Tree* ParseTree() const { return Tree.get(); }

    // Values.
    std::int32_t M0(const std::string& S);
    long double M1(const std::string& S);
    std::string M2(long double X) const;
    bool IsString(const std::string& S) const;
    std::string Separ(const std::string& S) const;

    // Parser state, readable for tests.
    std::int32_t BC = 0;
    std::int32_t PrevLex = 0;
    std::int32_t CurLex = 0;
    std::int32_t FPos = 0;

private:
    friend class vantilo::BuiltinContext;
    friend class vantilo::calc_detail::Evaluator;

    struct Lookahead {
        std::int32_t N = 0;
        std::string C;
    };
    std::unique_ptr<TCalc_Tree> GetOp(const std::string& S, Lookahead& la);
    std::unique_ptr<TCalc_Tree> GetSingleOp(const std::string& S, Lookahead& la);
    std::unique_ptr<TCalc_Tree> NewNode(std::int32_t Num, const std::string& Con);
    std::unique_ptr<TCalc_Tree> NewNode(std::int32_t Num, std::string&& Con);
    void ResetGeneration();
    void DropTree();  // frees Tree and ends its generation
    // The tree of the last successful parse on this thread is kept for the next Calc of the
    // same text: TakeKeptParse makes it Tree as Test would have made it (false when none is
    // kept for FFormula), KeepParse hands Tree over after a run (or frees it).
    bool TakeKeptParse();
    void KeepParse();
    void ScanNumber(const std::string& S);  // moves FPos past the number there
    void ReadString(const std::string& S, std::string& Con);
    void ReadSet(const std::string& S, std::int32_t& Num, std::string& Con);
    void ReadName(const std::string& S, std::string& Con);
    void ReadQuotedName(const std::string& S, std::string& Con);
    void ClassifyWord(std::int32_t& Num, const std::string& Con);
    bool EnterLevel(int limit);  // false (and an error) when nesting is too deep
    // Records that a limit of the run was reached: here, and in every calculator above.
    void HitLimit(vantilo::CalcErrorId Id);
    void LeaveLevel() { --FLevel; }

    bool FErr = false;
    std::string FFormula = "0";
    std::unique_ptr<TCalc_Tree> Tree;
    void GrowVek();  // 64 more marks
    TCalc_vek FVekData;
    std::int32_t FCVek = 0;
    std::int32_t FMaxVek = 0;
    TText FOwnVaria;  // the store of a calculator that is no sub-calculator
    TText* FVaria = nullptr;
    std::vector<std::string> FFParams;
    std::uint8_t FResultType = 0;
    std::string FErrText;
    vantilo::CalcErrorId FErrId = vantilo::CalcErrorId::InvalidFormule;
    TGetVariableEvent FOnGetVariable;
    char FQuote = '"';
    TClockSource FClock;
    const vantilo::BuiltinTable* FBuiltins = nullptr;

    // Guards against unbounded nesting, shared with sub-calculators.
    vantilo::calc_detail::Limits FOwnLimits;
    vantilo::calc_detail::Limits* FLimits = nullptr;
    int FLevel = 0;                 // parse levels and evaluation hops of this calculator
    bool FRunning = false;          // inside Calc: a host callback may not start another run
    std::uint64_t FKeptSerial = 0;  // which kept parse this run took; 0 for none
    bool FParseStored = false;  // the parse stored a formula variable ("name:=..."): it must rerun
};
