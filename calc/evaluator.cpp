// The evaluator's walk, its dispatch by op code and the parameter stack of calls.
#include "evaluator.h"

#include <cmath>
#include <new>
#include <vector>

#include "engine_internal.h"

namespace vantilo::calc_detail {

bool IsArgFunctionCode(std::int32_t c) {
    return (c >= 11 && c <= 28) || (c >= 32 && c <= 35) || c == 38 || c == 39 || c == 41 ||
           (c >= 43 && c <= 46) || (c >= 48 && c <= 58) || c == 196 || c == 197;
}

bool IsListFunctionCode(std::int32_t c) {
    return (c >= 60 && c <= 72) || c == 226;
}

namespace {

// The operators Compute takes: "+", "-", "*", "/", "^" and negation.
bool IsComputed(std::int32_t c) {
    return (c >= 3 && c <= 6) || c == 10 || c == 31;
}

}  // namespace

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
    if (T != nullptr && (T->Num == 7 || T->Num == 8)) return Enter(T) ? T->Con : std::string();
    if (!C.EnterLevel(kMaxEvalLevels)) {
        C.LeaveLevel();
        return {};
    }
    std::string value = Walk(T, num);
    C.LeaveLevel();
    return value;
}

bool Evaluator::Enter(TCalc_Tree* n) {
    if (C.FErr) return false;
    if (n == nullptr) {
        C.Error("Invalid formula (..)");
        return false;
    }
    if (const std::uint8_t t = ResultTypeOf(n->Num)) n->Typ = t;
    if (++C.FLimits->Work > kMaxWork) {
        C.FLimits->Hit = true;
        C.FLimits->HitText = kWorkError;
        C.Error(kWorkError);
    }
    return !C.FErr;
}

namespace {

// The frames of one walk, built in place: on the frame of the walk for short chains,
// on the heap for long ones. Holds up to the capacity given at construction.
template <typename F, std::size_t N>
class FrameStack {
public:
    explicit FrameStack(std::size_t capacity) {
        if (capacity > N) {
            far_.reserve(capacity);
        } else {
            near_ = reinterpret_cast<F*>(bytes_);
        }
    }
    FrameStack(const FrameStack&) = delete;
    FrameStack& operator=(const FrameStack&) = delete;
    ~FrameStack() {
        while (size_ > 0) Pop();
    }
    std::size_t Size() const { return size_; }
    F& Push() {
        ++size_;
        if (near_ != nullptr) return *::new (near_ + size_ - 1) F();
        return far_.emplace_back();
    }
    F& Top() { return near_ != nullptr ? near_[size_ - 1] : far_.back(); }
    void Pop() {
        --size_;
        if (near_ != nullptr)
            near_[size_].~F();
        else
            far_.pop_back();
    }

private:
    alignas(F) unsigned char bytes_[N * sizeof(F)];
    F* near_ = nullptr;
    std::vector<F> far_;
    std::size_t size_ = 0;
};

}  // namespace

