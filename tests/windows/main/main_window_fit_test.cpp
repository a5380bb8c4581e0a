// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at the desktop's fonts and scales: every text fits its control, no two
// controls overlap except where one is meant to cover others, and the screen reader finds a
// name for every control. Runs at the scale factor of the environment (ctest runs it at 1 and
// at 1.5).
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>

#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "main_window_fixture.h"
#include "windows/main/clock_face.h"
#include "windows/main/fitted_size.h"
#include "windows/main/timing_aids.h"

namespace {

// The named controls of the form (not the parts Qt builds inside them).
// A control of the design (the scroll area, the rows and their layouts carry no design name).
bool IsControl(const QWidget* w) {
    return w->property("designId").isValid();
}

QString Describe(const QWidget* w) {
    return w->objectName();
}

// What text of W would not fit, or an empty string.
QString Clipped(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QRect room =
            label->contentsRect().adjusted(label->margin() + std::max(0, label->indent()),
                                           label->margin(), -label->margin(), -label->margin());
        // Each line as wide as its advance, the lines one font height apart.
        const QFontMetrics metrics = label->fontMetrics();
        const QStringList lines = label->text().split('\n');
        QSize needed(0, static_cast<int>(lines.size()) * metrics.height() +
                            static_cast<int>(lines.size() - 1) * std::max(0, metrics.leading()));
        for (const QString& line : lines)
            needed.setWidth(std::max(needed.width(), metrics.horizontalAdvance(line)));
        if (needed.width() > room.width() || needed.height() > room.height())
            return QString("\"%1\" needs %2x%3, has %4x%5")
                .arg(label->text())
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    // The other controls' size hints hold their whole text (captions, the widest value, the
    // longest item).
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w)) {
        const QSize hint = w->sizeHint();
        if (hint.width() > w->width() || hint.height() > w->height())
            return QString("needs %1x%2, has %3x%4")
                .arg(hint.width())
                .arg(hint.height())
                .arg(w->width())
                .arg(w->height());
    }
    return {};
}

std::vector<QWidget*> VisibleControls(QWidget* parent) {
    std::vector<QWidget*> found;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsControl(w) && w->isVisible()) found.push_back(w);
    }
    return found;
}

using FitCase = std::tuple<const char*, const char*>;  // font family, language

class MainWindowFitTest : public MainWindowFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    void SetUp() override {
        const auto [family, language] = GetParam();
        if (!QFontDatabase::families().contains(family)) GTEST_SKIP() << family << " missing";
        previousFont_ = QApplication::font();
        QApplication::setFont(QFont(family, 10));
        locale.languageName = QString(language) == "de" ? "German" : "English";
        mainWindow->show();
        QCoreApplication::processEvents();
        tickAt(QTime(23, 59, 58));
        // The longest texts the two displays can be given.
        ui().stopwatchDisplay->setText(SecondsToTime(9999LL * 3600 + 59 * 60 + 59));
        ui().countdownDisplay->setText(ui().stopwatchDisplay->text());
        settle();
    }
    void TearDown() override {
        if (previousFont_) QApplication::setFont(*previousFont_);
    }
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Every visible control under Parent: its text fits, and none overlaps another but for
    // the pairs Allowed accepts.
    template <typename Allowed>
    void expectFitAndNoOverlap(QWidget* parent, Allowed allowed) {
        const auto controls = VisibleControls(parent);
        for (const QWidget* w : controls) {
            EXPECT_EQ(Clipped(w).toStdString(), "") << Describe(w).toStdString();
            EXPECT_TRUE(parent->rect().contains(w->geometry())) << Describe(w).toStdString();
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                if (!controls[i]->geometry().intersects(controls[j]->geometry())) continue;
                EXPECT_TRUE(allowed(controls[i], controls[j]))
                    << Describe(controls[i]).toStdString() << " overlaps "
                    << Describe(controls[j]).toStdString();
            }
        }
    }

private:
    std::optional<QFont> previousFont_;
};

