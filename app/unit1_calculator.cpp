// Calculator panel: the formula field, the function links, the history and the OK button.
//
// The engine works on Windows-1252 text; the field's UTF-8 goes in converted and the
// formula and result come back as UTF-8.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#include <string>

#include "codepage.h"
#include "ucalcul.h"
#include "ui_unit1.h"
#include "unit1.h"

namespace {

// The variables every evaluation starts with: x=100, y=200 and the text hello as s.
constexpr char SampleVariables[] = "x=100\r\ny=200\r\ns=\"hello\"\r\n";

QString FromEngine(const std::string& cp1252) {
    return QString::fromStdString(vantilo::Cp1252ToUtf8(cp1252));
}

std::string ToEngine(const QString& text) {
    return vantilo::Utf8ToCp1252(text.toStdString());
}

// The field's text becomes the argument of the function.
void WrapIn(QLineEdit* field, const char* function) {
    field->setText(QLatin1String(function) + field->text() + QLatin1Char(')'));
}

}  // namespace

void TForm1::Edit1Change(QObject*) {
    ui->Panel1->show();
}

void TForm1::Edit1Click(QObject*) {
    ui->Panel1->show();
}

void TForm1::Edit1Exit(QObject*) {
    ui->Panel1->hide();
}

void TForm1::Edit1MouseLeave(QObject*) {}

void TForm1::Label7Click(QObject*) {
    WrapIn(ui->Edit1, "Frac(");
}
void TForm1::Label8Click(QObject*) {
    WrapIn(ui->Edit1, "Sqrt(");
}
void TForm1::Label9Click(QObject*) {
    WrapIn(ui->Edit1, "Exp(");
}
void TForm1::Label10Click(QObject*) {
    WrapIn(ui->Edit1, "Cos(");
}
void TForm1::Label11Click(QObject*) {
    WrapIn(ui->Edit1, "Ctg(");
}
void TForm1::Label12Click(QObject*) {
    WrapIn(ui->Edit1, "MinVal(");
}
void TForm1::Label13Click(QObject*) {
    WrapIn(ui->Edit1, "MaxVal(");
}
void TForm1::Label14Click(QObject*) {
    WrapIn(ui->Edit1, "SumVal(");
}
void TForm1::Label15Click(QObject*) {
    WrapIn(ui->Edit1, "AvgVal(");
}

void TForm1::Label16Click(QObject*) {
    ui->Panel1->hide();
}

void TForm1::Button6Click(QObject*) {
    bool failed = false;
    {
        // Calcul1 refers to the calculator only while it lives.
        struct Evaluation {
            TCalcul*& field;
            const std::unique_ptr<TCalcul> calcul = std::make_unique<TCalcul>();
            explicit Evaluation(TCalcul*& f) : field(f) { field = calcul.get(); }
            ~Evaluation() { field = nullptr; }
            Evaluation(const Evaluation&) = delete;
            Evaluation& operator=(const Evaluation&) = delete;
        } evaluation(Calcul1);
        TCalcul* const calcul = evaluation.calcul.get();

        calcul->SetVariables(SampleVariables);
        calcul->SetFormula(ToEngine(ui->Edit1->text()));
        const std::string result = calcul->Calc(0);
        failed = calcul->CalcError();
        if (failed) {
            services.messages.showMessage(this, FromEngine(calcul->CalcErrorText()));
        } else {
            const QString line = FromEngine(calcul->Formula() + "=" + result);
            services.messages.showMessage(this, line);
            ui->ListBox1->insertItem(0, line);
        }
    }
    ui->Panel1->hide();
    // A rejected formula stays in the field for the user to correct.
    if (!failed) ui->Edit1->setText(QString());
}
