// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the calculator panel: the panel serves the window's formula field
// and OK button, and its history is the window's to remember.
#include "ui_main_window.h"
#include "windows/calculator/calculator_panel.h"
#include "windows/main/main_window.h"

void MainWindow::connectCalculatorPanel() {
    ui->calculatorPanel->attach(ui->formulaEdit, ui->formulaButton, services_.messages);
    connect(ui->calculatorPanel, &CalculatorPanel::historyChanged, this,
            &MainWindow::formulaHistoryChanged);
}

const QList<FormulaHistoryEntry>& MainWindow::formulaHistory() const {
    return ui->calculatorPanel->history();
}

void MainWindow::setFormulaHistory(const QList<FormulaHistoryEntry>& entries) {
    ui->calculatorPanel->setHistory(entries);
}
