// SPDX-License-Identifier: GPL-3.0-or-later
// Remembered settings: a round trip of every value through the file, the language choice
// over restores and restarts, damaged files that cost only their damaged lines, and files
// that cannot be read or written (a full disk at every step of a write).
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <cerrno>

#include <sys/wait.h>
#include <unistd.h>

#include "failing_file_calls.h"
#include "main_window_fixture.h"
#include "settings/preference_schema.h"
#include "settings/user_settings.h"
#include "windows/main/timing_aids.h"

namespace {

// Runs UserSettings against the program's real windows. A Run creates the windows and a settings
// object on one file: restore() puts the file into the controls, watch() starts following changes,
// and save() or closing the main window writes them. A restart is one Run ended and another
// created on the same path. Standard error is captured and its lines are counted by newline, which
// tells a reported fault from a silent one. Failures of the disk come from a FailingFileCalls
// handed to the Run.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class UserSettingsTest : public MainWindowFixture {
protected:
    QString path() const { return configDir.filePath(QStringLiteral("vantilo/vantilo.conf")); }

    // A run of the program on the same services and settings file.
    struct Run {
        // The settings go on using `files` after construction, so a test can change in the middle
        // of a run which call fails. `files` and the array behind `renamed` must therefore be
        // declared before the Run, to outlive it.
        Run(Services& services, const QString& path, FileCalls& files = SystemFileCalls(),
            std::span<const RenamedKey> renamed = RenamedKeys())
            : windows(CreateWindows(services)) {
            // With automatic ticks off, values that count down, such as the beeper's seconds left,
            // hold still while a test compares them.
            MainWindowControls::tickDriver(*mainWindow).setAutomatic(false);
            settings =
                std::make_unique<UserSettings>(path, *mainWindow, *floatingClock, files, renamed);
        }
        // The settings work on both windows, so they go first, while the windows still exist.
        ~Run() { settings.reset(); }
        Ui::MainWindow& ui() { return MainWindowControls::of(*mainWindow); }
        // Goes through the edit and the button, so a formula takes the same way into the history
        // as one the user types.
        void evaluate(const QString& formula) {
            ui().formulaEdit->setText(formula);
            ui().formulaButton->click();
        }
        // sendEvent() delivers the key before it returns, so the edit's text can be checked on the
        // next line.
        void press(int key) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(ui().formulaEdit, &event);
        }
        QListWidget* historyList() {
            return ui().calculatorPanel->findChild<QListWidget*>(QStringLiteral("historyList"));
        }
        // From the top row down. The newest formula is in row 0, and rejected formulas have no
        // row.
        QStringList historyLines() {
            QStringList lines;
            for (int i = 0; i < historyList()->count(); ++i) {
                lines << historyList()->item(i)->text();
            }
            return lines;
        }
        // Declared before the two references, which bind to its members, and before the settings,
        // which are built from them.
        ProgramWindows windows;
        std::unique_ptr<MainWindow>& mainWindow = windows.mainWindow;
        std::unique_ptr<FloatingClock>& floatingClock = windows.floatingClock;
        std::unique_ptr<UserSettings> settings;
    };

    // Writes past UserSettings and its FileCalls, so a test's failing calls do not touch it. The
    // file is truncated first and closed on return. A failed ASSERT_TRUE leaves only this
    // function, not the test that called it.
    void writeFile(const QByteArray& content) {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The marker keeps a missing file apart from an empty one in a failed comparison.
    QByteArray fileContent() {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // Restores a run from the file; gives what went to standard error.
    std::string restoreInto(Run& run) {
        ::testing::internal::CaptureStderr();
        // Only one capture of standard error can be open at a time, so the capture starts and ends
        // around this one call. Tests that capture by hand must not call restoreInto() or flush()
        // in between.
        run.settings->restore();
        return ::testing::internal::GetCapturedStderr();
    }
    // Saves now and gives what was reported. An empty string does not prove that the file was
    // written: with nothing changed, or after a failure that was already reported, save() is
    // silent too.
    std::string flush(Run& run) {
        ::testing::internal::CaptureStderr();
        run.settings->save();
        return ::testing::internal::GetCapturedStderr();
    }
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand. Index 1 is "en".
    void chooseLanguage(Ui::MainWindow& u, int index) {
        u.languageBox->setCurrentIndex(index);
        emit u.languageBox->activated(index);
    }
    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // New for each test, since each test gets its own fixture object, and removed with its content
    // afterwards. The vantilo folder inside it is missing until writeFile() or a first save makes
    // it.
    QTemporaryDir configDir;
};

// Sets values away from their defaults through the first run's controls, ends that run and
// compares a second one. Two things that were running, the countdown and the stopwatch, must come
// back stopped, while the alarm and the beeper come back switched on.
TEST_F(UserSettingsTest, EveryValueTheUserSetsComesBackAfterARestart) {
    QPoint floatingPlace;
    {
        // The block ends the first run, so its windows and settings are gone before the second run
        // reads the file.
        Run first(services, path());
        first.settings->restore();
        first.settings->watch();
        auto& u = first.ui();
        u.hourlyChimeBox->setChecked(false);
        u.quarterChimeBox->setChecked(false);
        u.beeperIntervalEdit->setValue(45);
        u.beeperCountEdit->setValue(3);
        u.beeperBox->setChecked(true);
        u.alarmHourEdit->setValue(7);
        u.alarmMinuteEdit->setValue(15);
        u.alarmSecondEdit->setValue(9);
        u.alarmBox->setChecked(true);
        u.countdownHoursEdit->setValue(2);
        u.countdownMinutesEdit->setValue(30);
        u.countdownSecondsEdit->setValue(12);
        u.countdownBox->setChecked(true);  // running: not remembered as such
        u.volumeEdit->setValue(99);
        u.clockSizeSlider->setValue(33);
        u.autostartBox->setChecked(true);
        chooseLanguage(u, 1);
        MainWindowControls::timingAids(*first.mainWindow).stopwatch.start();  // the stopwatch runs

        first.mainWindow->showFloatingClock();
        first.floatingClock->move(120, 140);
        first.floatingClock->resize(300, 90);
        first.floatingClock->findChild<QPushButton*>("hideFrameButton")->click();
        first.floatingClock->periodEdit()->setValue(77);
        first.floatingClock->setFixedColour(QColor(0x12, 0x34, 0x56));
        // False means the fixed colour. Were it remembered as automatic, the three ticks at the
        // end of the test could change the colour.
        emit first.floatingClock->colourModeChosen(false);
        // Read back after the move and the hiding of the frame instead of assuming 120, 140, since
        // the window system has the last word on the place.
        floatingPlace = first.floatingClock->pos();
        // The program ends with the floating clock still shown: the end writes it all.
        first.mainWindow->close();
    }

    Run second(services, path());
    EXPECT_EQ(restoreInto(second), "");
    auto& u = second.ui();
    EXPECT_FALSE(u.hourlyChimeBox->isChecked());
    EXPECT_FALSE(u.quarterChimeBox->isChecked());
    EXPECT_TRUE(u.beeperBox->isChecked());
    EXPECT_EQ(u.beeperIntervalEdit->value(), 45);
    EXPECT_EQ(MainWindowControls::timingAids(*second.mainWindow).beeper.secondsLeft(),
              45);  // it counts from its interval
    EXPECT_EQ(u.beeperCountEdit->value(), 3);
    // The three parts of the alarm's time are compared as one list, so a swapped hour and minute
    // would show up too.
    EXPECT_TRUE(u.alarmBox->isChecked());
    EXPECT_EQ(QList<int>({u.alarmHourEdit->value(), u.alarmMinuteEdit->value(),
                          u.alarmSecondEdit->value()}),
              QList<int>({7, 15, 9}));
    EXPECT_EQ(QList<int>({u.countdownHoursEdit->value(), u.countdownMinutesEdit->value(),
                          u.countdownSecondsEdit->value()}),
              QList<int>({2, 30, 12}));
    EXPECT_FALSE(u.countdownBox->isChecked());
    EXPECT_FALSE(MainWindowControls::timingAids(*second.mainWindow).stopwatch.running());
    EXPECT_EQ(u.volumeEdit->value(), 99);
    EXPECT_EQ(u.clockSizeSlider->value(), 33);
    EXPECT_EQ(u.clockFace->font().pointSize(), 33);
    // Start at login comes back, and the entry is written again for this start's program.
    EXPECT_TRUE(u.autostartBox->isChecked());
    ASSERT_FALSE(autostart.calls.isEmpty());
    EXPECT_TRUE(autostart.calls.back().bRegister);
    second.mainWindow->show();
    EXPECT_EQ(u.languageBox->currentText(), "en");  // over the German system

    EXPECT_TRUE(second.settings->floatingShown());
    EXPECT_EQ(second.floatingClock->pos(), floatingPlace);
    EXPECT_EQ(second.floatingClock->size(), QSize(300, 90));
    EXPECT_FALSE(second.floatingClock->framed());
    EXPECT_EQ(second.floatingClock->periodEdit()->value(), 77);
    EXPECT_EQ(second.floatingClock->fontColor(), QColor(0x12, 0x34, 0x56));
    // Fixed: the ticks run no colour check.
    for (int i = 0; i < 3; ++i) second.floatingClock->tick();
    EXPECT_EQ(second.floatingClock->fontColor(), QColor(0x12, 0x34, 0x56));
}

TEST_F(UserSettingsTest, TheWindowsPlacesAndTheFloatingClocksStateComeBack) {
    // The rounds differ in who closes the floating clock. With false the user closes it before the
    // end, and hidden is remembered. With true the end of the application closes it, and it must
    // still be remembered as shown.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "floating clock shown" : "floating clock hidden");
        {
            Run first(services, path());
            // As in the program: the end of the application comes first, and it closes the
            // other windows before the settings hear of the main window's closing.
            QObject::connect(first.mainWindow.get(), &MainWindow::closed, qApp,
                             &QApplication::quit);
            first.settings->restore();
            first.settings->watch();
            first.mainWindow->show();
            first.mainWindow->move(60, 40);
            first.mainWindow->showFloatingClock();
            if (!shown) first.floatingClock->close();  // its frame's close button
            // quit() has no effect before exec() has started, so the closing is queued for the
            // running loop. A direct close() here would leave exec() with nothing to end it.
            QTimer::singleShot(0, first.mainWindow.get(), [&first] { first.mainWindow->close(); });
            QApplication::exec();
        }
        Run second(services, path());
        EXPECT_EQ(restoreInto(second), "");
        EXPECT_EQ(second.settings->floatingShown(), shown);
        // The remembered place, not the centre of the screen.
        second.mainWindow->show();
        EXPECT_EQ(second.mainWindow->pos(), QPoint(60, 40));
    }
}

