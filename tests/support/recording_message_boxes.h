// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <deque>

#include "message_boxes.h"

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

    QStringList messages;
    QStringList warnings;
    QStringList questions;
    std::deque<bool> answers;
};
