// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the desktop around the main window: no notification area, a current directory
// that takes no file, a marker file holding garbage or nothing, a missing language
// catalogue, a screen that will not be read, an autostart folder that is a file. Each ends
// with the program running and everything the user entered still in place.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSystemTrayIcon>

#include "fault_test_support.h"
#include "main_window_fixture.h"
#include "platform/qt_screen_pixels.h"
#include "platform/xdg_autostart_entry.h"
#include "windows/main/interface_language.h"

using fault_test::EnterTypicalEntries;
using fault_test::ExpectStillRunning;
using fault_test::UserEntries;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class DesktopFaultTest : public MainWindowFixture {
protected:
    void SetUp() override {
        tickAt(QTime(11, 0, 0));
        EnterTypicalEntries(ui());
        entries = UserEntries(ui());
        sound.tones.clear();
    }

    std::map<QString, QString> entries;
};

TEST_F(DesktopFaultTest, WithoutATrayTheWindowIsMinimisedNotHidden) {
    tray.available = false;
    mainWindow->show();
    ui().trayButton->click();
    EXPECT_TRUE(mainWindow->isVisible());  // a hidden window would be lost without a tray
    EXPECT_FALSE(MainWindowControls::tray(*mainWindow).icon()->isVisible());
    mainWindow->restoreFromTray();
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(UserEntries(ui()), entries);
    ExpectStillRunning(*mainWindow, clock);
}

// Neither a tray nor a taskbar (stock GNOME, bare sway): minimising would lose the window, so
// "In Tray" is disabled and says why; a tray that comes later brings the button back.
TEST_F(DesktopFaultTest, WithoutTrayAndTaskbarTheTrayButtonIsDisabledAndSaysWhy) {
    tray.available = false;
    tray.minimisable = false;
    mainWindow->show();
    tickAt(QTime(11, 0, 1));
    EXPECT_FALSE(ui().trayButton->isEnabled());
    EXPECT_TRUE(ui().trayButton->toolTip().contains(QLatin1String("AppIndicator")))
        << ui().trayButton->toolTip().toStdString();
    MainWindowControls::tray(*mainWindow).hideWindow();  // also from elsewhere: nothing happens
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_FALSE(mainWindow->isMinimized());

    tray.available = true;
    tickAt(QTime(11, 0, 2));
    EXPECT_TRUE(ui().trayButton->isEnabled());
    EXPECT_TRUE(ui().trayButton->toolTip().isEmpty());
    ui().trayButton->click();
    EXPECT_FALSE(mainWindow->isVisible());
    mainWindow->restoreFromTray();
    ExpectStillRunning(*mainWindow, clock);
}

TEST_F(DesktopFaultTest, UnwritableCurrentDirectoryDoesNotMatter) {
    // Even root cannot create files in /proc; no marker file is made, so none is missed.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("/proc")));
    MainWindowControls::prepareShowing(*mainWindow);
    ui().autostartBox->setChecked(true);
    EXPECT_TRUE(messages.messages.isEmpty());
    ASSERT_EQ(autostart.calls.size(), 1);
    EXPECT_TRUE(autostart.calls[0].bRegister);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/") + QLatin1String(AutostartMarkerName)));
    entries[QStringLiteral("autostartBox")] = QStringLiteral("on");
    EXPECT_EQ(UserEntries(ui()), entries);
    ExpectStillRunning(*mainWindow, clock);
}

TEST_F(DesktopFaultTest, MarkerFileThatIsAFolderIsReportedOnReadingAndWriting) {
    ASSERT_TRUE(QDir().mkdir(QLatin1String(AutostartMarkerName)));
    MainWindowControls::prepareShowing(*mainWindow);
    EXPECT_EQ(messages.messages.size(), 1);
    ui().autostartBox->setChecked(true);
    EXPECT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(autostart.calls.size(), 1);  // the entry does not depend on the marker
    EXPECT_TRUE(QFileInfo(QLatin1String(AutostartMarkerName)).isDir());
    ExpectStillRunning(*mainWindow, clock);
}

namespace {

struct GarbageMarker {
    const char* name;
    QByteArray content;
};

}  // namespace

class MarkerGarbageTest : public DesktopFaultTest,
                          public ::testing::WithParamInterface<GarbageMarker> {};