std::string Evaluator::Walk(TCalc_Tree* T, Number& num) {
    num.held = false;
    std::size_t chain = 0;
    for (const TCalc_Tree* k = T; k != nullptr && k->L; k = k->L.get()) ++chain;
    // Every node of the left chain may leave a frame, and one more below it.
    FrameStack<Frame, 8> path(chain + 1);
    std::string value;
    TCalc_Tree* n = T;
    while (true) {
        if (!Enter(n)) return {};
        Frame& f = path.Push();
        f.node = n;
        const Step step = Pre(f, value);
        if (step == Step::Abort) return {};
        if (step == Step::Done) {
            path.Pop();
            break;
        }
        n = n->L.get();
    }
    if (!ChargeText(value.size())) return {};
    while (path.Size() > 0) {
        if (C.FErr) {
            num.held = false;
            return {};
        }
        Frame& f = path.Top();
        // Lengths are those of the texts, held numbers' included.
        const std::size_t before = num.held ? num.digits.length : value.size();
        if (IsComputed(f.node->Num)) {
            Compute(f, value, num);
        } else if (const NumericFunction fn = Table().FindNumericFunction(f.node->Num)) {
            ComputeFunction(fn, value, num);
        } else {
            if (num.held) {
                value = WriteCanonical(num.digits);
                num.held = false;
            }
            value = Post(f, std::move(value));
        }
        path.Pop();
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
    if (C.FLimits->Work > kMaxWork && !C.FErr) {
        C.FLimits->Hit = true;
        C.FLimits->HitText = kWorkError;
        C.Error(kWorkError);
    }
    return !C.FErr;
}

Evaluator::Step Evaluator::Pre(Frame& f, std::string& value) {
    TCalc_Tree* n = f.node;
    const std::int32_t code = n->Num;
    switch (code) {
        case 7:
        case 8:
            value = n->Con;
            return Step::Done;
        case 9:
            value = Name(n);
            return C.FErr ? Step::Abort : Step::Done;
        case 30:
            value = FreeVar(n);
            return C.FErr ? Step::Abort : Step::Done;
        case 3:
        case 4:
        case 5:
        case 10:
        case 29:
        case 31:
        case 42:
        case 47:
        case 198:
        case 201:
        case 203:
        case 210:
        case 211:
        case 221:
        case 222:
        case 223:
        case 224:
        case 251:
            return Step::Descend;
        case 6: {
            // Right first; a divisor near zero gives 0 without looking at the left side.
            Number rn;
            const std::string r = EvaluateValue(n->R.get(), rn);
            f.y = rn.held ? ReadCanonical(rn.digits) : C.M1(r);
            if (C.FErr) return Step::Abort;
            if (std::fabs(f.y) < 1e-8L) {
                value = "0";
                return Step::Done;
            }
            return Step::Descend;
        }
        case 200: {
            const std::string r = Evaluate(n->R.get());
            f.j = C.M0(r);
            if (C.FErr) return Step::Abort;
            if (f.j == 0) {
                value = "0";
                return Step::Done;
            }
            return Step::Descend;
        }
        case 202:
        case 220:
        case 225:
        case 230:
        case 231:
            f.right = Evaluate(n->R.get());
            return C.FErr ? Step::Abort : Step::Descend;
        case 250: {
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
    if (IsArgFunctionCode(code)) {
        if (Table().FindArgFunction(code) == nullptr) {
            C.Error("Internal error oper code " + std::to_string(code));
            return Step::Abort;
        }
        return Step::Descend;
    }
    if (IsListFunctionCode(code)) {
        if (code != 69 && Table().FindListFunction(code) == nullptr) {
            C.Error("Internal error oper code " + std::to_string(code));
            return Step::Abort;
        }
        // Room for a short call without growing the stack argument by argument.
        if (C.FFParams.capacity() == 0) C.FFParams.reserve(8);
        C.FFParams.push_back(std::to_string(code));
        C.FFParams.push_back(kMarker);
        return Step::Descend;
    }
    C.Error("Internal error oper code " + std::to_string(code));
    return Step::Abort;
}

std::string Evaluator::Post(Frame& f, std::string&& left) {
    TCalc_Tree* n = f.node;
    const std::int32_t code = n->Num;
    switch (code) {
        case 3:
        case 4:
        case 5:
        case 6:
        case 10:
        case 31:
        case 200:
        case 201:
            return Arithmetic(f, left);
        case 29:
            return C.FVaria->Exists(left) ? "1" : "0";
        case 42:
            return EvalText(n, left);
        case 47:
            return C.M1(left) < 1 ? "1" : "0";
        case 198:
            return C.M0(left) >= 1 ? "1" : "0";
        case 202:
            return Concat(std::move(left), f.right);
        case 203:
            return In(left, Evaluate(n->R.get()));
        case 210: {
            if (C.M1(left) < 1) return "0";
            return C.M1(Evaluate(n->R.get())) >= 1 ? "1" : "0";
        }
        case 211: {
            if (C.M1(left) >= 1) return "1";
            return C.M1(Evaluate(n->R.get())) >= 1 ? "1" : "0";
        }
        case 220:
            return left == f.right ? "1" : "0";
        case 225:
            return left != f.right ? "1" : "0";
        case 221:
        case 222:
        case 223:
        case 224:
            return Ordering(n, left);
        case 230:
        case 231:
            return Pattern(n, left, f.right);
        case 250:
            return left;
        case 251:
            return Evaluate(n->R.get());
        default:
            break;
    }
    if (IsArgFunctionCode(code)) {
        const ArgFunction fn = Table().FindArgFunction(code);
        if (fn == nullptr) {
            C.Error("Internal error oper code " + std::to_string(code));
            return {};
        }
        BuiltinContext ctx(C, *n);
        return fn(ctx, left);
    }
    if (IsListFunctionCode(code)) return ListCall(n, left);
    C.Error("Internal error oper code " + std::to_string(code));
    return {};
}

std::string Evaluator::ListCall(TCalc_Tree* n, const std::string& s) {
    auto& params = C.FFParams;
    if (params.size() < 2) throw CalcFault();
    params.insert(params.end() - 2, s);
    const std::int32_t code = C.M0(params[params.size() - 2]);
    const int minimum = MinParams(code);
    if (minimum < 0) C.Error("Internal error, function with params");
    if (C.FErr) return s;
    params.erase(params.end() - 2, params.end());
    if (params.empty()) return s;

    BuiltinContext ctx(C, *n);
    ListParams p;
    if (code >= 65 && code <= 68) {
        const ListFunction fn = Table().FindListFunction(code);
        if (fn == nullptr) {
            C.Error("Internal error oper code " + std::to_string(code));
            return s;
        }
        return fn(ctx, p);
    }
    while (!params.empty() && p.Count < 5 && params.back() != kMarker) {
        p.p[static_cast<std::size_t>(p.Count++)] = Trim(params.back());
        params.pop_back();
    }
    if (p.Count < minimum) {
        C.Error("Not enough params");
        return s;
    }
    // A sixth argument would stay behind and be taken by an enclosing call.
    if (!params.empty() && params.back() != kMarker) {
        C.Error("Too many params");
        return s;
    }
    if (code == 69) return C.M0(p.P(1)) == 1 ? p.P(2) : p.P(3);
    const ListFunction fn = Table().FindListFunction(code);
    if (fn == nullptr) {
        C.Error("Internal error oper code " + std::to_string(code));
        return s;
    }
    return fn(ctx, p);
}

}  // namespace vantilo::calc_detail