TEST_F(UserSettingsTest, TheLastHundredFormulasComeBackWithTheRejectedOnesForUpAndDown) {
    QStringList lines;
    QList<FormulaHistoryEntry> history;
    {
        Run first(services, path());
        first.settings->restore();
        first.settings->watch();
        first.evaluate(QStringLiteral("1+1"));
        // A rejected formula gets no line in the list but stays in the history without a result.
        // Hence 2 lines and 3 history entries below.
        first.evaluate(QStringLiteral("1+"));                 // rejected
        first.evaluate(QStringLiteral("length(\"ä,b=c\")"));  // quotes and separators
        lines = first.historyLines();
        history = first.mainWindow->formulaHistory();
        first.mainWindow->close();
    }
    ASSERT_EQ(lines.size(), 2);
    ASSERT_EQ(history.size(), 3);
    {
        Run second(services, path());
        EXPECT_EQ(restoreInto(second), "");
        EXPECT_EQ(second.historyLines(), lines);  // listed again
        EXPECT_EQ(second.mainWindow->formulaHistory(), history);
        EXPECT_EQ(history[1], (FormulaHistoryEntry{"1+", std::nullopt}));
        // The history starts with the newest entry, so Up walks through indexes 0, 1 and 2. The
        // fourth press stays at the oldest, which is why 2 stands twice.
        for (const int entry : {0, 1, 2, 2}) {
            second.press(Qt::Key_Up);
            EXPECT_EQ(second.ui().formulaEdit->text(), history[entry].formula);
        }
        // One step back from index 2 lands on the rejected formula at index 1. The next Down
        // reaches index 0, which is the list's row 0.
        second.press(Qt::Key_Down);
        EXPECT_EQ(second.ui().formulaEdit->text(), "1+");
        EXPECT_EQ(second.historyList()->currentRow(), -1);  // no line of its own
        second.press(Qt::Key_Down);
        EXPECT_EQ(second.historyList()->currentRow(), 0);

        // Many more: the file keeps the latest hundred.
        second.settings->watch();
        // With the 3 restored formulas this makes 108. The newest hundred run from 105*2 down to
        // 6*2, as 105 - 6 + 1 = 100, so the oldest one kept has the result 12.
        for (int i = 1; i <= 105; ++i) second.evaluate(QString::number(i) + QStringLiteral("*2"));
        second.mainWindow->close();
    }
    Run third(services, path());
    EXPECT_EQ(restoreInto(third), "");
    const auto& kept = third.mainWindow->formulaHistory();
    ASSERT_EQ(kept.size(), UserSettings::RememberedFormulas);
    EXPECT_EQ(kept.front(), (FormulaHistoryEntry{"105*2", "210"}));
    EXPECT_EQ(kept.back(), (FormulaHistoryEntry{"6*2", "12"}));
}

