// The parser: expression (GetTree), term (GetOp) and factor (GetSingleOp) levels.
// Operator chains are built in loops; only brackets nest, and their depth is bounded.
#include <exception>

#include "engine_internal.h"
#include "ucalcul.h"

namespace {

using Node = std::unique_ptr<TCalc_Tree>;

bool IsLeafCode(std::int32_t n) {
    return n == 7 || n == 8 || n == 9;
}

}  // namespace

std::unique_ptr<TCalc_Tree> TCalcul::NewNode(std::int32_t Num, const std::string& Con) {
    auto node = std::make_unique<TCalc_Tree>();
    AddVek(*node);
    node->Num = Num;
    node->Con.assign(Con, 0, 255);
    ++FLimits->Work;
    return node;
}

std::unique_ptr<TCalc_Tree> TCalcul::GetTree(const std::string& S) {
    if (!EnterLevel(vantilo::calc_detail::kMaxParseLevels)) {
        LeaveLevel();
        return nullptr;
    }
    Node left;
    try {
        Lookahead la;
        left = GetOp(S, la);
        while (true) {
            if (la.N == 0 || la.N == 2) {
                if (la.N == 2) --BC;
                break;
            }
            if (la.N == 3 || la.N == 4) {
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
            Error("Invalid expression");
            left.reset();
            break;
        }
    } catch (const std::exception&) {
        Error("");
        left.reset();
    }
    LeaveLevel();
    return left;
}

std::unique_ptr<TCalc_Tree> TCalcul::GetOp(const std::string& S, Lookahead& la) {
    GetLex(S, la.N, la.C);
    bool neg = false;
    if (PrevLex == 0 || PrevLex == 1 || PrevLex == 3 || PrevLex == 4) {
        if (la.N == 4) {
            neg = true;
            GetLex(S, la.N, la.C);
        }
        if (la.N == 3) GetLex(S, la.N, la.C);
    }
    Node left = GetSingleOp(S, la);
    while (la.N == 5 || la.N == 6 || (la.N >= 200 && la.N <= 255)) {
        const std::int32_t code = la.N;
        GetLex(S, la.N, la.C);
        Node right = GetSingleOp(S, la);
        Node op = NewNode(code, {});
        op->L = std::move(left);
        op->R = std::move(right);
        left = std::move(op);
    }
    if (neg) {
        Node op = NewNode(10, {});
        op->L = std::move(left);
        left = std::move(op);
    }
    return left;
}

std::unique_ptr<TCalc_Tree> TCalcul::GetSingleOp(const std::string& S, Lookahead& la) {
    Node left;
    if (la.N == 1) {
        ++BC;
        left = GetTree(S);
    } else if ((la.N >= 7 && la.N <= 199) || la.N == 226) {
        const std::int32_t op = la.N;
        if (IsLeafCode(op)) {
            left = NewNode(op, la.C);
        } else {
            const std::string opc = std::move(la.C);  // the next GetLex clears it anyway
            GetLex(S, la.N, la.C);
            if (la.N != 1) {
                Error("");
                return nullptr;
            }
            ++BC;
            left = NewNode(op, opc);
            left->L = GetTree(S);
        }
    } else {
        Error("? operand ");
        return nullptr;
    }
    GetLex(S, la.N, la.C);
    while (la.N == 31) {
        GetLex(S, la.N, la.C);
        bool bracketed = false;
        if (la.N == 1) {
            bracketed = true;
            GetLex(S, la.N, la.C);
        }
        if (!IsLeafCode(la.N)) {
            Error("Invalid values");
            return nullptr;
        }
        Node exponent = NewNode(la.N, la.C);
        Node power = NewNode(31, {});
        power->L = std::move(left);
        power->R = std::move(exponent);
        left = std::move(power);
        if (bracketed) {
            GetLex(S, la.N, la.C);
            if (la.N != 2) {
                Error("");
                return nullptr;
            }
        }
        GetLex(S, la.N, la.C);
    }
    return left;
}

std::int32_t TCalcul::Test(const std::string& S) {
    DropTree();
    FErr = false;
    FErrText.clear();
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
