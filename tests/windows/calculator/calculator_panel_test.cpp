// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator panel on the real main window, with the real engine.
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTranslator>

#include <set>

#include "main_window_fixture.h"
#include "windows/calculator/calc_error_text.h"
#include "windows/calculator/calculator_panel.h"
#include "windows/main/interface_language.h"

namespace {

class CalculatorPanelTest : public MainWindowFixture {
protected:
    CalculatorPanel* panel() { return ui().calculatorPanel; }
    QListWidget* historyList() { return panel()->findChild<QListWidget*>("historyList"); }
    QPushButton* link(const char* name) { return panel()->findChild<QPushButton*>(name); }
    QStringList history() {
        QStringList lines;
        for (int i = 0; i < historyList()->count(); ++i) lines << historyList()->item(i)->text();
        return lines;
    }
    bool panelShown() { return !panel()->isHidden(); }
    void press(QWidget* target, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // A click with the left button: pressed and released over the widget.
    void click(QWidget* target) {
        const QPointF centre = QRectF(target->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    // The window shown and active, so the focus moves as it does for the user.
    void showActive() {
        mainWindow->show();
        QApplication::setActiveWindow(mainWindow.get());
        ui().formulaEdit->setFocus();
        QCoreApplication::processEvents();
    }
    void evaluate(const QString& formula) {
        ui().formulaEdit->setText(formula);
        panel()->hide();  // taking the focus to OK hides the panel first
        ui().formulaButton->click();
    }
};

TEST_F(CalculatorPanelTest, OkShowsTheLineAddsItOnTopAndEmptiesTheField) {
    ASSERT_EQ(ui().formulaEdit->text(), "1+1");
    ASSERT_FALSE(panelShown());
    ui().formulaButton->click();
    EXPECT_EQ(messages.messages, QStringList{"1+1=2"});
    EXPECT_EQ(history(), QStringList{"1+1=2"});
    EXPECT_EQ(ui().formulaEdit->text(), "");
    EXPECT_TRUE(panelShown());  // emptying the field is a change of its text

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
    EXPECT_EQ(ui().formulaEdit->text(), "1+");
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

TEST_F(CalculatorPanelTest, AGiantResultIsShownWholeButKeptInTheHistoryOnlyInPart) {
    // 1,000,000 characters from a formula of 86.
    const QString formula = QStringLiteral(
        R"(replace(replace(prefix(250,"x","x"),"x",prefix(250,"x","x"),1,0),"x",prefix(16,"x","x"),1,0))");
    evaluate(formula);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].size(), formula.size() + 1 + 1000002);  // the box gets it all
    const FormulaHistoryEntry& kept = panel()->history().front();
    EXPECT_EQ(kept.formula, formula);
    ASSERT_TRUE(kept.result.has_value());
    EXPECT_EQ(*kept.result, QLatin1Char('"') + QString(LongestHistoryResult - 1, QLatin1Char('x')) +
                                QChar(0x2026));
    EXPECT_EQ(history().front(), formula + QLatin1Char('=') + *kept.result);
}

TEST_F(CalculatorPanelTest, TheHistoryKeepsItsLatestEntries) {
    QList<FormulaHistoryEntry> entries;
    for (int n = 0; n < HistoryEntries; ++n) {
        // Every third one rejected: it has no line in the list.
        entries.append({QString::number(n),
                        n % 3 == 0 ? std::nullopt : std::optional<QString>(QString::number(n))});
    }
    panel()->setHistory(entries);
    evaluate("1+1");
    evaluate("1+");
    ASSERT_EQ(panel()->history().size(), HistoryEntries);
    EXPECT_EQ(panel()->history()[0].formula, "1+");
    EXPECT_EQ(panel()->history()[1].formula, "1+1");
    EXPECT_EQ(panel()->history().back().formula, QString::number(HistoryEntries - 3));
    const auto withResult = std::count_if(panel()->history().cbegin(), panel()->history().cend(),
                                          [](const auto& e) { return e.result.has_value(); });
    EXPECT_EQ(historyList()->count(), withResult);
    EXPECT_EQ(history().back(), QStringLiteral("%1=%1").arg(HistoryEntries - 3));
}

TEST_F(CalculatorPanelTest, EmptyFieldIsEvaluatedAndThePanelStaysHidden) {
    evaluate("");
    EXPECT_EQ(messages.messages.size() + messages.warnings.size(), 1);
    EXPECT_FALSE(panelShown());
}

TEST_F(CalculatorPanelTest, EachFunctionLinkShowsItsCaptionAndHintAndWrapsTheWholeField) {
    struct Link {
        const char* name;
        const char* designId;
        const char* caption;
        const char* hint;
        const char* wrapped;  // the field "1" after a click
    };
    const Link links[] = {
        {"sumLink", "Label14", "Summe", "SumVal(x,y,...)", "SumVal(1)"},
        {"averageLink", "Label15", "Durchschnitt", "AvgVal(x,y,...)", "AvgVal(1)"},
        {"largestLink", "Label13", "Größter Wert", "MaxVal(x,y,...)", "MaxVal(1)"},
        {"smallestLink", "Label12", "Kleinster Wert", "MinVal(X,y,...)", "MinVal(1)"},
        {"fractionLink", "Label7", "Bruch", "Frac(x/x)", "Frac(1)"},
        {"exponentialLink", "Label9", "Expontential", "Exp(x)", "Exp(1)"},
        {"squareRootLink", "Label8", "Wurzel", "Sqrt(x)", "Sqrt(1)"},
        {"cosineLink", "Label10", "Kosinus", "Cos(x)", "Cos(1)"},
        {"cotangentLink", "Label11", "Kotangens", "CTg(x)", "Ctg(1)"},
    };
    for (const Link& l : links) {
        QPushButton* label = link(l.name);
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->property("designId").toString(), l.designId);
        EXPECT_EQ(label->text(), QString::fromUtf8(l.caption));
        EXPECT_EQ(label->toolTip(), l.hint);
        EXPECT_TRUE(label->font().underline()) << l.name;
        ui().formulaEdit->setText("1");
        panel()->hide();
        click(label);
        EXPECT_EQ(ui().formulaEdit->text(), l.wrapped);
        EXPECT_TRUE(panelShown()) << l.name;  // through the change of the text
    }
    // The whole field is wrapped, whatever it holds.
    ui().formulaEdit->setText("x");
    click(link("cosineLink"));
    click(link("cosineLink"));
    EXPECT_EQ(ui().formulaEdit->text(), "Cos(Cos(x))");
    EXPECT_EQ(link("closeLink")->text(), "X");
}

TEST_F(CalculatorPanelTest, PanelTextsFollowTheInterfaceLanguage) {
    const auto switchTo = [&](const char* code) {
        ASSERT_TRUE(MainWindowControls::language(*mainWindow).switchTo(code));
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();  // the change arrives
    };
    switchTo("en");
    EXPECT_EQ(link("sumLink")->text(), "Sum");
    EXPECT_EQ(link("cotangentLink")->text(), "Cotangent");
    EXPECT_EQ(link("closeLink")->accessibleName(), "Close the formula panel");
    EXPECT_EQ(historyList()->accessibleName(), "Formula history");
    switchTo("de");
    EXPECT_EQ(link("sumLink")->text(), "Summe");
    EXPECT_EQ(link("largestLink")->text(), QString::fromUtf8("Größter Wert"));
    EXPECT_EQ(link("closeLink")->accessibleName(), QString::fromUtf8("Formelfeld schließen"));
    EXPECT_EQ(historyList()->accessibleName(), "Verlauf der Formeln");
}

TEST_F(CalculatorPanelTest, PanelIsPaintedWhiteOverTheRowsItCovers) {
    mainWindow->show();
    panel()->show();
    QCoreApplication::processEvents();
    // Below the links, left of the history: nothing but the panel's own background.
    const QImage image = panel()->grab().toImage();
    const QPoint empty(panel()->width() / 8, panel()->height() - 4);
    EXPECT_EQ(image.pixelColor(empty * image.devicePixelRatio()), QColor(Qt::white));
}

TEST_F(CalculatorPanelTest, PanelShowsWhileWorkingInTheFieldAndHidesOnLeaving) {
    click(ui().formulaEdit);
    EXPECT_TRUE(panelShown());
    click(link("closeLink"));
    EXPECT_FALSE(panelShown());

    ui().formulaEdit->setText("7");
    EXPECT_TRUE(panelShown());
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(ui().formulaEdit, &out);
    EXPECT_FALSE(panelShown());
}

TEST_F(CalculatorPanelTest, EnterEvaluatesAndTheFocusStaysInTheField) {
    showActive();
    ui().formulaEdit->setText("2+3");
    press(ui().formulaEdit, Qt::Key_Return);
    EXPECT_EQ(messages.messages, QStringList{"2+3=5"});
    EXPECT_EQ(ui().formulaEdit->text(), "");
    // Also after OK, which takes the focus while it is clicked.
    ui().formulaEdit->setText("4*4");
    ui().formulaButton->setFocus();
    ui().formulaButton->click();
    EXPECT_EQ(history(), (QStringList{"4*4=16", "2+3=5"}));
    EXPECT_TRUE(ui().formulaEdit->hasFocus());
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
        press(ui().formulaEdit, key);
        EXPECT_EQ(ui().formulaEdit->text(), field);
    }
    // A click on a line (its formula holds "=" of its own) or Enter on it.
    emit historyList()->itemClicked(historyList()->item(1));
    EXPECT_EQ(ui().formulaEdit->text(), "x = 100");
    EXPECT_TRUE(ui().formulaEdit->hasFocus());
    emit historyList()->itemActivated(historyList()->item(2));
    EXPECT_EQ(ui().formulaEdit->text(), "1+1");
}

TEST_F(CalculatorPanelTest, PanelStaysWhileTheFocusMovesInsideAndEscapeClosesIt) {
    showActive();
    evaluate("1+1");
    ui().formulaEdit->setText("5");
    ASSERT_TRUE(panelShown());
    historyList()->setFocus(Qt::MouseFocusReason);  // a click into the history
    QCoreApplication::processEvents();
    EXPECT_TRUE(panelShown());
    ui().formulaEdit->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(panelShown());
    historyList()->setFocus(Qt::TabFocusReason);
    press(historyList(), Qt::Key_Escape);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(ui().formulaEdit->hasFocus());

    ui().formulaEdit->setText("6");
    press(ui().formulaEdit, Qt::Key_Escape);
    EXPECT_FALSE(panelShown());
    // A function link reached by Tab: the panel stays, Enter wraps the field as a click does.
    ui().formulaEdit->setText("x");
    link("cosineLink")->setFocus(Qt::BacktabFocusReason);
    EXPECT_TRUE(panelShown());
    press(link("cosineLink"), Qt::Key_Return);
    EXPECT_EQ(ui().formulaEdit->text(), "Cos(x)");
    press(link("cosineLink"), Qt::Key_Escape);
    EXPECT_FALSE(panelShown());
    // Leaving the panel for any other control closes it, as leaving the field does.
    ui().formulaEdit->setText("7");
    historyList()->setFocus(Qt::TabFocusReason);
    ui().stopwatchStartButton->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(panelShown());
}

TEST_F(CalculatorPanelTest, TabFromTheFieldWalksTheOpenPanelAndEscapeReturnsToTheField) {
    showActive();
    evaluate("1+1");  // a history line; the emptied field shows the panel again
    ui().formulaEdit->setText("x");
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
    // Into the links, the history and the close mark while the panel is open, then on to OK,
    // which closes it.
    EXPECT_EQ(
        walk(Qt::Key_Tab, 12),
        "formulaEdit sumLink averageLink largestLink smallestLink fractionLink exponentialLink "
        "squareRootLink cosineLink cotangentLink historyList closeLink formulaButton");
    EXPECT_FALSE(panelShown());
    // The close mark, reached by the keyboard, closes the panel and gives the field the focus.
    ui().formulaEdit->setFocus(Qt::TabFocusReason);
    ui().formulaEdit->setText("z");
    walk(Qt::Key_Tab, 11);
    ASSERT_TRUE(link("closeLink")->hasFocus());
    EXPECT_TRUE(panelShown());
    press(link("closeLink"), Qt::Key_Return);
    EXPECT_TRUE(ui().formulaEdit->hasFocus());
    EXPECT_FALSE(panelShown());
    // Back from the first link to the field, the panel staying open.
    ui().formulaEdit->setFocus(Qt::TabFocusReason);
    ui().formulaEdit->setText("y");
    EXPECT_EQ(walk(Qt::Key_Tab, 1), "formulaEdit sumLink");
    EXPECT_EQ(walk(Qt::Key_Backtab, 1), "sumLink formulaEdit");
    EXPECT_TRUE(panelShown());
    // Escape in the panel closes it and the field has the focus again.
    walk(Qt::Key_Tab, 10);
    ASSERT_TRUE(historyList()->hasFocus());
    press(historyList(), Qt::Key_Escape);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(ui().formulaEdit->hasFocus());
    // With the panel closed, Tab goes from the field straight to OK.
    EXPECT_EQ(walk(Qt::Key_Tab, 1), "formulaEdit formulaButton");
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
        ASSERT_TRUE(MainWindowControls::language(*mainWindow).switchTo(code));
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

// Each of the engine's errors has its message in both languages, in the table the command line
// uses too, with a place for the detail where the engine's message has one; each catalogue
// names the language of the messages.
TEST(CalcErrorText, EveryErrorHasItsMessageInBothLanguages) {
    using enum vantilo::CalcErrorId;
    // The messages that name something: a name, a number, a formula, a code.
    const std::set<vantilo::CalcErrorId> withDetail{
        WrongNumber, InvalidVariableName, InvalidFunction, UnknownVariable, InvalidNameCharacter,
        OperCode,    NotANumber};
    for (std::size_t i = 0; i < vantilo::kCalcErrorIdCount; ++i) {
        const auto id = static_cast<vantilo::CalcErrorId>(i);
        const bool hasDetail = withDetail.count(id) > 0;
        for (const auto language :
             {vantilo::MessageLanguage::German, vantilo::MessageLanguage::English}) {
            const char* pattern = vantilo::CalcErrorPattern(id, language);
            if (id == vantilo::CalcErrorId::HostMessage) {
                EXPECT_EQ(pattern, nullptr);
                continue;
            }
            ASSERT_NE(pattern, nullptr) << i;
            EXPECT_EQ(std::string(pattern).find("%1") != std::string::npos, hasDetail) << pattern;
        }
        EXPECT_FALSE(vantilo::CalcErrorIdName(id).empty()) << i;
    }
    for (const char* code : {"de", "en"}) {
        QTranslator catalogue;
        bool loaded = false;
        for (const QString& folder : DefaultCatalogueFolders())
            loaded = loaded || catalogue.load(QString("vantilo_") + code, folder);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(catalogue.translate("CalcErrors", "de",
                                      "The language of the calculator's error messages: de or en"),
                  code);
    }
}

}  // namespace
