// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator's walk, its dispatch by op code and the parameter stack of calls.
#include "calc/evaluator.h"

#include <cmath>

#include "calc/engine_internal.h"
#include "calc/operations.h"
#include "calc/small_vector.h"

namespace vantilo::calc_detail {

const BuiltinTable& Evaluator::Table() const {
    return C.FBuiltins ? *C.FBuiltins : Builtins();
}

std::string Evaluator::Evaluate(TCalc_Tree* T) {
    Number num;
    std::string value = EvaluateValue(T, num);
    if (num.held) value = WriteCanonical(num.digits);
    return value;
}

std::string Evaluator::EvaluateValue(TCalc_Tree* T, Number& num) {
    num.held = false;
    if (C.FErr) return {};
    // Literals, the usual right operands, need no walk of their own.
    if (T != nullptr && (T->Num == Code(Op::Number) || T->Num == Code(Op::Text)))
        return Enter(T) ? T->Con : std::string();
    if (!C.EnterLevel(kMaxEvalLevels)) {
        C.LeaveLevel();
        return {};
    }
    std::string value = Walk(T, num);
    C.LeaveLevel();
    return value;
}

long double Evaluator::EvaluateNumber(TCalc_Tree* T) {
    // A literal is read where it stands, without a copy of its text.
    if (T != nullptr && !C.FErr && T->Num == Code(Op::Number))
        return Enter(T) ? LiteralNumber(T) : 0;
    if (T != nullptr && !C.FErr && T->Num == Code(Op::Text)) return Enter(T) ? C.M1(T->Con) : 0;
    if (T != nullptr && !C.FErr && T->Num == Code(Op::Name)) return NameNumber(T);
    Number num;
    const std::string text = EvaluateValue(T, num);
    return num.held ? ReadCanonical(num.digits) : C.M1(text);
}

// A name, as the walk would take it (a level, the node, its text charged), without one. Out of
// line, so that the frame of EvaluateNumber, which brackets nest, stays small.
long double Evaluator::NameNumber(TCalc_Tree* T) {
    std::string value;
    if (C.EnterLevel(kMaxEvalLevels) && Enter(T)) {
        TCalc_Tree::StoredNumber& kept = T->Stored;
        const std::uint64_t stamp = C.FVaria->Stamp();
        if (kept.stamp == stamp && kept.quote == C.FQuote) {
            // The store has not changed since this name was read as a number.
            T->Typ = kept.typ;
            ChargeText(kept.length);
            C.LeaveLevel();
            return C.FErr ? 0 : kept.value;
        }
        long double x = 0;
        std::size_t length = 0;
        if (ReadBefore(T, stamp, x, length)) {
            kept = {stamp, x, static_cast<std::uint32_t>(length), T->Typ, C.FQuote};
            ChargeText(length);
            C.LeaveLevel();
            return C.FErr ? 0 : x;
        }
        std::string_view stored;
        if (StoredValue(T, stored)) {
            // A stored number is read in place; the text is only copied for an error.
            ChargeText(stored.size());
            C.LeaveLevel();
            if (C.FErr) return 0;
            if (!ReadNumber(stored, x)) return C.M1(std::string(stored));
            kept = {stamp, x, static_cast<std::uint32_t>(stored.size()), T->Typ, C.FQuote};
            NoteRead(T, kept);
            return x;
        }
        value = Name(T);
        if (!C.FErr) ChargeText(value.size());
    }
    C.LeaveLevel();
    return C.FErr ? 0 : C.M1(value);
}

bool Evaluator::Enter(TCalc_Tree* n) {
    if (C.FErr) return false;
    if (n == nullptr) {
        C.Error(CalcErrorId::InvalidFormula);
        return false;
    }
    if (n->Row != nullptr && n->Row->resultType != 0) n->Typ = n->Row->resultType;
    if (++C.FLimits->Work > kMaxWork) C.HitLimit(CalcErrorId::TooComplex);
    return !C.FErr;
}

std::string Evaluator::Walk(TCalc_Tree* T, Number& num) {
    num.held = false;
    std::size_t chain = 0;
    for (const TCalc_Tree* k = T; k != nullptr && k->L; k = k->L.get()) ++chain;
    // Every node of the left chain may leave a frame, and one more below it.
    SmallVector<Frame, 8> path;
    path.reserve(chain + 1);
    std::string value;
    TCalc_Tree* n = T;
    const TCalc_Tree* above = nullptr;  // n's parent on the chain
    bool leafNumber = false;            // the leaf at the foot read as a number (FootLeaf)
    while (true) {
        if (!Enter(n)) return {};
        Frame& f = path.emplace_back();
        f.node = n;
        const Step step = Pre(f, value, above);
        if (step == Step::Abort) return {};
        if (step == Step::Done) {
            path.pop_back();
            break;
        }
        if (step == Step::Leaf) {
            path.pop_back();
            const LeafStep leaf = FootLeaf(above, n, value);
            if (leaf == LeafStep::Failed) return {};
            leafNumber = leaf == LeafStep::Number;
            break;
        }
        above = n;
        n = n->L.get();
    }
    if (leafNumber) {
        // The node above the leaf, with the leaf's number as its left value: the leaf's text
        // charged, then what the result adds, as below.
        const std::size_t before = leafLength_;
        if (!ChargeText(before)) return {};
        ComputeLeaf(path.back(), value, num);
        path.pop_back();
        const std::size_t after = num.held ? num.digits.length : value.size();
        if (after > before && !ChargeText(after - before)) {
            num.held = false;
            return {};
        }
    } else if (!ChargeText(value.size())) {
        return {};
    }
    while (!path.empty()) {
        if (C.FErr) {
            num.held = false;
            return {};
        }
        Frame& f = path.back();
        // Lengths are those of the texts, held numbers' included.
        const std::size_t before = num.held ? num.digits.length : value.size();
        // Every node on the path has a row: Pre stopped the walk at any other.
        const Form form = f.node->Row->form;
        NumericFunction fn = nullptr;
        if (form == Form::Arithmetic) {
            Compute(f, value, num);
        } else if (form == Form::Single &&
                   (fn = Table().FindNumericFunction(f.node->Num)) != nullptr) {
            ComputeFunction(f.node, fn, value, num);
        } else {
            if (num.held) {
                value = WriteCanonical(num.digits);
                num.held = false;
            }
            value = Post(f, std::move(value));
        }
        path.pop_back();
        const std::size_t after = num.held ? num.digits.length : value.size();
        if (after > before && !ChargeText(after - before)) {
            num.held = false;
            return {};
        }
    }
    return value;
}

// Copying texts costs time as nodes do: the text a leaf brings in and what an
// operation adds to its left value count towards the work budget.
bool Evaluator::ChargeText(std::size_t bytes) {
    C.FLimits->Work += static_cast<std::int64_t>(bytes / kTextBytesPerWork);
    if (C.FLimits->Work > kMaxWork && !C.FErr) C.HitLimit(CalcErrorId::TooComplex);
    return !C.FErr;
}

Evaluator::Step Evaluator::Pre(Frame& f, std::string& value, const TCalc_Tree* above) {
    TCalc_Tree* n = f.node;
    const std::int32_t code = n->Num;
    switch (static_cast<Op>(code)) {
        case Op::Text:
            value = n->Con;
            return Step::Done;
        case Op::Number:
            // Arithmetic reads a literal as a number (FootLeaf); a numeric function keeps its
            // result of a literal (ComputeFunction).
            if (above != nullptr && above->Row->form == Form::Arithmetic) return Step::Leaf;
            value = n->Con;
            return Step::Done;
        case Op::Name:
            return Step::Leaf;  // the walk reads it (FootLeaf)
        case Op::FreeVar:
            value = FreeVar(n);
            return C.FErr ? Step::Abort : Step::Done;
        case Op::Divide: {
            // Right first; a divisor near zero gives 0 without looking at the left side.
            f.y = EvaluateNumber(n->R.get());
            if (C.FErr) return Step::Abort;
            if (std::fabs(f.y) < 1e-8L) {
                value = "0";
                return Step::Done;
            }
            return Step::Descend;
        }
        case Op::Div: {
            const std::string r = Evaluate(n->R.get());
            f.j = C.M0(r);
            if (C.FErr) return Step::Abort;
            if (f.j == 0) {
                value = "0";
                return Step::Done;
            }
            return Step::Descend;
        }
        case Op::Concat:
        case Op::Equal:
        case Op::NotEqual:
        case Op::Like:
        case Op::Wildcard:
            f.right = Evaluate(n->R.get());
            return C.FErr ? Step::Abort : Step::Descend;
        case Op::Comma: {
            std::string v = Evaluate(n->R.get());
            if (C.FErr) return Step::Abort;
            auto& params = C.FFParams;
            // A comma outside the argument list of a call has no place to go.
            if (params.size() < 2) throw CalcFault();
            params.insert(params.end() - 2, std::move(v));
            return Step::Descend;
        }
        default:
            break;
    }
    const Operation* op = n->Row;
    switch (op != nullptr ? op->form : Form::Token) {
        case Form::Arithmetic:
        case Form::Operator:
        case Form::Engine:
            return Step::Descend;
        case Form::Single:
            if (Table().FindArgFunction(code) == nullptr) break;
            return Step::Descend;
        case Form::List:
            if (op->list != nullptr && Table().FindListFunction(code) == nullptr) break;
            // Room for a short call without growing the stack argument by argument.
            if (C.FFParams.capacity() == 0) C.FFParams.reserve(8);
            C.FFParams.push_back(std::to_string(code));
            C.FFParams.push_back(kMarker);
            return Step::Descend;
        default:
            break;
    }
    C.Error(CalcErrorId::OperCode, std::to_string(code));
    return Step::Abort;
}

// "+ - * / ^" and negation never come here: the walk computes them (Compute).
std::string Evaluator::Post(Frame& f, std::string&& left) {
    TCalc_Tree* n = f.node;
    const std::int32_t code = n->Num;
    switch (static_cast<Op>(code)) {
        case Op::Div:
        case Op::Mod:
            return IntegerArithmetic(f, left);
        case Op::ExistVar:
            return C.FVaria->Exists(left) ? "1" : "0";
        case Op::Eval:
            return EvalText(n, left);
        case Op::Not:
            return C.M1(left) < 1 ? "1" : "0";
        case Op::Logic:
            return C.M0(left) >= 1 ? "1" : "0";
        case Op::Concat:
            return Concat(std::move(left), f.right);
        case Op::In:
            return In(left, Evaluate(n->R.get()));
        case Op::And: {
            if (C.M1(left) < 1) return "0";
            return C.M1(Evaluate(n->R.get())) >= 1 ? "1" : "0";
        }
        case Op::Or: {
            if (C.M1(left) >= 1) return "1";
            return C.M1(Evaluate(n->R.get())) >= 1 ? "1" : "0";
        }
        case Op::Equal:
            return left == f.right ? "1" : "0";
        case Op::NotEqual:
            return left != f.right ? "1" : "0";
        case Op::Less:
        case Op::LessEqual:
        case Op::Greater:
        case Op::GreaterEqual:
            return Ordering(n, left);
        case Op::Like:
        case Op::Wildcard:
            return Pattern(n, left, f.right);
        case Op::Comma:
            return left;
        case Op::Sequence:
            return Evaluate(n->R.get());
        default:
            break;
    }
    const Operation* op = n->Row;
    if (op != nullptr && op->form == Form::Single) {
        if (const ArgFunction fn = Table().FindArgFunction(code)) {
            BuiltinContext ctx(C, *n);
            return fn(ctx, left);
        }
    } else if (op != nullptr && op->form == Form::List) {
        return ListCall(n, left);
    }
    C.Error(CalcErrorId::OperCode, std::to_string(code));
    return {};
}

std::string Evaluator::ListCall(TCalc_Tree* n, const std::string& s) {
    auto& params = C.FFParams;
    if (params.size() < 2) throw CalcFault();
    params.insert(params.end() - 2, s);
    // The code the call pushed under its marker.
    const Operation* op = FindOperation(C.M0(params[params.size() - 2]));
    if (op == nullptr || op->form != Form::List) C.Error(CalcErrorId::FunctionWithParams);
    if (C.FErr) return s;
    params.erase(params.end() - 2, params.end());
    if (params.empty()) return s;

    const std::int32_t code = Code(op->code);
    BuiltinContext ctx(C, *n);
    ListParams p;
    if (op->maxArgs == kAnyCount) {
        // The aggregates take their arguments off the stack themselves.
        const ListFunction fn = Table().FindListFunction(code);
        if (fn == nullptr) {
            C.Error(CalcErrorId::OperCode, std::to_string(code));
            return s;
        }
        return fn(ctx, p);
    }
    while (!params.empty() && p.Count < kMaxListParams && params.back() != kMarker) {
        p.p[static_cast<std::size_t>(p.Count++)] = Trim(params.back());
        params.pop_back();
    }
    if (p.Count < op->minArgs) {
        C.Error(CalcErrorId::NotEnoughParams);
        return s;
    }
    // A sixth argument would stay behind and be taken by an enclosing call.
    if (!params.empty() && params.back() != kMarker) {
        C.Error(CalcErrorId::TooManyParams);
        return s;
    }
    if (op->code == Op::Iff) return C.M0(p.P(1)) == 1 ? p.P(2) : p.P(3);
    const ListFunction fn = Table().FindListFunction(code);
    if (fn == nullptr) {
        C.Error(CalcErrorId::OperCode, std::to_string(code));
        return s;
    }
    return fn(ctx, p);
}

}  // namespace vantilo::calc_detail
