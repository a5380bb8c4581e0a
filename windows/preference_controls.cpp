// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/preference_controls.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace {

// A spin box and a slider share no base that holds a range.
void SetRange(QWidget* control, int minimum, int maximum) {
    if (auto* box = qobject_cast<QSpinBox*>(control)) box->setRange(minimum, maximum);
    if (auto* slider = qobject_cast<QAbstractSlider*>(control)) slider->setRange(minimum, maximum);
}

// A number key must name a spin box or a slider: whatever is not a spin box is taken for a slider,
// and the cast's result is used unchecked.
int NumberOf(const QWidget* control) {
    if (const auto* box = qobject_cast<const QSpinBox*>(control)) return box->value();
    return qobject_cast<const QAbstractSlider*>(control)->value();
}

}  // namespace

std::vector<BoundControl> FindControls(const QWidget& window, std::string_view group) {
    std::vector<BoundControl> found;
    for (const PreferenceKey& key : PreferenceSchema()) {
        if (!key.control || group != key.group) continue;
        // The search goes through nested children too. Where asserts are compiled out, a name that
        // matches no widget just drops its key, so the result can be shorter than the group.
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(key.control));
        Q_ASSERT_X(control, "FindControls", key.control);
        if (control) found.push_back({&key, control});
    }
    return found;
}

std::vector<BoundControl> BindControls(QWidget& window, std::string_view group) {
    std::vector<BoundControl> bound = FindControls(window, group);
    for (const auto& [key, control] : bound) {
        switch (key->kind) {
            case PreferenceKind::Number:
                // Setting a range pulls a value outside it to the nearest bound. MainWindow
                // connects its handlers only after this function returns, so that shift is not
                // announced as a user's change.
                SetRange(control, key->minimum, key->maximum);
                break;
            case PreferenceKind::Language:
                if (auto* box = qobject_cast<QComboBox*>(control)) {
                    QStringList items;
                    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
                    // A list that already matches is left alone and keeps its selection. Filling
                    // an empty box selects its first entry, which the index -1 undoes.
                    if (items != OfferedLanguages()) {
                        box->clear();
                        box->addItems(OfferedLanguages());
                        box->setCurrentIndex(-1);  // the language is chosen at the showing
                    }
                }
                break;
            default:
                break;
        }
    }
    return bound;
}

// Each connection holds its own copy of changed, so the caller's function object may go; what it
// captured must last as long as context.
void FollowControl(const BoundControl& bound, QObject* context, std::function<void()> changed) {
    QWidget* control = bound.control;
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        QObject::connect(box, &QCheckBox::toggled, context, [changed] { changed(); });
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        QObject::connect(spin, &QSpinBox::valueChanged, context, [changed] { changed(); });
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        QObject::connect(slider, &QAbstractSlider::valueChanged, context, [changed] { changed(); });
    } else if (auto* languages = qobject_cast<QComboBox*>(control)) {
        // Only a selection by the user: selecting by program raises no event.
        QObject::connect(languages, &QComboBox::activated, context, [changed] { changed(); });
    }
}

// Setting a value that differs emits the control's signal, so handlers connected by FollowControl
// run during this call. A number is clamped: with a range of 1 to 60, 75 is held as 60, which is
// why setPreferences reads the numbers back afterwards.
void PutIntoControl(const BoundControl& bound, const Preferences& preferences) {
    Preferences value = preferences;  // the schema's members reach into a value they may change
    switch (bound.key->kind) {
        case PreferenceKind::Flag:
            qobject_cast<QCheckBox*>(bound.control)->setChecked(bound.key->flag(value));
            break;
        case PreferenceKind::Number:
            if (auto* box = qobject_cast<QSpinBox*>(bound.control)) {
                box->setValue(bound.key->number(value));
            } else {
                qobject_cast<QAbstractSlider*>(bound.control)->setValue(bound.key->number(value));
            }
            break;
        default:
            break;
    }
}

void TakeFromControl(const BoundControl& bound, Preferences& preferences) {
    switch (bound.key->kind) {
        case PreferenceKind::Flag:
            // The schema's accessor yields a reference into the given preferences, so the
            // assignment changes that one member and leaves the others as they were.
            bound.key->flag(preferences) = qobject_cast<QCheckBox*>(bound.control)->isChecked();
            break;
        case PreferenceKind::Number:
            bound.key->number(preferences) = NumberOf(bound.control);
            break;
        case PreferenceKind::Language:
            // With no entry selected (index -1) the text is empty, and so is the language stored.
            preferences.language = qobject_cast<QComboBox*>(bound.control)->currentText();
            break;
        default:
            break;
    }
}
