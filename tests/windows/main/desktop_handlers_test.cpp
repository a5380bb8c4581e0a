// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's links to the desktop: tray, font size, the other windows, the test tone
// button, and the marker file with the autostart entry.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTimer>

#include <tuple>

#include "dialog_fixture.h"
#include "main_window_fixture.h"
#include "product_settings.h"
#include "windows/info/address_dialog.h"

namespace {

// An unopenable file gives "<missing>", which differs from any marker content, so a comparison
// fails with a readable value and an absent file is not mistaken for an empty one.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

using DesktopHandlersTest = MainWindowFixture;

TEST_F(DesktopHandlersTest, InTrayHidesTheWindowAndADoubleClickBringsItBack) {
    tray.available = true;
    mainWindow->show();
    // The icon starts out hidden, so its visibility further down must come from hideWindow.
    ASSERT_FALSE(MainWindowControls::tray(*mainWindow).icon()->isVisible());
    MainWindowControls::tray(*mainWindow).hideWindow();
    EXPECT_FALSE(mainWindow->isVisible());
    EXPECT_TRUE(MainWindowControls::tray(*mainWindow).icon()->isVisible());

    // Meanwhile the language was picked by hand and the displays were written.
    ui().languageBox->setCurrentIndex(1);
    // Showing the window has already blanked both displays. Fresh texts are needed here, or the
    // empty-text checks at the end would pass even if restoring did nothing.
    ui().stopwatchDisplay->setText("00:00:07");
    ui().countdownDisplay->setText("00:00:09");
    // Restoring counts as a showing, so it repeats the steps of one: the language box follows the
    // system locale again and both displays are blanked.
    mainWindow->restoreFromTray();
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_FALSE(mainWindow->isMinimized());
    EXPECT_FALSE(MainWindowControls::tray(*mainWindow).icon()->isVisible());
    EXPECT_EQ(ui().languageBox->currentIndex(), 0);  // the system's language again
    EXPECT_EQ(ui().stopwatchDisplay->text(), "");
    EXPECT_EQ(ui().countdownDisplay->text(), "");
}

TEST_F(DesktopHandlersTest, WithoutATrayInTrayMinimisesInstead) {
    tray.available = false;
    mainWindow->show();
    MainWindowControls::tray(*mainWindow).hideWindow();
    // Qt still calls a minimised window visible, so it takes this check and the next together to
    // tell minimised from hidden.
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_TRUE(mainWindow->isMinimized());
    EXPECT_FALSE(MainWindowControls::tray(*mainWindow).icon()->isVisible());
}

TEST_F(DesktopHandlersTest, TheTrackBarSetsBothClockLabelsToBoldType) {
    // The slider starts at 20, and QSlider signals a new value only when it changes. The order 50,
    // 5, 20 makes every step a real change and covers both ends of the range.
    for (const int size : {50, 5, 20}) {
        ui().clockSizeSlider->setValue(size);
        const QFont main = ui().clockFace->font();
        const QFont floatingFont = floating().timeText->font();
        // The clock face starts with a font sized in pixels, for which pointSize() is -1, so a
        // match here shows that the slider replaced it with a size in points.
        EXPECT_EQ(main.pointSize(), size);
        EXPECT_TRUE(main.bold());
        EXPECT_EQ(floatingFont.pointSize(), size);
        EXPECT_TRUE(floatingFont.bold());
        EXPECT_EQ(floatingFont.family(), QString(ClockFontFamily));
    }
    EXPECT_EQ(ui().clockSizeSlider->minimum(), 5);
    EXPECT_EQ(ui().clockSizeSlider->maximum(), 50);
}

TEST_F(DesktopHandlersTest, TheFloatingClockIsShownNotModally) {
    mainWindow->show();
    mainWindow->showFloatingClock();
    EXPECT_TRUE(floatingClock->isVisible());
    EXPECT_FALSE(floatingClock->isModal());
    // The position is kept to notice a second call that places the window anew.
    const QPoint where = floatingClock->pos();
    mainWindow->showFloatingClock();  // again: nothing changes
    EXPECT_TRUE(floatingClock->isVisible());
    EXPECT_EQ(floatingClock->pos(), where);
    floatingClock->hide();
}

TEST_F(DesktopHandlersTest, TheTestToneButtonPlaysThreeHourAndFiveQuarterTones) {
    tickAt(QTime(10, 5, 30));  // the ticks that run while the tones play chime nothing
    MainWindowControls::of(*mainWindow).testToneButton->click();
    // Three and five tones of 1000 ms add up to 8000 ms. Starting from 10:05:30 that ends well
    // before the next quarter hour.
    runFor(8000);
    // This must stop the test when it fails, because the loop below reads indexes 0 to 7.
    ASSERT_EQ(sound.tones.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        // Indexes 0, 1 and 2 expect 500, and 3 to 7 expect 1000, so the order of the tones is
        // checked as well as their number.
        EXPECT_EQ(sound.tones[i].frequency, i < 3 ? 500 : 1000) << i;
        EXPECT_EQ(sound.tones[i].durationMs, 1000) << i;
    }
}

TEST_F(DesktopHandlersTest, TheBoxWritesTheEntryAndKeepsTheChoiceWithoutAMarkerFile) {
    mainWindow->show();
    // isVisibleTo asks whether the box would show along with its window, so a box hidden on its
    // own account is caught here.
    ASSERT_TRUE(ui().autostartBox->isVisibleTo(mainWindow.get()));
    ui().autostartBox->setChecked(true);
    ASSERT_EQ(autostart.calls.size(), 1);
    // The entry carries the full path of the running program in appName; the readable name goes
    // into appTitle.
    EXPECT_EQ(autostart.calls[0].appName, QCoreApplication::applicationFilePath());
    EXPECT_EQ(autostart.calls[0].appTitle, "Vantilo");
    EXPECT_TRUE(autostart.calls[0].bRegister);
    EXPECT_TRUE(mainWindow->preferences().autostart);
    // No marker file is made in the current directory.
    EXPECT_FALSE(QFile::exists(AutostartMarkerName));

    ui().autostartBox->setChecked(false);
    // The recorded calls add up over the test: index 0 is the registration above, index 1 the
    // removal asked for by unchecking.
    ASSERT_EQ(autostart.calls.size(), 2);
    EXPECT_FALSE(autostart.calls[1].bRegister);
    EXPECT_FALSE(mainWindow->preferences().autostart);
    EXPECT_FALSE(QFile::exists(AutostartMarkerName));
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(DesktopHandlersTest, TheRememberedChoiceRegistersAgainAtTheNextStart) {
    Preferences remembered;
    remembered.autostart = true;
    // Applying the preferences checks the box, and that change registers the entry, before the
    // window has been shown at all.
    mainWindow->setPreferences(remembered);
    EXPECT_TRUE(ui().autostartBox->isChecked());
    ASSERT_EQ(autostart.calls.size(), 1);  // with the executable's path of this start
    EXPECT_TRUE(autostart.calls[0].bRegister);
    mainWindow->show();
    // Without a marker file the showing leaves the box as it is, so no second registration
    // follows.
    EXPECT_EQ(autostart.calls.size(), 1);
}

TEST_F(DesktopHandlersTest, AnExistingMarkerFileIsHonouredOverTheRememberedChoiceAndKeptInStep) {
    // "-1": the first showing checks the box, which registers and writes the marker again.
    QFile marker(AutostartMarkerName);
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("-1\r\n");
    // Closing flushes the buffered bytes; the window opens the file by itself and could otherwise
    // find it empty.
    marker.close();
    // With the remembered choice off, a checked box after the showing can only come from the
    // marker.
    mainWindow->setPreferences(Preferences{});  // remembered: off
    mainWindow->show();
    EXPECT_TRUE(ui().autostartBox->isChecked());
    EXPECT_TRUE(mainWindow->preferences().autostart);
    // These are the same bytes as written above, so they show the marker survived; the recorded
    // call below shows that checking the box ran its handler.
    EXPECT_EQ(readFile(AutostartMarkerName), QByteArray("-1\r\n"));
    ASSERT_EQ(autostart.calls.size(), 1);
    EXPECT_TRUE(autostart.calls[0].bRegister);

    // The user's choice afterwards goes into the marker too.
    ui().autostartBox->setChecked(false);
    EXPECT_EQ(readFile(AutostartMarkerName), QByteArray("0\r\n"));

    // "0" at the next start: the box stays unchecked and nothing is written or removed, even
    // where the remembered choice was on.
    autostart.calls.clear();
    // The marker is read at a window's first showing, which mainWindow has already had, so the
    // next start is played by a second window on the same services.
    auto next = std::make_unique<MainWindow>(services);
    MainWindowControls::tickDriver(*next).setAutomatic(false);
    // The second window gets plain pointers; the fixture's smart pointers keep owning the clock
    // and the info dialog.
    next->setWindows(floatingClock.get(), infoDialog.get());
    next->show();
    EXPECT_FALSE(MainWindowControls::of(*next).autostartBox->isChecked());
    // The box goes from unchecked to unchecked. That is no change, so its handler does not run and
    // no call is recorded.
    EXPECT_TRUE(autostart.calls.isEmpty());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(DesktopHandlersTest, FailuresAreReportedInTheInterfaceLanguageAndTheChoiceStays) {
    mainWindow->show();
    // A non-empty failure text makes the registration fail, and the text reappears unchanged after
    // the translated sentence and its colon.
    autostart.failure = "/home/u/.config/autostart/vantilo.desktop: Permission denied";
    ui().autostartBox->setChecked(true);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0],
              "Der Start beim Anmelden kann nicht eingerichtet werden: "
              "/home/u/.config/autostart/vantilo.desktop: Permission denied");
    // A failed registration rolls back neither the box nor the preference.
    EXPECT_TRUE(ui().autostartBox->isChecked());
    EXPECT_TRUE(mainWindow->preferences().autostart);

    // The wording of the next message depends on this switch, so the test stops if the catalogue
    // does not load.
    ASSERT_TRUE(MainWindowControls::language(*mainWindow).switchTo("en"));
    ui().autostartBox->setChecked(false);
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages[1],
              "Start at login cannot be switched off: "
              "/home/u/.config/autostart/vantilo.desktop: Permission denied");

