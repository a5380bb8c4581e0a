// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>

class QWidget;

// Modal message boxes. Behind an interface so tests can record them instead of blocking.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A message with a single OK button; returns when it is closed.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    // The same for a problem the user should notice: a warning icon instead of information.
    virtual void showWarning(QWidget* parent, const QString& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& text) = 0;
    // The same question, where Escape (or closing the box) is no answer: no value then.
    virtual std::optional<bool> askYesNoOrEscape(QWidget* parent, const QString& text) {
        return askYesNo(parent, text);
    }
};
