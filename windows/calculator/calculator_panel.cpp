// SPDX-License-Identifier: GPL-3.0-or-later
// The engine works on Windows-1252 text; the field's UTF-8 goes in converted and the formula
// and result come back as UTF-8.
#include "windows/calculator/calculator_panel.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <string>

#include "calc/sample_variables.h"
#include "calc/ucalcul.h"
#include "platform/message_boxes.h"
#include "ui_calculator_panel.h"
#include "util/codepage.h"
#include "windows/calculator/calc_error_text.h"
#include "windows/main/event_hooks.h"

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

// The function links and the text each puts before the field's text.
struct FunctionLink {
    QPushButton* Ui::CalculatorPanel::*button;
    const char* function;
};
constexpr FunctionLink FunctionLinks[] = {
    {&Ui::CalculatorPanel::sumLink, "SumVal("},
    {&Ui::CalculatorPanel::averageLink, "AvgVal("},
    {&Ui::CalculatorPanel::largestLink, "MaxVal("},
    {&Ui::CalculatorPanel::smallestLink, "MinVal("},
    {&Ui::CalculatorPanel::fractionLink, "Frac("},
    {&Ui::CalculatorPanel::exponentialLink, "Exp("},
    {&Ui::CalculatorPanel::squareRootLink, "Sqrt("},
    {&Ui::CalculatorPanel::cosineLink, "Cos("},
    {&Ui::CalculatorPanel::cotangentLink, "Ctg("},
};

}  // namespace

CalculatorPanel::CalculatorPanel(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::CalculatorPanel>()) {
    ui->setupUi(this);
    // The history's small print, in pixels as designed; the rest takes the desktop's font.
    QFont small = ui->historyList->font();
    small.setPixelSize(9);
    ui->historyList->setFont(small);
}

CalculatorPanel::~CalculatorPanel() {
    // The focus leaving the children as they are destroyed must not reach the handlers.
    RemoveEventHooks(this);
    disconnect(qApp, nullptr, this, nullptr);
}

void CalculatorPanel::attach(QLineEdit* field, QPushButton* ok, MessageBoxes& messages) {
    field_ = field;
    ok_ = ok;
    messages_ = &messages;
    connectField();
    connectLinks();
    connectHistory();
    // Tab goes from the field through the links and the history to OK; the panel's controls
    // are passed over while it is hidden.
    QWidget* previous = field_;
    for (const FunctionLink& link : FunctionLinks) {
        QWidget* next = (*ui).*link.button;
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    QWidget::setTabOrder(previous, ui->historyList);
    QWidget::setTabOrder(ui->historyList, ui->closeLink);
    QWidget::setTabOrder(ui->closeLink, ok_);
}

void CalculatorPanel::connectField() {
    // Working in the field shows the panel: typing (or any change of the text) and a click.
    connect(field_, &QLineEdit::textChanged, this, [this] { show(); });
    OnClick(field_, [this] { show(); });
    OnEvent(field_, QEvent::FocusOut, [this] { hideUnlessFocusInside(); });
    // Enter in the field evaluates, as OK does.
    connect(field_, &QLineEdit::returnPressed, this, [this] { evaluate(); });
    connect(ok_, &QPushButton::clicked, this, [this] { evaluate(); });
    // Up and Down walk the history; Escape closes the panel.
    OnKey(field_, [this](int key) {
        switch (key) {
            case Qt::Key_Up:
                recallFormula(+1);
                return true;
            case Qt::Key_Down:
                recallFormula(-1);
                return true;
            case Qt::Key_Escape:
                hide();
                return true;
            default:
                return false;
        }
    });
    // Escape anywhere in the panel closes it and brings the focus back to the field.
    for (QWidget* inPanel : findChildren<QWidget*>()) {
        if (inPanel->focusPolicy() == Qt::NoFocus) continue;
        OnKey(inPanel, [this](int key) {
            if (key != Qt::Key_Escape) return false;
            field_->setFocus(Qt::OtherFocusReason);
            hide();
            return true;
        });
    }
    // The focus leaving the panel for anything but the field closes it, as leaving the field
    // does.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        if (!from || !isAncestorOf(from)) return;
        if (to == field_ || (to && isAncestorOf(to))) return;
        hide();
    });
}

