// SPDX-License-Identifier: GPL-3.0-or-later
// What a built-in function's handler sees of the calculator running it.
#include "calc/engine_internal.h"
#include "calc/evaluator.h"

namespace vantilo {

long double BuiltinContext::M1(const std::string& S) {
    return FCalc.M1(S);
}

std::int32_t BuiltinContext::M0(const std::string& S) {
    return FCalc.M0(S);
}

std::string BuiltinContext::M2(long double X) {
    return FCalc.M2(X);
}

void BuiltinContext::Error(CalcErrorId Id) {
    FCalc.Error(Id);
}

bool BuiltinContext::CalcError() const {
    return FCalc.CalcError();
}

char BuiltinContext::QuoteChar() const {
    return FCalc.QuoteChar();
}

double BuiltinContext::Now() const {
    return FCalc.Now();
}

std::int32_t BuiltinContext::Code() const {
    return FNode.Num;
}

const std::string& BuiltinContext::Con() const {
    return FNode.Con;
}

// A new Evaluator on the same calculator walks the subtree again, so errors and the parameter
// stack are shared with the running formula, and the argument's work is done a second time.
std::string BuiltinContext::EvaluateChild() {
    return calc_detail::Evaluator(FCalc).Evaluate(FNode.L.get());
}

// The marker stays on the stack. With the marker, "3", "2", "1" from bottom to top, three calls
// yield 1, 2 and 3; the fourth returns false and leaves Value as it was.
bool BuiltinContext::PopParam(std::string& Value) {
    auto& params = FCalc.FFParams;
    if (params.empty() || params.back() == calc_detail::kMarker) return false;
    Value = std::move(params.back());
    params.pop_back();
    return true;
}

}  // namespace vantilo
