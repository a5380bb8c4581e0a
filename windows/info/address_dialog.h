// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the desktop could not open a file or a web page for us (no opener installed), this
// small window says so and shows the path or address in a read-only field, selected, so the
// user can copy it and open it by other means.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class AddressDialog final : public QDialog {
    Q_OBJECT

public:
    explicit AddressDialog(QWidget* parent = nullptr);

    void setContent(const QString& message, const QString& address);
    QString message() const;
    QString address() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* message_;
    QPushButton* close_;
    QLineEdit* address_;
};

// Shows the message and the address in the AddressDialog of parent, made on first use and
// reused afterwards, so asking again raises the one window instead of piling up new ones.
// Returns at once: the window is not modal.
AddressDialog* ShowAddress(QWidget* parent, const QString& message, const QString& address);
