// Parse-tree nodes: serial numbers of a generation and iterative release.
#include <vector>

#include "ucalcul.h"

TCalc_Tree::~TCalc_Tree() {
    // Detach the children onto an explicit stack, so that a long spine is freed in a
    // loop rather than by one destructor call per level.
    std::vector<std::unique_ptr<TCalc_Tree>> pending;
    if (L) pending.push_back(std::move(L));
    if (R) pending.push_back(std::move(R));
    while (!pending.empty()) {
        std::unique_ptr<TCalc_Tree> node = std::move(pending.back());
        pending.pop_back();
        if (node->L) pending.push_back(std::move(node->L));
        if (node->R) pending.push_back(std::move(node->R));
    }
}

void TCalcul::AddVek(TCalc_Tree& T) {
    ++FCVek;
    if (FCVek >= FMaxVek) {
        FMaxVek += 64;
        FVekData.resize(static_cast<std::size_t>(FMaxVek), 0);
    }
    T.ID = FCVek;
    FVekData[static_cast<std::size_t>(FCVek)] = 1;
}

void TCalcul::DelVek(const TCalc_Tree& T) {
    if (T.ID >= 1 && T.ID <= FCVek) FVekData[static_cast<std::size_t>(T.ID)] = 0;
}

void TCalcul::ResetGeneration() {
    FCVek = 0;
    FMaxVek = 0;
    FVekData.clear();
}

void TCalcul::DelTree(std::unique_ptr<TCalc_Tree>& T) {
    if (!T) return;
    // Mark every node of the current generation as released, then free the tree.
    if (FCVek > 0) {
        std::vector<const TCalc_Tree*> pending{T.get()};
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
