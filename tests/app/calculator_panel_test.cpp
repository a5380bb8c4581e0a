// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator panel on the real main window, with the real engine.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>

#include "calc_error_text.h"
#include "interface_language.h"
#include "main_window_fixture.h"

namespace {

class CalculatorPanelTest : public MainWindowFixture {
protected:
    QStringList history() {
        QStringList lines;
        for (int i = 0; i < ui().ListBox1->count(); ++i) lines << ui().ListBox1->item(i)->text();
        return lines;
    }
    bool panelShown() { return !ui().Panel1->isHidden(); }
    void press(QWidget* target, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // The window shown and active, so the focus moves as it does for the user.
    void showActive() {
        form1->show();
        QApplication::setActiveWindow(form1.get());
        ui().Edit1->setFocus();
        QCoreApplication::processEvents();
    }
    void evaluate(const QString& formula) {
        ui().Edit1->setText(formula);
        ui().Panel1->hide();  // taking the focus to OK hides the panel first
        ui().Button6->click();
    }
};

TEST_F(CalculatorPanelTest, OkShowsTheLineAddsItOnTopAndEmptiesTheField) {
    ASSERT_EQ(ui().Edit1->text(), "1+1");
    ASSERT_FALSE(panelShown());
    ui().Button6->click();
    EXPECT_EQ(messages.messages, QStringList{"1+1=2"});
    EXPECT_EQ(history(), QStringList{"1+1=2"});
    EXPECT_EQ(ui().Edit1->text(), "");
    EXPECT_TRUE(panelShown());  // emptying the field is a change of its text
    EXPECT_EQ(form1->Calcul1, nullptr);

    evaluate("2*3  ;");  // the line holds the formula as the engine evaluated it
    EXPECT_EQ(history(), (QStringList{"2*3=6", "1+1=2"}));
}

TEST_F(CalculatorPanelTest, RejectedFormulaShowsItsErrorAndKeepsTheText) {
    evaluate("1+1");
    evaluate("1+");
    EXPECT_EQ(messages.messages.size(), 1);
    ASSERT_EQ(messages.warnings.size(), 1);  // a warning, not an information
    const QString error = messages.warnings[0];
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.contains('='));
    EXPECT_EQ(history(), QStringList{"1+1=2"});
    // The user corrects the formula instead of typing it anew.
    EXPECT_EQ(ui().Edit1->text(), "1+");
    EXPECT_FALSE(panelShown());
}

TEST_F(CalculatorPanelTest, SampleVariablesAreGivenToEveryEvaluation) {
    evaluate("x+y");
    evaluate("x:=1");
    evaluate("x*2");  // a fresh calculator: x is 100 again
    evaluate("Length(s)");
    EXPECT_EQ(history(), (QStringList{"Length(s)=5", "x*2=200", "x:=1=1", "x+y=300"}));
}

TEST_F(CalculatorPanelTest, TextOutsideAsciiSurvivesTheEngine) {
    evaluate("Upper(\"äöü€\")");
    EXPECT_EQ(messages.messages, QStringList{"Upper(\"äöü€\")=\"ÄÖÜ€\""});
    evaluate("Length(\"Größe\")");
    EXPECT_EQ(history().front(), "Length(\"Größe\")=5");
}

TEST_F(CalculatorPanelTest, EmptyFieldIsEvaluatedAndThePanelStaysHidden) {
    evaluate("");
    EXPECT_EQ(messages.messages.size() + messages.warnings.size(), 1);
    EXPECT_FALSE(panelShown());
}

TEST_F(CalculatorPanelTest, FunctionLinksWrapTheWholeField) {
    ui().Edit1->setText("x");
    ui().Panel1->hide();
    form1->Label10Click(ui().Label10);
    EXPECT_EQ(ui().Edit1->text(), "Cos(x)");
    EXPECT_TRUE(panelShown());
    form1->Label10Click(ui().Label10);
    EXPECT_EQ(ui().Edit1->text(), "Cos(Cos(x))");

    using Handler = void (MainWindow::*)(QObject*);
    const std::pair<Handler, const char*> links[] = {
        {&MainWindow::Label14Click, "SumVal(1)"}, {&MainWindow::Label15Click, "AvgVal(1)"},
        {&MainWindow::Label13Click, "MaxVal(1)"}, {&MainWindow::Label12Click, "MinVal(1)"},
        {&MainWindow::Label7Click, "Frac(1)"},    {&MainWindow::Label9Click, "Exp(1)"},
        {&MainWindow::Label8Click, "Sqrt(1)"},    {&MainWindow::Label10Click, "Cos(1)"},
        {&MainWindow::Label11Click, "Ctg(1)"},
    };
    for (const auto& [handler, text] : links) {
        ui().Edit1->setText("1");
        (form1.get()->*handler)(nullptr);
        EXPECT_EQ(ui().Edit1->text(), text);
    }
}

TEST_F(CalculatorPanelTest, LinksShowTheirCaptionsAndHints) {
    struct Link {
        QLabel* label;
        const char* caption;
        const char* hint;
    };
    const Link links[] = {
        {ui().Label14, "Summe", "SumVal(x,y,...)"},
        {ui().Label15, "Durchschnitt", "AvgVal(x,y,...)"},
        {ui().Label13, "Größter Wert", "MaxVal(x,y,...)"},
        {ui().Label12, "Kleinster Wert", "MinVal(X,y,...)"},
        {ui().Label7, "Bruch", "Frac(x/x)"},
        {ui().Label9, "Expontential", "Exp(x)"},
        {ui().Label8, "Wurzel", "Sqrt(x)"},
        {ui().Label10, "Kosinus", "Cos(x)"},
        {ui().Label11, "Kotangens", "CTg(x)"},
    };
    for (const auto& l : links) {
        EXPECT_EQ(l.label->text(), QString::fromUtf8(l.caption));
        EXPECT_EQ(l.label->toolTip(), l.hint);
        EXPECT_TRUE(l.label->font().underline());
    }
    EXPECT_EQ(ui().Label16->text(), "X");
}

TEST_F(CalculatorPanelTest, PanelShowsWhileWorkingInTheFieldAndHidesOnLeaving) {
    form1->Edit1Click(ui().Edit1);
    EXPECT_TRUE(panelShown());
    form1->Label16Click(ui().Label16);
    EXPECT_FALSE(panelShown());

    ui().Edit1->setText("7");
    EXPECT_TRUE(panelShown());
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(ui().Edit1, &out);
    EXPECT_FALSE(panelShown());
}

TEST_F(CalculatorPanelTest, EnterEvaluatesAndTheFocusStaysInTheField) {
    showActive();
    ui().Edit1->setText("2+3");
    press(ui().Edit1, Qt::Key_Return);
    EXPECT_EQ(messages.messages, QStringList{"2+3=5"});
    EXPECT_EQ(ui().Edit1->text(), "");
    // Also after OK, which takes the focus while it is clicked.
    ui().Edit1->setText("4*4");
    ui().Button6->setFocus();
    ui().Button6->click();
    EXPECT_EQ(history(), (QStringList{"4*4=16", "2+3=5"}));
    EXPECT_TRUE(ui().Edit1->hasFocus());
}

TEST_F(CalculatorPanelTest, UpAndDownRecallEarlierFormulasAndALineCanBeReused) {
    showActive();
    for (const char* formula : {"1+1", "x = 100", "2*3"}) evaluate(formula);
    ASSERT_EQ(history(), (QStringList{"2*3=6", "x = 100=1", "1+1=2"}));
    // Up walks back to the oldest and stays there; Down comes back to an empty field.
    const std::pair<int, const char*> steps[] = {
        {Qt::Key_Up, "2*3"}, {Qt::Key_Up, "x = 100"},   {Qt::Key_Up, "1+1"},
        {Qt::Key_Up, "1+1"}, {Qt::Key_Down, "x = 100"}, {Qt::Key_Down, "2*3"},
        {Qt::Key_Down, ""},  {Qt::Key_Down, ""},
    };
    for (const auto& [key, field] : steps) {
        press(ui().Edit1, key);
        EXPECT_EQ(ui().Edit1->text(), field);
    }
    // A click on a line (its formula holds "=" of its own) or Enter on it.
    emit ui().ListBox1->itemClicked(ui().ListBox1->item(1));
    EXPECT_EQ(ui().Edit1->text(), "x = 100");
    EXPECT_TRUE(ui().Edit1->hasFocus());
    emit ui().ListBox1->itemActivated(ui().ListBox1->item(2));
    EXPECT_EQ(ui().Edit1->text(), "1+1");
}

TEST_F(CalculatorPanelTest, PanelStaysWhileTheFocusMovesInsideAndEscapeClosesIt) {
    showActive();
    evaluate("1+1");
    ui().Edit1->setText("5");
    ASSERT_TRUE(panelShown());
    ui().ListBox1->setFocus(Qt::MouseFocusReason);  // a click into the history
    QCoreApplication::processEvents();
    EXPECT_TRUE(panelShown());
    ui().Edit1->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(panelShown());
    ui().ListBox1->setFocus(Qt::TabFocusReason);
    press(ui().ListBox1, Qt::Key_Escape);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(ui().Edit1->hasFocus());

    ui().Edit1->setText("6");
    press(ui().Edit1, Qt::Key_Escape);
    EXPECT_FALSE(panelShown());
    // A function link reached by Tab: the panel stays, Enter wraps the field as a click does.
    ui().Edit1->setText("x");
    ui().Label10->setFocus(Qt::BacktabFocusReason);
    EXPECT_TRUE(panelShown());
    press(ui().Label10, Qt::Key_Return);
    EXPECT_EQ(ui().Edit1->text(), "Cos(x)");
    press(ui().Label10, Qt::Key_Escape);
    EXPECT_FALSE(panelShown());
    // Leaving the panel for any other control closes it, as leaving the field does.
    ui().Edit1->setText("7");
    ui().ListBox1->setFocus(Qt::TabFocusReason);
    ui().Button7->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(panelShown());
}

TEST_F(CalculatorPanelTest, TabFromTheFieldWalksTheOpenPanelAndEscapeReturnsToTheField) {
    showActive();
    evaluate("1+1");  // a history line; the emptied field shows the panel again
    ui().Edit1->setText("x");
    ASSERT_TRUE(panelShown());
    auto walk = [](int key, int presses) {
        QStringList walked{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < presses; ++i) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
            walked << QApplication::focusWidget()->objectName();
        }
        return walked.join(' ');
    };
    // Into the links and the history while the panel is open, then on to OK, which closes it.
    EXPECT_EQ(walk(Qt::Key_Tab, 11),
              "Edit1 Label14 Label15 Label13 Label12 Label7 Label9 Label8 Label10 Label11 "
              "ListBox1 Button6");
    EXPECT_FALSE(panelShown());
    // Back from the first link to the field, the panel staying open.
    ui().Edit1->setFocus(Qt::TabFocusReason);
    ui().Edit1->setText("y");
    EXPECT_EQ(walk(Qt::Key_Tab, 1), "Edit1 Label14");
    EXPECT_EQ(walk(Qt::Key_Backtab, 1), "Label14 Edit1");
    EXPECT_TRUE(panelShown());
    // Escape in the panel closes it and the field has the focus again.
    walk(Qt::Key_Tab, 10);
    ASSERT_TRUE(ui().ListBox1->hasFocus());
    press(ui().ListBox1, Qt::Key_Escape);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(ui().Edit1->hasFocus());
    // With the panel closed, Tab goes from the field straight to OK.
    EXPECT_EQ(walk(Qt::Key_Tab, 1), "Edit1 Button6");
}