    // A marker file that cannot be written: said, and the entry is written all the same.
    autostart.failure.clear();
    // A folder under the marker's name makes opening fail for reading and for writing, even for
    // root, whom file permissions would not stop.
    ASSERT_TRUE(QDir().mkdir(AutostartMarkerName));
    auto next = std::make_unique<MainWindow>(services);
    MainWindowControls::tickDriver(*next).setAutomatic(false);
    next->setWindows(floatingClock.get(), infoDialog.get());
    // The showing takes its language from the locale, and the message about the marker is expected
    // in that language.
    locale.languageName = "English";
    next->show();  // a folder, not a file: it cannot be read
    ASSERT_EQ(messages.messages.size(), 3);
    EXPECT_TRUE(messages.messages[2].startsWith("The file save_checkbox6.txt cannot be read"))
        << messages.messages[2].toStdString();
    // The calls made through the first window are dropped, so the count below belongs to the new
    // one.
    autostart.calls.clear();
    MainWindowControls::of(*next).autostartBox->setChecked(true);
    ASSERT_EQ(messages.messages.size(), 4);
    EXPECT_TRUE(messages.messages[3].startsWith("The file save_checkbox6.txt cannot be written"))
        << messages.messages[3].toStdString();
    ASSERT_EQ(autostart.calls.size(), 1);
    EXPECT_TRUE(QFileInfo(AutostartMarkerName).isDir());
    ASSERT_TRUE(MainWindowControls::language(*mainWindow).switchTo("de"));
}

