// SPDX-License-Identifier: GPL-3.0-or-later
// The floating clock: its controls' visibility, the colour check, the fixed colour, the frame,
// its size, and its two ways of being transparent.
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

#include "dialog_fixture.h"
#include "main_window_fixture.h"
#include "windows/floating/readable_color.h"

namespace {

bool controlsShown(const FloatingClockControls& f) {
    return !f.showFrameButton->isHidden() && !f.hideFrameButton->isHidden() &&
           !f.periodEdit->isHidden();
}
bool controlsHidden(const FloatingClockControls& f) {
    return f.showFrameButton->isHidden() && f.hideFrameButton->isHidden() &&
           f.periodEdit->isHidden();
}

// The pointer moves over a widget, leaves it, lets a left click go inside it.
void moveOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}
void leave(QWidget* widget) {
    QEvent left(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &left);
}
void press(QWidget* widget, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &up);
}
void releaseClick(QWidget* widget) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                        widget->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Each colour check reads sixteen points along the border of the window.
qsizetype checksRun(const FakeScreen& screen) {
    return screen.reads.size() / 16;
}

// How many lines the program wrote (Qt's own warnings aside).
int SaidLines(const std::string& text) {
    int lines = 0;
    for (std::size_t at = text.find("vantilo:"); at != std::string::npos;
         at = text.find("vantilo:", at + 1)) {
        ++lines;
    }
    return lines;
}

// Lets real time pass with the events it brings (the clock's own timers).
void waitMs(int ms) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace

using FloatingClockTest = MainWindowFixture;