TEST_P(MarkerGarbageTest, IsReportedOnceAndReplacedByTheNextChoice) {
    ASSERT_TRUE(WriteAll(QLatin1String(AutostartMarkerName), GetParam().content));
    MainWindowControls::prepareShowing(*mainWindow);
    EXPECT_EQ(messages.messages.size(), 1);
    EXPECT_FALSE(ui().autostartBox->isChecked());
    EXPECT_TRUE(autostart.calls.isEmpty());
    // prepareShowing blanks the stopwatch and countdown displays, nothing the user typed.
    EXPECT_EQ(UserEntries(ui()), entries);
    // The next choice writes a good marker over the garbage.
    ui().autostartBox->setChecked(true);
    EXPECT_EQ(ReadAll(QLatin1String(AutostartMarkerName)), QByteArray("-1\r\n"));
    ASSERT_EQ(autostart.calls.size(), 1);
    EXPECT_TRUE(autostart.calls[0].bRegister);
    ExpectStillRunning(*mainWindow, clock);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, MarkerGarbageTest,
    ::testing::Values(GarbageMarker{"empty", QByteArray()},
                      GarbageMarker{"word", QByteArray("garbage\r\n")},
                      GarbageMarker{"binary", QByteArray("\x00\xff\xfe-1\x01", 6)},
                      GarbageMarker{"blank_line", QByteArray("\r\n-1\r\n")},
                      GarbageMarker{"long_line", QByteArray(1 << 20, 'x')},
                      GarbageMarker{"bad_utf8", QByteArray("\xc3\x28\xa0\xa1")}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DesktopFaultTest, MissingCatalogueLeavesTheTextsAsTheyAre) {
    // The language object on its own: a folder without catalogues switches nothing.
    QTemporaryDir empty;
    InterfaceLanguage language({empty.path()});
    EXPECT_FALSE(language.switchTo(QStringLiteral("en")));
    EXPECT_TRUE(language.current().isEmpty());

    // The window: the build tree holds both catalogues, so the choice "en" is pointed at a
    // code that has none, which takes the same road as a missing "en".
    const QString before = ui().testToneButton->text();
    ui().languageBox->setItemText(1, QStringLiteral("zz"));
    locale.languageName = QStringLiteral("English");
    MainWindowControls::prepareShowing(*mainWindow);
    EXPECT_EQ(ui().languageBox->currentIndex(), 1);
    EXPECT_EQ(ui().testToneButton->text(), before);
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(UserEntries(ui()), entries);
    ExpectStillRunning(*mainWindow, clock);
}

TEST_F(DesktopFaultTest, ScreenThatGivesNoColourLeavesTheFloatingClockReadable) {
    screen.color = QColor();  // invalid: nothing could be read
    screen.reads.clear();
    floatingClock->show();
    for (int i = 0; i < 30; ++i) nextTick();
    EXPECT_FALSE(screen.reads.isEmpty());
    // Nothing read is no black to take the complement of: outlined text instead.
    EXPECT_EQ(floatingClock->fontColor(), QColor(Qt::white));
    EXPECT_EQ(floatingClock->outlineColor(), QColor(Qt::black));
    EXPECT_EQ(floating().timeText->text(), ui().clockFace->text());
    EXPECT_EQ(UserEntries(ui()), entries);
    ExpectStillRunning(*mainWindow, clock);
}

TEST_F(DesktopFaultTest, RealScreenPixelsUnderOffscreenRefuseAndSayWhy) {
    // The offscreen platform has no desktop to grab: the screen says so rather than answering
    // black, and the floating clock draws its text to read on any background.
    QtScreenPixels real;
    EXPECT_FALSE(real.colorAt(10, 10).isValid());
    EXPECT_FALSE(real.colorAt(-5, 100000).isValid());
    EXPECT_FALSE(real.whyUnreadable().isEmpty());
    Services withRealScreen = with(real);
    const ProgramWindows onRealScreen = CreateWindows(withRealScreen);
    MainWindow& main = *onRealScreen.mainWindow;
    MainWindowControls::tickDriver(main).setAutomatic(false);
    FloatingClock& standalone = *onRealScreen.floatingClock;
    standalone.show();
    for (int i = 0; i < 12; ++i) {
        clock.advanceMs(1000);
        MainWindowControls::tickDriver(main).tick();
    }
    EXPECT_EQ(standalone.fontColor(), QColor(Qt::white));
    EXPECT_EQ(standalone.outlineColor(), QColor(Qt::black));
    EXPECT_EQ(standalone.findChild<QLabel*>("timeText")->text(),
              MainWindowControls::of(main).clockFace->text());
    ExpectStillRunning(main, clock);
}

TEST_F(DesktopFaultTest, AutostartFolderThatIsAFileIsLeftAloneAndReported) {
    QTemporaryDir config;
    const QString folder = config.filePath(QStringLiteral("autostart"));
    ASSERT_TRUE(WriteAll(folder, "not a folder\n"));
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    XdgAutostartEntry entry;
    Services withRealEntry = with(entry);
    MainWindow main(withRealEntry);
    MainWindowControls::tickDriver(main).setAutomatic(false);
    EnterTypicalEntries(MainWindowControls::of(main));
    MainWindowControls::of(main).autostartBox->setChecked(true);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].contains(folder)) << messages.messages[0].toStdString();
    MainWindowControls::of(main).autostartBox->setChecked(false);
    EXPECT_EQ(messages.messages.size(), 1);  // no entry there: nothing to remove
    EXPECT_EQ(ReadAll(folder), QByteArray("not a folder\n"));
    EXPECT_FALSE(QFile::exists(QLatin1String(AutostartMarkerName)));
    ExpectStillRunning(main, clock);

    if (previous.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
}
