// SPDX-License-Identifier: GPL-3.0-or-later
// The parser: expression (GetTree), term (GetOp) and factor (GetSingleOp) levels.
// Operator chains are built in loops; only brackets nest, and their depth is bounded.
#include <exception>

#include "calc/engine_internal.h"
#include "calc/operations.h"
#include "calc/ucalcul.h"

using vantilo::CalcErrorId;
using vantilo::Code;
using vantilo::Op;

namespace {

using Node = std::unique_ptr<TCalc_Tree>;

}  // namespace

// Text beyond 255 characters is cut off here. Each node made adds one to the shared work count, so
// a long formula uses up work while it is still being parsed.
std::unique_ptr<TCalc_Tree> TCalcul::NewNode(std::int32_t Num, const std::string& Con) {
    // Default-initialised: the members that need a value have one, the rest is not zeroed.
    std::unique_ptr<TCalc_Tree> node(new TCalc_Tree);
    AddVek(*node);
    node->Num = Num;
    node->Row = vantilo::FindOperation(Num);
    if (!Con.empty()) node->Con.assign(Con, 0, 255);
    ++FLimits->Work;
    return node;
}

std::unique_ptr<TCalc_Tree> TCalcul::NewNode(std::int32_t Num, std::string&& Con) {
    // A token the lexer is done with: its text moves into the node instead of a copy.
    if (Con.size() > 255) return NewNode(Num, static_cast<const std::string&>(Con));
    std::unique_ptr<TCalc_Tree> node(new TCalc_Tree);
    AddVek(*node);
    node->Num = Num;
    node->Row = vantilo::FindOperation(Num);
    if (!Con.empty()) node->Con = std::move(Con);
    ++FLimits->Work;
    return node;
}

// Builds one bracket level: GetOp supplies the terms, and sums are joined here until the end of
// the text or a ")". Each finished sum becomes the left child of the next, so 10-4-3 is (10-4)-3 =
// 3.
std::unique_ptr<TCalc_Tree> TCalcul::GetTree(const std::string& S) {
    if (!EnterLevel(vantilo::calc_detail::kMaxParseLevels)) {
        // The level is left even when entering it was refused, which keeps the depth count
        // balanced.
        LeaveLevel();
        return nullptr;
    }
    Node left;
    try {
        Lookahead la;
        left = GetOp(S, la);
        while (true) {
            if (la.N == Code(Op::End) || la.N == Code(Op::Close)) {
                // This ")" pairs with the ++BC that GetSingleOp did before calling GetTree. A
                // stray one at the outermost level takes BC to -1, which Test rejects.
                if (la.N == Code(Op::Close)) --BC;
                break;
            }
            if (vantilo::IsSumOperator(la.N)) {
                const std::int32_t code = la.N;
                Node right = GetOp(S, la);
                Node op = NewNode(code, {});
                op->L = std::move(left);
                op->R = std::move(right);
                left = std::move(op);
                continue;
            }
            // Anything else after a complete term, a literal or a name included
            // ("2 x 3"), is not an expression.
            Error(CalcErrorId::InvalidExpression);
            left.reset();
            break;
        }
    } catch (const std::exception&) {
        // No standard exception leaves the parser: it becomes a formula error, and LeaveLevel
        // below still runs.
        Error(CalcErrorId::InvalidFormule);
        left.reset();
    }
    LeaveLevel();
    return left;
}

// Parses one term and leaves in la the first token after it, from which GetTree decides how to go
// on.
std::unique_ptr<TCalc_Tree> TCalcul::GetOp(const std::string& S, Lookahead& la) {
    GetLex(S, la.N, la.C);
    bool neg = false;
    // A sign may open a term at the start, after "(" and after "+" or "-".
    if (PrevLex == Code(Op::End) || PrevLex == Code(Op::Open) || vantilo::IsSumOperator(PrevLex)) {
        if (la.N == Code(Op::Subtract)) {
            neg = true;
            GetLex(S, la.N, la.C);
        }
        if (la.N == Code(Op::Add)) GetLex(S, la.N, la.C);
    }
    Node left = GetSingleOp(S, la);
    while (vantilo::IsProductOperator(la.N)) {
        const std::int32_t code = la.N;
        GetLex(S, la.N, la.C);
        Node right = GetSingleOp(S, la);
        Node op = NewNode(code, {});
        op->L = std::move(left);
        op->R = std::move(right);
        left = std::move(op);
    }
    // The minus wraps the whole product, powers included: -2^2 is -(2^2) = -4, and -2*3 is -(2*3).
    if (neg) {
        Node op = NewNode(Code(Op::Negate), {});
        op->L = std::move(left);
        left = std::move(op);
    }
    return left;
}

std::unique_ptr<TCalc_Tree> TCalcul::GetSingleOp(const std::string& S, Lookahead& la) {
    Node left;
    if (la.N == Code(Op::Open)) {
        ++BC;
        left = GetTree(S);
    } else if (vantilo::StartsFactor(la.N)) {
        const std::int32_t op = la.N;
        if (vantilo::IsLeaf(op)) {
            left = NewNode(op, std::move(la.C));  // the next GetLex clears it anyway
        } else {
            const std::string opc = std::move(la.C);  // the next GetLex clears it anyway
            GetLex(S, la.N, la.C);
            if (la.N != Code(Op::Open)) {
                Error(CalcErrorId::InvalidFormule);
                return nullptr;
            }
            ++BC;
            left = NewNode(op, opc);
            left->L = GetTree(S);
        }
    } else {
        Error(CalcErrorId::MissingOperand);
        return nullptr;
    }
    GetLex(S, la.N, la.C);
    while (la.N == Code(Op::Power)) {
        GetLex(S, la.N, la.C);
        bool bracketed = false;
        if (la.N == Code(Op::Open)) {
            bracketed = true;
            GetLex(S, la.N, la.C);
        }
        if (!vantilo::IsLeaf(la.N)) {
            Error(CalcErrorId::InvalidValues);
            return nullptr;
        }
        Node exponent = NewNode(la.N, la.C);
        Node power = NewNode(Code(Op::Power), {});
        power->L = std::move(left);
        power->R = std::move(exponent);
        left = std::move(power);
        if (bracketed) {
            GetLex(S, la.N, la.C);
            if (la.N != Code(Op::Close)) {
                Error(CalcErrorId::InvalidFormule);
                return nullptr;
            }
        }
        GetLex(S, la.N, la.C);
    }
    return left;
}

// Returns 1 with the tree kept, -1 with it dropped, or 0 for the lone text "{", which is answered
// before errors are looked at.
std::int32_t TCalcul::Test(const std::string& S) {
    DropTree();
    FErr = false;
    FErrText.clear();
    FErrId = CalcErrorId::InvalidFormule;
    PrevLex = 0;
    CurLex = 0;
    FPos = 1;
    BC = 0;
    FLevel = 0;
    // Outside Calc, each parse counts its own work.
    if (!FRunning && FLimits == &FOwnLimits) FLimits->Work = 0;
    Tree = GetTree(S);
    if (S == "{") return 0;
    if (Tree) Tree->Typ = FResultType;
    if (BC != 0 || FErr) {
        DropTree();
        return -1;
    }
    return 1;
}