void CalculatorPanel::connectLinks() {
    // The links are buttons drawn as links: a click, or Enter or Space on one the keyboard
    // reached, wraps the field. They take no focus from the field when clicked.
    for (const FunctionLink& link : FunctionLinks) {
        QPushButton* button = (*ui).*link.button;
        const QString function = QLatin1String(link.function);
        button->setAutoDefault(true);  // Enter presses it, as Space does
        connect(button, &QPushButton::clicked, this, [this, function] { wrapField(function); });
    }
    // Closing gives the focus back to the field when the close mark had it.
    ui->closeLink->setAutoDefault(true);
    connect(ui->closeLink, &QPushButton::clicked, this, [this] {
        if (ui->closeLink->hasFocus()) field_->setFocus(Qt::OtherFocusReason);
        hide();
    });
}

void CalculatorPanel::connectHistory() {
    // A click or Enter on a history line puts its formula back into the field.
    connect(ui->historyList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { reuseFormula(ui->historyList->row(item)); });
    connect(ui->historyList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { reuseFormula(ui->historyList->row(item)); });
}

void CalculatorPanel::hideUnlessFocusInside() {
    // The panel belongs to the field: it stays while the focus moves into it (the history).
    const QWidget* to = QApplication::focusWidget();
    if (to && isAncestorOf(to)) return;
    hide();
}

void CalculatorPanel::wrapField(const QString& function) {
    if (!field_) return;
    field_->setText(function + field_->text() + QLatin1Char(')'));
}

void CalculatorPanel::evaluate() {
    if (!field_) return;
    const QString typed = field_->text();
    bool failed = false;
    {
        // One calculator per evaluation; nothing of it survives the evaluation.
        const auto calcul = std::make_unique<TCalcul>();
        calcul->SetVariables(SampleVariables);
        calcul->SetFormula(ToEngine(typed));
        const std::string result = calcul->Calc(0);
        failed = calcul->CalcError();
        if (failed) {
            // The engine's own text stays as it is; the user reads it in the interface language.
            messages_->showWarning(
                window(),
                CalcErrorForDisplay(calcul->CalcErrorId(), FromEngine(calcul->CalcErrorDetail())));
        } else {
            // Converted once: a result may have millions of characters.
            const QString formula = FromEngine(calcul->Formula());
            const QString shown = FromEngine(result);
            messages_->showMessage(window(), formula + QLatin1Char('=') + shown);
            addToHistory({formula, shown});
        }
        // A rejected formula is kept as the user wrote it, for Up to bring back.
        if (failed && !typed.trimmed().isEmpty()) {
            addToHistory({typed, std::nullopt});
        }
    }
    hide();
    // A rejected formula stays in the field for the user to correct.
    if (!failed) field_->setText(QString());
    field_->setFocus(Qt::OtherFocusReason);
}

void CalculatorPanel::recallFormula(int direction) {
    const int entry = std::clamp(recalled_ + direction, -1, static_cast<int>(history_.size()) - 1);
    if (entry == recalled_) return;
    recalled_ = entry;
    // The entry's line is marked in the list; a rejected formula has none.
    int row = -1;
    if (entry >= 0 && history_[entry].result) {
        row = static_cast<int>(std::count_if(history_.cbegin(), history_.cbegin() + entry,
                                             [](const auto& e) { return e.result.has_value(); }));
    }
    ui->historyList->setCurrentRow(row);
    // Below the newest entry the field is empty again, ready for a new formula.
    field_->setText(entry < 0 ? QString() : history_[entry].formula);
}

void CalculatorPanel::reuseFormula(int row) {
    const QListWidgetItem* line = ui->historyList->item(row);
    if (!line) return;
    field_->setText(line->data(FormulaRole).toString());
    field_->setFocus(Qt::OtherFocusReason);
}

void CalculatorPanel::addToHistory(const FormulaHistoryEntry& given) {
    const FormulaHistoryEntry entry = BoundedHistoryEntry(given);
    if (entry.result) {
        auto* item = new QListWidgetItem(entry.formula + QLatin1Char('=') + *entry.result);
        item->setData(FormulaRole, entry.formula);
        ui->historyList->insertItem(0, item);
    }
    history_.prepend(entry);
    if (history_.size() > HistoryEntries) {
        if (history_.takeLast().result)
            delete ui->historyList->takeItem(ui->historyList->count() - 1);
    }
    recalled_ = -1;  // Up recalls the newest formula next
    ui->historyList->setCurrentRow(-1);
    emit historyChanged();
}

void CalculatorPanel::setHistory(const QList<FormulaHistoryEntry>& entries) {
    history_.clear();
    ui->historyList->clear();
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) addToHistory(*entry);
}

void CalculatorPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
    QFrame::changeEvent(event);
}
