// The floating clock: its controls' visibility, the colour check, the fixed colour, the frame
// and the cut-out of the key colour.
#include <QColorDialog>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "dialog_fixture.h"
#include "main_window_fixture.h"

namespace {

// Asks isHidden rather than isVisible, because a child of a window that is not shown is never
// visible, whatever its own setting. This way the check also works while the floating clock is
// closed. It is not the opposite of controlsHidden: with only one of the three controls hidden,
// both functions answer false.
bool controlsShown(Ui::TForm2& f) {
    return !f.Button1->isHidden() && !f.Button2->isHidden() && !f.SpinEdit1->isHidden();
}
bool controlsHidden(Ui::TForm2& f) {
    return f.Button1->isHidden() && f.Button2->isHidden() && f.SpinEdit1->isHidden();
}

// Lets queued work such as layout, moves and repaints happen before a test looks at the result.
// Handling one event can post further ones, hence several passes. It does not wait for time to
// pass.
void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace

using FloatingClockTest = MainWindowFixture;

TEST_F(FloatingClockTest, DesignedWindow) {
    EXPECT_EQ(form2->windowTitle(), "Uhrzeit");
    EXPECT_EQ(form2->geometry(), QRect(853, 222, 272, 75));
    EXPECT_TRUE(form2->windowFlags() & Qt::WindowStaysOnTopHint);
    // The mask strips the hint flags, leaving the bare window type. Equality is needed here:
    // Qt::Tool consists of several bits which other window types share, so testing with & alone
    // would also accept a plain window.
    EXPECT_EQ(form2->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(form2->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form2->framed());
    EXPECT_EQ(form2->Transparency, QColor(240, 240, 240));
    EXPECT_EQ(floating().SpinEdit1->minimum(), 1);
    EXPECT_EQ(floating().SpinEdit1->maximum(), 999999);
    EXPECT_EQ(floating().SpinEdit1->value(), 30);
    EXPECT_TRUE(floating().Button3->isHidden());
    EXPECT_TRUE(floating().Label2->isHidden());
    EXPECT_FALSE(form2->isVisible());
}

// The mouse handlers are called directly, so neither a real pointer nor a visible window is
// needed. The tick count starts from a fresh fixture: nine ticks must leave the controls alone and
// the tenth must hide them.
TEST_F(FloatingClockTest, TheTenthTickHidesTheControlsShownByTheMouse) {
    form2->Label1MouseMove(floating().Label1);
    ASSERT_TRUE(controlsShown(floating()));
    for (int i = 0; i < 9; ++i) nextTick();
    EXPECT_TRUE(controlsShown(floating()));
    // After nine ticks Label2 still reads 1, and the tenth takes it straight to 10. Its text is
    // therefore not a running count of the ticks.
    EXPECT_EQ(floating().Label2->text(), "1");
    nextTick();
    EXPECT_TRUE(controlsHidden(floating()));
    EXPECT_EQ(floating().Label2->text(), "10");

    // Moving over a control shows them again; leaving the window hides them.
    form2->SpinEdit1MouseMove(floating().SpinEdit1);
    EXPECT_TRUE(controlsShown(floating()));
    form2->FormMouseLeave(form2.get());
    EXPECT_TRUE(controlsHidden(floating()));
}

// Each channel of the text colour is 255 minus the sampled one: 10, 200, 35 gives 245, 55, 220. A
// sample of 15, 15, 15 gives 240, 240, 240, which is the Transparency colour checked in
// DesignedWindow.
TEST_F(FloatingClockTest, TheTextGetsTheComplementOfTheSampledPixel) {
    const struct {
        QColor sample;
        QColor text;
    } cases[] = {
        {Qt::black, Qt::white},
        {Qt::white, Qt::black},
        {QColor(15, 15, 15), QColor(240, 240, 240)},  // the key colour: the text disappears
        {QColor(10, 200, 35), QColor(245, 55, 220)},
    };
    for (const auto& c : cases) {
        screen.color = c.sample;
        // The click takes the sample, so the screen's colour has to be set before it. The button
        // itself is hidden, which does not matter to a handler called directly.
        form2->Button3Click(form1.get());
        EXPECT_EQ(form2->fontColor(), c.text) << c.sample.name().toStdString();
    }
}

// The expected point is half the work area less half the window, with halves ending upwards: 1040
// and 75 give 520 - 37 = 483, not 482. The odd sizes 301 and 101 fix this rounding for both axes,
// as 960 - 150 = 810 and 520 - 50 = 470.
TEST_F(FloatingClockTest, SamplesWhereTheWindowWouldLieCentredInTheWorkArea) {
    const struct {
        QRect area;
        QSize window;
        QPoint sampled;
    } cases[] = {
        {QRect(0, 0, 1920, 1040), QSize(272, 75), QPoint(824, 483)},
        // The work area's origin plays no part, only its size.
        {QRect(0, 40, 1920, 1040), QSize(272, 75), QPoint(824, 483)},
        {QRect(0, 0, 1366, 728), QSize(272, 75), QPoint(547, 327)},
        {QRect(0, 0, 1920, 1040), QSize(301, 101), QPoint(810, 470)},
        // A window larger than the work area: a point left of and above it.
        {QRect(0, 0, 200, 100), QSize(272, 75), QPoint(-36, 13)},
    };
    for (const auto& c : cases) {
        screen.area = c.area;
        // Emptied for each case, so that a size of 1 below means exactly one pixel was read by
        // this click.
        screen.reads.clear();
        // The sampled point depends on the window's current size, so the resize must come before
        // the click.
        form2->resize(c.window);
        form2->Button3Click(form1.get());
        // An assertion that stops the test, because front() may not be called on an empty list.
        ASSERT_EQ(screen.reads.size(), 1);
        EXPECT_EQ(screen.reads.front(), c.sampled);
    }
}

// With the designed period of 30, the first tick reads the screen, the next 30 do not, and the one
// after them reads again. The distance between two checks is thus 31 ticks, one more than the spin
// edit shows.
TEST_F(FloatingClockTest, TheFirstTickChecksTheColourAndThenEveryPeriodPlusOne) {
    screen.color = Qt::black;
    nextTick();
    EXPECT_EQ(screen.reads.size(), 1);
    EXPECT_EQ(form2->fontColor(), QColor(Qt::white));
    for (int i = 0; i < 30; ++i) nextTick();
    EXPECT_EQ(screen.reads.size(), 1);
    nextTick();
    EXPECT_EQ(screen.reads.size(), 2);
}

// Qt hides a window when its flags change, and the new frame can shift its position. Both must be
// made good by the button handlers: the corner stays at 300, 200 and the window ends up visible
// only if it was before.
TEST_F(FloatingClockTest, ShowingOrHidingTheFrameKeepsTheTopLeftCorner) {
    // The second pass starts hidden because the first one ends with hide().
    for (const bool shown : {true, false}) {
        if (shown) form2->show();
        form2->move(300, 200);
        settle();
        // Shows the controls first, so that finding them hidden after Button2Click is the work of
        // that click and not a leftover state.
        form2->Label1MouseMove(floating().Label1);

        form2->Button2Click(floating().Button2);
        settle();
        EXPECT_EQ(form2->pos(), QPoint(300, 200));
        EXPECT_FALSE(form2->framed());
        EXPECT_TRUE(form2->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(form2->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(controlsHidden(floating()));
        EXPECT_EQ(form2->isVisible(), shown);

        form2->Button1Click(floating().Button1);
        settle();
        EXPECT_EQ(form2->pos(), QPoint(300, 200));
        EXPECT_TRUE(form2->framed());
        EXPECT_FALSE(form2->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(form2->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(form2->isVisible(), shown);
        form2->hide();
    }
}

// Compares the window's mask with its own picture, pixel by pixel: a point belongs to the mask
// exactly when it was not painted in the Transparency colour.
TEST_F(FloatingClockTest, EveryPixelOfTheKeyColourIsCutOut) {
    form2->show();
    floating().Label1->setText("12:34:56\n14.12.2026");
    form2->setFontColor(Qt::black);
    form2->Label1MouseMove(floating().Label1);
    // The mask is computed from the present look, so text, colour and controls have to be set
    // before this call.
    form2->applyTransparency();

    // A format without alpha, so that every pixel reads back opaque and can equal the opaque key
    // colour.
    QImage image(form2->size(), QImage::Format_RGB32);
    // IgnoreMask paints the whole window. With the mask applied, the points already cut out would
    // be missing from the picture that is meant to judge it.
    form2->render(&image, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    const QRegion mask = form2->mask();
    int kept = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool key = image.pixelColor(x, y) == form2->Transparency;
            ASSERT_EQ(mask.contains(QPoint(x, y)), !key) << x << "," << y;
            kept += key ? 0 : 1;
        }
    }
    // Guards against an empty success: had nothing but the key colour been painted, the loop would
    // have passed with nothing to keep.
    EXPECT_GT(kept, 0);
    EXPECT_FALSE(mask.contains(QPoint(1, 1)));  // plain background

    // Text in the key colour and no controls: nothing of the window is left.
    form2->setFontColor(form2->Transparency);
    form2->FormMouseLeave(form2.get());
    form2->applyTransparency();
    // Only the part of the mask inside the window counts, so a region lying wholly outside also
    // passes. Qt takes an empty region as no mask at all, which would show the full window.
    EXPECT_TRUE((form2->mask() & QRegion(form2->rect())).isEmpty());
    form2->hide();
}

// applyTransparency is not called here. The mask has to be renewed through the event loop after a
// change of text, which is why settle() precedes each look at it.
TEST_F(FloatingClockTest, TheCutOutFollowsTheTextByItself) {
    form2->show();
    form2->setFontColor(Qt::black);
    floating().Label1->setText("1");
    settle();
    const QRegion before = form2->mask();
    floating().Label1->setText("88:88:88\n88.88.8888");
    settle();
    EXPECT_NE(form2->mask(), before);
    EXPECT_GT(form2->mask().boundingRect().width(), before.boundingRect().width());
    form2->hide();
}

using FloatingClockDialogTest = DialogFixture;

TEST_F(FloatingClockDialogTest, AnswerNoFixesTheChosenColourAndYesRestartsTheCheck) {
    auto& f = *form2->ui;
    const auto closeDialog = [this](bool accept, QColor choice = {}) {
        // SpinEdit1Click does not return while the colour dialog is open, so closing it is queued
        // beforehand and runs inside the dialog's own event loop. The values are captured by copy
        // because closeDialog has long returned by then.
        QTimer::singleShot(0, form2.get(), [this, accept, choice] {
            ASSERT_TRUE(form2->ColorDialog1->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), form2->ColorDialog1);
            if (accept) {
                form2->ColorDialog1->setCurrentColor(choice);
                form2->ColorDialog1->accept();
            } else {
                form2->ColorDialog1->reject();
            }
        });
    };
    // A colour that none of the following choices gives, so that each expected colour shows up as
    // a change.
    form2->setFontColor(Qt::white);

    // No, then Cancel the first time: black.
    messages.answers = {false};
    closeDialog(false);
    form2->SpinEdit1Click(f.SpinEdit1);
    EXPECT_EQ(messages.questions, QStringList{"Soll die Schriftfarbe sich automatisch anpassen?"});
    EXPECT_EQ(form2->fontColor(), QColor(Qt::black));
    // After No the field holds this large number, and none of the 40 ticks further down reads the
    // screen. After Yes it holds the spin edit's value, and a check comes within four ticks.
    EXPECT_EQ(form1->Schriftfarbe, 1410065407);

    // No, then OK with a colour; a later Cancel keeps that last confirmed choice.
    messages.answers = {false};
    closeDialog(true, QColor(0, 0, 128));
    form2->SpinEdit1Click(f.SpinEdit1);
    EXPECT_EQ(form2->fontColor(), QColor(0, 0, 128));
    form2->setFontColor(Qt::white);
    messages.answers = {false};
    closeDialog(false);
    form2->SpinEdit1Click(f.SpinEdit1);
    EXPECT_EQ(form2->fontColor(), QColor(0, 0, 128));

    // The fixed colour is not replaced by the tick's checks.
    screen.color = Qt::black;
    // Forty ticks are more than the 31 after which the default period of 30 would bring a check. A
    // check would turn the text white, since the screen is black.
    for (int i = 0; i < 40; ++i) {
        clock.advanceMs(1000);
        form1->Timer1Timer(form1.get());
    }
    EXPECT_TRUE(screen.reads.isEmpty());
    EXPECT_EQ(form2->fontColor(), QColor(0, 0, 128));

    // Yes: the next check follows after the spin edit's value in ticks.
    f.SpinEdit1->setValue(3);
    messages.answers = {true};
    form2->SpinEdit1Click(f.SpinEdit1);
    EXPECT_EQ(form1->Schriftfarbe, 3);
    EXPECT_EQ(form2->fontColor(), QColor(0, 0, 128));
    // The value 3 means four ticks, by the same period plus one as in the floating clock's test
    // above.
    for (int i = 0; i < 4; ++i) {
        clock.advanceMs(1000);
        form1->Timer1Timer(form1.get());
    }
    EXPECT_EQ(screen.reads.size(), 1);
    EXPECT_EQ(form2->fontColor(), QColor(Qt::white));
}

TEST_F(FloatingClockDialogTest, TheColourDialogOffersTheCustomColours) {
    // The custom colours below are static in QColorDialog, shared by all dialogs of the process,
    // whereas the current colour and the options belong to this one dialog.
    EXPECT_EQ(form2->ColorDialog1->currentColor(), QColor(Qt::black));
    EXPECT_TRUE(form2->ColorDialog1->testOption(QColorDialog::DontUseNativeDialog));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(0x80, 0, 0));   // 000080 as stored: maroon
    EXPECT_EQ(QColorDialog::customColor(9), QColor(0xFF, 0, 0));   // 0000FF: red
    EXPECT_EQ(QColorDialog::customColor(12), QColor(0, 0, 0xFF));  // FF0000: blue
    EXPECT_EQ(QColorDialog::customColor(15), QColor(Qt::white));
}
