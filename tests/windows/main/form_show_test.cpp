// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window does each time it is shown, and its designed control set.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTimer>

#include <gtest/gtest-spi.h>

#include <vector>

#include "main_window_fixture.h"

namespace {

// Opening for writing empties the file first, so a later call replaces the marker instead of
// adding to it. The bytes are flushed when the local QFile is destroyed, before the caller shows a
// window. A failed assertion leaves this helper only, not the calling test, and it needs the
// function to return void.
void writeMarker(const QByteArray& content) {
    QFile file(AutostartMarkerName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Falls back to "<missing>" so that an absent marker shows up as such in a failed comparison and
// not as empty content.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

using FormShowTest = MainWindowFixture;

TEST_F(FormShowTest, LanguageFollowsTheSystemLocaleAtEveryShowing) {
    // The name is compared whole and with its case: "German" gives index 0, while "german", "Swiss
    // German" and an empty name all give 1, English.
    const std::pair<QString, int> cases[] = {
        {"German", 0}, {"English", 1}, {"german", 1}, {"", 1}, {"Swiss German", 1}};
    for (const auto& [name, index] : cases) {
        locale.languageName = name;
        // Sets the opposite entry, 1 for an expected 0 and 0 for an expected 1, so a showing that
        // left the box alone would fail.
        ui().languageBox->setCurrentIndex(1 - index);  // as if picked by hand
        mainWindow->show();
        EXPECT_EQ(ui().languageBox->currentIndex(), index) << name.toStdString();
        // show() on a visible window does nothing, so the window is hidden to make the next case a
        // new showing.
        mainWindow->hide();
    }
}

TEST_F(FormShowTest, LocaleNamesLongerThanTheQueryBufferCountAsFailure) {
    // 18 characters are the longest name that still comes through.
    locale.languageName = QString(18, 'x');
    EXPECT_EQ(SystemLanguageName(locale), QString(18, 'x'));
    locale.languageName = QString(19, 'x');
    // One character more gives an empty name, not one cut to 18. By the cases of the test above,
    // an empty name selects English.
    EXPECT_EQ(SystemLanguageName(locale), QString());
}

TEST_F(FormShowTest, BlanksTheDisplaysAndSetsTheFloatingFace) {
    // The designed start text is still there before the first showing, so the blanking below is
    // the work of show().
    EXPECT_EQ(ui().stopwatchDisplay->text(), "Label19");
    ui().countdownDisplay->setText("00:00:59");
    mainWindow->show();
    EXPECT_EQ(ui().stopwatchDisplay->text(), "");
    EXPECT_EQ(ui().countdownDisplay->text(), "");
    // This label belongs to the floating clock, whose font is set by showing the main window.
    EXPECT_EQ(floating().timeText->font().family(), QString(ClockFontFamily));
    EXPECT_TRUE(messages.messages.isEmpty());
}

// One parameter of the marker tests: the raw bytes of the file and the state the box should take
// from them.
struct MarkerCase {
    QByteArray content;
    bool checked;
};

// A class of its own is needed because TEST_P takes its values through WithParamInterface, which
// the plain fixture is not shown to offer here.
class MarkerFileTest : public MainWindowFixture,
                       public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerFileTest, FirstLineSetsTheAutostartBox) {
    // The marker has to be in place before show(), since the first showing is the one that reads
    // it.
    writeMarker(GetParam().content);
    mainWindow->show();
    EXPECT_EQ(ui().autostartBox->isChecked(), GetParam().checked);
    EXPECT_TRUE(messages.messages.isEmpty());
}

// Numbers other than zero check the box, here -1, 1 and 2.5, and words count in either case. The
// line ending may be CRLF, LF or absent. In "false\r\n-1\r\n" the second line would check the box
// if it were read.
INSTANTIATE_TEST_SUITE_P(Contents, MarkerFileTest,
                         ::testing::Values(MarkerCase{"-1\r\n", true}, MarkerCase{"0\r\n", false},
                                           MarkerCase{"1", true}, MarkerCase{"TRUE\n", true},
                                           MarkerCase{"false\r\n-1\r\n", false},
                                           MarkerCase{"2.5\n", true}));

TEST_F(FormShowTest, UnreadableMarkerIsReportedAfterTheOtherStepsInTheInterfaceLanguage) {
    struct Case {
        QByteArray content;
        const char* language;
        const char* message;
    };
    const Case cases[] = {
        {"yes\r\n", "German",
         "Die erste Zeile von save_checkbox6.txt, „yes“, ist kein Wahrheitswert (-1 oder 0)."},
        {"yes\r\n", "English",
         "The first line of save_checkbox6.txt, \"yes\", is not a truth value (-1 or 0)."},
        {"", "German", "Die Datei save_checkbox6.txt ist leer: Ihr fehlt die erste Zeile."},
        {"", "English", "The file save_checkbox6.txt is empty: it has no first line."},
    };
    for (const Case& c : cases) {
        // Messages collect across the loop, so they are cleared to let the count below speak for
        // one case.
        messages.messages.clear();
        writeMarker(c.content);
        locale.languageName = c.language;
        // The marker is read at a window's first showing.
        auto fresh = std::make_unique<MainWindow>(services);
        // The fixture's setting covers its own window only; this one needs its timer turned off as
        // well, so that no tick comes in between.
        MainWindowControls::tickDriver(*fresh).setAutomatic(false);
        fresh->setWindows(floatingClock.get(), infoDialog.get());
        auto& controls = MainWindowControls::of(*fresh);
        // If an unreadable marker cut the showing short, this "x" would remain. Finding the
        // display blank shows that the other steps were still done.
        controls.stopwatchDisplay->setText("x");
        fresh->show();
        EXPECT_FALSE(controls.autostartBox->isChecked());
        EXPECT_EQ(controls.stopwatchDisplay->text(), "");
        ASSERT_EQ(messages.messages.size(), 1);
        // The text is expected in the language of the locale set for this case, so the showing
        // must switch the language before it reports the marker.
        EXPECT_EQ(messages.messages[0], QString::fromUtf8(c.message));
    }
}

TEST_F(FormShowTest, TheMarkerIsReadAtTheFirstShowingOnly) {
    writeMarker("-1\r\n");
    mainWindow->show();
    EXPECT_TRUE(ui().autostartBox->isChecked());
    // The user's own choice afterwards is not undone by a later showing.
    ui().autostartBox->setChecked(false);
    EXPECT_EQ(ReadAll(AutostartMarkerName), QByteArray("0\r\n"));  // kept in step
    // The file is changed behind the window's back to "-1", the opposite of the box. A second
    // reading would check the box again and fail the last line.
    writeMarker("-1\r\n");
    mainWindow->hide();
    mainWindow->show();
    EXPECT_FALSE(ui().autostartBox->isChecked());
}

TEST_F(FormShowTest, NoMarkerFileLeavesTheBoxAlone) {
    mainWindow->show();
    EXPECT_FALSE(ui().autostartBox->isChecked());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(FormShowTest, WindowIsFixedSizeWithoutMaximiseButton) {
    mainWindow->show();
    // The size its content needs, never below the designed client area.
    EXPECT_GE(mainWindow->width(), 366);
    EXPECT_GE(mainWindow->height(), 497);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(mainWindow->minimumSize(), mainWindow->maximumSize());
    EXPECT_TRUE(mainWindow->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(mainWindow->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(mainWindow->windowTitle(), "Vantilo V2.0");
}

// The control set other code relies on: names, designed sizes (as minimums), start texts and
// visibility; and the designed arrangement: rows from top to bottom, left to right in a row.
struct ControlCase {
    // The object name, by which findChild looks the control up; renaming a control breaks its row
    // here.
    const char* name;
    // Position and size as designed. The test compares width and height, as lower limits; the
    // position is not compared, the order of rows stands in for it.
    QRect designed;
    QString text;
    // The control's own hidden flag, which does not depend on whether the window is shown.
    bool hidden;
};

TEST_F(FormShowTest, ControlsKeepTheirDesignedArrangementTextsAndVisibility) {
    // The ampersands mark the keyboard shortcuts and are part of text(), so moving a shortcut, say
    // from "I&nfo" to "&Info", fails this table.
    const ControlCase controls[] = {
        {"clockFace", {3, 32, 360, 88}, QString(40, ' '), false},
        {"hourlyChimeBox", {16, 136, 95, 19}, "&Stundensignal", false},
        {"quarterChimeBox", {16, 156, 90, 19}, "&Viertel-Signal", false},
        {"testToneButton", {128, 128, 71, 24}, "Ton Geben", true},
        {"infoButton", {101, 468, 71, 22}, "I&nfo", false},
        {"trayButton", {13, 468, 71, 22}, "&In Tray", false},
        {"beeperBox", {16, 206, 131, 19}, "&Piep jede x Sekunden", false},
        {"alarmBox", {16, 256, 119, 19}, "&Alarm (hh/mm/ss)", false},
        {"alarmStopButton", {208, 128, 125, 56}, "Alarm S&TOP", true},
        {"countdownBox", {16, 300, 150, 19}, "&Countdown (hh/mm/ss)", false},
        {"countdownStopButton", {208, 128, 155, 58}, "Count&down ALARM Stop", true},
        {"beeperHint", {32, 224, 98, 12}, "(Sekunden/Anzahl Beep)", false},
        {"formulaEdit", {16, 408, 264, 23}, "1+1", false},
        {"sumLink", {16, 40, 41, 15}, "Summe", false},
        {"largestLink", {16, 72, 68, 15}, "Größter Wert", false},
        {"cotangentLink", {96, 104, 56, 15}, "Kotangens", false},
        {"closeLink", {312, 0, 11, 16}, "X", false},
        {"formulaButton", {300, 408, 51, 25}, "O&K", false},
        {"stopwatchStartButton", {144, 349, 59, 22}, "Sta&rt", false},
        {"stopwatchPauseButton", {215, 349, 59, 22}, "Paus&e", false},
        {"stopwatchStopButton", {285, 349, 59, 22}, "St&opp", false},
        {"stopwatchDisplay", {16, 368, 74, 28}, "Label19", false},
        {"stopwatchCaption", {16, 352, 49, 15}, "Stoppuhr", false},
        {"countdownDisplay", {16, 318, 74, 28}, "Label20", false},
        {"autostartBox", {15, 440, 129, 19}, "&Beim Anmelden starten", false},
        {"floatingClockButton", {164, 160, 185, 23}, "&Uhrzeit immer im Vordergrund", false},
        {"volumeCaption", {256, 456, 17, 15}, "Vol", false},
    };
    QWidget* window = mainWindow.get();
    // Lays the controls out without showing the window. Showing it would blank "Label19" and
    // "Label20", which the table expects.
    window->adjustSize();
    for (const auto& c : controls) {
        auto* w = mainWindow->findChild<QWidget*>(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        // isHidden reads the explicit flag and so works on a window not yet shown, where isVisible
        // would be false for all controls.
        EXPECT_EQ(w->isHidden(), c.hidden) << c.name;
        // A layout gives hidden controls no space, so their size says nothing about the design.
        if (!c.hidden) {
            EXPECT_GE(w->width(), c.designed.width()) << c.name;
            EXPECT_GE(w->height(), c.designed.height()) << c.name;
        }
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        // QAbstractButton covers both the check boxes and the push buttons. A control that matches
        // none of the three types keeps an empty text.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
        EXPECT_EQ(text, c.text) << c.name;
    }
    // Rows in their designed order, each control left of the next in its row.
    auto at = [&](const char* name) {
        const QWidget* w = mainWindow->findChild<QWidget*>(name);
        // Positions are mapped to the window, because pos() counts from the direct parent and
        // could not be compared between controls in different containers.
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
    const std::vector<std::vector<const char*>> rows = {
        {"clockSizeSlider"},
        {"clockFace"},
        {"hourlyChimeBox", "languageBox"},
        {"quarterChimeBox", "floatingClockButton"},
        {"beeperBox", "beeperIntervalEdit", "beeperCountEdit"},
        {"beeperHint"},
        {"alarmBox", "alarmHourEdit", "alarmMinuteEdit", "alarmSecondEdit"},
        {"countdownBox", "countdownHoursEdit", "countdownMinutesEdit", "countdownSecondsEdit"},
        {"countdownDisplay"},
        {"stopwatchCaption", "stopwatchStartButton", "stopwatchPauseButton", "stopwatchStopButton"},
        {"stopwatchDisplay"},
        {"formulaEdit", "formulaButton"},
        {"trayButton", "infoButton", "volumeCaption", "volumeEdit"},
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t i = 1; i < rows[r].size(); ++i) {
            // QRect::right() is left plus width minus one, so neighbours may touch but not
            // overlap: a control at 16 with width 95 ends at 110, and the next may begin at 111.
            EXPECT_LT(at(rows[r][i - 1]).right(), at(rows[r][i]).left()) << rows[r][i];
            // Two controls share a row when the middle of the left one lies within the height of
            // the right one, which allows for controls of different heights.
            EXPECT_TRUE(at(rows[r][i - 1]).center().y() >= at(rows[r][i]).top() &&
                        at(rows[r][i - 1]).center().y() <= at(rows[r][i]).bottom())
                << rows[r][i];
        }
        if (r > 0) {
            // The first controls stand for their rows: the one above must end before the one below
            // begins.
            EXPECT_LT(at(rows[r - 1][0]).bottom(), at(rows[r][0]).top()) << rows[r][0];
        }
    }
    // The spin edits of the three timing rows stand in columns.
    EXPECT_EQ(at("beeperIntervalEdit").left(), at("alarmHourEdit").left());
    EXPECT_EQ(at("alarmHourEdit").left(), at("countdownHoursEdit").left());
    EXPECT_EQ(at("alarmMinuteEdit").left(), at("countdownMinutesEdit").left());
}

TEST_F(FormShowTest, SettingsHaveTheirDesignedRangesAndDefaults) {
    struct Range {
        const char* name;
        int minimum, maximum, value;
    };
    // Values are minimum, maximum and start value, read before any showing. The alarm's minutes
    // and seconds go up to 60, not 59.
    const Range ranges[] = {
        {"beeperIntervalEdit", 1, 900, 30},   {"beeperCountEdit", 1, 10, 1},
        {"alarmHourEdit", 0, 23, 1},          {"alarmMinuteEdit", 0, 60, 1},
        {"alarmSecondEdit", 0, 60, 1},        {"countdownHoursEdit", 0, 9999, 0},
        {"countdownMinutesEdit", 0, 9999, 1}, {"countdownSecondsEdit", 0, 99999, 0},
        {"volumeEdit", 1, 127, 30},           {"clockSizeSlider", 5, 50, 20}};
    for (const auto& r : ranges) {
        auto* w = mainWindow->findChild<QAbstractSpinBox*>(r.name);
        // The slider is no spin box, so the lookup above gives null for it, the cast keeps null,
        // and the else branch takes over.
        if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            EXPECT_EQ(spin->minimum(), r.minimum) << r.name;
            EXPECT_EQ(spin->maximum(), r.maximum) << r.name;
            EXPECT_EQ(spin->value(), r.value) << r.name;
        } else {
            auto* slider = mainWindow->findChild<QSlider*>(r.name);
            // A missing or renamed spin box ends up in this branch too and is reported here by
            // name.
            ASSERT_NE(slider, nullptr) << r.name;
            EXPECT_EQ(slider->minimum(), r.minimum);
            EXPECT_EQ(slider->maximum(), r.maximum);
            EXPECT_EQ(slider->value(), r.value);
        }
    }
    EXPECT_TRUE(ui().hourlyChimeBox->isChecked());
    EXPECT_TRUE(ui().quarterChimeBox->isChecked());
    EXPECT_FALSE(ui().beeperBox->isChecked());
    EXPECT_EQ(ui().languageBox->count(), 2);
    // No language is selected until the first showing takes one from the locale.
    EXPECT_EQ(ui().languageBox->currentIndex(), -1);
    EXPECT_TRUE(ui().calculatorPanel->isHidden());
    EXPECT_TRUE(mainWindow->formulaHistory().isEmpty());
    // The start font is sized in pixels. The slider stands at 20 but has no effect on the clock
    // face until it is moved.
    EXPECT_EQ(ui().clockFace->font().pixelSize(), 27);
    EXPECT_TRUE(ui().clockFace->font().bold());
    EXPECT_EQ(ui().stopwatchDisplay->font().pixelSize(), 20);
    EXPECT_EQ(ui().beeperHint->font().pixelSize(), 9);
    // Comparing addresses shows that the timer found by name is the very one that drives the
    // ticks, not a second object; the tray icon is checked the same way.
    EXPECT_EQ(mainWindow->findChild<QTimer*>("tickTimer"),
              &MainWindowControls::tickDriver(*mainWindow).timer());
    EXPECT_EQ(mainWindow->findChild<QSystemTrayIcon*>("trayIcon"),
              MainWindowControls::tray(*mainWindow).icon());
    EXPECT_EQ(MainWindowControls::shownTime(*mainWindow), QTime(0, 0));
}

TEST_F(FormShowTest, AnUnexpectedModalDialogFailsTheTestInsteadOfHanging) {
    // exec() returns only once the box is closed, so the fixture has to close it as well as report
    // it. The macro passes only if the block yields exactly one non-fatal failure containing the
    // given text.
    EXPECT_NONFATAL_FAILURE(
        {
            QMessageBox box(QMessageBox::Information, "Vantilo", "stray");
            box.exec();
        },
        "unexpected modal dialog");
}