// The first run leaves a file with every window shown once. The second does the same without
// changing a value, so silence is expected at save() and at the end.
TEST_F(UserSettingsTest, AStartThatChangesNothingWritesNothing) {
    {
        Run first(services, path());
        first.settings->restore();
        first.settings->watch();
        first.mainWindow->show();
        first.mainWindow->showFloatingClock();
        first.ui().alarmBox->setChecked(true);
        first.mainWindow->close();
    }
    const QByteArray written = fileContent();
    // A file that cannot be replaced (read-only, a full disk) is no trouble while nothing
    // changes.
    FailingFileCalls files;
    Run second(services, path(), files);
    EXPECT_EQ(restoreInto(second), "");
    // Set after the restore, which has to open the file to read it. From here on an attempted
    // write would fail and be reported, so silence shows that none was tried.
    files.failing = "open";
    second.settings->watch();
    second.mainWindow->show();
    second.mainWindow->showFloatingClock();
    EXPECT_EQ(flush(second), "");
    ::testing::internal::CaptureStderr();
    second.mainWindow->close();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(messages.warnings.isEmpty());
    EXPECT_EQ(fileContent(), written);
}

TEST_F(UserSettingsTest, AStartRemovesTheUnfinishedWriteOfARunThatWasKilled) {
    writeFile("[main]\nalarmHour=7\n");
    // The process that wrote it is gone: a child that has ended.
    const pid_t gone = ::fork();
    // _exit() ends the child without running the exit handlers and flushing the buffers it
    // inherited from the test program. The wait that follows collects it; a child not waited for
    // would still hold its process id.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // The number in the name is the id of the ended child, which marks the unfinished file as one
    // that no process is still writing.
    const QString left =
        QFileInfo(path()).absolutePath() + QStringLiteral("/.vantilo.conf.new-%1-0").arg(gone);
    QFile file(left);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[main]\nalarmHour=");
    file.close();
    Run run(services, path());
    // The removal is reported, and the settings file beside it is read as usual: the alarm hour is
    // 7.
    EXPECT_NE(restoreInto(run).find("removed 1 unfinished settings file"), std::string::npos);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_EQ(run.ui().alarmHourEdit->value(), 7);
}

TEST_F(UserSettingsTest, TheFileLiesInTheUsersConfigurationFolder) {
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
    // An EXPECT lets the test go on after a failure, so the next line puts the variable back
    // either way. With an ASSERT the later tests could see this test's folder.
    EXPECT_EQ(UserSettings::DefaultPath(), configDir.path() + "/vantilo/vantilo.conf");
    qputenv("XDG_CONFIG_HOME", previous);
}

TEST_F(UserSettingsTest, TheLanguageChoiceOutlastsATripToTheTray) {
    Run run(services, path());
    run.settings->restore();
    run.settings->watch();
    run.mainWindow->show();
    EXPECT_EQ(run.ui().languageBox->currentText(), "de");
    chooseLanguage(run.ui(), 1);
    MainWindowControls::tray(*run.mainWindow).hideWindow();
    run.mainWindow->restoreFromTray();
    // The box and the language in force are checked separately, since either could fall back to
    // the system's "de" without the other.
    EXPECT_EQ(run.ui().languageBox->currentText(), "en");
    EXPECT_EQ(MainWindowControls::language(*run.mainWindow).current(), "en");
}

