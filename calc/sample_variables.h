// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The variables every evaluation of the calculator panel and of vantilo-calc starts with:
// x=100, y=200 and the text hello as s, in the engine's variable list form.
inline constexpr char SampleVariables[] = "x=100\r\ny=200\r\ns=\"hello\"\r\n";
