// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evaluator: walks a parse tree and returns the text value of its root.
//
// Every node is handled in two phases around its left child: Pre (before the left
// child, for example evaluating the right child of a right-first operator or pushing
// a call's marker) and Post (combining the left value with the rest). The walk runs
// down the chain of left children in a loop and back up through an explicit stack,
// so long operator chains («1+1+...+1», a comma list of 100000 arguments) use no
// recursion; only right children and special handlers recurse, and their depth is
// bounded by the brackets of the formula.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/number_text.h"
#include "calc/ucalcul.h"

namespace vantilo::calc_detail {

class Evaluator {
public:
    explicit Evaluator(TCalcul& calc) : C(calc) {}

    // Evaluates T (nullptr records "Invalid formula (..)"); "" once an error is recorded.
    std::string Evaluate(TCalc_Tree* T);

private:
    struct Frame {
        TCalc_Tree* node = nullptr;
        std::string right;   // right value of right-first operators
        long double y = 0;   // divisor of "/"
        std::int64_t j = 0;  // divisor of "div"
    };
    // Leaf: a name or number literal at the foot of the chain, read by the walk.
    enum class Step { Descend, Done, Leaf, Abort };
    // A result of "+", "-", "*", "/", "^", negation or a numeric function on its way to
    // another of them, held as the digits of its text (calc_detail::SplitCanonical)
    // instead of the text.
    struct Number {
        bool held = false;
        CanonicalDigits digits;  // meaningful only while held
    };

    const BuiltinTable& Table() const;
    // As Evaluate, except that an arithmetic result may come back held in num (and the
    // text empty).
    std::string EvaluateValue(TCalc_Tree* T, Number& num);
    std::string Walk(TCalc_Tree* T, Number& num);
    // The value of T read as a number (M1), an error recorded as M1 records it.
    long double EvaluateNumber(TCalc_Tree* T);
    [[gnu::noinline]] long double NameNumber(TCalc_Tree* T);
    enum class LeafStep { Text, Number, Failed };
    [[gnu::noinline]] LeafStep FootLeaf(const TCalc_Tree* above, TCalc_Tree* n, std::string& value);
    // The node above a leaf FootLeaf read as a number, with that number as its left value
    // (Compute's and ComputeFunction's work after their reading).
    void ComputeLeaf(Frame& f, std::string& value, Number& num);
    // A number literal, or a plain stored variable, read as a number (kept on the node: a
    // literal's for good, a variable's while the store keeps its stamp), with its text's
    // length; false for any other name or a text that is no number.
    bool LeafNumber(TCalc_Tree* n, long double& x, std::size_t& length);
    // A number literal read as M1 reads it, kept on the node once read.
    long double LiteralNumber(TCalc_Tree* n);
    bool Enter(TCalc_Tree* n);
    bool ChargeText(std::size_t bytes);
    // above: the node whose left child f's node is, nullptr at the top of the walk.
    Step Pre(Frame& f, std::string& value, const TCalc_Tree* above);
    std::string Post(Frame& f, std::string&& left);

    // Operators (operators.cpp).
    // "+", "-", "*", "/", "^" and negation: the left value in value or num, the result
    // left the same way.
    void Compute(Frame& f, std::string& value, Number& num);
    // Compute after its left value x is read.
    void Apply(Frame& f, long double x, std::string& value, Number& num);
    // A one-argument numeric function the same way.
    void ComputeFunction(TCalc_Tree* n, NumericFunction fn, std::string& value, Number& num);
    // fn of x held as its digits (Hold), kept on n for the same argument next time.
    void ApplyFunction(TCalc_Tree* n, NumericFunction fn, long double x, std::string& value,
                       Number& num);
    // What M2 writes for r (a non-finite r faults), held as its digits where they fit.
    static void Hold(long double r, std::string& value, Number& num);
    // "div" (its divisor read by Pre) and "mod".
    std::string IntegerArithmetic(Frame& f, const std::string& left);
    std::string Ordering(TCalc_Tree* n, const std::string& left);
    std::string In(const std::string& left, const std::string& right);
    std::string Pattern(TCalc_Tree* n, const std::string& left, const std::string& mask);
    std::string Concat(std::string left, const std::string& right);

    // Functions with argument lists (evaluator.cpp).
    std::string ListCall(TCalc_Tree* n, const std::string& s);

    // Names, variables, eval, freevar (names.cpp).
    std::string Name(TCalc_Tree* n);
    // The value of a plain stored variable as Name gives it, read in place (valid until the
    // store changes); false, with nothing done, for any other name.
    bool StoredValue(TCalc_Tree* n, std::string_view& value);
    static std::string_view PlainValue(std::string_view stored, char quote, std::uint8_t& typ);
    std::string FreeVar(TCalc_Tree* n);
    std::string EvalText(TCalc_Tree* n, const std::string& text);
    std::string RunSub(const std::string& formula, std::uint8_t& typ);

    // Names read as numbers during this Calc, by their text: another node of the same name
    // takes the value while the store keeps its stamp, without a lookup.
    struct NameRead {
        const std::string* name;
        std::uint64_t stamp;
        long double value;
        std::uint32_t length;
        std::uint8_t typ;
        char quote;
    };
    bool ReadBefore(TCalc_Tree* n, std::uint64_t stamp, long double& x, std::size_t& length) {
        const std::string& name = n->Con;
        for (std::size_t i = 0; i < readCount_; ++i) {
            const NameRead& r = reads_[i];
            // The first byte decides most comparisons (a name is never empty here).
            if (r.stamp == stamp && r.name->front() == name.front() && r.quote == C.FQuote &&
                *r.name == name) {
                n->Typ = r.typ;
                x = r.value;
                length = r.length;
                return true;
            }
        }
        return false;
    }
    void NoteRead(const TCalc_Tree* n, const TCalc_Tree::StoredNumber& kept) {
        reads_[nextRead_] = {&n->Con, kept.stamp, kept.value, kept.length, kept.typ, kept.quote};
        nextRead_ = (nextRead_ + 1) % reads_.size();
        if (readCount_ < reads_.size()) ++readCount_;
    }

    TCalcul& C;
    std::array<NameRead, 4> reads_;  // the first readCount_ set, the oldest replaced first
    std::size_t readCount_ = 0;
    std::size_t nextRead_ = 0;
    // What FootLeaf read, for ComputeLeaf right after it.
    long double leafNumber_ = 0;
    std::size_t leafLength_ = 0;
};

}  // namespace vantilo::calc_detail