// One settings file with damage in it and the texts its report must contain. Bytes that cannot be
// printed are expected in escaped form, so the single byte 0x01 is written here as the four
// characters \x01.
struct DamagedFile {
    const char* name;
    QByteArray content;
    // Each must be named on a line of its own, and nothing else.
    std::vector<std::string> named;
};

TEST_F(UserSettingsTest, ADamagedLineSectionOrValueCostsOnlyItself) {
    // Good lines put into every case. They must take effect even below a section header that
    // cannot be read, where the keys are recognised by name alone.
    const QByteArray armed = "alarm=true\nalarmHour=7\nalarmMinute=15\n";
    const DamagedFile cases[] = {
        {"line", "[main]\n" + armed + "\x01garbage\xff\nvolume=80\n", {"\\x01garbage\\xff"}},
        {"section header", "[main\n" + armed + "volume=80\n[floating]\nperiod=77\n", {"[main"}},
        {"value",
         "[main]\n" + armed + "volume=eighty\nbeeperCount=\"3\n",
         {"volume", "beeperCount"}},
        {"garbage keys, each once",
         "[main]\n" + armed + "fo\x01o=1\nfo\x01o=2\n[\xc3\xa4]\nx=1\n",
         {"fo\\x01o", "[\\xc3\\xa4]"}},
        {"a key twice, wrong both times", "[main]\n" + armed + "volume=x\nvolume=y\n", {"volume"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.content);
        Run run(services, path());
        const std::string err = restoreInto(run);
        // As many lines as names means one report for each fault and none besides. In the case of
        // the garbage keys, the doubled key gives one line and the unknown section another, while
        // the x=1 below that section adds none.
        EXPECT_EQ(Lines(err), static_cast<int>(c.named.size())) << err;
        for (const auto& name : c.named) EXPECT_NE(err.find(name), std::string::npos) << err;
        EXPECT_TRUE(run.ui().alarmBox->isChecked());
        EXPECT_EQ(run.ui().alarmHourEdit->value(), 7);
        EXPECT_EQ(run.ui().alarmMinuteEdit->value(), 15);

        // The first change writes what the window shows: the armed alarm is still in the file.
        run.settings->watch();
        // Changes a value the damaged file did not contain, so the write mixes restored values
        // with a new one.
        run.ui().alarmSecondEdit->setValue(30);
        EXPECT_EQ(flush(run), "");
        const QByteArray written = fileContent();
        // The newlines on both sides make this match a whole line, not the end of a longer key or
        // the start of a longer value.
        EXPECT_TRUE(written.contains("\nalarm=true\n")) << written.toStdString();
        EXPECT_TRUE(written.contains("\nalarmHour=7\n")) << written.toStdString();
        EXPECT_TRUE(written.contains("\nalarmSecond=30\n")) << written.toStdString();
    }
}

TEST_F(UserSettingsTest, UnusableValuesGiveDefaultsOrTheNearestAndTheProgramRuns) {
    struct Case {
        const char* name;
        QByteArray content;
        int lines;
    };
    // The first content is given with a length because it begins with a zero byte, which would end
    // a plain string at once. In the second, five values are wrong; automaticColour=false is valid
    // and gives no line.
    const Case cases[] = {
        {"garbage", QByteArray("\x00\xff\xfe[[[main\nalarmHour=\x01\x02\n\xc3", 17), 2},
        {"wrong types",
         "[main]\nalarmHour=seven\nalarm=maybe\nvolume=@Invalid()\nlanguage=fr\n"
         "[floating]\nautomaticColour=false\ncolour=no colour\n",
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.content);
        Run run(services, path());
        const std::string err = restoreInto(run);
        EXPECT_EQ(Lines(err), c.lines) << err;
        // The report must not carry the file's raw bytes to the terminal; damaged text appears
        // escaped.
        EXPECT_EQ(err.find_first_of("\x01\xff"), std::string::npos) << "raw bytes: " << err;
        // The default, as a value that is no number gives no hint of the nearest allowed one.
        // Numbers out of range, further down, are moved to the end of their range instead.
        EXPECT_EQ(run.ui().alarmHourEdit->value(), 1);
        EXPECT_FALSE(run.ui().alarmBox->isChecked());
        EXPECT_EQ(run.ui().volumeEdit->value(), 30);
        // Empty means that no language was chosen: "fr" is not among the offered ones and is
        // dropped.
        EXPECT_TRUE(run.mainWindow->preferences().language.isEmpty());
        MainWindowControls::tickDriver(*run.mainWindow).tick();  // and the program runs
    }

    writeFile(
        "[main]\nalarmHour=99\nvolume=-5\nbeeperCount=11\nclockSize=2147483648\n"
        "[floating]\nperiod=0\nwidth=1\nheight=100000\n");
    Run run(services, path());
    const std::string err = restoreInto(run);
    // Each of the seven values is out of range and gets a line of its own. The clock size is
    // 2147483648, one more than a 32-bit int holds; it must neither wrap to a negative number nor
    // count as unreadable, but land on the maximum of 50.
    EXPECT_EQ(Lines(err), 7) << err;
    EXPECT_EQ(run.ui().alarmHourEdit->value(), 23);
    EXPECT_EQ(run.ui().volumeEdit->value(), 1);
    EXPECT_EQ(run.ui().beeperCountEdit->value(), 10);
    EXPECT_EQ(run.ui().clockSizeSlider->value(), 50);
    EXPECT_EQ(run.floatingClock->periodEdit()->value(), 1);
    EXPECT_EQ(run.floatingClock->width(), 20);
}

// The file allows each number exactly the range its control offers: a value beyond either end
// is reported with the control's own range and lands on the control's end.
TEST_F(UserSettingsTest, EachNumbersRangeIsThatOfItsControl) {
    struct Case {
        const char* key;
        // A pointer to member, so the table can be built before any window exists and then be
        // applied to the controls of each Run.
        QSpinBox* Ui::MainWindow::*box;  // none: the clock size's slider
    };
    const Case cases[] = {
        {"beeperInterval", &Ui::MainWindow::beeperIntervalEdit},
        {"beeperCount", &Ui::MainWindow::beeperCountEdit},
        {"alarmHour", &Ui::MainWindow::alarmHourEdit},
        {"alarmMinute", &Ui::MainWindow::alarmMinuteEdit},
        {"alarmSecond", &Ui::MainWindow::alarmSecondEdit},
        {"countdownHours", &Ui::MainWindow::countdownHoursEdit},
        {"countdownMinutes", &Ui::MainWindow::countdownMinutesEdit},
        {"countdownSeconds", &Ui::MainWindow::countdownSecondsEdit},
        {"volume", &Ui::MainWindow::volumeEdit},
        {"clockSize", nullptr},
    };
    // One file for each end holds all the keys at once. 999999 must lie above and -9 below the
    // range of every control in the table; a control with a wider range would need other numbers
    // here.
    for (const bool high : {true, false}) {
        QByteArray content("[main]\n");
        for (const Case& c : cases) content += QByteArray(c.key) + (high ? "=999999\n" : "=-9\n");
        writeFile(content);
        Run run(services, path());
        const std::string err = restoreInto(run);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.key) + (high ? " high" : " low"));
            int minimum = 0, maximum = 0, value = 0;
            if (c.box) {
                // The range is read from the control and not repeated here, so the test fails when
                // the schema and the control drift apart, whatever the numbers are.
                const QSpinBox* box = run.ui().*c.box;
                minimum = box->minimum();
                maximum = box->maximum();
                value = box->value();
            } else {
                const QSlider* slider = run.ui().clockSizeSlider;
                minimum = slider->minimum();
                maximum = slider->maximum();
                value = slider->value();
            }
            EXPECT_NE(err.find("of main/" + std::string(c.key) + " lies outside " +
                               std::to_string(minimum) + " to " + std::to_string(maximum)),
                      std::string::npos)
                << err;
            EXPECT_EQ(value, high ? maximum : minimum);
        }
    }
}

