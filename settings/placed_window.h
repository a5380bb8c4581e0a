// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What UserSettings asks of a window whose settings and place it keeps. The window puts its
// share of the preferences into itself and reads it back from itself (its controls, its place
// and size, what else it holds); UserSettings turns the whole into the file and back and never
// touches the window otherwise.
#include <QList>
#include <QString>

#include "settings/formula_history.h"
#include "settings/preferences.h"

class PlacedWindow {
public:
    // Who keeps the window's settings: hears of every change the file should follow.
    class Keeper {
    public:
        virtual ~Keeper() = default;
        // A value, the place, the size, or whether the window is shown changed.
        virtual void windowChanged() = 0;
        // The window whose closing ends the program is being closed (the others may close
        // before its closing is over), and then is closed.
        virtual void programEnding() = 0;
        virtual void programEnded() = 0;
    };

    virtual ~PlacedWindow() = default;

    // Puts the window's share into it before it is first shown: its values, and its place
    // (kept whole on a screen there is now) where the preferences know one.
    virtual void restoreSettings(const Preferences& preferences) = 0;
    // Writes the window's share, as the window now stands, into preferences.
    virtual void keepSettings(Preferences& preferences) const = 0;
    // From now on the keeper hears of changes; null: no longer. While one is set, a window
    // that was restored to a place is put there again by its frame once the desktop framed it.
    virtual void setSettingsKeeper(Keeper* keeper) = 0;

    // The calculator's formulas the window holds, newest first (none for most windows).
    virtual QList<FormulaHistoryEntry> keptFormulas() const { return {}; }
    virtual void restoreFormulas(const QList<FormulaHistoryEntry>& /*entries*/) {}
    // Tells the user, in the window, that the settings cannot be saved.
    virtual void warnAboutSettings(const QString& /*text*/) {}
};
