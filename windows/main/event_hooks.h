// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small adapters from Qt events to the window's handlers, for events Qt has no signal for.
#include <QEvent>

#include <functional>

class QWidget;

// Runs fn whenever target receives an event of this type; the event then goes on as usual.
void OnEvent(QObject* target, QEvent::Type type, std::function<void()> fn);

// Runs fn when the left mouse button is pressed and released on the widget (a click).
void OnClick(QWidget* target, std::function<void()> fn);

// Runs fn for every key pressed while target has the focus; when fn returns true the key is
// taken and target does not see it.
void OnKey(QWidget* target, std::function<bool(int key)> fn);

// Removes every hook on root and its descendants. A window calls it as it is destroyed: the
// events its children still receive then (a focus leaving) must not reach its handlers.
void RemoveEventHooks(QObject* root);
