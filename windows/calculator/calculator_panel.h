// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula panel: the function links, the history of the formulas and the close mark,
// shown over the countdown and stopwatch rows while the user works in the formula field.
//
// The field and its OK button stay in the window's own rows, below the panel; attach() hands
// them over, and from then on the panel shows and hides with the work in the field, wraps
// the field's text in the function of a link, and evaluates the field on OK or Enter.
#include <QFrame>
#include <QList>

#include <memory>

#include "settings/formula_history.h"

class MessageBoxes;
class QLineEdit;
class QPushButton;
namespace Ui {
class CalculatorPanel;
}

class CalculatorPanel : public QFrame {
    Q_OBJECT

public:
    explicit CalculatorPanel(QWidget* parent = nullptr);
    ~CalculatorPanel() override;
    CalculatorPanel(const CalculatorPanel&) = delete;
    CalculatorPanel& operator=(const CalculatorPanel&) = delete;

    // The formula field and OK button the panel serves, and where the outcomes are shown.
    // Called once, before the window is first shown.
    void attach(QLineEdit* field, QPushButton* ok, MessageBoxes& messages);

    // Evaluates the field's formula (what OK does): the result or the error in a message box,
    // the formula into the history; the panel closes and the field keeps the focus.
    void evaluate();

    // The history, newest first: every formula evaluated, those the calculator rejected too,
    // the latest HistoryEntries of them with their results cut as BoundedHistoryEntry cuts
    // them. The list shows the ones with a result; Up and Down in the field walk them all.
    const QList<FormulaHistoryEntry>& history() const { return history_; }
    // A remembered history (newest first) in place of the present one.
    void setHistory(const QList<FormulaHistoryEntry>& entries);

signals:
    // A formula was added to the history.
    void historyChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectField();
    void connectLinks();
    void connectHistory();
    // Sets the field's text to the function's text (as "Cos("), the old text and ")".
    void wrapField(const QString& function);
    // Hides the panel unless the focus has moved into it.
    void hideUnlessFocusInside();
    void recallFormula(int direction);  // +1 an older formula of the history, -1 a newer one
    void reuseFormula(int row);
    void addToHistory(const FormulaHistoryEntry& entry);

    const std::unique_ptr<Ui::CalculatorPanel> ui;
    QLineEdit* field_ = nullptr;
    QPushButton* ok_ = nullptr;
    MessageBoxes* messages_ = nullptr;
    QList<FormulaHistoryEntry> history_;  // newest first
    int recalled_ = -1;                   // the entry Up and Down stand on; -1 before the newest
};
