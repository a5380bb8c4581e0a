// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that shows a calculation's result or error: titled with the program's name,
// wide enough for that title, its text wrapped inside the dialog however long, and selectable
// for copying.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

#include "main_window_fixture.h"
#include "platform/qt_message_boxes.h"

namespace {

class ResultBoxTest : public ::testing::Test {
protected:
    ResultBoxTest() { EnsureTestApplication(); }

    // The dialog shown (not run) and laid out.
    std::unique_ptr<QDialog> shown(const QString& text, bool warning = false) {
        auto dialog = MakeMessageDialog(nullptr, text, warning);
        dialog->show();
        QCoreApplication::processEvents();
        return dialog;
    }
    static QTextEdit* textOf(QDialog& dialog) {
        return dialog.findChild<QTextEdit*>("MessageText");
    }
};

TEST_F(ResultBoxTest, TitledWithTheProgramsNameAndWideEnoughForIt) {
    const auto dialog = shown("1+1=2");
    EXPECT_EQ(dialog->windowTitle(), "Vantilo");
    // The title beside the window manager's buttons: at least twice its own width.
    const int title = QFontMetrics(QApplication::font()).horizontalAdvance("Vantilo");
    EXPECT_GE(dialog->width(), 2 * title);
    ASSERT_NE(textOf(*dialog), nullptr);
    EXPECT_EQ(textOf(*dialog)->toPlainText(), "1+1=2");
    // OK has the focus: Enter or Escape closes the box as before.
    EXPECT_TRUE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isDefault());
}

TEST_F(ResultBoxTest, AnyLongResultIsWrappedInsideTheScreenAndCanBeCopied) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QString digits = "12345678901234567890=" + QString(3000, QChar('7'));  // no blanks
    const QString words = QString("word ").repeated(400).trimmed();
    const QString lines = QString("a line\n").repeated(300).trimmed();
    for (const QString& text : {digits, words, lines}) {
        const auto dialog = shown(text);
        QTextEdit* view = textOf(*dialog);
        ASSERT_NE(view, nullptr);
        EXPECT_LE(dialog->frameGeometry().width(), area.width());
        EXPECT_LE(dialog->frameGeometry().height(), area.height());
        // Nothing runs off the right edge; what is below the view is reached by scrolling.
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << text.left(20).toStdString();
        const int documentHeight = static_cast<int>(view->document()->size().height());
        EXPECT_LE(documentHeight,
                  view->viewport()->height() + view->verticalScrollBar()->maximum() + 1);

        EXPECT_TRUE(view->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_TRUE(view->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        EXPECT_TRUE(view->isReadOnly());
        view->selectAll();
        view->copy();
        EXPECT_EQ(QApplication::clipboard()->text(), text);
    }
}

TEST_F(ResultBoxTest, AGiantTextShowsItsBeginningSaysHowMuchAndCopiesWhole) {
    const QString giant = "f(x)=\"" + QString(4000000, QChar('x')) + "\"";
    const auto dialog = shown(giant);
    QTextEdit* view = textOf(*dialog);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->toPlainText(), giant.left(MessageShownCharacters));
    const QLabel* note = dialog->findChild<QLabel*>("MessageCutNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(QLocale().toString(MessageShownCharacters)))
        << note->text().toStdString();
    EXPECT_TRUE(note->text().contains(QLocale().toString(giant.size())));
    auto* copy = dialog->findChild<QPushButton*>("MessageCopyAll");
    ASSERT_NE(copy, nullptr);
    QApplication::clipboard()->clear();
    copy->click();
    EXPECT_TRUE(QApplication::clipboard()->text() == giant);
    // OK stays what Enter presses.
    EXPECT_TRUE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isDefault());

    // A text up to the bound is shown whole, with neither note nor button.
    const auto whole = shown(QString(MessageShownCharacters, QChar('7')));
    EXPECT_EQ(textOf(*whole)->toPlainText().size(), MessageShownCharacters);
    EXPECT_EQ(whole->findChild<QLabel*>("MessageCutNote"), nullptr);
    EXPECT_EQ(whole->findChild<QPushButton*>("MessageCopyAll"), nullptr);
}

TEST_F(ResultBoxTest, ShortTextNeedsNoScrolling) {
    const auto dialog = shown("Unbekannte Variable: zz", true);
    EXPECT_EQ(textOf(*dialog)->verticalScrollBar()->maximum(), 0);
}

}  // namespace
