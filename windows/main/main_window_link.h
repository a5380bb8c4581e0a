// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the info window needs of the main window, and no more: it sees the main window through
// this interface, never through its controls.

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // Whether German is the interface language chosen on the main window (else English).
    virtual bool germanChosen() const = 0;
};
