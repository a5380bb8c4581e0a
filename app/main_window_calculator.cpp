// SPDX-License-Identifier: GPL-3.0-or-later
// Calculator panel: the formula field, the function links, the history and the OK button.
//
// The engine works on Windows-1252 text; the field's UTF-8 goes in converted and the
// formula and result come back as UTF-8.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "calc_error_text.h"
#include "codepage.h"
#include "event_hooks.h"
#include "main_window.h"
#include "sample_variables.h"
#include "ucalcul.h"
#include "ui_main_window.h"

namespace {

QString FromEngine(const std::string& cp1252) {
    return QString::fromStdString(vantilo::Cp1252ToUtf8(cp1252));
}

std::string ToEngine(const QString& text) {
    return vantilo::Utf8ToCp1252(text.toStdString());
}

// Each history line keeps the formula it was made from: the line itself also holds "=" and
// the result, and a formula may hold "=" of its own.
constexpr int FormulaRole = Qt::UserRole;

// The field's text becomes the argument of the function.
void WrapIn(QLineEdit* field, const char* function) {
    field->setText(QLatin1String(function) + field->text() + QLatin1Char(')'));
}

}  // namespace

void MainWindow::Edit1Change(QObject*) {
    ui->Panel1->show();
}

void MainWindow::Edit1Click(QObject*) {
    ui->Panel1->show();
}

void MainWindow::Edit1Exit(QObject*) {
    // The panel belongs to the field: it stays while the focus moves into it (the history).
    const QWidget* to = QApplication::focusWidget();
    if (to && ui->Panel1->isAncestorOf(to)) return;
    ui->Panel1->hide();
}

void MainWindow::connectFormulaKeys() {
    auto& u = *ui;
    // Enter in the field evaluates, as OK does.
    connect(u.Edit1, &QLineEdit::returnPressed, this, [this] { Button6Click(ui->Button6); });
    // Up and Down walk the history; Escape closes the panel.
    OnKey(u.Edit1, [this](int key) {
        switch (key) {
            case Qt::Key_Up:
                recallFormula(+1);
                return true;
            case Qt::Key_Down:
                recallFormula(-1);
                return true;
            case Qt::Key_Escape:
                ui->Panel1->hide();
                return true;
            default:
                return false;
        }
    });
    // Escape anywhere in the panel closes it and brings the focus back to the field.
    for (QWidget* inPanel : ui->Panel1->findChildren<QWidget*>()) {
        if (inPanel->focusPolicy() == Qt::NoFocus) continue;
        OnKey(inPanel, [this](int key) {
            if (key != Qt::Key_Escape) return false;
            ui->Edit1->setFocus(Qt::OtherFocusReason);
            ui->Panel1->hide();
            return true;
        });
    }
    // Enter or Space on a function link the keyboard reached acts as a click on it.
    using Handler = void (MainWindow::*)(QObject*);
    const std::pair<QLabel*, Handler> links[] = {
        {u.Label7, &MainWindow::Label7Click},   {u.Label8, &MainWindow::Label8Click},
        {u.Label9, &MainWindow::Label9Click},   {u.Label10, &MainWindow::Label10Click},
        {u.Label11, &MainWindow::Label11Click}, {u.Label12, &MainWindow::Label12Click},
        {u.Label13, &MainWindow::Label13Click}, {u.Label14, &MainWindow::Label14Click},
        {u.Label15, &MainWindow::Label15Click},
    };
    for (const auto& [label, handler] : links) {
        OnKey(label, [this, label = label, handler = handler](int key) {
            if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
            (this->*handler)(label);
            return true;
        });
    }
    // A click or Enter on a history line puts its formula back into the field.
    connect(u.ListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { reuseFormula(ui->ListBox1->row(item)); });
    connect(u.ListBox1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { reuseFormula(ui->ListBox1->row(item)); });
    // The focus leaving the panel for anything but the field closes it, as leaving the field
    // does.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        const QWidget* panel = ui->Panel1;
        if (!from || !panel->isAncestorOf(from)) return;
        if (to == ui->Edit1 || (to && panel->isAncestorOf(to))) return;
        ui->Panel1->hide();
    });
}

