// SPDX-License-Identifier: GPL-3.0-or-later
// Parse-tree nodes: serial numbers of a generation and iterative release.
#include <new>
#include <vector>

#include "calc/engine_internal.h"
#include "calc/small_vector.h"
#include "calc/ucalcul.h"

namespace {

// Frees a tree of any shape in a loop and without a stack: a node with a left child is
// rotated to the right until the top node has none, then freed (its right child taking its
// place). Every rotation moves one node onto the right spine for good, so the work is linear.
// Each node is deleted without children, so no destructor recurses.
void Release(TCalc_Tree* top) {
    while (top != nullptr) {
        if (TCalc_Tree* left = top->L.release()) {
            top->L.reset(left->R.release());
            left->R.reset(top);
            top = left;
        } else {
            TCalc_Tree* next = top->R.release();
            delete top;
            top = next;
        }
    }
}

// Freed nodes of this thread, kept for the next trees; the cache is bounded. The build
// turns it on (VANTILO_NODE_CACHE=1) except under the sanitizers, where every node goes
// back to the heap so that a stale use is still caught.
#ifndef VANTILO_NODE_CACHE
#define VANTILO_NODE_CACHE 0
#endif
class NodeCache {
public:
    static constexpr std::size_t kMax = VANTILO_NODE_CACHE ? 1024 : 0;
    NodeCache() = default;
    NodeCache(const NodeCache&) = delete;
    NodeCache& operator=(const NodeCache&) = delete;
    ~NodeCache() {
        while (head_ != nullptr) ::operator delete(Take());
    }
    void* Take() {
        if (head_ == nullptr) return nullptr;
        Free* p = head_;
        head_ = p->next;
        --size_;
        return p;
    }
    bool Put(void* p) {
        if (size_ >= kMax) return false;
        head_ = ::new (p) Free{head_};
        ++size_;
        return true;
    }

private:
    struct Free {
        Free* next;
    };
    Free* head_ = nullptr;
    std::size_t size_ = 0;
};

// The tree of the last successful parse, with what the parse left behind besides it.
struct KeptParse {
    std::string formula;
    char quote = 0;
    std::unique_ptr<TCalc_Tree> tree;
    std::vector<TCalc_Tree*> nodes;  // every node of tree, the root first
    std::uint64_t serial = 0;        // counts the trees kept
    std::int32_t bc = 0, prevLex = 0, curLex = 0, pos = 0;
};
// A larger tree or text is freed as before: keeping it would hold memory for no common case.
constexpr std::int32_t kMaxKeptNodes = 512;
constexpr std::size_t kMaxKeptText = 4096;

// Per thread: the freed nodes, and the kept parse, which goes first when the thread ends
// (its nodes go back to the cache as it is destroyed).
struct ThreadTrees {
    NodeCache cache;
    KeptParse kept;
};
thread_local ThreadTrees threadTrees;

}  // namespace

void* TCalc_Tree::operator new(std::size_t size) {
    if (size == sizeof(TCalc_Tree)) {
        if (void* p = threadTrees.cache.Take()) return p;
    }
    return ::operator new(size);
}

void TCalc_Tree::operator delete(void* p, std::size_t size) noexcept {
    if (p == nullptr) return;
    if (size == sizeof(TCalc_Tree) && threadTrees.cache.Put(p)) return;
    ::operator delete(p);
}

TCalc_Tree::~TCalc_Tree() {
    if (L) Release(L.release());
    if (R) Release(R.release());
}

void TCalcul::GrowVek() {
    FMaxVek += 64;
    FVekData.resize(static_cast<std::size_t>(FMaxVek));
}

void TCalcul::DelVek(const TCalc_Tree& T) {
    if (T.ID >= 1 && T.ID <= FCVek) FVekData[static_cast<std::size_t>(T.ID)] = 0;
}

void TCalcul::ResetGeneration() {
    FCVek = 0;
    FMaxVek = 0;
    FVekData.clear();
}

void TCalcul::DropTree() {
    // The whole generation goes with the tree, so no node needs its mark cleared first.
    ResetGeneration();
    Tree.reset();
}

void TCalcul::DelTree(std::unique_ptr<TCalc_Tree>& T) {
    if (!T) return;
    // Mark every node of the current generation as released, then free the tree.
    if (FCVek > 0) {
        vantilo::calc_detail::SmallVector<const TCalc_Tree*, 64> pending;
        pending.push_back(T.get());
        while (!pending.empty()) {
            const TCalc_Tree* node = pending.back();
            pending.pop_back();
            DelVek(*node);
            if (node->L) pending.push_back(node->L.get());
            if (node->R) pending.push_back(node->R.get());
        }
    }
    T.reset();
}

bool TCalcul::TakeKeptParse() {
    KeptParse& kept = threadTrees.kept;
    if (!kept.tree || kept.quote != FQuote || kept.formula != FFormula) return false;
    // What Test does before and during the parse, without the parse.
    DropTree();
    FErr = false;
    FErrText.clear();
    FErrId = vantilo::CalcErrorId::InvalidFormule;
    FLevel = 0;
    Tree = std::move(kept.tree);
    FKeptSerial = kept.serial;
    // A run writes the types of the nodes it enters; a new parse has none but the root's.
    for (TCalc_Tree* node : kept.nodes) node->Typ = 0;
    Tree->Typ = FResultType;
    // The serial numbers the parse gave, 1 to the node count, marked in blocks of 64.
    const auto count = static_cast<std::int32_t>(kept.nodes.size());
    FCVek = count;
    FMaxVek = (count / 64 + 1) * 64;
    FVekData.resize(static_cast<std::size_t>(FMaxVek));
    for (std::int32_t i = 1; i <= count; ++i) FVekData[static_cast<std::size_t>(i)] = 1;
    FLimits->Work += count;  // one for every node made
    BC = kept.bc;
    PrevLex = kept.prevLex;
    CurLex = kept.curLex;
    FPos = kept.pos;
    return true;
}

void TCalcul::KeepParse() {
    KeptParse& kept = threadTrees.kept;
    // A text met for the first time is only noted, and its tree kept when it comes again:
    // a stream of different formulas pays for a comparison, not for keeping trees.
    const bool again = kept.quote == FQuote && kept.formula == FFormula;
    if (!again) {
        kept.tree.reset();
        kept.quote = FQuote;
        if (FFormula.size() <= kMaxKeptText)
            kept.formula = FFormula;
        else
            kept.formula.clear();
    }
    if (!again || !Tree || FCVek > kMaxKeptNodes) {
        DropTree();
        return;
    }
    // The tree this run took from here (none kept since) keeps its list; another is listed.
    if (FKeptSerial == 0 || FKeptSerial != kept.serial) {
        kept.tree.reset();
        ++kept.serial;
        kept.nodes.clear();
        kept.nodes.push_back(Tree.get());
        for (std::size_t i = 0; i < kept.nodes.size(); ++i) {
            const TCalc_Tree* node = kept.nodes[i];
            if (node->L) kept.nodes.push_back(node->L.get());
            if (node->R) kept.nodes.push_back(node->R.get());
        }
    }
    kept.bc = BC;
    kept.prevLex = PrevLex;
    kept.curLex = CurLex;
    kept.pos = FPos;
    kept.tree = std::move(Tree);
    FKeptSerial = 0;
    ResetGeneration();
}