TEST_F(CalculatorPanelTest, ErrorTextsAreShownInTheInterfaceLanguage) {
    using enum vantilo::CalcErrorId;
    struct Case {
        vantilo::CalcErrorId id;
        const char* detail;
        const char* german;
        const char* english;
    };
    // The texts the window showed when it still matched the engine's texts.
    const Case cases[] = {
        {MissingOperand, "", "Operand fehlt oder ist unbekannt", "Missing or unknown operand"},
        {InvalidFormule, "", "Ungültige Formel", "Invalid formula"},
        {UnknownVariable, "zz", "Unbekannte Variable: zz", "Unknown variable: zz"},
        {InvalidNameCharacter, "z$", "Unbekannte Variable: z$, ungültiges Zeichen im Namen",
         "Unknown variable: z$, invalid character in name"},
        {InvalidFunction, "foo(", "Ungültige Funktion foo(...)", "Invalid function foo(...)"},
        {NotANumber, "a", "Fehler beim Umwandeln in eine Zahl: a", "Cannot convert to a number: a"},
        {AggregateWithoutParams, "", "Fehler: zu wenige Parameter", "Error: not enough parameters"},
        {TooComplex, "", "Formel zu komplex", "Formula too complex"},
        {HostMessage, "Something new", "Something new", "Something new"},  // as it stands
    };
    for (const char* code : {"de", "en"}) {
        ASSERT_TRUE(form1->Language->switchTo(code));
        for (const Case& c : cases) {
            const QString expected =
                QString::fromUtf8(code == QString("de") ? c.german : c.english);
            EXPECT_EQ(CalcErrorForDisplay(c.id, QString::fromUtf8(c.detail)), expected)
                << code << " " << c.detail << " " << static_cast<int>(c.id);
        }
    }
    // The window shows the translated text with the engine's detail (in the engine's code
    // page, "ä" one byte there) filled in.
    evaluate("1+");
    evaluate(QString::fromUtf8("\"zä\"+1"));
    ASSERT_EQ(messages.warnings.size(), 2);
    EXPECT_EQ(messages.warnings[0], "Missing or unknown operand");
    EXPECT_EQ(messages.warnings[1], QString::fromUtf8("Cannot convert to a number: zä"));
}