void MainWindow::recallFormula(int direction) {
    const int entry = std::clamp(recalled_ + direction, -1, static_cast<int>(history_.size()) - 1);
    if (entry == recalled_) return;
    recalled_ = entry;
    // The entry's line is marked in the list; a rejected formula has none.
    int row = -1;
    if (entry >= 0 && history_[entry].result) {
        row = static_cast<int>(std::count_if(history_.cbegin(), history_.cbegin() + entry,
                                             [](const auto& e) { return e.result.has_value(); }));
    }
    ui->ListBox1->setCurrentRow(row);
    // Below the newest entry the field is empty again, ready for a new formula.
    ui->Edit1->setText(entry < 0 ? QString() : history_[entry].formula);
}

void MainWindow::reuseFormula(int row) {
    const QListWidgetItem* line = ui->ListBox1->item(row);
    if (!line) return;
    ui->Edit1->setText(line->data(FormulaRole).toString());
    ui->Edit1->setFocus(Qt::OtherFocusReason);
}

void MainWindow::Label7Click(QObject*) {
    WrapIn(ui->Edit1, "Frac(");
}
void MainWindow::Label8Click(QObject*) {
    WrapIn(ui->Edit1, "Sqrt(");
}
void MainWindow::Label9Click(QObject*) {
    WrapIn(ui->Edit1, "Exp(");
}
void MainWindow::Label10Click(QObject*) {
    WrapIn(ui->Edit1, "Cos(");
}
void MainWindow::Label11Click(QObject*) {
    WrapIn(ui->Edit1, "Ctg(");
}
void MainWindow::Label12Click(QObject*) {
    WrapIn(ui->Edit1, "MinVal(");
}
void MainWindow::Label13Click(QObject*) {
    WrapIn(ui->Edit1, "MaxVal(");
}
void MainWindow::Label14Click(QObject*) {
    WrapIn(ui->Edit1, "SumVal(");
}
void MainWindow::Label15Click(QObject*) {
    WrapIn(ui->Edit1, "AvgVal(");
}

void MainWindow::Label16Click(QObject*) {
    ui->Panel1->hide();
}

void MainWindow::Button6Click(QObject*) {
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
            // The engine's own text stays as it is; the user reads it in the interface language.
            services.messages.showWarning(
                this,
                CalcErrorForDisplay(calcul->CalcErrorId(), FromEngine(calcul->CalcErrorDetail())));
        } else {
            const QString line = FromEngine(calcul->Formula() + "=" + result);
            services.messages.showMessage(this, line);
        }
        // A rejected formula is kept as the user wrote it, for Up to bring back.
        const QString typed = ui->Edit1->text();
        if (!failed) {
            addToHistory({FromEngine(calcul->Formula()), FromEngine(result)});
        } else if (!typed.trimmed().isEmpty()) {
            addToHistory({typed, std::nullopt});
        }
    }
    ui->Panel1->hide();
    // A rejected formula stays in the field for the user to correct.
    if (!failed) ui->Edit1->setText(QString());
    ui->Edit1->setFocus(Qt::OtherFocusReason);
}

void MainWindow::addToHistory(const FormulaHistoryEntry& entry) {
    if (entry.result) {
        auto* item = new QListWidgetItem(entry.formula + QLatin1Char('=') + *entry.result);
        item->setData(FormulaRole, entry.formula);
        ui->ListBox1->insertItem(0, item);
    }
    history_.prepend(entry);
    recalled_ = -1;  // Up recalls the newest formula next
    ui->ListBox1->setCurrentRow(-1);
    emit formulaHistoryChanged();
}

void MainWindow::setFormulaHistory(const QList<FormulaHistoryEntry>& entries) {
    history_.clear();
    ui->ListBox1->clear();
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) addToHistory(*entry);
}
