// SPDX-License-Identifier: GPL-3.0-or-later
// Calc: wrap, parse, evaluate, decide the result type and clean up; nothing throws out.
#include "calc/engine_internal.h"
#include "calc/evaluator.h"

std::string TCalcul::Calc(std::int32_t /*Index*/) {
    // A run started from inside a run (a host callback calling back) would release the
    // tree being walked; it fails the outer run instead.
    if (FRunning) {
        Error(vantilo::CalcErrorId::CalculatorBusy);
        return {};
    }
    struct RunningFlag {
        bool& flag;
        explicit RunningFlag(bool& f) : flag(f) { flag = true; }
        ~RunningFlag() { flag = false; }
    } running(FRunning);
    FFParams.clear();
    FResultType = FFormula.find(FQuote) != std::string::npos ? 2 : 1;
    const std::uint8_t quoteType = FResultType;
    while (!FFormula.empty() &&
           (vantilo::calc_detail::IsTrimChar(FFormula.back()) || FFormula.back() == ';'))
        FFormula.pop_back();

    // A top-level run starts fresh limits; a sub-calculator shares its parent's.
    const bool topLevel = FLimits == &FOwnLimits;
    if (topLevel) {
        *FLimits = vantilo::calc_detail::Limits{};
        FLimits->StackBase = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    }

    std::string result;
    try {
        // A top-level run of the text parsed last takes that tree instead of parsing again: the
        // parse reads nothing but the text and the quote character, except where it stores a
        // formula variable, and such a parse is never kept.
        std::int32_t parsed = 1;
        FKeptSerial = 0;
        FParseStored = false;
        if (!topLevel || !TakeKeptParse()) {
            // Without a comma the wrapped text is the formula itself.
            std::string wrapped;
            const bool hasComma = FFormula.find(',') != std::string::npos;
            if (hasComma) wrapped = Separ(FFormula);
            parsed = Test(hasComma ? wrapped : FFormula);
        }
        if (parsed != 1 && !FErr) {
            Error(vantilo::CalcErrorId::InvalidFormula);
        } else if (!FErr) {
            FLevel = 0;
            std::string value = vantilo::calc_detail::Evaluator(*this).Evaluate(Tree.get());
            if (!FErr) {
                FResultType = Tree ? Tree->Typ : FResultType;
                result = std::move(value);
                if (FResultType == 2 && !IsString(result)) result = FQuote + result + FQuote;
            }
        }
        if (topLevel && parsed == 1 && !FParseStored)
            KeepParse();
        else
            DropTree();
    } catch (...) {
        Error(vantilo::CalcErrorId::InvalidFormule);
        try {
            DropTree();
        } catch (...) {
        }
    }
    FLevel = 0;
    if (topLevel) FLimits->StackBase = 0;
    if (FErr) {
        FResultType = quoteType;
        return {};
    }
    return result;
}