// Each of the engine's errors has its message in both catalogues, under the engine's own text.
TEST(CalcErrorText, EveryErrorHasItsMessageInBothCatalogues) {
    QTranslator catalogues[2];
    for (int i = 0; i < 2; ++i) {
        bool loaded = false;
        for (const QString& folder : DefaultCatalogueFolders())
            loaded = loaded || catalogues[i].load(i == 0 ? "vantilo_de" : "vantilo_en", folder);
        ASSERT_TRUE(loaded);
    }
    for (std::size_t i = 0; i < vantilo::kCalcErrorIdCount; ++i) {
        const auto id = static_cast<vantilo::CalcErrorId>(i);
        const char* source = CalcErrorSource(id);
        if (id == vantilo::CalcErrorId::HostMessage) {
            EXPECT_EQ(source, nullptr);
            EXPECT_EQ(CalcErrorForDisplay(id, "as it is"), "as it is");
            continue;
        }
        ASSERT_NE(source, nullptr) << i;
        // The source is the engine's message, with "%1" where the detail goes.
        const QString pattern = QString::fromLatin1(source);
        const bool hasSlot = pattern.contains("%1");
        EXPECT_EQ((hasSlot ? pattern.arg("DETAIL") : pattern).toStdString(),
                  hasSlot ? vantilo::ErrorMessage(id, "DETAIL") : vantilo::ErrorMessage(id))
            << source;
        for (const QTranslator& catalogue : catalogues) {
            const QString shown = catalogue.translate("CalcErrors", source);
            EXPECT_FALSE(shown.isEmpty()) << source;
            EXPECT_EQ(shown.contains("%1"), hasSlot) << source;
        }
    }
}

}  // namespace
