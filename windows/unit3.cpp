/*
 * Builds a Qt widget from its generated layout class.
 */
#include "unit3.h"

#include "ui_unit3.h"

TForm3::TForm3(Services& services_, TForm1& form1, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm3>()), services(services_), Form1(form1) {
    ui->setupUi(this);
}

// Defaulted here because deleting ui needs the complete Ui::TForm3 type.
TForm3::~TForm3() = default;

void TForm3::FormShow(QObject*) {}
void TForm3::Button1Click(QObject*) {}
void TForm3::Button2Click(QObject*) {}
