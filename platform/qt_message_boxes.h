// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

#include <memory>

#include "platform/message_boxes.h"

class QDialog;

// Message boxes as Qt dialogs, titled with the program's name.
class QtMessageBoxes final : public MessageBoxes {
public:
    void showMessage(QWidget* parent, const QString& text) override;
    void showWarning(QWidget* parent, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    std::optional<bool> askYesNoOrEscape(QWidget* parent, const QString& text) override;
};

// The dialog showMessage (warning false) and showWarning run: an icon, the text wrapped to
// the dialog's width (long words broken anywhere) and selectable for copying, and OK. It is
// wide enough for its title and never larger than the screen; a text taller than that
// scrolls. A text longer than MessageShownCharacters shows only its beginning, says how much
// that is, and offers "Alles kopieren" to put the whole text on the clipboard. Made apart so it
// can be looked at without being run.
std::unique_ptr<QDialog> MakeMessageDialog(QWidget* parent, const QString& text, bool warning);

// The most characters a message box lays out: a line that cannot be broken between words takes
// longer than linear time to lay out (about a second for 64 KiB).
constexpr qsizetype MessageShownCharacters = 16 * 1024;
