// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping a window on a screen: a remembered place may lie where no screen is any longer (a
// screen unplugged, a smaller one, another arrangement).
#include <QList>
#include <QPoint>
#include <QRect>

// Where a window with this frame goes so that the whole of it lies on one screen: the screen
// it overlaps most or, overlapping none, the nearest one. A frame larger than that screen is
// shrunk to it first. Without screens the frame stays as it is.
QRect KeptOnScreen(const QRect& frame, const QList<QRect>& screens);

// Where a window of FrameSize goes the first time it opens beside another window's Frame: on
// the screen that shows most of Frame, right of it where there is room, else left, else below,
// else above, never covering it; where no side has room, the place on that screen that covers
// least of it. The result is the top left corner of its frame.
QPoint PlaceBeside(const QRect& frame, const QSize& frameSize, const QList<QRect>& screens);

// The areas of the screens that windows may cover (without panels and docks).
QList<QRect> AvailableScreenAreas();
