// SPDX-License-Identifier: GPL-3.0-or-later
#include "ringing_alerts.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

// Tells the user of a ringing kind outside the window, and makes stopping it easy from the
// keyboard inside it. RingingAlerts keeps a notification id per kind, where 0 means silent:
// started fills the slot, stopped empties it, and the notification's action goes back out through
// stop_. RingingKeyboard watches the stop buttons with an event filter, so Escape and the focus
// follow the buttons' visibility without the ringing code calling it.
RingingAlerts::RingingAlerts(DesktopNotifier& notifier, std::function<void(RingKind)> stop,
                             std::function<void()> changed)
    : notifier_(notifier), stop_(std::move(stop)), changed_(std::move(changed)) {
    notifier_.setActionHandler([this](DesktopNotifier::Id id, const QString& key) {
        if (key != QLatin1String(StopAction)) return;
        for (const RingKind kind : {RingKind::Alarm, RingKind::Countdown}) {
            // A silent kind's slot holds 0, so without the zero test an id of 0 would stop kinds
            // that do not ring.
            if (id != 0 && ids_[index(kind)] == id) stop_(kind);
        }
    });
}

void RingingAlerts::started(RingKind kind, const QString& text, const QString& stopLabel,
                            QWidget* window) {
    // Opening a second notification would overwrite the id in the slot, and the first could no
    // longer be withdrawn.
    if (ringing(kind)) return;
    window_ = window;
    ids_[index(kind)] =
        notifier_.show(text, QString(), {QString::fromLatin1(StopAction), stopLabel});
    askForAttention();
    if (changed_) changed_();
}

void RingingAlerts::stopped(RingKind kind) {
    // The slot is emptied before close and changed_ run, so both already find the kind silent, and
    // a repeated stop ends at the zero test.
    const DesktopNotifier::Id id = std::exchange(ids_[index(kind)], 0);
    if (id == 0) return;
    notifier_.close(id);
    if (changed_) changed_();
}

void RingingAlerts::activationChanged() {
    if (anyRinging()) askForAttention();
}

void RingingAlerts::askForAttention() {
    if (window_ && !window_->isActiveWindow()) notifier_.requestAttention(window_);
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
    // The event is only observed; returning true would keep it from the button itself.
    return false;
}

bool RingingKeyboard::isStopButton(const QWidget* widget) const {
    return std::find(stopButtons_.begin(), stopButtons_.end(), widget) != stopButtons_.end();
}

// isHidden tells whether the button itself was hidden, so one whose window is merely out of sight
// still counts as shown and Escape stays enabled.
bool RingingKeyboard::anyShown() const {
    return std::any_of(stopButtons_.begin(), stopButtons_.end(),
                       [](const QWidget* b) { return !b->isHidden(); });
}

void RingingKeyboard::shown() {
    QWidget* focus = window_->focusWidget();
    // When a second kind starts while a stop button has the focus, before_ keeps the control that
    // had it before the first.
    if (!isStopButton(focus)) before_ = focus;
    escape_->setEnabled(true);
}

void RingingKeyboard::hidden(QWidget* button) {
    escape_->setEnabled(anyShown());
    if (window_->focusWidget() == button) {
        QWidget* next = nullptr;
        for (QWidget* other : stopButtons_) {
            if (!other->isHidden()) next = other;
        }
        // The remembered control takes the focus only if no stop button is left and it can still
        // accept it; it may have been hidden or disabled during the ringing.
        if (!next && before_ && before_->isVisibleTo(window_) && before_->isEnabled() &&
            before_->focusPolicy() != Qt::NoFocus) {
            next = before_;
        }
        if (next) {
            next->setFocus(Qt::OtherFocusReason);
        } else {
            button->clearFocus();
        }
    }
    // Forgotten with the last button, so the next ringing remembers its own starting point.
    if (!anyShown()) before_.clear();
}