// The value and the controls never disagree: a control's change is in the value at once (and
// announced), and a value put into the controls takes what they can hold.
TEST_F(UserSettingsTest, ThePreferencesFollowTheControlsAndGoIntoThem) {
    int announced = 0;
    // Counts the announcements. One changed control must announce exactly once, so the two changes
    // below give 2.
    QObject::connect(mainWindow.get(), &MainWindow::preferencesChanged, [&] { ++announced; });
    ui().volumeEdit->setValue(77);
    ui().countdownBox->setChecked(true);
    EXPECT_EQ(mainWindow->preferences().volume, 77);
    EXPECT_TRUE(mainWindow->preferences().countdownOn);
    EXPECT_EQ(announced, 2);

    // Starts from the present value, so only the four fields set here differ. 500 is above the
    // volume's range and becomes 127, and -3 is below the minute's and becomes 0.
    Preferences wanted = mainWindow->preferences();
    wanted.volume = 500;
    wanted.alarmMinute = -3;
    wanted.beeperInterval = 12;
    wanted.beeper = true;
    // The controls settle what is kept: afterwards preferences() gives their values and not the
    // ones asked for.
    mainWindow->setPreferences(wanted);
    EXPECT_EQ(ui().volumeEdit->value(), 127);
    EXPECT_EQ(mainWindow->preferences().volume, 127);
    EXPECT_EQ(mainWindow->preferences().alarmMinute, 0);
    EXPECT_TRUE(ui().beeperBox->isChecked());
    // The beeper was switched on after its interval was set: it counts from the new one.
    EXPECT_EQ(MainWindowControls::timingAids(*mainWindow).beeper.secondsLeft(), 12);
}

// For each call a save makes, the test fails that call, checks that the old file is whole, then
// lets the disk work again and checks that nothing set in between was lost.
TEST_F(UserSettingsTest, ADiskFullAtAnyStepKeepsTheOldFileAndTheNextWriteSavesEverything) {
    writeFile("[main]\nalarm=true\nalarmHour=7\nalarmMinute=15\n");
    const QByteArray old = fileContent();
    const std::pair<const char*, int> failures[] = {
        {"open", 0}, {"write", 0}, {"fsync", 0}, {"close", 0}, {"rename", 0},
    };
    for (const auto& [call, after] : failures) {
        SCOPED_TRACE(call);
        FailingFileCalls files;
        Run run(services, path(), files);
        EXPECT_EQ(restoreInto(run), "");
        run.settings->watch();
        // Set after the restore, which opens and closes the file itself and would otherwise be the
        // one to fail.
        files.failing = call;
        run.ui().volumeEdit->setValue(80);
        const std::string err = flush(run);
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_TRUE(run.settings->writeFailed());
        // The next change fails too: said once in the window, once on standard error.
        run.ui().alarmHourEdit->setValue(8);
        EXPECT_EQ(flush(run), "");
        EXPECT_EQ(fileContent(), old);
        // The hidden filter matters, as an unfinished write has a name that starts with a dot.
        // After a failure no such file may be left beside the settings.
        EXPECT_EQ(QDir(configDir.filePath("vantilo")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"vantilo.conf"});
        // Two saves have failed by now but only one warning was shown. It names the file, so the
        // user knows which one is meant.
        ASSERT_EQ(messages.warnings.size(), 1);
        EXPECT_TRUE(messages.warnings[0].contains(path())) << messages.warnings[0].toStdString();

        // Space again: the next change writes all, the changes that failed before included.
        files.failing.clear();
        run.ui().alarmMinuteEdit->setValue(20);
        // The one line here reports that saving works again. It is no warning, so the number of
        // warnings stays at 1 below.
        EXPECT_EQ(Lines(flush(run)), 1);  // saved again
        EXPECT_FALSE(run.settings->writeFailed());
        const QByteArray written = fileContent();
        // The volume and the hour were set while saving failed, the minute afterwards, and
        // alarm=true came from the old file. All four must be in this one write.
        for (const char* line :
             {"\nalarm=true\n", "\nalarmHour=8\n", "\nalarmMinute=20\n", "\nvolume=80\n"}) {
            EXPECT_TRUE(written.contains(line)) << line << " in " << written.toStdString();
        }
        EXPECT_EQ(messages.warnings.size(), 1);
        // Puts the file back for the next call in the table; the warnings belong to the fixture
        // and would otherwise add up over the rounds.
        writeFile(old);
        messages.warnings.clear();
    }
}

