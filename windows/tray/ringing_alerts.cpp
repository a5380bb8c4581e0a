// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tray/ringing_alerts.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

// Turns the start and end of ringing into desktop notifications, and moves the keyboard focus to
// suit the STOP buttons. started() stores the notification's id in the slot of its kind, the
// action handler compares incoming ids with those slots, and stopped() empties the slot and closes
// the notification. An action only emits a signal: the slot stays filled until stopped() is
// called. RingingKeyboard works apart from this, through an event filter on the buttons.
RingingAlerts::RingingAlerts(DesktopNotifier& notifier, QObject* parent)
    : QObject(parent), notifier_(notifier) {
    notifier_.setActionHandler([this](DesktopNotifier::Id id, const QString& key) {
        const bool stops = key == QLatin1String(StopAction);
        if (!stops && key != QLatin1String(SnoozeAction)) return;
        // Id 0 marks an empty slot, so it must not match one; an id no longer held in a slot emits
        // nothing.
        for (const RingKind kind : {RingKind::Alarm, RingKind::Countdown}) {
            if (id == 0 || ids_[index(kind)] != id) continue;
            if (stops) {
                emit stopChosen(kind);
            } else {
                emit snoozeChosen(kind);
            }
        }
    });
}

void RingingAlerts::started(RingKind kind, const QString& text, const QString& stopLabel,
                            const QString& snoozeLabel, QWidget* window) {
    if (ids_[index(kind)] != 0) return;
    window_ = window;
    // The list alternates key and label: stop, its label, then snooze and its label.
    QStringList actions{QString::fromLatin1(StopAction), stopLabel};
    if (!snoozeLabel.isEmpty()) actions << QString::fromLatin1(SnoozeAction) << snoozeLabel;
    ids_[index(kind)] = notifier_.show(text, QString(), actions);
    askForAttention();
}

void RingingAlerts::stopped(RingKind kind) {
    // The slot is emptied before the close, so an action arriving during it finds no match, and a
    // second call does nothing.
    const DesktopNotifier::Id id = std::exchange(ids_[index(kind)], 0);
    if (id != 0) notifier_.close(id);
}

void RingingAlerts::activationChanged() {
    if (ids_[0] != 0 || ids_[1] != 0) askForAttention();
}

void RingingAlerts::askForAttention() {
    if (window_ && !window_->isActiveWindow()) notifier_.requestAttention(window_);
}

// Walks up from the focus widget, so a field nested inside a spin box or the panel counts too;
// null gives false.
bool IsTyping(const QWidget* focus) {
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        // The panel is recognised by its class name as a string: renaming the class would end the
        // match without a compile error.
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
            w->inherits("CalculatorPanel")) {
            return true;
        }
        if (w->isWindow()) break;
    }
    return false;
}

RingingKeyboard::RingingKeyboard(QWidget* window, std::vector<QWidget*> stopButtons,
                                 std::function<void()> stop)
    : QObject(window),
      window_(window),
      stopButtons_(std::move(stopButtons)),
      escape_(new QShortcut(QKeySequence(Qt::Key_Escape), window)) {
    escape_->setObjectName(QStringLiteral("StopShortcut"));
    escape_->setEnabled(false);  // Escape keeps its other uses while nothing rings
    connect(escape_, &QShortcut::activated, this, std::move(stop));
    for (QWidget* button : stopButtons_) button->installEventFilter(this);
}

bool RingingKeyboard::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QWidget*>(watched);
    if (!button || !isStopButton(button)) return false;
    switch (event->type()) {
        case QEvent::ShowToParent:
            shown();
            break;
        // Hide comes while the button still has the focus, before Qt hands it to the next
        // control; HideToParent also comes for a button in a window that is not shown.
        case QEvent::Hide:
        case QEvent::HideToParent:
            hidden(button);
            break;
        default:
            break;
    }
    return false;
}

bool RingingKeyboard::isStopButton(const QWidget* widget) const {
    return std::find(stopButtons_.begin(), stopButtons_.end(), widget) != stopButtons_.end();
}

// isHidden() tells whether the button itself was hidden, so buttons still count as shown while
// their window is hidden.
bool RingingKeyboard::anyShown() const {
    return std::any_of(stopButtons_.begin(), stopButtons_.end(),
                       [](const QWidget* b) { return !b->isHidden(); });
}

void RingingKeyboard::shown() {
    QWidget* focus = window_->focusWidget();
    // If a second STOP button comes up while the first has the focus, the widget remembered
    // earlier is kept.
    if (!isStopButton(focus)) before_ = focus;
    escape_->setEnabled(true);
}

// Runs for both hide events of one button; once the first has moved the focus, the second leaves
// it alone.
void RingingKeyboard::hidden(QWidget* button) {
    escape_->setEnabled(anyShown());
    if (window_->focusWidget() == button) {
        QWidget* next = nullptr;
        for (QWidget* other : stopButtons_) {
            // When the whole window hides, the button itself still passes this test and can keep
            // the focus.
            if (!other->isHidden()) {
                next = other;
                break;
            }
        }
        if (!next && before_ && before_->isVisibleTo(window_) && before_->isEnabled() &&
            before_->focusPolicy() != Qt::NoFocus) {
            next = before_;
        }
        if (next) {
            next->setFocus(Qt::OtherFocusReason);
        } else {
            // With nowhere to return to, the window is left without a focus widget.
            button->clearFocus();
        }
    }
    if (!anyShown()) before_.clear();
}
