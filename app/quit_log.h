// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measurement hook: with VANTILO_QUIT_LOG=PATH set, the program appends "WHAT MS" to PATH at
// the moments of its end: "quit" when it starts to end (its window closed, a quit signal),
// "ended" when everything it made is gone and only the process's own exit is left (MS: the
// steady clock, in milliseconds). The end-to-end tests read how long the program's own end
// takes, apart from how fast a loaded machine schedules a window manager and a shell. Without
// the variable nothing is written.
void LogQuitMoment(const char* what);
