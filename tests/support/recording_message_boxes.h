// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

#include "platform/message_boxes.h"

// Records message boxes instead of showing them; questions take queued answers (Yes when
// none is queued). Warnings are recorded apart from plain messages.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    void showMessage(QWidget*, const QString& text) override { messages.append(text); }
    void showWarning(QWidget*, const QString& text) override { warnings.append(text); }
    bool askYesNo(QWidget*, const QString& text) override {
        questions.append(text);
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // The next `escapes` questions that allow it are left with Escape.
    std::optional<bool> askYesNoOrEscape(QWidget* parent, const QString& text) override {
        if (escapes > 0) {
            --escapes;
            questions.append(text);
            return std::nullopt;
        }
        return askYesNo(parent, text);
    }

    int escapes = 0;
    QStringList messages;
    QStringList warnings;
    QStringList questions;
    std::deque<bool> answers;
};