using DesktopDialogTest = DialogFixture;

TEST_F(DesktopDialogTest, InfoIsModalAndReturnsWhenTheInfoWindowCloses) {
    mainWindow->show();
    bool wasModal = false;
    // showInfo does not return before the dialog closes, so the checks and the closing click are
    // queued first and run inside the dialog's own event loop.
    QTimer::singleShot(0, infoDialog.get(), [&] {
        wasModal = infoDialog->isVisible() && QApplication::activeModalWidget() == infoDialog.get();
        info().closeButton->click();
    });
    MainWindowControls::showInfo(*mainWindow);
    // wasModal starts as false, so this also fails if the queued function never ran.
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(infoDialog->isVisible());
}

TEST_F(DesktopDialogTest, WithoutABrowserVisitWebsiteShowsTheAddressForCopying) {
    mainWindow->show();
    browser.works = false;
    AddressDialog* shown = nullptr;
    QString selected;
    QTimer::singleShot(0, infoDialog.get(), [&] {
        info().visitWebsiteButton->click();
        info().visitWebsiteButton->click();  // asked twice: still one window
        const auto dialogs = infoDialog->findChildren<AddressDialog*>();
        // shown stays null for no window, for two, or for a hidden one, so the single assertion
        // after the dialog covers all three.
        if (dialogs.size() == 1 && dialogs[0]->isVisible()) shown = dialogs[0];
        if (shown) selected = shown->findChild<QLineEdit*>("address")->selectedText();
        info().closeButton->click();
    });
    MainWindowControls::showInfo(*mainWindow);
    // Both clicks ask the browser again, although they share one address window.
    EXPECT_EQ(browser.opened.size(), 2);
    // The address window is a child of infoDialog and is still read below, so closing the info
    // window must not destroy it.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->address(), QString::fromUtf8(ProductWebAddress));
    EXPECT_EQ(selected, shown->address());  // selected, so Ctrl+C copies it at once
    EXPECT_TRUE(shown->findChild<QLineEdit*>("address")->isReadOnly());
    EXPECT_EQ(shown->message(), "Die Webseite kann hier nicht geöffnet werden. Ihre Adresse:");
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(DesktopDialogTest, VisitWebsiteShowsTheAddressOnlyWhereNothingOpensIt) {
    // works: a browser could be asked; failsLater: the desktop's opener then found none.
    const std::tuple<bool, bool, bool> cases[] = {
        {true, false, false},
        {true, true, true},
        {false, false, true},
    };
    for (const auto& [works, failsLater, shown] : cases) {
        browser.works = works;
        browser.failsLater = failsLater;
        // Shown without a modal loop, so the loop over the cases goes straight on and can check
        // the result right after the click.
        infoDialog->show();
        info().visitWebsiteButton->click();
        const auto dialogs = infoDialog->findChildren<AddressDialog*>();
        EXPECT_EQ(dialogs.size(), shown ? 1 : 0) << works << failsLater;
        if (!dialogs.isEmpty()) {
            EXPECT_TRUE(dialogs[0]->isVisible());
            EXPECT_EQ(dialogs[0]->address(), QString::fromUtf8(ProductWebAddress));
        }
        // Deleting a child also takes it off its parent's list. If the window of the second case
        // stayed, the third would find one window without having opened any.
        qDeleteAll(dialogs);
        infoDialog->hide();
    }
}
