// SPDX-License-Identifier: GPL-3.0-or-later
// The operators: arithmetic, ordering, set membership, patterns and concatenation.
#include <cmath>

#include "calc/collation.h"
#include "calc/engine_internal.h"
#include "calc/evaluator.h"
#include "calc/mask_match.h"
#include "calc/operations.h"

namespace vantilo::calc_detail {
namespace {

// b raised to e: whole exponents by repeated squaring, others through exp and ln.
long double Power(long double b, long double e) {
    if (e == 0) return 1;
    if (b == 0 && e > 0) return 0;
    if (std::fabs(e) <= 2147483647.0L && e == std::trunc(e)) {
        auto n = static_cast<std::int64_t>(std::fabs(e));
        long double result = 1;
        long double base = b;
        while (n > 0) {
            if (n & 1) result *= base;
            n >>= 1;
            if (n > 0) base *= base;
        }
        if (e < 0) {
            if (result == 0) throw CalcFault();  // zero to a negative power
            result = 1 / result;
        }
        return result;
    }
    if (b > 0) return std::exp(e * std::log(b));
    throw CalcFault();
}

}  // namespace

void Evaluator::Hold(long double r, std::string& value, Number& num) {
    // As M2: a non-finite result is the arithmetic fault.
    if (!std::isfinite(r)) throw CalcFault();
    if (SplitCanonical(r, num.digits)) {
        num.held = true;
        value.clear();
    } else {
        num.held = false;
        value = CanonicalNumberText(r);
    }
}

inline void Evaluator::Apply(Frame& f, long double x, std::string& value, Number& num) {
    TCalc_Tree* n = f.node;
    const std::int32_t code = n->Num;
    long double r = 0;
    if (code == Code(Op::Negate)) {
        r = -x;
    } else if (code == Code(Op::Divide)) {
        r = x / f.y;
    } else {
        if (C.FErr) {
            value.clear();
            num.held = false;
            return;
        }
        const long double y = EvaluateNumber(n->R.get());
        if (C.FErr) {
            value.clear();
            num.held = false;
            return;
        }
        switch (static_cast<Op>(code)) {
            case Op::Add:
                r = x + y;
                break;
            case Op::Subtract:
                r = x - y;
                break;
            case Op::Multiply:
                r = x * y;
                break;
            default:
                r = Power(x, y);
                break;
        }
    }
    Hold(r, value, num);
}

void Evaluator::Compute(Frame& f, std::string& value, Number& num) {
    // The left value (held or text) is read first, then the right side evaluated and read;
    // "/" has read its divisor before the left side was evaluated.
    Apply(f, num.held ? ReadCanonical(num.digits) : C.M1(value), value, num);
}

// A name or number literal at the foot of the left chain, under above (nullptr at the top of
// the walk). Where above reads it as a number first (arithmetic, a numeric function) and it is
// a number (a literal, a stored number), it is read without its text into leafNumber_ and
// leafLength_ (Number, for ComputeLeaf). Otherwise its text comes back in value, as before.
Evaluator::LeafStep Evaluator::FootLeaf(const TCalc_Tree* above, TCalc_Tree* n,
                                        std::string& value) {
    const Operation* op = above != nullptr ? above->Row : nullptr;
    // A literal comes here under arithmetic only (Pre).
    const bool number =
        n->Num == Code(Op::Number) ||
        (op != nullptr &&
         (op->form == Form::Arithmetic ||
          (op->form == Form::Single && Table().FindNumericFunction(above->Num) != nullptr)));
    if (number && LeafNumber(n, leafNumber_, leafLength_)) return LeafStep::Number;
    value = n->Num == Code(Op::Number) ? n->Con : Name(n);
    return C.FErr ? LeafStep::Failed : LeafStep::Text;
}

void Evaluator::ComputeLeaf(Frame& f, std::string& value, Number& num) {
    if (f.node->Row->form == Form::Arithmetic)
        Apply(f, leafNumber_, value, num);
    else
        ApplyFunction(f.node, Table().FindNumericFunction(f.node->Num), leafNumber_, value, num);
}

// What Pre, the charge of the leaf's text and the reading of that text by the node above do
// for a number literal or a plain stored variable holding a number (NameNumber's shortcut).
// False for any other name and for a text that is no number: the text is then read as before.
bool Evaluator::LeafNumber(TCalc_Tree* n, long double& x, std::size_t& length) {
    TCalc_Tree::StoredNumber& kept = n->Stored;
    if (n->Num == Code(Op::Number)) {
        // The literal's text is the node's for good, and its reading depends on nothing else.
        if (kept.stamp != TCalc_Tree::kLiteralRead) {
            // The lexer's text of a literal has no blanks to trim: the fast reading first, as
            // ReadNumber would read it.
            if (!ReadDecimalFast(n->Con, x) && !ReadNumber(n->Con, x)) return false;
            kept.stamp = TCalc_Tree::kLiteralRead;
            kept.value = x;
        }
        x = kept.value;
        length = n->Con.size();
        return true;
    }
    const std::uint64_t stamp = C.FVaria->Stamp();
    if (kept.stamp == stamp && kept.quote == C.FQuote) {
        n->Typ = kept.typ;
        x = kept.value;
        length = kept.length;
        return true;
    }
    if (ReadBefore(n, stamp, x, length)) {
        kept = {stamp, x, static_cast<std::uint32_t>(length), n->Typ, C.FQuote};
        return true;
    }
    std::string_view stored;
    if (!StoredValue(n, stored)) return false;
    if (!ReadNumber(stored, x)) return false;
    length = stored.size();
    kept = {stamp, x, static_cast<std::uint32_t>(length), n->Typ, C.FQuote};
    NoteRead(n, kept);
    return true;
}

long double Evaluator::LiteralNumber(TCalc_Tree* n) {
    TCalc_Tree::StoredNumber& kept = n->Stored;
    if (kept.stamp == TCalc_Tree::kLiteralRead) return kept.value;
    long double x = 0;
    if (!ReadDecimalFast(n->Con, x) && !ReadNumber(n->Con, x)) return C.M1(n->Con);  // its error
    kept.stamp = TCalc_Tree::kLiteralRead;
    kept.value = x;
    return x;
}

void Evaluator::ComputeFunction(TCalc_Tree* n, NumericFunction fn, std::string& value,
                                Number& num) {
    // The argument is the literal's own text: the result is the one of the last run. Only
    // the engine's own functions, which depend on nothing but their argument.
    const TCalc_Tree* arg = n->L.get();
    const bool literal =
        !num.held && arg != nullptr && arg->Num == Code(Op::Number) && &Table() == &Builtins();
    if (literal && n->HasResult) {
        num.digits = n->Result;
        num.held = true;
        value.clear();
        return;
    }
    // As the handler: the argument read (an error recorded on failure), then M2 of the result.
    const long double x = num.held ? ReadCanonical(num.digits) : C.M1(value);
    if (literal) {
        Hold(fn(x), value, num);
        if (num.held && !C.FErr) {
            n->Result = num.digits;
            n->HasResult = true;
        }
        return;
    }
    ApplyFunction(n, fn, x, value, num);
}

void Evaluator::ApplyFunction(TCalc_Tree* n, NumericFunction fn, long double x, std::string& value,
                              Number& num) {
    // The engine's own functions depend on nothing but their argument: the same argument as
    // last time (the same value and sign) gives the digits of last time.
    const bool own = &Table() == &Builtins();
    if (own && !C.FErr && n->HasArgResult && x == n->ResultArg &&
        std::signbit(x) == std::signbit(n->ResultArg)) {
        num.digits = n->Result;
        num.held = true;
        value.clear();
        return;
    }
    Hold(fn(x), value, num);
    if (own && num.held && !C.FErr) {
        n->Result = num.digits;
        n->ResultArg = x;
        n->HasArgResult = true;
    }
}

std::string Evaluator::IntegerArithmetic(Frame& f, const std::string& left) {
    TCalc_Tree* n = f.node;
    const std::int64_t i = C.M0(left);
    if (n->Num == Code(Op::Div)) return C.M2(static_cast<long double>(i / f.j));
    const std::int64_t j = C.M0(Evaluate(n->R.get()));
    if (C.FErr) return {};
    if (j == 0) throw CalcFault();
    return C.M2(static_cast<long double>(i % j));
}

std::string Evaluator::Ordering(TCalc_Tree* n, const std::string& left) {
    // Both sides are evaluated once. When both are numbers they compare as doubles;
    // otherwise their texts compare by the locale's ordering. A child's own error
    // stands; a failed conversion alone is no error.
    const std::string right = Evaluate(n->R.get());
    if (C.FErr) return {};
    long double a = 0;
    long double b = 0;
    int cmp = 0;
    if (ReadNumber(left, a) && ReadNumber(right, b)) {
        const auto d1 = static_cast<double>(a);
        const auto d2 = static_cast<double>(b);
        cmp = d1 < d2 ? -1 : (d1 > d2 ? 1 : 0);
    } else {
        cmp = CompareText(left, right);
    }
    bool result = false;
    switch (static_cast<Op>(n->Num)) {
        case Op::Less:
            result = cmp < 0;
            break;
        case Op::LessEqual:
            result = cmp <= 0;
            break;
        case Op::Greater:
            result = cmp > 0;
            break;
        default:
            result = cmp >= 0;
            break;
    }
    return result ? "1" : "0";
}

std::string Evaluator::In(const std::string& left, const std::string& right) {
    std::string e = left;
    std::string t = Trim(right);
    if (t.empty() || t.front() != '[') {
        C.Error(CalcErrorId::InvalidInParameter);
    } else {
        t.front() = ',';
    }
    if (t.empty() || t.back() != ']') {
        C.Error(CalcErrorId::InvalidInParameter);
    } else {
        t.back() = ',';
    }
    std::size_t p = e.find(".0");
    if (p != std::string::npos && p + 2 == e.size()) e.resize(p);
    p = e.find(".00");
    if (p != std::string::npos && p + 3 == e.size()) e.resize(p);
    const std::string q(1, C.FQuote);
    t = ReplaceAll(t, " ,", ",");
    t = ReplaceAll(t, ", ", ",");
    t = ReplaceAll(t, "," + q, ",");
    t = ReplaceAll(t, q + ",", ",");
    t = ReplaceAll(t, ".0,", ",");
    t = ReplaceAll(t, ".00,", ",");
    return t.find("," + e + ",") != std::string::npos ? "1" : "0";
}

std::string Evaluator::Pattern(TCalc_Tree* n, const std::string& left, const std::string& mask) {
    std::string m = mask;
    if (n->Num == Code(Op::Like)) {
        for (char& c : m) {
            if (c == '%') c = '*';
        }
        for (char& c : m) {
            if (c == '_') c = '?';
        }
    }
    return MatchesMask(left, m) ? "1" : "0";
}

std::string Evaluator::Concat(std::string left, const std::string& right) {
    if (left.size() + right.size() > kMaxTextLength) {
        C.Error(CalcErrorId::TextTooLong);
        return {};
    }
    left += right;  // in place, so a long chain of "|" stays linear
    return left;
}

}  // namespace vantilo::calc_detail
