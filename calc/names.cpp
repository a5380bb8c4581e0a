// SPDX-License-Identifier: GPL-3.0-or-later
// Names: set literals, constants, stored and host variables, formula variables;
// and the sub-calculators of eval and formula variables.
#include "calc/engine_internal.h"
#include "calc/evaluator.h"
#include "util/uFunctions.h"

namespace vantilo::calc_detail {
namespace {

// Resolves the names in a formula tree to text and sets the node's Typ: 1 for a non-empty unquoted
// value, 2 for a quoted or empty one. Name tries set literals and constants first, then the
// variable store, then the host callback; StoredValue is the short way for plain stored names and
// leaves the rest to Name. Formulas held in text or in "@@" variables go through RunSub, which
// runs a nested calculator under limits shared by all levels.
constexpr std::size_t kStoredValueLimit = 65000;

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

bool IsAllowedFirst(char c) {
    const auto u = static_cast<unsigned char>(c);
    // The cast matters for the last test: where char is signed, byte 255 would compare as -1.
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == 255;
}

// Strips the brackets of a stored formula "[...]" and the blanks inside them.
std::string Unbracket(std::string f) {
    // The size test keeps a lone "[" or "]" from being cut. One pair goes, so "[[a]]" becomes
    // "[a]".
    if (f.size() >= 2 && f.front() == '[' && f.back() == ']')
        return Trim(f.substr(1, f.size() - 2));
    return f;
}

}  // namespace

// Runs a formula in a calculator of its own. When a limit is already reached nothing runs, the
// result is empty and typ keeps the caller's value.
std::string Evaluator::RunSub(const std::string& formula, std::uint8_t& typ) {
    Limits& limits = *C.FLimits;
    if (limits.SubDepth >= kMaxSubDepth || limits.SubRuns >= kMaxSubRuns) {
        C.HitLimit(limits.SubDepth >= kMaxSubDepth ? CalcErrorId::NestedTooDeeply
                                                   : CalcErrorId::TooComplex);
        return {};
    }
    // SubRuns is not lowered again here, so it bounds the total work, while SubDepth follows the
    // current nesting and returns to its old value.
    ++limits.SubRuns;
    TCalcul sub;
    sub.SetQuoteChar(C.FQuote);
    sub.Sub(C);
    sub.FClock = C.FClock;
    sub.FBuiltins = C.FBuiltins;
    sub.FLimits = C.FLimits;
    sub.SetFormula(formula);
    ++limits.SubDepth;
    std::string result;
    try {
        result = sub.Calc(0);
    } catch (...) {
        --limits.SubDepth;
        throw;
    }
    --limits.SubDepth;
    typ = sub.FResultType;
    // An error inside stays inside, except a limit: that ends every level above.
    if (limits.Hit) C.Error(limits.HitError);
    return result;
}

std::string Evaluator::EvalText(TCalc_Tree* n, const std::string& text) {
    // Trimming first lets Unbracket see the brackets: " [ 1+2 ] " becomes "1+2".
    const std::string f = Unbracket(Trim(text));
    std::uint8_t typ = n->Typ;
    std::string result = RunSub(f, typ);
    n->Typ = typ;
    return result;
}

std::string Evaluator::FreeVar(TCalc_Tree* n) {
    const std::string name = Evaluate(n->L.get());
    if (C.FErr) return {};
    // Freeing a name that does not exist is no error; it answers "0".
    if (!C.FVaria->Exists(name)) return "0";
    const std::string again = Evaluate(n->L.get());
    if (C.FErr) return {};
    C.FVaria->Delete(again);
    return "1";
}

std::string Evaluator::Name(TCalc_Tree* n) {
    const std::string& name = n->Con;
    if (StartsWith(name, "[")) return Trim(name);
    // The empty test must stay first, since front() on an empty string is undefined. "@@" needs
    // its own exception because "@" is not an allowed first character.
    if (name.empty() || (!IsAllowedFirst(name.front()) && !StartsWith(name, "@@"))) {
        C.Error(CalcErrorId::InvalidNameCharacter, name);
        return {};
    }
    const char q = C.FQuote;
    // Names starting with "_" end in this block, so they reach neither the store nor the host.
    if (name.front() == '_') {
        if (name == "_LF") {
            n->Typ = 2;
            return "\r\n";
        }
        if (name == "_TB") {
            n->Typ = 2;
            return "\t";
        }
        if (name == "_PI") {
            n->Typ = 1;
            return "3.14159265";
        }
        if (name == "_NOW" || name == "_DATE" || name == "_TIME") {
            const double now = C.Now();
            n->Typ = 2;
            if (name == "_NOW") return MDateTimeToStr(now);
            if (name == "_DATE") return MDateToStr(now);
            return MTimeToStr(now);
        }
        C.Error(CalcErrorId::UnknownVariable, name);
        return {};
    }
    std::string_view storedValue;
    if (!C.FVaria->Lookup(name, storedValue)) {
        if (C.FOnGetVariable) {
            TVariableValue value;
            bool handled = false;
            C.FOnGetVariable(C, name, value, handled, 0);
            if (handled) {
                std::string v = VariantToText(value);
                n->Typ = 2;
                // A quoted host value loses its quotes and stays a text; 12 without quotes gets
                // Typ 1.
                if (!v.empty() && v.front() == q) {
                    if (v.back() == q) v.pop_back();
                    if (!v.empty()) v.erase(0, 1);
                } else if (!v.empty()) {
                    n->Typ = 1;
                }
                return v;
            }
        }
        C.Error(CalcErrorId::UnknownVariable, name);
        return {};
    }
    // A view into the store: read before anything below changes the store.
    const std::string_view stored = storedValue.substr(0, kStoredValueLimit);
    if (StartsWith(name, "@@")) {
        // A formula variable: evaluate it once and leave a plain variable behind.
        const std::string plain = name.substr(2);
        std::uint8_t typ = n->Typ;
        std::string result = RunSub(Unbracket(std::string(stored)), typ);
        n->Typ = typ;
        // The formula variable goes and its result stays under the plain name: "@@x" holding
        // "[1+2]" leaves "x" behind.
        if (C.FVaria->Exists("@@" + plain)) C.FVaria->Delete("@@" + plain);
        C.FVaria->SetValue(plain, result);
        return result;
    }
    return std::string(PlainValue(stored, q, n->Typ));
}

std::string_view Evaluator::PlainValue(std::string_view stored, char quote, std::uint8_t& typ) {
    // Blanks before the value go; a quoted value is a text without its quotes.
    while (!stored.empty() && IsTrimChar(stored.front())) stored.remove_prefix(1);
    typ = 2;
    if (!stored.empty() && stored.front() == quote) {
        // With the size test a lone quote is removed once, not twice, and gives an empty text. A
        // missing closing quote is tolerated: the opening one still goes.
        if (stored.size() >= 2 && stored.back() == quote) stored.remove_suffix(1);
        stored.remove_prefix(1);
    } else if (!stored.empty()) {
        typ = 1;
    }
    return stored;
}

// On false neither value nor the node's Typ has been changed. On true value is a view into the
// store, good only until the store changes.
bool Evaluator::StoredValue(TCalc_Tree* n, std::string_view& value) {
    const std::string& name = n->Con;
    // Set literals, names that are no plain names, constants and formula variables: Name.
    if (name.empty() || !IsAllowedFirst(name.front()) || name.front() == '_') return false;
    std::string_view stored;
    if (!C.FVaria->Lookup(name, stored)) return false;
    // The cut comes before the quotes are stripped: a quoted value of 70000 characters is cut to
    // 65000, normally losing its closing quote, and 64999 remain once the opening one is gone.
    value = PlainValue(stored.substr(0, kStoredValueLimit), C.FQuote, n->Typ);
    return true;
}

}  // namespace vantilo::calc_detail
