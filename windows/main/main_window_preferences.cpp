// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the user sets and the preferences value they are bound to (the schema names
// each control): a change of a control changes the value and announces it; setPreferences
// puts a value into the controls. And the window's side of its settings (PlacedWindow): its
// share of the value, its place and the calculator's history.
#include "settings/screen_place.h"
#include "ui_main_window.h"
#include "windows/main/main_window.h"
#include "windows/main/timing_aids.h"
#include "windows/preference_controls.h"

void MainWindow::bindPreferences() {
    // Connected before the controls' own handlers, which may read the value (the beeper's
    // switch loads its count from the interval).
    for (const BoundControl& bound : BindControls(*this, "main")) {
        FollowControl(bound, this, [this, bound] {
            TakeFromControl(bound, preferences_);
            emit preferencesChanged();
        });
    }
    connect(this, &MainWindow::preferencesChanged, place_, &WindowPlace::changed);
    connect(this, &MainWindow::formulaHistoryChanged, place_, &WindowPlace::changed);
    connect(this, &MainWindow::closed, place_, &WindowPlace::ended);
}

void MainWindow::setPreferences(const Preferences& preferences) {
    // Whatever the controls do not hold is taken as it is.
    preferences_ = preferences;
    const std::vector<BoundControl> controls = FindControls(*this, "main");
    const auto isNumber = [](const BoundControl& bound) {
        return bound.key->kind == PreferenceKind::Number;
    };
    // The numbers first: a beeper switched on loads its count from the interval.
    for (const auto& bound : controls) {
        if (isNumber(bound)) PutIntoControl(bound, preferences);
    }
    for (const auto& bound : controls) {
        if (!isNumber(bound)) PutIntoControl(bound, preferences);
    }
    // What a control could not hold (a number beyond its range) is what it holds now.
    for (const auto& bound : controls) {
        if (isNumber(bound)) TakeFromControl(bound, preferences_);
    }
    // A snooze kept from the last run rings again at its moment (at once, late, if that has
    // passed).
    if (preferences.alarmSnoozedUntil > 0) {
        aids_->alarm.resumeSnooze(preferences.alarmSnoozedUntil,
                                  services_.clock.msecsSinceEpoch() / 1000);
    }
    preferences_.alarmSnoozedUntil = aids_->alarm.snoozedUntil().value_or(0);
    updateRingingBar();
}

void MainWindow::restoreSettings(const Preferences& preferences) {
    setPreferences(preferences);
    if (!preferences.windowPlaceKnown) return;
    // The window takes its size from its layout when it is first shown.
    QSize size = sizeHint();
    if (!size.isValid()) size = this->size();
    place_->restoreTo(
        KeptOnScreen(QRect(preferences.windowPlace, size), AvailableScreenAreas()).topLeft());
}

void MainWindow::keepSettings(Preferences& preferences) const {
    preferences = preferences_;
    preferences.windowPlaceKnown = place_->known();
    preferences.windowPlace = pos();
}

void MainWindow::setSettingsKeeper(Keeper* keeper) {
    place_->setKeeper(keeper);
}

QList<FormulaHistoryEntry> MainWindow::keptFormulas() const {
    return formulaHistory();
}

void MainWindow::restoreFormulas(const QList<FormulaHistoryEntry>& entries) {
    setFormulaHistory(entries);
}

void MainWindow::warnAboutSettings(const QString& text) {
    services_.messages.showWarning(this, text);
}
