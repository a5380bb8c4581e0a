// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/info/info_dialog.h"

#include <QPointer>
#include <QShowEvent>
#include <QUrl>

#include "product_settings.h"
#include "ui_info_dialog.h"
#include "windows/info/address_dialog.h"

namespace {

QString InfoText(const char* helpText) {
    return QStringLiteral("Vantilo V2, 07/2017, ") + QString::fromUtf8(AuthorName) +
           QStringLiteral(", ") + QString::fromUtf8(AuthorContact) + QString::fromUtf8(helpText) +
           QString::fromUtf8(ProductWebAddress);
}

}  // namespace

QString GermanInfoText() {
    return InfoText(", Hilfe in der beiligenden PDF oder auf ");
}

QString EnglishInfoText() {
    return InfoText(", Help in PDF or ");
}

InfoDialog::InfoDialog(Services& services, MainWindowLink& mainWindow, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::InfoDialog>()),
      services_(services),
      mainWindow_(mainWindow) {
    ui->setupUi(this);
    move(938, 137);  // the designer keeps only the size of a window
    setFixedSize(size());
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->visitWebsiteButton, &QPushButton::clicked, this, &InfoDialog::visitWebsite);
}

InfoDialog::~InfoDialog() = default;

void InfoDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) showInfoText();
}

void InfoDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void InfoDialog::showInfoText() {
    // Chosen afresh at every showing from the main window's language.
    ui->infoText->setText(mainWindow_.germanChosen() ? GermanInfoText() : EnglishInfoText());
}

void InfoDialog::visitWebsite() {
    // The window stays open either way; where no browser could be asked, or the desktop's
    // opener found none, the address is shown for copying instead.
    const QPointer<InfoDialog> window(this);
    const auto showAddress = [window] {
        if (!window) return;
        ShowAddress(window, tr("Die Webseite kann hier nicht geöffnet werden. Ihre Adresse:"),
                    QString::fromUtf8(ProductWebAddress));
    };
    if (!services_.browser.openUrl(QUrl(QString::fromUtf8(ProductWebAddress)), showAddress)) {
        showAddress();
    }
}
