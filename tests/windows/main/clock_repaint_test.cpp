// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's large label repaints only the characters that changed, and what it shows is
// still exactly what a full repaint would show.
#include <QApplication>
#include <QPaintEvent>
#include <QScreen>

#include "main_window_fixture.h"
#include "windows/main/clock_face.h"

namespace {

ClockFace& ClockLikeLabel() {
    static ClockFace* label = [] {
        EnsureTestApplication();
        auto* l = new ClockFace;
        QFont font = l->font();
        font.setBold(true);
        font.setPixelSize(27);
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        l->resize(360, 88);
        return l;
    }();
    return *label;
}

// Records the region of every paint event its label gets.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted |= static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

QImage ScreenOf(QWidget& w) {
    QCoreApplication::processEvents();
    return w.screen()->grabWindow(w.winId()).toImage();
}

}  // namespace

TEST(ClockFace, MarksOnlyTheChangedCharactersOfTheChangedLine) {
    ClockFace& label = ClockLikeLabel();
    const QRect whole = label.rect();

    const QRect seconds = label.changedRect("10:00:00\n14.12.2026", "10:00:01\n14.12.2026");
    EXPECT_FALSE(seconds.isEmpty());
    EXPECT_LT(seconds.width(), whole.width() / 3);
    EXPECT_GT(seconds.center().x(), whole.center().x());  // the last digits, right of centre
    EXPECT_LT(seconds.center().y(), whole.center().y());  // the upper line

    const QRect date = label.changedRect("23:59:59\n14.12.2026", "23:59:59\n15.12.2026");
    EXPECT_GT(date.center().y(), whole.center().y());

    EXPECT_TRUE(label.changedRect("a\nb", "a\nb").isEmpty());
    // Cannot tell: another number of lines, rich text.
    EXPECT_EQ(label.changedRect("10:00:00", "10:00:00\n14.12.2026"), whole);
    EXPECT_EQ(label.changedRect("<b>1</b>", "<b>2</b>"), whole);
    // A line whose width changes moves as a whole.
    const QRect wider = label.changedRect("9:59:59\n14.12.2026", "10:00:00\n14.12.2026");
    EXPECT_TRUE(wider.contains(seconds));
    EXPECT_GT(wider.width(), 2 * seconds.width());
    EXPECT_LT(wider.center().y(), whole.center().y());
}

class ClockRepaintTest : public MainWindowFixture {};

TEST_F(ClockRepaintTest, ShownClockMatchesAFullRepaintAcrossRollovers) {
    mainWindow->show();
    QLabel* label = ui().clockFace;
    PaintSpy spy(label);
    const std::pair<QTime, int> runs[] = {
        {QTime(10, 0, 0), 3}, {QTime(9, 59, 58), 3}, {QTime(23, 59, 57), 4}, {QTime(0, 59, 59), 2}};
    for (const auto& [start, ticks] : runs) {
        tickAt(start);
        for (int i = 0; i < ticks; ++i) {
            nextTick();
            const QImage partial = ScreenOf(*mainWindow);
            label->repaint();
            ASSERT_EQ(partial, ScreenOf(*mainWindow)) << label->text().toStdString();
        }
    }

    // The label paints the window's background itself.
    const QImage shown = ScreenOf(*mainWindow);
    const QPoint corner = label->geometry().topLeft() + QPoint(1, 1);
    EXPECT_EQ(shown.pixel(corner), shown.pixel(QPoint(1, corner.y())));

    // An ordinary second repaints a small part of the label.
    tickAt(QTime(11, 22, 30));
    QCoreApplication::processEvents();
    spy.painted = QRegion();
    nextTick();
    QCoreApplication::processEvents();
    EXPECT_FALSE(spy.painted.isEmpty());
    EXPECT_LT(spy.painted.boundingRect().width() * 3, label->width());
}
