// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls the schema (settings/preference_schema.h) binds to Preferences: found in their
// window by the objectName the schema gives, with the schema's ranges, and read and set
// through the schema's members. A check box holds a flag, a spin box or slider a number, the
// language box the language.
#include <functional>
#include <string_view>
#include <vector>

#include "settings/preference_schema.h"

class QObject;
class QWidget;

struct BoundControl {
    const PreferenceKey* key;
    QWidget* control;
};

// The window's controls of the group, in the schema's order.
std::vector<BoundControl> FindControls(const QWidget& window, std::string_view group);
// The same, each given its range (the language box its languages).
std::vector<BoundControl> BindControls(QWidget& window, std::string_view group);
// Calls changed after every change of the control's value (of the language box: only a pick by
// the user), for as long as context lives.
void FollowControl(const BoundControl& bound, QObject* context, std::function<void()> changed);
// The value into the control, as if set by hand (the language box: left alone, the language
// is put into force at the window's showing).
void PutIntoControl(const BoundControl& bound, const Preferences& preferences);
// What the control holds into the value.
void TakeFromControl(const BoundControl& bound, Preferences& preferences);