TEST_P(MainWindowFitTest, EveryTextFitsAndNoControlsOverlap) {
    QWidget* panel = ui().calculatorPanel;
    QWidget* rows = ui().Rows;
    expectFitAndNoOverlap(rows, [](const QWidget*, const QWidget*) { return false; });

    // The formula panel covers the countdown and stopwatch rows, and only those.
    panel->show();  // as a click into the formula field does
    settle();
    expectFitAndNoOverlap(panel, [](const QWidget*, const QWidget*) { return false; });
    const std::set<QString> covered{
        "alarmSeparator",       "countdownBox",         "countdownHoursEdit",
        "countdownMinutesEdit", "countdownSecondsEdit", "countdownDisplay",
        "countdownSeparator",   "stopwatchCaption",     "stopwatchStartButton",
        "stopwatchPauseButton", "stopwatchStopButton",  "stopwatchDisplay",
        "stopwatchSeparator"};
    expectFitAndNoOverlap(rows, [&](const QWidget* a, const QWidget* b) {
        const QWidget* other = a == panel ? b : b == panel ? a : nullptr;
        return other && covered.count(other->objectName()) > 0;
    });
    panel->hide();

    // A shown stop button lies in the ringing bar above the rows, which it covers not: a
    // click at its centre reaches it, and the rows' controls stay where they were.
    using Ring = std::function<void()>;
    for (const auto& [ring, button] :
         {std::pair{Ring([&] { MainWindowControls::timingAids(*mainWindow).alarm.ring(); }),
                    ui().alarmStopButton},
          std::pair{Ring([&] { MainWindowControls::timingAids(*mainWindow).countdown.ring(); }),
                    ui().countdownStopButton}}) {
        ring();  // its aid is switched off: shows the button, rings nothing
        settle();
        expectFitAndNoOverlap(rows, [](const QWidget*, const QWidget*) { return false; });
        EXPECT_FALSE(rows->isAncestorOf(button));
        EXPECT_EQ(Clipped(button).toStdString(), "") << button->objectName().toStdString();
        QWidget* hit =
            mainWindow->childAt(button->mapTo(mainWindow.get(), button->rect().center()));
        EXPECT_TRUE(hit == button || button->isAncestorOf(hit))
            << button->objectName().toStdString() << " is covered by "
            << (hit ? hit->objectName().toStdString() : "nothing");
        EXPECT_TRUE(button->hasFocus() || !mainWindow->isActiveWindow());
        if (button == ui().alarmStopButton) {
            MainWindowControls::stopAlarm(*mainWindow);
        } else {
            MainWindowControls::stopCountdown(*mainWindow);
        }
        settle();
        EXPECT_TRUE(ui().ringingBar->isHidden());
    }
}

TEST_P(MainWindowFitTest, ClockShowsBothLinesWholeAtEveryFontSizeAndTheWindowGrows) {
    ClockFace* face = ui().clockFace;
    int previousWidth = 0;
    for (const int size : {5, 20, 50}) {
        ui().clockSizeSlider->setValue(size);
        settle();
        const QStringList lines = face->text().split('\n');
        ASSERT_EQ(lines.size(), 2);
        const QFontMetrics metrics(face->font());
        for (const QString& line : lines) {
            EXPECT_LE(metrics.boundingRect(line).width(), face->contentsRect().width())
                << size << " " << line.toStdString();
        }
        EXPECT_LE(2 * metrics.height(), face->contentsRect().height()) << size;
        EXPECT_TRUE(ui().Rows->rect().contains(face->geometry())) << size;
        EXPECT_GE(mainWindow->width(), previousWidth) << size;
        previousWidth = mainWindow->width();
        expectFitAndNoOverlap(ui().Rows, [](const QWidget*, const QWidget*) { return false; });
    }
}

TEST_P(MainWindowFitTest, EveryControlHasANameForTheScreenReader) {
    const bool german = QString(std::get<1>(GetParam())) == "de";
    for (QWidget* w : mainWindow->findChildren<QWidget*>()) {
        if (!IsControl(w) || !w->isVisible() || w->focusPolicy() == Qt::NoFocus) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
            << w->objectName().toStdString();
    }
    const std::pair<QWidget*, const char*> names[] = {
        {ui().alarmHourEdit, german ? "Alarm Stunde" : "Alarm hour"},
        {ui().countdownMinutesEdit, german ? "Countdown Minuten" : "Countdown minutes"},
        {ui().clockSizeSlider, german ? "Schriftgröße der Uhr" : "Clock font size"},
    };
    for (const auto& [w, name] : names) EXPECT_EQ(w->accessibleName(), QString::fromUtf8(name));
    EXPECT_EQ(ui().clockSizeSlider->toolTip(), ui().clockSizeSlider->accessibleName());

    // Controls the user never sees are not offered: walk what a screen reader is given.
    std::vector<QAccessibleInterface*> open{
        QAccessible::queryAccessibleInterface(mainWindow.get())};
    std::set<QObject*> offered;
    while (!open.empty()) {
        QAccessibleInterface* node = open.back();
        open.pop_back();
        offered.insert(node->object());
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface* child = node->child(i)) open.push_back(child);
        }
    }
    EXPECT_EQ(offered.count(ui().testToneButton), 0u);
    EXPECT_EQ(offered.count(ui().alarmHourEdit), 1u);
    EXPECT_EQ(offered.count(ui().autostartBox), 1u);
}

