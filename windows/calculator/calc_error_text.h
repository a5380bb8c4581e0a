// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's error messages in the interface language. The engine's texts are fixed (the
// command line and stored results rely on them); what the message box shows is the message of
// the error's id from the table the command line uses too (calc_error_messages.h), in the
// language of the interface's catalogue, with the error's detail filled in.
#include <QString>

#include "calc/calc_error_messages.h"
#include "calc/calc_errors.h"

// The language the calculator's messages are shown in: the one the installed catalogue names
// (German without a catalogue, the interface's own language).
vantilo::MessageLanguage CalcErrorLanguage();

// The text to show for an error of id whose detail (a name, a number, a formula) is detail.
QString CalcErrorForDisplay(vantilo::CalcErrorId id, const QString& detail);
