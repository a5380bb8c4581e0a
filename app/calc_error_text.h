// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's error messages in the interface language. The engine's texts are fixed (the
// command line and stored results rely on them); what the message box shows is the message of
// the error's id, translated through the catalogues' context "CalcErrors", with the error's
// detail filled in.
#include <QString>

#include "calc_errors.h"

// The text to show for an error of id whose detail (a name, a number, a formula) is detail.
QString CalcErrorForDisplay(vantilo::CalcErrorId id, const QString& detail);

// The catalogue source of id's message, "%1" standing for the detail; nullptr for a message
// shown as it stands (a host's own text).
const char* CalcErrorSource(vantilo::CalcErrorId id);