INSTANTIATE_TEST_SUITE_P(FontsAndLanguages, MainWindowFitTest,
                         ::testing::Combine(::testing::Values("DejaVu Sans", "Liberation Sans",
                                                              "Noto Sans"),
                                            ::testing::Values("de", "en")),
                         [](const ::testing::TestParamInfo<FitCase>& param) {
                             std::string name = std::string(std::get<0>(param.param)) + "_" +
                                                std::get<1>(param.param);
                             std::erase(name, ' ');
                             return name;
                         });

class MainWindowPlacementTest : public MainWindowFixture {};

TEST_F(MainWindowPlacementTest, FirstShowCentresTheWindowWithItsTitleBarOnTheScreen) {
    mainWindow->show();
    QCoreApplication::processEvents();
    const QRect available = mainWindow->screen()->availableGeometry();
    const QRect frame = mainWindow->frameGeometry();
    EXPECT_TRUE(available.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // Centred before the desktop's frame is known: within the room kept for a title bar.
    const int slack = mainWindow->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    EXPECT_LE(std::abs(frame.center().x() - available.center().x()), slack);
    if (frame.height() < available.height()) {
        EXPECT_LE(std::abs(frame.center().y() - available.center().y()), slack);
    }
}

// Runs at the scale factor of the environment (ctest runs it at 1, 1.5 and 2): where the rows
// fit, the window is exactly as large as they are; where not, they scroll, and every control
// the keyboard reaches is scrolled into view.
TEST_F(MainWindowPlacementTest, EveryControlCanBeReachedOnTheScreen) {
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow.get());
    QCoreApplication::processEvents();
    const QRect available = mainWindow->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(mainWindow->frameGeometry()));
    QScrollArea* scroll = ui().RowsScroll;
    QWidget* viewport = scroll->viewport();
    const QSize rows = ui().Rows->size();
    if (rows.height() <= viewport->height() && rows.width() <= viewport->width()) {
        EXPECT_EQ(mainWindow->size(), rows);
    } else {
        // The rows scroll by the mouse.
        EXPECT_GE(scroll->verticalScrollBar()->maximum() + viewport->height(), rows.height());
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible() ||
                    scroll->horizontalScrollBar()->isVisible());
    }
    int reached = 0;
    for (QWidget* w : ui().Rows->findChildren<QWidget*>()) {
        if (!IsControl(w) || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->hasFocus()) << w->objectName().toStdString();
        const QRect shown(w->mapTo(viewport, QPoint(0, 0)), w->size());
        // As much of the control shows as the view holds: all of it, unless it is larger.
        const QRect seen = viewport->rect().intersected(shown);
        EXPECT_EQ(seen.size(), shown.size().boundedTo(viewport->size()))
            << w->objectName().toStdString() << " at " << shown.x() << "," << shown.y() << " "
            << shown.width() << "x" << shown.height() << " in " << viewport->width() << "x"
            << viewport->height();
        ++reached;
    }
    EXPECT_GE(reached, 20);
}

TEST(FittedWindowSize, TheRowsSizeWhereTheyFitElseTheAreaWithRoomForScrollBars) {
    struct Case {
        QSize content;
        QSize available;
        QSize expected;
    };
    const QMargins frame(2, 20, 2, 2);  // 4 wide, 22 high
    constexpr int bar = 10;
    const Case cases[] = {
        {{400, 500}, {1280, 800}, {400, 500}},  // fits: unchanged
        {{400, 778}, {1280, 800}, {400, 778}},  // exactly
        {{400, 779}, {1280, 800}, {410, 778}},  // one pixel too tall: a vertical bar
        {{660, 1600}, {640, 400}, {636, 378}},  // both ways too large: the whole area
        {{700, 300}, {640, 400}, {636, 310}},   // too wide: a horizontal bar below
        {{700, 370}, {640, 400}, {636, 378}},   // too wide, and the bar makes it too tall
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittedWindowSize(c.content, c.available, frame, bar), c.expected)
            << c.content.width() << "x" << c.content.height() << " on " << c.available.width()
            << "x" << c.available.height();
    }
}
TEST_F(MainWindowPlacementTest, TabWalksTheControlsTopToBottomLeftToRight) {
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow.get());
    ui().clockSizeSlider->setFocus(Qt::TabFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 22; ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked.join(' '),
              "clockSizeSlider hourlyChimeBox quarterChimeBox languageBox floatingClockButton "
              "beeperBox beeperIntervalEdit beeperCountEdit "
              "alarmBox alarmHourEdit alarmMinuteEdit alarmSecondEdit countdownBox "
              "countdownHoursEdit countdownMinutesEdit countdownSecondsEdit "
              "stopwatchStartButton stopwatchPauseButton stopwatchStopButton formulaEdit "
              "formulaButton trayButton infoButton");
}

}  // namespace
