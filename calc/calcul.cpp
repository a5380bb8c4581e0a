// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator object: construction, the shared variable store, the error recorder.
#include "calc/engine_internal.h"
#include "calc/ucalcul.h"

// Gives a calculator its own variable store and limits, reached through pointers so that another
// calculator's can take their place. Sub redirects the store pointer, after which SetVariables and
// GetVariables work on the master's variables. Both forms of Error keep the first error and ignore
// later ones; HitLimit and EnterLevel report through them.
TCalcul::TCalcul() : FVaria(&FOwnVaria), FLimits(&FOwnLimits) {}

TCalcul::~TCalcul() {
    // A sub-calculator only forgets the shared store; the owner's store goes with it.
    FVaria = nullptr;
    DropTree();
}

void TCalcul::Sub(TCalcul& Master) {
    FOwnVaria.Clear();
    // Copying the master's pointer, not the address of its own store, lets a sub-calculator of a
    // sub-calculator reach the same variables.
    FVaria = Master.FVaria;
}

void TCalcul::SetVariables(const std::string& Value) {
    FVaria->Clear();
    FVaria->AddLineText(Value);
}

std::string TCalcul::GetVariables() const {
    return FVaria->Text();
}

void TCalcul::Error(const std::string& S) {
    if (S.empty()) {
        Error(vantilo::CalcErrorId::InvalidFormule);
    } else if (!FErr) {
        FErrText = S;
        FErrId = vantilo::CalcErrorId::HostMessage;
        FErr = true;
    }
}

void TCalcul::Error(vantilo::CalcErrorId Id, std::string_view Detail) {
    if (FErr) return;
    FErrText = vantilo::ErrorMessage(Id, Detail);
    FErrId = Id;
    FErr = true;
}

void TCalcul::HitLimit(vantilo::CalcErrorId Id) {
    FLimits->Hit = true;
    FLimits->HitError = Id;
    Error(Id);
}

double TCalcul::Now() const {
    return FClock ? FClock() : SystemLocalStamp();
}

bool TCalcul::EnterLevel(int limit) {
    // The level is counted even when the answer is false, so the caller must call LeaveLevel in
    // both cases.
    ++FLevel;
    bool tooDeep = FLevel > limit;
    if (!tooDeep && FLimits->StackBase != 0) {
        auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        // The stack grows downwards; comparing first keeps the unsigned difference from wrapping.
        tooDeep = here < FLimits->StackBase &&
                  FLimits->StackBase - here > vantilo::calc_detail::kMaxStackUse;
    }
    if (tooDeep) {
        HitLimit(vantilo::CalcErrorId::NestedTooDeeply);
        return false;
    }
    return true;
}
