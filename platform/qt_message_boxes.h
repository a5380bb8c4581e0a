#pragma once
#include "message_boxes.h"

// Message boxes as Qt's standard dialogs, titled with the application's name.
class QtMessageBoxes final : public MessageBoxes {
public:
    void showMessage(QWidget* parent, const QString& text) override;
    void showWarning(QWidget* parent, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
};
