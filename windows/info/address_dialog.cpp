// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/info/address_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a small non-modal window with a message and a read-only address field, and fills and
// raises it on request. ShowAddress finds or creates the dialog, passes both texts to setContent,
// then sizes and shows it. Closing goes through reject, which only hides a dialog that has a
// parent, so the next call finds it again.
AddressDialog::AddressDialog(QWidget* parent)
    : QDialog(parent), message_(new QLabel(this)), address_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("addressDialog"));
    setWindowTitle(QStringLiteral("Vantilo"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address_->setObjectName(QStringLiteral("address"));
    address_->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(this);
    close_ = buttons->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
    // Push buttons in a dialog are auto-default otherwise, and Enter in the address field would
    // close the window.
    close_->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(address_);
    layout->addWidget(buttons);
}

void AddressDialog::setContent(const QString& message, const QString& address) {
    message_->setText(message);
    address_->setText(address);
    address_->setCursorPosition(0);
    // Wide enough for a usual path or address; a longer one scrolls inside the field.
    const int wanted = address_->fontMetrics().horizontalAdvance(address) + 48;
    // A text 300 pixels wide asks for 348; one of 100 is raised to 240 and one of 900 is held at
    // 640.
    address_->setMinimumWidth(qBound(240, wanted, 640));
    address_->selectAll();
    address_->setFocus();
}

void AddressDialog::changeEvent(QEvent* event) {
    // Only the button is translated again; message and address stay as the caller passed them.
    if (event->type() == QEvent::LanguageChange) close_->setText(tr("Schließen"));
    QDialog::changeEvent(event);
}

QString AddressDialog::message() const {
    return message_->text();
}

QString AddressDialog::address() const {
    return address_->text();
}

AddressDialog* ShowAddress(QWidget* parent, const QString& message, const QString& address) {
    auto* dialog =
        parent ? parent->findChild<AddressDialog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!dialog) {
        dialog = new AddressDialog(parent);
        // Without a parent to keep it for reuse, each one goes when it is closed.
        if (!parent) dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog->setContent(message, address);
    // Comes after setContent, whose minimum width and message decide the size.
    dialog->adjustSize();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}
