// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The info window: product, author and a link to the product's web page. Shown modally.
#include <QDialog>

#include <memory>

#include "platform/services.h"
#include "windows/main/main_window_link.h"

namespace Ui {
class InfoDialog;
}

class InfoDialog : public QDialog {
    Q_OBJECT

public:
    InfoDialog(Services& services, MainWindowLink& mainWindow, QWidget* parent = nullptr);
    ~InfoDialog() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text in the main window's language of the moment.
    void showInfoText();
    // Asks the desktop to open the product's web page; the window stays open.
    void visitWebsite();

    const std::unique_ptr<Ui::InfoDialog> ui;
    Services& services_;
    MainWindowLink& mainWindow_;
};

// The two forms of the info text.
QString GermanInfoText();
QString EnglishInfoText();