TEST_F(UserSettingsTest, AFailedWriteIsTriedAgainAtTheEndWhichAsksNothing) {
    // Declared outside the block because both runs use it.
    FailingFileCalls files;
    {
        Run run(services, path(), files);
        run.settings->restore();
        run.settings->watch();
        // English is chosen first so that the warning's text can be compared below.
        chooseLanguage(run.ui(), 1);  // said in the interface's language
        flush(run);
        files.failing = "write";
        run.ui().alarmBox->setChecked(true);
        EXPECT_EQ(Lines(flush(run)), 1);
        ASSERT_EQ(messages.warnings.size(), 1);
        EXPECT_TRUE(messages.warnings[0].startsWith("The settings cannot be saved (write(): "))
            << messages.warnings[0].toStdString();
        // No control is changed after this, so the alarm can reach the file only if closing the
        // window tries the failed write again.
        files.failing.clear();
        ::testing::internal::CaptureStderr();
        run.mainWindow->close();
        ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(fileContent().contains("\nalarm=true\n"));
    }
    // A write that fails as the program ends is said on standard error alone: nothing may
    // hold up the end.
    messages.warnings.clear();
    // Can be set before the restore, unlike "open", because reading renames nothing. The rename is
    // also the step that would put the new file in place, so the old content with alarm=true is
    // still there at the end.
    files.failing = "rename";
    Run last(services, path(), files);
    last.settings->restore();
    last.settings->watch();
    last.ui().alarmBox->setChecked(false);
    ::testing::internal::CaptureStderr();
    last.mainWindow->close();
    EXPECT_EQ(Lines(::testing::internal::GetCapturedStderr()), 1);
    // A warning window would wait for an answer and keep the program from ending, so the list must
    // be empty.
    EXPECT_TRUE(messages.warnings.isEmpty());
    EXPECT_TRUE(fileContent().contains("\nalarm=true\n"));
}

TEST_F(UserSettingsTest, AFileThatCannotBeReadIsKeptAndAFolderOrNoFolderCostsOnlyTheRemembering) {
    // A place where the settings cannot be used, with the number of lines its reading puts on
    // standard error.
    struct Place {
        const char* name;
        QString path;
        int readLines;
    };
    writeFile("[main]\nalarm=true\n");
    const QByteArray unread = fileContent();
    const QString folderInPlace = configDir.filePath(QStringLiteral("folder/vantilo.conf"));
    QDir().mkpath(folderInPlace);
    // The second path is itself a folder. The third lies below /dev/null, which is no folder, so
    // nothing can be created there; its reading counts as a missing file and reports nothing.
    const Place places[] = {
        {"unreadable", path(), 1},
        {"folder in its place", folderInPlace, 1},
        {"folder that cannot be made", QStringLiteral("/dev/null/vantilo/vantilo.conf"), 0},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        FailingFileCalls files;
        // As without read permission: reading fails at its opening, writing would not.
        files.failing = "open";
        files.error = EACCES;
        // Only the first place needs the failing call. The other two fail through the file system
        // itself.
        if (p.path != path()) files.failing.clear();
        Run run(services, p.path, files);
        const std::string err = restoreInto(run);
        EXPECT_EQ(Lines(err), p.readLines) << err;
        EXPECT_FALSE(run.ui().alarmBox->isChecked());
        // From here the system would allow the write. For the unreadable file it must still be
        // refused, because replacing a file whose content was never seen would lose what is in it.
        files.failing.clear();
        run.settings->watch();
        run.ui().volumeEdit->setValue(40);
        // The first save that cannot be done is reported, the second is silent, and the controls
        // go on working with the new value.
        EXPECT_EQ(Lines(flush(run)), 1);
        run.ui().volumeEdit->setValue(50);
        EXPECT_EQ(flush(run), "");
        EXPECT_EQ(run.ui().volumeEdit->value(), 50);
        EXPECT_EQ(messages.warnings.size(), 1);
        messages.warnings.clear();
    }
    // The file that could not be read still has every byte it had before the two changes.
    EXPECT_EQ(fileContent(), unread);
    EXPECT_TRUE(QFileInfo(folderInPlace).isDir());
}

