// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/event_hooks.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Each hook here is an event filter made from a function: a child of the object it watches, so it
// is destroyed with it, and found again by one shared object name. The function's result decides
// whether the event stops at the hook; only OnKey can pass on true.
const QString HookName = QStringLiteral("vantilo-event-hook");

class EventHook final : public QObject {
public:
    EventHook(QObject* target, std::function<bool(QEvent*)> fn)
        : QObject(target), fn_(std::move(fn)) {
        setObjectName(HookName);
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return watched == parent() && fn_(event);
    }

private:
    std::function<bool(QEvent*)> fn_;
};

}  // namespace

void OnEvent(QObject* target, QEvent::Type type, std::function<void()> fn) {
    new EventHook(target, [type, fn = std::move(fn)](QEvent* event) {
        if (event->type() == type) fn();
        return false;
    });
}

void OnClick(QWidget* target, std::function<void()> fn) {
    new EventHook(target, [target, fn = std::move(fn)](QEvent* event) {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The widget keeps the mouse while a button is held, so a release can lie outside its
        // rect; that one runs nothing.
        if (mouse->button() == Qt::LeftButton &&
            target->rect().contains(mouse->position().toPoint())) {
            fn();
        }
        return false;
    });
}

void OnKey(QWidget* target, std::function<bool(int key)> fn) {
    new EventHook(target, [fn = std::move(fn)](QEvent* event) {
        if (event->type() != QEvent::KeyPress) return false;
        return fn(static_cast<QKeyEvent*>(event)->key());
    });
}

void RemoveEventHooks(QObject* root) {
    // findChildren returns a finished list, so deleting a hook does not disturb the walk; root's
    // own hooks are among its children.
    for (QObject* hook : root->findChildren<QObject*>(HookName)) delete hook;
}