TEST_F(FloatingClockTest, DesignedWindow) {
    EXPECT_EQ(floatingClock->windowTitle(), "Uhrzeit");
    EXPECT_EQ(floatingClock->pos(), QPoint(853, 222));
    // The text at its designed size; the controls' row below it.
    EXPECT_EQ(floating().timeText->geometry(), QRect(0, 0, 272, 75));
    EXPECT_EQ(floatingClock->width(), 272);
    EXPECT_GT(floatingClock->height(), 75);
    EXPECT_TRUE(floatingClock->windowFlags() & Qt::WindowStaysOnTopHint);
    // A plain window, not a tool window (which KWin hides while another program is active);
    // shown without taking the keyboard, and found by desktop rules by its role.
    EXPECT_EQ(floatingClock->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(floatingClock->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(floatingClock->windowRole(), "floating-clock");
    EXPECT_FALSE(floatingClock->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(floatingClock->framed());
    EXPECT_EQ(FloatingClock::TransparentColour, QColor(240, 240, 240));
    EXPECT_EQ(floating().periodEdit->minimum(), 1);
    EXPECT_EQ(floating().periodEdit->maximum(), 999999);
    EXPECT_EQ(floating().periodEdit->value(), 30);
    EXPECT_TRUE(floatingClock->findChild<QPushButton*>("colourCheckButton")->isHidden());
    EXPECT_FALSE(floatingClock->isVisible());
}

TEST_F(FloatingClockTest, EveryControlKeepsItsDesignNameOnce) {
    // The colour dialog is made at its first use.
    const QColorDialog* dialog = &floatingClock->colourDialog();
    ASSERT_EQ(dialog, floatingClock->findChild<QColorDialog*>("colourDialog"));
    QStringList designIds;
    for (const QWidget* window :
         {static_cast<QWidget*>(floatingClock.get()), static_cast<QWidget*>(infoDialog.get())}) {
        designIds << window->property("designId").toString();
        for (const QObject* child : window->findChildren<QObject*>()) {
            const QVariant id = child->property("designId");
            if (id.isValid()) designIds << id.toString();
        }
    }
    designIds.sort();
    EXPECT_EQ(designIds,
              QStringList({"Button1", "Button1", "Button2", "Button2", "Button3", "ColorDialog1",
                           "Label1", "Label1", "SpinEdit1", "TForm2", "TForm3"}));
    EXPECT_EQ(floatingClock->findChild<QLabel*>("timeText")->property("designId"), "Label1");
    EXPECT_EQ(infoDialog->findChild<QLabel*>("infoText")->property("designId"), "Label1");
}

TEST_F(FloatingClockTest, TheTenthTickHidesTheControlsShownByTheMouse) {
    moveOver(floating().timeText);
    ASSERT_TRUE(controlsShown(floating()));
    for (int i = 0; i < 9; ++i) nextTick();
    EXPECT_TRUE(controlsShown(floating()));
    nextTick();
    EXPECT_TRUE(controlsHidden(floating()));
    // And again ten ticks later.
    moveOver(floating().timeText);
    for (int i = 0; i < 9; ++i) nextTick();
    EXPECT_TRUE(controlsShown(floating()));
    nextTick();
    EXPECT_TRUE(controlsHidden(floating()));

    // Moving over any control shows them again; leaving the window hides them.
    for (QWidget* control :
         {static_cast<QWidget*>(floating().showFrameButton),
          static_cast<QWidget*>(floating().hideFrameButton),
          static_cast<QWidget*>(floating().periodEdit->findChild<QLineEdit*>())}) {
        moveOver(control);
        EXPECT_TRUE(controlsShown(floating())) << control->objectName().toStdString();
        leave(floatingClock.get());
        EXPECT_TRUE(controlsHidden(floating()));
    }
}

TEST_F(FloatingClockTest, TheTextGetsTheComplementUnlessThatReadsPoorly) {
    const struct {
        QColor sample;
        QColor text;
    } cases[] = {
        {Qt::black, Qt::white},
        {Qt::white, Qt::black},
        {QColor(0, 0, 128), QColor(255, 255, 127)},
        {QColor(200, 30, 30), QColor(55, 225, 225)},
        // The complement would be the transparent colour: white reads best on near-black.
        {QColor(15, 15, 15), Qt::white},
        // Mid-grey and other middling colours have a complement of about their own lightness.
        {QColor(128, 128, 128), Qt::black},
        {QColor(127, 127, 127), Qt::black},
        {QColor(10, 200, 35), Qt::black},
        {QColor(100, 100, 100), Qt::white},
    };
    for (const auto& c : cases) {
        screen.color = c.sample;
        floatingClock->checkColour();
        EXPECT_EQ(floatingClock->fontColor(), c.text) << c.sample.name().toStdString();
        EXPECT_GE(ContrastRatio(floatingClock->fontColor(), c.sample), 3.0);
    }
}

TEST_F(FloatingClockTest, SamplesWhatLiesBehindItsOwnBorder) {
    floatingClock->showTime("12:34:56\n14.12.2026");
    for (const QPoint place : {QPoint(853, 222), QPoint(10, 700)}) {
        floatingClock->move(place);
        screen.reads.clear();
        floatingClock->checkColour();
        // A few pixels in from the edges, where no window border lies.
        const QRect r = QRect(place, floatingClock->size()).adjusted(3, 3, -3, -3);
        ASSERT_EQ(screen.reads.size(), 16);
        for (const QPoint read : screen.reads) {
            EXPECT_TRUE(r.contains(read)) << read.x() << "," << read.y();
            EXPECT_TRUE(read.x() == r.left() || read.x() == r.right() || read.y() == r.top() ||
                        read.y() == r.bottom());
        }
        EXPECT_TRUE(screen.reads.contains(r.topLeft()));
        EXPECT_TRUE(screen.reads.contains(r.bottomRight()));
    }
}

TEST_F(FloatingClockTest, AnotherWindowsEdgeBehindTheClockDoesNotTintTheSample) {
    // The clock's left edge lies over a light window, the rest over a dark desktop.
    floatingClock->move(853, 222);
    screen.colorOf = [](QPoint p) {
        return p.x() < 870 ? QColor(240, 240, 240) : QColor(17, 17, 17);
    };
    floatingClock->checkColour();
    EXPECT_EQ(floatingClock->fontColor(), QColor(238, 238, 238));  // the dark desktop's complement
}

TEST_F(FloatingClockTest, TheFirstTickChecksTheColourAndThenEveryPeriodPlusOne) {
    const struct {
        int period;
        int ticks;
        QList<int> checked;
    } cases[] = {
        {30, 70, {1, 32, 63}},
        {1, 8, {1, 3, 5, 7}},
        {3, 10, {1, 5, 9}},
    };
    screen.color = Qt::black;
    for (const auto& c : cases) {
        FloatingClock standalone(services);
        standalone.periodEdit()->setValue(c.period);
        QList<int> checked;
        for (int n = 1; n <= c.ticks; ++n) {
            const qsizetype before = screen.reads.size();
            standalone.tick();
            if (screen.reads.size() > before) checked << n;
        }
        EXPECT_EQ(checked, c.checked) << c.period;
        EXPECT_EQ(standalone.fontColor(), QColor(Qt::white));
    }
}

TEST_F(FloatingClockTest, AFixedColourIsNeverChecked) {
    // Set as the user settings restore it, with the shortest period.
    floatingClock->periodEdit()->setValue(1);
    floatingClock->setFixedColour(QColor(Qt::red));
    screen.color = Qt::black;
    for (int i = 0; i < 12; ++i) nextTick();
    floatingClock->show();
    for (int i = 0; i < 3; ++i) nextTick();
    EXPECT_TRUE(screen.reads.isEmpty());
    EXPECT_EQ(floatingClock->fontColor(), QColor(Qt::red));
    floatingClock->hide();
}

TEST_F(FloatingClockTest, ShowingTheClockChecksTheColourAtOnceUnlessItIsFixed) {
    screen.color = Qt::black;
    floatingClock->show();
    EXPECT_EQ(checksRun(screen), 1);
    EXPECT_EQ(floatingClock->fontColor(), QColor(Qt::white));
    floatingClock->hide();
    floatingClock->setFixedColour(QColor(Qt::red));
    floatingClock->show();
    EXPECT_EQ(checksRun(screen), 1);
    EXPECT_EQ(floatingClock->fontColor(), QColor(Qt::red));
}

TEST_F(FloatingClockTest, ShowingOrHidingTheFrameKeepsTheTextInItsPlace) {
    for (const bool shown : {true, false}) {
        if (shown) floatingClock->show();
        floatingClock->move(300, 200);
        settle();
        moveOver(floating().timeText);
        // Where the text lies: the inside of the window, below and right of the frame.
        const QRect inside = floatingClock->geometry();
        if (shown) {
            EXPECT_NE(floatingClock->frameGeometry().topLeft(), inside.topLeft());
        }

        floating().hideFrameButton->click();
        settle();
        EXPECT_EQ(floatingClock->geometry(), inside);
        EXPECT_FALSE(floatingClock->framed());
        EXPECT_TRUE(floatingClock->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(floatingClock->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(controlsHidden(floating()));
        EXPECT_EQ(floatingClock->isVisible(), shown);

        floating().showFrameButton->click();
        settle();
        EXPECT_EQ(floatingClock->geometry(), inside);
        EXPECT_TRUE(floatingClock->framed());
        EXPECT_FALSE(floatingClock->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(floatingClock->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(floatingClock->isVisible(), shown);
        floatingClock->hide();
    }
}

TEST_F(FloatingClockTest, FiftyPointTextFitsAndTheCornerStays) {
    floatingClock->show();
    floatingClock->move(300, 200);
    settle();
    const QString text = "11:14:38\n14.12.2026";
    floatingClock->showTime(text);
    ui().clockSizeSlider->setValue(50);
    MainWindowControls::clockSizeChanged(*mainWindow);
    settle();
    EXPECT_EQ(floatingClock->clockFont().pointSize(), 50);
    EXPECT_EQ(floatingClock->pos(), QPoint(300, 200));
    const QSize needed = floating().timeText->textSize();
    EXPECT_GE(floatingClock->width(), needed.width());
    EXPECT_GE(floatingClock->height(), needed.height());
    EXPECT_GT(floatingClock->width(), 272);
    // Every line is drawn whole: the ink keeps clear of the window's edges.
    const QRect ink = floating().timeText->ink().boundingRect();
    EXPECT_TRUE(QRect(1, 1, floatingClock->width() - 2, floatingClock->height() - 2).contains(ink));

    // A smaller font shrinks the window back, never below its designed size.
    ui().clockSizeSlider->setValue(5);
    MainWindowControls::clockSizeChanged(*mainWindow);
    EXPECT_EQ(floating().timeText->size(), QSize(272, 75));
    EXPECT_EQ(floatingClock->width(), 272);
    EXPECT_EQ(floatingClock->pos(), QPoint(300, 200));
    floatingClock->hide();
}

// Where no compositor runs: the window is cut to the exact pixels of unsmoothed text.
TEST_F(FloatingClockTest, ShapedWindowKeepsExactlyTheTextAndTheControls) {
    ASSERT_FALSE(compositor.running);
    floatingClock->show();
    EXPECT_FALSE(floatingClock->blended());
    floatingClock->showTime("12:34:56\n14.12.2026");
    floatingClock->setFontColor(QColor(20, 30, 200));
    moveOver(floating().timeText);
    floatingClock->repaint();

    const QImage text = floating().timeText->textImage();
    const QRegion mask = floatingClock->mask();
    const QRect controls = floatingClock->controlArea();
    ASSERT_FALSE(controls.isEmpty());
    int kept = 0;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            const QPoint p(x, y);
            if (controls.contains(p)) {
                ASSERT_TRUE(mask.contains(p));
                continue;
            }
            const QColor pixel = text.pixelColor(p);
            // No blended edge pixels: each is the text colour or fully clear.
            ASSERT_TRUE(pixel.alpha() == 0 || pixel == QColor(20, 30, 200)) << x << "," << y;
            ASSERT_EQ(mask.contains(p), pixel.alpha() == 255) << x << "," << y;
            kept += pixel.alpha() == 255 ? 1 : 0;
        }
    }
    EXPECT_GT(kept, 100);

    // Text in the transparent colour and no controls: nothing of the window is left.
    floatingClock->setFontColor(FloatingClock::TransparentColour);
    leave(floatingClock.get());
    floatingClock->repaint();
    EXPECT_TRUE((floatingClock->mask() & QRegion(floatingClock->rect())).isEmpty());
    floatingClock->hide();
}

TEST_F(FloatingClockTest, EachNewTextIsOnScreenWholeThroughItsOwnShape) {
    floatingClock->show();
    settle();  // exposed: from now on the window paints at once
    const QColor ink(20, 30, 200);
    floatingClock->setFontColor(ink);
    leave(floatingClock.get());  // no controls
    settle();
    for (const char* text : {"11:26:58\n14.12.2026", "11:26:59\n14.12.2026", "11:27:00\n14.12.2026",
                             "1", "08:00:00\n15.12.2026"}) {
        // No events run after the tick hands over the text: shape and pixels are there at once.
        floatingClock->showTime(text);
        const QRegion mask = floatingClock->mask();
        EXPECT_EQ(mask, floating().timeText->ink()) << text;
        const QImage shown = floatingClock->screen()
                                 ->grabWindow(floatingClock->winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), floatingClock->size());
        int wrong = 0;
        for (const QRect& r : mask) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    wrong += shown.pixelColor(x, y) == ink ? 0 : 1;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << text;

        // What was redrawn of the text is what a fresh label draws: no trace of the old text.
        FloatingFace fresh;
        fresh.setFont(floating().timeText->font());
        fresh.setPalette(floating().timeText->palette());
        fresh.setSmooth(false);
        fresh.resize(floating().timeText->size());
        fresh.setText(text);
        EXPECT_EQ(fresh.textImage(), floating().timeText->textImage()) << text;
    }
    floatingClock->hide();
}

TEST_F(FloatingClockTest, ACompositorGivesSmoothTextAndIsFollowed) {
    compositor.running = true;
    floatingClock->move(300, 200);
    floatingClock->show();
    floatingClock->showTime("12:34:56\n14.12.2026");
    settle();
    EXPECT_TRUE(floatingClock->blended());
    EXPECT_TRUE(floatingClock->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(floating().timeText->smooth());
    // Input only over the text: the corners let clicks through.
    const QRegion mask = floatingClock->mask();
    EXPECT_TRUE(mask.contains(floatingClock->rect().center()));
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(floatingClock->width() - 1, floatingClock->height() - 1)));

    // The compositor stops: the next tick turns the window into a shaped one in place.
    compositor.running = false;
    nextTick();
    settle();
    EXPECT_FALSE(floatingClock->blended());
    EXPECT_FALSE(floating().timeText->smooth());
    EXPECT_TRUE(floatingClock->isVisible());
    EXPECT_EQ(floatingClock->pos(), QPoint(300, 200));
    floatingClock->hide();
}

TEST_F(FloatingClockTest, ControlsStayWhileThePointerIsOverTheWindow) {
    floatingClock->show();
    floatingClock->move(300, 200);
    settle();
    moveOver(floating().timeText);
    QCursor::setPos(floatingClock->mapToGlobal(floating().hideFrameButton->geometry().center()));
    // Leaving the text for a control, and the tenth tick: the controls stay.
    leave(floating().timeText);
    for (int i = 0; i < 12; ++i) nextTick();
    EXPECT_TRUE(controlsShown(floating()));

    // Once the pointer is away, the next tenth tick hides them.
    QCursor::setPos(QPoint(5, 5));
    for (int i = 0; i < 10; ++i) nextTick();
    EXPECT_TRUE(controlsHidden(floating()));
    floatingClock->hide();
}

using FloatingClockDialogTest = DialogFixture;

TEST_F(FloatingClockDialogTest, AnswerNoFixesTheChosenColourAndYesRestartsTheCheck) {
    auto* dialog = &floatingClock->colourDialog();
    const auto closeDialog = [this, dialog](bool accept, QColor choice = {}) {
        QTimer::singleShot(0, floatingClock.get(), [dialog, accept, choice] {
            ASSERT_TRUE(dialog->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), dialog);
            if (accept) {
                dialog->setCurrentColor(choice);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
    };
    floatingClock->setFontColor(Qt::white);

    // A change of the period, settled with Enter, asks; No, then Cancel the first time: black.
    messages.answers = {false};
    closeDialog(false);
    press(floating().periodEdit, Qt::Key_Up);
    press(floating().periodEdit, Qt::Key_Return);
    EXPECT_EQ(messages.questions, QStringList{"Soll die Schriftfarbe sich automatisch anpassen?"});
    EXPECT_EQ(floatingClock->fontColor(), QColor(Qt::black));

    // No, then OK with a colour; a later Cancel keeps that last confirmed choice.
    messages.answers = {false};
    closeDialog(true, QColor(0, 0, 128));
    floatingClock->chooseColourMode();
    EXPECT_EQ(floatingClock->fontColor(), QColor(0, 0, 128));
    floatingClock->setFontColor(Qt::white);
    messages.answers = {false};
    closeDialog(false);
    floatingClock->chooseColourMode();
    EXPECT_EQ(floatingClock->fontColor(), QColor(0, 0, 128));

    // The fixed colour is not replaced by the tick's checks.
    screen.color = Qt::black;
    for (int i = 0; i < 40; ++i) {
        clock.advanceMs(1000);
        MainWindowControls::tickDriver(*mainWindow).tick();
    }
    EXPECT_TRUE(screen.reads.isEmpty());
    EXPECT_EQ(floatingClock->fontColor(), QColor(0, 0, 128));

    // Yes: the next check follows after the spin edit's value in ticks.
    floating().periodEdit->setValue(3);
    messages.answers = {true};
    floatingClock->chooseColourMode();
    EXPECT_EQ(floatingClock->fontColor(), QColor(0, 0, 128));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(checksRun(screen), 0);
        clock.advanceMs(1000);
        MainWindowControls::tickDriver(*mainWindow).tick();
    }
    EXPECT_EQ(checksRun(screen), 1);
    EXPECT_EQ(floatingClock->fontColor(), QColor(Qt::white));
}

TEST_F(FloatingClockDialogTest, TheColourDialogOffersTheCustomColours) {
    auto* dialog = &floatingClock->colourDialog();
    EXPECT_EQ(dialog->currentColor(), QColor(Qt::black));
    EXPECT_TRUE(dialog->testOption(QColorDialog::DontUseNativeDialog));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(0x80, 0, 0));   // 000080 as stored: maroon
    EXPECT_EQ(QColorDialog::customColor(9), QColor(0xFF, 0, 0));   // 0000FF: red
    EXPECT_EQ(QColorDialog::customColor(12), QColor(0, 0, 0xFF));  // FF0000: blue
    EXPECT_EQ(QColorDialog::customColor(15), QColor(Qt::white));
}

// --- Readable on any background ---------------------------------------------------------

TEST(TextLookTest, TheScreenDecidesTheColourWhereItCanBeReadAndTheOutlineWhereNot) {
    const QColor hidden = FloatingClock::TransparentColour;
    const struct {
        const char* name;
        QColor fixed;
        QColor behind;
        TextLook look;
    } cases[] = {
        {"read works: the complement, no outline", {}, Qt::black, {Qt::white, {}}},
        {"read works, light desktop", {}, QColor(216, 223, 198), {QColor(39, 32, 57), {}}},
        {"read fails: light text with a dark rim", {}, {}, {Qt::white, Qt::black}},
        {"fixed colour, read works: as chosen",
         QColor(0, 0, 128),
         Qt::white,
         {QColor(0, 0, 128), {}}},
        {"fixed dark colour, read fails: a light rim",
         QColor(0, 0, 128),
         {},
         {QColor(0, 0, 128), Qt::white}},
        {"fixed light colour, read fails: a dark rim",
         QColor(255, 255, 0),
         {},
         {QColor(255, 255, 0), Qt::black}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseTextLook(c.fixed, c.behind, hidden), c.look);
    }
}

TEST_F(FloatingClockTest, AScreenThatCannotBeReadGivesOutlinedTextAndSaysWhyOnce) {
    screen.refusal = "XWayland does not let programs read the screen";
    testing::internal::CaptureStderr();
    floatingClock->show();
    for (int i = 0; i < 70; ++i) nextTick();
    const std::string said = testing::internal::GetCapturedStderr();
    // Never a guessed colour: light text with a dark outline, which reads on any background.
    EXPECT_EQ(floatingClock->fontColor(), QColor(Qt::white));
    EXPECT_EQ(floatingClock->outlineColor(), QColor(Qt::black));
    EXPECT_LE(screen.reads.size(), 1);  // a refusal is not asked again and again
    EXPECT_EQ(SaidLines(said), 1) << said;
    EXPECT_NE(said.find("XWayland does not let programs read the screen"), std::string::npos);

    // Readable again (the desktop changed): the complement, no outline.
    screen.refusal.clear();
    screen.color = QColor(216, 223, 198);
    floatingClock->checkColour();
    EXPECT_EQ(floatingClock->fontColor(), QColor(39, 32, 57));
    EXPECT_FALSE(floatingClock->outlineColor().isValid());

    // A fixed colour stays as chosen, outlined where the screen cannot be read.
    screen.refusal = "Wayland does not let programs read the screen";
    screen.reads.clear();
    floatingClock->setFixedColour(QColor(0, 0, 128));
    for (int i = 0; i < 35; ++i) nextTick();
    EXPECT_EQ(floatingClock->fontColor(), QColor(0, 0, 128));
    EXPECT_EQ(floatingClock->outlineColor(), QColor(Qt::white));
    EXPECT_TRUE(screen.reads.isEmpty());
    floatingClock->hide();
}

TEST_F(FloatingClockTest, PixelsThatCannotBeReadAreNeverTakenAsBlack) {
    // Only some points fail (off every screen): the others decide.
    screen.colorOf = [](QPoint p) { return p.x() < 900 ? QColor() : QColor(Qt::white); };
    floatingClock->checkColour();
    EXPECT_EQ(floatingClock->fontColor(), QColor(Qt::black));
    EXPECT_FALSE(floatingClock->outlineColor().isValid());
    // None can be read: outlined, not the complement of black.
    screen.colorOf = [](QPoint) { return QColor(); };
    floatingClock->checkColour();
    EXPECT_EQ(floatingClock->fontColor(), QColor(Qt::white));
    EXPECT_EQ(floatingClock->outlineColor(), QColor(Qt::black));
}

TEST_F(FloatingClockTest, TheOutlineRimsEveryGlyphAndBelongsToTheShape) {
    ASSERT_FALSE(compositor.running);
    floatingClock->show();
    floatingClock->showTime("12:34:56\n14.12.2026");
    screen.refusal = "no desktop";
    floatingClock->checkColour();
    leave(floatingClock.get());
    floatingClock->repaint();
    const QImage text = floating().timeText->textImage();
    const QRegion mask = floatingClock->mask();
    int rim = 0;
    int fill = 0;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            const QColor pixel = text.pixelColor(x, y);
            if (pixel.alpha() == 0) continue;
            // Unsmoothed: every drawn pixel is text or rim, and in the window's shape.
            ASSERT_TRUE(pixel == QColor(Qt::white) || pixel == QColor(Qt::black)) << x << "," << y;
            ASSERT_TRUE(mask.contains(QPoint(x, y))) << x << "," << y;
            (pixel == QColor(Qt::white) ? fill : rim) += 1;
            // Each text pixel at the glyph's edge has rim beside it, never the desktop.
            if (pixel == QColor(Qt::white)) {
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    ASSERT_NE(text.pixelColor(QPoint(x, y) + d).alpha(), 0) << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(fill, 100);
    EXPECT_GT(rim, fill / 2);
    floatingClock->hide();
}

// --- Above every window -----------------------------------------------------------------

TEST_F(FloatingClockTest, AboveIsSaidBeforeAndAfterEveryShowingAlsoAfterAFrameChange) {
    const auto aboveCalls = [this](bool whileShown) {
        return std::count_if(
            compositor.keptAbove.begin(), compositor.keptAbove.end(), [&](const auto& call) {
                return call.first == floatingClock.get() && call.second == whileShown;
            });
    };
    floatingClock->show();
    settle();
    EXPECT_EQ(aboveCalls(false), 1);
    EXPECT_GE(aboveCalls(true), 1);
    for (QPushButton* button : {floating().hideFrameButton, floating().showFrameButton}) {
        compositor.keptAbove.clear();
        button->click();
        settle();
        EXPECT_EQ(aboveCalls(false), 1) << button->objectName().toStdString();
        EXPECT_GE(aboveCalls(true), 1) << button->objectName().toStdString();
    }
    // Said once more once the window manager has settled the new window.
    compositor.keptAbove.clear();
    waitMs(400);
    EXPECT_EQ(aboveCalls(true), 1);
    floatingClock->hide();
}

TEST_F(FloatingClockTest, AWindowManagerThatIgnoresAboveIsNamedOnceWithTheRuleThatPinsIt) {
    compositor.name = "wlroots wm";
    compositor.honoursAbove = false;
    testing::internal::CaptureStderr();
    floatingClock->show();
    floatingClock->hide();
    floatingClock->show();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(SaidLines(said), 1) << said;
    EXPECT_NE(said.find("wlroots wm"), std::string::npos);
    EXPECT_NE(said.find("for_window [class=\"Vantilo\" window_role=\"floating-clock\"] floating "
                        "enable, sticky enable"),
              std::string::npos);
    // There it is a tool window, which sway floats over the tiled ones by itself.
    floating().hideFrameButton->click();
    EXPECT_EQ(floatingClock->windowType(), Qt::Tool);
    compositor.honoursAbove = true;
    floating().showFrameButton->click();
    EXPECT_EQ(floatingClock->windowType(), Qt::Window);
    floatingClock->hide();
}

// --- In its place -----------------------------------------------------------------------

TEST_F(FloatingClockTest, TheFrameToggleKeepsTheTextWhereTheDisplayShowsIt) {
    floatingClock->show();
    floatingClock->move(300, 200);
    settle();
    // The window manager put the inside below its title bar, and Qt has not heard of it yet.
    compositor.inside = QPoint(300, 228);
    const QSize size = floatingClock->size();
    floating().hideFrameButton->click();
    settle();
    EXPECT_EQ(floatingClock->geometry(), QRect(QPoint(300, 228), size));
    // It then placed the new frameless window by the frame it had before (openbox): once
    // settled, the window goes back to where the text was.
    floatingClock->setGeometry(QRect(QPoint(300, 200), size));
    compositor.inside = QPoint(300, 200);
    waitMs(400);
    EXPECT_EQ(floatingClock->geometry(), QRect(QPoint(300, 228), size));
    compositor.inside = QPoint(300, 228);
    floating().showFrameButton->click();
    settle();
    EXPECT_EQ(floatingClock->geometry(), QRect(QPoint(300, 228), size));
    floatingClock->hide();
}

TEST_F(FloatingClockTest, TheFirstShowingOpensBesideTheMainWindowAndLaterOnesKeepThePlace) {
    mainWindow->show();
    settle();
    EXPECT_FALSE(floatingClock->placed());
    ui().floatingClockButton->click();
    settle();
    const QRect mainFrame = mainWindow->frameGeometry();
    const QRect clockFrame = floatingClock->frameGeometry();
    EXPECT_TRUE(floatingClock->placed());
    EXPECT_FALSE(clockFrame.intersects(mainFrame));
    EXPECT_TRUE(floatingClock->screen()->availableGeometry().contains(floatingClock->geometry()));
    // Where the user puts it, it stays.
    floatingClock->hide();
    floatingClock->move(40, 30);
    ui().floatingClockButton->click();
    settle();
    EXPECT_EQ(floatingClock->pos(), QPoint(40, 30));
    floatingClock->hide();
    mainWindow->hide();
}

TEST_F(FloatingClockTest, TextsThatCameWhileHiddenShowAtTheirSizeAtOnce) {
    // A wider text comes while the clock is hidden: shown again, it has the size and shape it
    // would have had if it had been shown all along, before any event runs.
    struct Case {
        const char* narrow;
        const char* wide;
    };
    // With a fixed colour no colour check precedes the showing.
    for (const Case c : {Case{"9:59:59 nachm.\n1.1.", "10:00:00 nachm.\n1.1."},
                         Case{"12:00:00\n1.1.", "12:00:00\nFreitag, 31.12.2027"}}) {
        for (const bool fixed : {false, true}) {
            SCOPED_TRACE(c.wide);
            if (fixed) floatingClock->setFixedColour(QColor(20, 30, 200));
            const auto fitNarrow = [&] {
                // A change of font fits the window to its text, down as well as up.
                floatingClock->showTime(c.narrow);
                for (const int size : {49, 50}) {
                    ui().clockSizeSlider->setValue(size);
                    MainWindowControls::clockSizeChanged(*mainWindow);
                }
            };
            floatingClock->show();
            settle();
            leave(floatingClock.get());  // no controls
            fitNarrow();
            const QSize narrow = floatingClock->size();
            floatingClock->showTime(c.wide);
            const QSize wide = floatingClock->size();
            ASSERT_GT(wide.width(), narrow.width());

            fitNarrow();
            ASSERT_EQ(floatingClock->size(), narrow);
            floatingClock->hide();
            floatingClock->showTime(c.wide);
            // What the main window places the clock by.
            EXPECT_EQ(floatingClock->clockSize(), wide);
            floatingClock->show();
            EXPECT_EQ(floatingClock->size(), wide);
            EXPECT_EQ(floating().timeText->text(), c.wide);
            EXPECT_EQ(floatingClock->mask(), floating().timeText->ink());
            const QRect ink = floating().timeText->ink().boundingRect();
            EXPECT_TRUE(QRect(1, 1, wide.width() - 2, wide.height() - 2).contains(ink));
            floatingClock->hide();
        }
    }
}

// --- The controls -----------------------------------------------------------------------

TEST_F(FloatingClockTest, TheControlsSitBelowTheTextInColoursThatRead) {
    for (const int size : {5, 20, 50}) {
        SCOPED_TRACE(size);
        floatingClock->showTime("11:14:38\n14.12.2026");
        ui().clockSizeSlider->setValue(size);
        MainWindowControls::clockSizeChanged(*mainWindow);
        moveOver(floating().timeText);
        const QRect ink = floating().timeText->ink().boundingRect();
        for (QWidget* control : {static_cast<QWidget*>(floating().periodEdit),
                                 static_cast<QWidget*>(floating().showFrameButton),
                                 static_cast<QWidget*>(floating().hideFrameButton)}) {
            EXPECT_FALSE(control->geometry().intersects(ink))
                << control->objectName().toStdString();
            EXPECT_GE(control->geometry().top(), floating().timeText->geometry().bottom());
            EXPECT_TRUE(floatingClock->rect().contains(control->geometry()));
            const QPalette p = control->palette();
            EXPECT_GE(ContrastRatio(p.color(QPalette::ButtonText), p.color(QPalette::Button)), 4.5);
            EXPECT_GE(ContrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5);
            EXPECT_GE(
                ContrastRatio(p.color(QPalette::WindowText), floatingClock->controlPanelColor()),
                4.5);
        }
    }
}

TEST_F(FloatingClockTest, TheControlsAreReachedByKeyboardAndNamed) {
    EXPECT_FALSE(floating().periodEdit->accessibleName().isEmpty());
    for (QWidget* control : {static_cast<QWidget*>(floating().periodEdit),
                             static_cast<QWidget*>(floating().showFrameButton),
                             static_cast<QWidget*>(floating().hideFrameButton)}) {
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << control->objectName().toStdString();
    }
    // Tab goes from the period to the two buttons.
    const auto nextAfter = [](QWidget* widget) {
        QWidget* next = widget->nextInFocusChain();
        while (widget->isAncestorOf(next)) next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(nextAfter(floating().periodEdit), floating().showFrameButton);
    EXPECT_EQ(nextAfter(floating().showFrameButton), floating().hideFrameButton);

    // Asked to show while shown (the main window's button, by keyboard too): the keyboard goes
    // to the clock's controls, which stay while it is there.
    floatingClock->show();
    settle();
    ui().floatingClockButton->click();
    settle();
    EXPECT_TRUE(controlsShown(floating()));
    EXPECT_EQ(QApplication::activeWindow(), floatingClock.get());
    EXPECT_TRUE(floating().periodEdit->hasFocus());
    QCursor::setPos(QPoint(5, 5));
    for (int i = 0; i < 20; ++i) nextTick();
    EXPECT_TRUE(controlsShown(floating()));

    // The window given the keyboard by the desktop: Tab shows the controls and enters them.
    floatingClock->hide();
    floatingClock->show();
    QApplication::setActiveWindow(floatingClock.get());
    settle();
    ASSERT_EQ(QApplication::activeWindow(), floatingClock.get());
    for (int i = 0; i < 10; ++i) nextTick();
    ASSERT_TRUE(controlsHidden(floating()));
    press(floatingClock.get(), Qt::Key_Tab);
    EXPECT_TRUE(controlsShown(floating()));
    EXPECT_TRUE(floating().periodEdit->hasFocus());
    floatingClock->hide();
}

TEST_F(FloatingClockDialogTest, TheQuestionComesOnceTheUserHasChangedThePeriod) {
    floatingClock->show();
    // Clicks into the field and on its arrows that change nothing ask nothing.
    releaseClick(floating().periodEdit->findChild<QLineEdit*>());
    releaseClick(floating().periodEdit);
    press(floating().periodEdit, Qt::Key_Return);
    EXPECT_TRUE(messages.questions.isEmpty());
    // Nor does the program setting it (restored settings).
    floating().periodEdit->setValue(45);
    waitMs(FloatingClock::PeriodSettleMs + 200);
    EXPECT_TRUE(messages.questions.isEmpty());

    // Three steps up, then a pause: one question. Yes keeps the colour automatic.
    for (int i = 0; i < 3; ++i) press(floating().periodEdit, Qt::Key_Up);
    EXPECT_TRUE(messages.questions.isEmpty());
    waitMs(FloatingClock::PeriodSettleMs + 200);
    EXPECT_EQ(messages.questions.size(), 1);
    EXPECT_EQ(floating().periodEdit->value(), 48);
    EXPECT_EQ(QApplication::activeWindow(), floatingClock.get());
    EXPECT_TRUE(floating().periodEdit->hasFocus());

    // Back and forth to the same value: nothing to ask.
    press(floating().periodEdit, Qt::Key_Up);
    press(floating().periodEdit, Qt::Key_Down);
    press(floating().periodEdit, Qt::Key_Return);
    EXPECT_EQ(messages.questions.size(), 1);

    // Escape changes nothing: no colour dialog, the colour stays automatic.
    floatingClock->setFontColor(QColor(10, 20, 30));
    messages.escapes = 1;
    press(floating().periodEdit, Qt::Key_Up);
    press(floating().periodEdit, Qt::Key_Return);
    EXPECT_EQ(messages.questions.size(), 2);
    EXPECT_EQ(floatingClock->fontColor(), QColor(10, 20, 30));
    screen.color = Qt::black;
    for (int i = 0; i < 60; ++i) {
        clock.advanceMs(1000);
        MainWindowControls::tickDriver(*mainWindow).tick();
    }
    EXPECT_EQ(floatingClock->fontColor(), QColor(Qt::white));  // still checked automatically
    EXPECT_TRUE(floating().periodEdit->hasFocus());
    floatingClock->hide();
}
