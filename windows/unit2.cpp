#include "unit2.h"

#include "ui_unit2.h"

TForm2::TForm2(Services& services_, TForm1& form1, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm2>()), services(services_), Form1(form1) {
    ui->setupUi(this);
    QFont font = ui->Label1->font();
    font.setPixelSize(27);
    ui->Label1->setFont(font);
    FormCreate(this);
}

TForm2::~TForm2() = default;

void TForm2::FormCreate(QObject*) {}
void TForm2::Button1Click(QObject*) {}
void TForm2::Button2Click(QObject*) {}
void TForm2::Button3Click(QObject*) {}
void TForm2::SpinEdit1Click(QObject*) {}
