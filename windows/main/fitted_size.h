// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sizes that follow a label's font rather than its current text, so labels whose text changes
// every second can keep a fixed size (and never ask their window for a new layout) and still
// show every text they will ever hold.
#include <QMargins>
#include <QSize>
#include <QStringList>

class QLabel;

// The size Label needs to show Lines whole in its font, one under the other, with room for
// its frame, margins and indent; each digit is measured as the widest digit of the font, so
// any other digits fit as well. Never smaller than Least.
QSize FittedSize(const QLabel& label, const QStringList& lines, QSize least);

// Fixes Label at FittedSize.
void FitToLines(QLabel& label, const QStringList& lines, QSize least);

// The size of a window whose rows want Content, framed by Frame, on a screen whose free area
// is Available: Content itself where it fits; else as large as the area allows, with room
// for the scroll bars (Bar wide) the rows then need.
QSize FittedWindowSize(QSize content, QSize available, QMargins frame, int bar);