TEST_F(UserSettingsTest, ASymbolicLinkStaysAndTheFileItNamesIsReadAndReplaced) {
    // Settings kept in a folder of dotfiles, linked into place.
    const QString target = configDir.filePath(QStringLiteral("dotfiles/vantilo.conf"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    QDir().mkpath(QFileInfo(path()).absolutePath());
    {
        // The block closes the file, so its content is on disk before the link is followed.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[main]\nalarm=true\n");
    }
    ASSERT_TRUE(QFile::link(target, path()));
    Run run(services, path());
    EXPECT_EQ(restoreInto(run), "");
    EXPECT_TRUE(run.ui().alarmBox->isChecked());
    run.settings->watch();
    run.ui().alarmHourEdit->setValue(6);
    EXPECT_EQ(flush(run), "");
    // The new file has to be renamed over the link's target. Renamed over the link, it would put a
    // plain file in its place, and the target would keep the old settings.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    // Reads through the link, so the change has arrived in the file the link names.
    EXPECT_TRUE(fileContent().contains("\nalarmHour=6\n"));
}

TEST_F(UserSettingsTest, WindowsComeBackWholeOnTheScreenWhereverTheyWere) {
    // Saved on a larger screen, near its far corner, the floating clock without its frame.
    writeFile(
        "[main]\nwindowX=3000\nwindowY=-2000\n"
        "[floating]\nx=2500\ny=1400\nwidth=400\nheight=90\nframed=false\nshown=true\n");
    Run run(services, path());
    EXPECT_EQ(restoreInto(run), "");
    const QRect area = screenArea();
    // Checks the whole frame, not only the corner: a clock that starts inside the area but runs
    // over its edge fails.
    EXPECT_TRUE(area.contains(run.floatingClock->frameGeometry()))
        << area.width() << "x" << area.height();
    // 400 by 90 fits the screen, so the clock is moved and keeps its size.
    EXPECT_EQ(run.floatingClock->size(), QSize(400, 90));
    run.mainWindow->show();
    EXPECT_TRUE(area.contains(run.mainWindow->pos()));

    // Larger than the screen: the size shrinks to it.
    writeFile("[floating]\nx=0\ny=0\nwidth=8000\nheight=90\n");
    Run wide(services, path());
    EXPECT_EQ(restoreInto(wide), "");
    // The width of 8000 is cut to that of the area, while the height of 90 fits and stays.
    EXPECT_EQ(wide.floatingClock->frameGeometry(),
              QRect(area.left(), area.top(), area.width(), 90));
}

// The file as the program wrote it before the settings had a version, and as an earlier one
// wrote it (QSettings' order: groups and keys sorted, no snooze length): both are read whole,
// and written back with the same values, in today's order, with the version added.
TEST_F(UserSettingsTest, FilesWrittenBeforeVersionsAreReadAndWrittenBackWithTheSameValues) {
    // Includes the hard cases of the format: a formula with quotes, a comma and an equals sign,
    // and a second formula without a result, as a rejected one has none.
    const QByteArray unversioned =
        "[main]\nhourlyChime=false\nquarterChime=true\nbeeper=true\nalarm=true\n"
        "beeperInterval=45\nbeeperCount=3\nalarmHour=7\nalarmMinute=15\nalarmSecond=9\n"
        "snoozeMinutes=10\ncountdownHours=2\ncountdownMinutes=30\ncountdownSeconds=12\n"
        "volume=99\nclockSize=33\nautostart=false\nlanguage=en\nwindowX=60\nwindowY=40\n"
        "\n[floating]\nperiod=77\nwidth=300\nheight=90\nx=120\ny=140\nframed=false\n"
        "automaticColour=false\ncolour=#123456\nshown=false\n"
        "\n[history]\nformula1=\"length(\\\"\xc3\xa4,b=c\\\")\"\nresult1=5\nformula2=1+\n";
    const QByteArray older =
        "[floating]\nautomaticColour=true\nframed=true\nheight=75\nperiod=30\nshown=false\n"
        "width=272\nx=500\ny=300\n\n[main]\nalarm=true\nalarmHour=6\nalarmMinute=30\n"
        "alarmSecond=0\nautostart=false\nbeeper=false\nbeeperCount=1\nbeeperInterval=30\n"
        "clockSize=20\ncountdownHours=0\ncountdownMinutes=5\ncountdownSeconds=0\n"
        "hourlyChime=true\nlanguage=de\nquarterChime=false\nvolume=30\nwindowX=10\n"
        "windowY=20\n";
    // Compares files regardless of the order of their lines and of empty ones, since a write may
    // reorder an older file. Which section a line stands in is not seen by this; the exact
    // comparison at the end of the test covers it.
    const auto sortedLines = [](const QByteArray& content) {
        QList<QByteArray> lines = content.split('\n');
        lines.removeAll(QByteArray());
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    struct Case {
        const char* name;
        QByteArray content;
        QList<QByteArray> added;  // the lines a write adds
    };
    // The older file has no snooze length, so a write adds the default of 5 as well as the
    // version.
    const Case cases[] = {
        {"unversioned", unversioned, {"version=1"}},
        {"older", older, {"snoozeMinutes=5", "version=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.content);
        Run run(services, path());
        EXPECT_EQ(restoreInto(run), "");
        // A change and its undoing: the write holds what was read.
        run.settings->watch();
        const int volume = run.ui().volumeEdit->value();
        // Setting a control to the value it has changes nothing and would cause no write, so the
        // volume goes one up and back. This needs room above: 99 goes to 100, but at the maximum
        // of 127 the step would be lost.
        run.ui().volumeEdit->setValue(volume + 1);
        run.ui().volumeEdit->setValue(volume);
        EXPECT_EQ(flush(run), "");
        const QByteArray written = fileContent();
        EXPECT_TRUE(written.startsWith("[main]\nversion=1\n")) << written.toStdString();
        QList<QByteArray> expected = sortedLines(c.content) + c.added;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sortedLines(written), expected) << written.toStdString();
    }
    // Today's order is kept: the unversioned file comes back as it was, the version added.
    writeFile(unversioned);
    {
        Run run(services, path());
        restoreInto(run);
        run.settings->watch();
        // One down and back to the file's own 99, so that the write is due but no value differs.
        run.ui().volumeEdit->setValue(98);
        run.ui().volumeEdit->setValue(99);
        flush(run);
    }
    // Position 7 is just behind "[main]" and its newline. The rest must match byte for byte, the
    // order and the empty lines between sections included.
    EXPECT_EQ(fileContent(), QByteArray(unversioned).insert(7, "version=1\n"));
}

// A key renamed in a later version: a file of an earlier one is read into the new key (also
// below a section header that cannot be read, and not over the new key where the file has
// both), the write uses the new name; in a file of the version that renamed it, the old name is
// an unknown key.
TEST_F(UserSettingsTest, AKeyRenamedSinceTheFileWasWrittenIsReadIntoItsNewName) {
    // The number is the version that did the renaming. A file without a version is older than 1,
    // so its wakeHour=7 is read as alarmHour. In a file that says version=1 the same line is an
    // unknown key: it gives one report, and the hour stays at its default of 1.
    const RenamedKey renamed[] = {{1, "main/wakeHour", "main/alarmHour"},
                                  {1, "floating/checkTicks", "floating/period"}};
    struct Case {
        const char* name;
        QByteArray content;
        int hour;
        int period;
        int lines;  // on standard error
    };
    // Where both names occur, the new one counts and the old one is passed over without a report.
    // A file of a newer version is still read: its alarmHour=9 takes effect, with two lines
    // reported.
    const Case cases[] = {
        {"old names", "[main]\nwakeHour=7\n[floating]\ncheckTicks=44\n", 7, 44, 0},
        {"by name below a damaged header", "[main\nwakeHour=7\ncheckTicks=44\n", 7, 44, 1},
        {"both names: the new one counts", "[main]\nalarmHour=8\nwakeHour=7\n", 8, 30, 0},
        {"a file of the renaming version", "[main]\nversion=1\nwakeHour=7\n", 1, 30, 1},
        {"a newer file", "[main]\nversion=2\nalarmHour=9\nsunrise=true\n", 9, 30, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.content);
        Run run(services, path(), SystemFileCalls(), renamed);
        const std::string err = restoreInto(run);
        EXPECT_EQ(Lines(err), c.lines) << err;
        EXPECT_EQ(run.ui().alarmHourEdit->value(), c.hour);
        EXPECT_EQ(run.floatingClock->periodEdit()->value(), c.period);
        run.settings->watch();
        // 31 differs from the default volume of 30, so there is a change to write.
        run.ui().volumeEdit->setValue(31);
        flush(run);
        const QByteArray written = fileContent();
        EXPECT_TRUE(written.contains("\nalarmHour=" + QByteArray::number(c.hour) + "\n"))
            << written.toStdString();
        // The old names vanish in every case, also where one was unknown and its value unused: a
        // write holds the keys of the schema and does not carry over others.
        EXPECT_FALSE(written.contains("wakeHour")) << written.toStdString();
        EXPECT_FALSE(written.contains("checkTicks")) << written.toStdString();
    }
}

// Every control the schema names is in its window, with the schema's range; the language box
// offers the schema's languages; a first start's value is the schema's defaults, which the
// controls show.
TEST_F(UserSettingsTest, TheSchemaGivesTheControlsTheirRangesAndTheDefaults) {
    const Preferences defaults;
    for (const PreferenceKey& key : PreferenceSchema()) {
        // Keys without a control, having nothing to compare, are passed over.
        if (!key.control) continue;
        SCOPED_TRACE(key.control);
        QWidget* window = std::string_view(key.group) == "main"
                              ? static_cast<QWidget*>(mainWindow.get())
                              : static_cast<QWidget*>(floatingClock.get());
        // Found by object name, so renaming a control in its window without changing the schema
        // ends the test at the next line.
        QWidget* control = window->findChild<QWidget*>(key.control);
        ASSERT_NE(control, nullptr);
        Preferences value = defaults;
        // Each cast gives null for a control of another class, so the chain finds the kind. A
        // schema entry with a new kind of control ends in the failure below until it gets a branch
        // here.
        if (auto* box = qobject_cast<QSpinBox*>(control)) {
            EXPECT_EQ(box->minimum(), key.minimum);
            EXPECT_EQ(box->maximum(), key.maximum);
            EXPECT_EQ(box->value(), key.number(value));
        } else if (auto* slider = qobject_cast<QSlider*>(control)) {
            EXPECT_EQ(slider->minimum(), key.minimum);
            EXPECT_EQ(slider->maximum(), key.maximum);
            EXPECT_EQ(slider->value(), key.number(value));
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            EXPECT_EQ(check->isChecked(), key.flag(value));
        } else if (auto* languages = qobject_cast<QComboBox*>(control)) {
            QStringList items;
            for (int i = 0; i < languages->count(); ++i) items << languages->itemText(i);
            // The order counts as well as the set, and chooseLanguage() relies on it by picking a
            // language by its index.
            EXPECT_EQ(items, OfferedLanguages());
        } else {
            ADD_FAILURE() << "no control of a known kind";
        }
    }
    // Covers what the loop passed over: the whole value of a first start must equal the defaults,
    // the keys without a control included.
    EXPECT_EQ(mainWindow->preferences(), defaults);
}

}  // namespace
