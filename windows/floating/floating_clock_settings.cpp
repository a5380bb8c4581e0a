// SPDX-License-Identifier: GPL-3.0-or-later
// The floating clock's side of its settings (PlacedWindow): the colour check's period, the
// frame, the colour mode, its place and size, and whether it is shown.
#include <QSpinBox>

#include "settings/screen_place.h"
#include "ui_floating_clock.h"
#include "windows/floating/floating_clock.h"
#include "windows/preference_controls.h"

void FloatingClock::restoreSettings(const Preferences& preferences) {
    for (const BoundControl& bound : FindControls(*this, "floating")) {
        PutIntoControl(bound, preferences);
    }
    // Wherever it was, the clock comes back whole on a screen there is now.
    const QRect place = KeptOnScreen(QRect(preferences.floatingPlace, preferences.floatingSize),
                                     AvailableScreenAreas());
    resize(place.size());
    // Without a place of its own the clock opens beside the main window when first shown.
    if (preferences.floatingPlaceKnown) {
        placeClock(place.topLeft());
        place_->remember(place.topLeft());
    }
    if (!preferences.floatingFramed && framed()) hideFrame();
    if (!preferences.automaticColour) setFixedColour(preferences.fixedColour);
}

void FloatingClock::keepSettings(Preferences& preferences) const {
    for (const BoundControl& bound : FindControls(*this, "floating")) {
        TakeFromControl(bound, preferences);
    }
    preferences.floatingSize = size();
    preferences.floatingPlaceKnown = placed();
    preferences.floatingPlace = pos();
    preferences.floatingFramed = framed();
    preferences.automaticColour = automaticColour_;
    // The colour last chosen; kept while the colour follows the desktop, but not written.
    preferences.fixedColour = chosenColor_;
    preferences.floatingShown = isVisible();
}

void FloatingClock::bindSettings() {
    // The form holds no range and no value of its own: the schema's, at their defaults.
    const Preferences defaults;
    for (const BoundControl& bound : BindControls(*this, "floating")) {
        PutIntoControl(bound, defaults);
        FollowControl(bound, place_, [this] { place_->changed(); });
    }
    connect(this, &FloatingClock::frameChosen, place_, &WindowPlace::changed);
    connect(this, &FloatingClock::colourModeChosen, place_, &WindowPlace::changed);
}

void FloatingClock::setSettingsKeeper(Keeper* keeper) {
    place_->setKeeper(keeper);
}
