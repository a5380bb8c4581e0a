// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The info window: product, author and a link to the product's web page. Shown modally.
#include <QDialog>

#include <memory>

#include "main_window_link.h"
#include "services.h"

namespace Ui {
class InfoDialog;
}

class InfoDialog : public QDialog {
    Q_OBJECT

public:
    InfoDialog(Services& services, MainWindowLink& form1, QWidget* parent = nullptr);
    ~InfoDialog() override;

    const std::unique_ptr<Ui::InfoDialog> ui;
    Services& services;
    MainWindowLink& Form1;

    void FormShow(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// The two forms of the info text.
QString GermanInfoText();
QString EnglishInfoText();
