// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the interface between "de" and "en" with the Qt Linguist catalogues.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "main_window_fixture.h"

namespace {

// Handling one event can post another, so a single pass may leave work pending. Five passes are a
// fixed bound, not a wait for some condition.
void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace

class LanguageTest : public MainWindowFixture {
protected:
    // Index 0 is German and 1 is English. The handler is called directly, so the switch does not
    // depend on which signal of the box is connected to it.
    void select(int index) {
        ui().languageBox->setCurrentIndex(index);
        MainWindowControls::languageChosen(*mainWindow);
        settle();
    }
    // Holds copies of the texts, so a snapshot taken before a switch keeps its old values
    // afterwards.
    struct Captions {
        QString main, hourly, floatingClock, beeper, stopwatch, title2, show, hint, title3, close,
            visit;
    };
    // The list fills the fields by position. All are QString, so a changed order would still
    // compile and compare the wrong texts.
    Captions captions() {
        return {mainWindow->windowTitle(),          ui().hourlyChimeBox->text(),
                ui().floatingClockButton->text(),   ui().beeperBox->text(),
                ui().stopwatchCaption->text(),      floatingClock->windowTitle(),
                floating().showFrameButton->text(), floating().showFrameButton->toolTip(),
                infoDialog->windowTitle(),          info().closeButton->text(),
                info().visitWebsiteButton->text()};
    }
};

TEST_F(LanguageTest, EnglishChangesTheCaptionsOfAllThreeWindowsAndGermanRestoresThem) {
    select(1);
    Captions en = captions();
    // The ampersand marks the shortcut letter and is part of what text() returns, so a translation
    // that loses it fails here.
    EXPECT_EQ(en.hourly, "&Hourly chime");
    EXPECT_EQ(en.floatingClock, "&Time always on top");
    EXPECT_EQ(en.beeper, "&Beep every x seconds");
    EXPECT_EQ(en.stopwatch, "Stopwatch");
    EXPECT_EQ(en.title2, "Time");
    EXPECT_EQ(en.show, "Show");
    EXPECT_EQ(en.hint, "Show the window frame for moving.");
    EXPECT_EQ(en.title3, "Info");
    EXPECT_EQ(en.close, "Close");
    EXPECT_EQ(en.visit, "Visit website");
    EXPECT_EQ(MainWindowControls::language(*mainWindow).current(), "en");

    select(0);
    Captions de = captions();
    EXPECT_EQ(de.main, "Vantilo V2.0");
    EXPECT_EQ(de.hourly, "&Stundensignal");
    EXPECT_EQ(de.floatingClock, "&Uhrzeit immer im Vordergrund");
    EXPECT_EQ(de.beeper, "&Piep jede x Sekunden");
    EXPECT_EQ(de.stopwatch, "Stoppuhr");
    EXPECT_EQ(de.title2, "Uhrzeit");
    EXPECT_EQ(de.show, "Anzeigen");
    EXPECT_EQ(de.hint, "Fensterrahmen für das Verschieben anzeigen.");
    EXPECT_EQ(de.close, "Schließen");
    EXPECT_EQ(de.visit, "Webseite besuchen");
}

TEST_F(LanguageTest, ASwitchKeepsTheDisplaysAndClockTexts) {
    auto& u = ui();
    // These texts are set at run time and come from no catalogue. A switch that put every label
    // back to its initial text would wipe them.
    u.stopwatchDisplay->setText("00:01:39");
    u.countdownDisplay->setText("00:00:42");
    u.clockFace->setText("10:00:00\n14.12.2026");
    u.formulaEdit->setText("2*3");
    floating().timeText->setText("10:00:00\n14.12.2026");
    // English, then German, so the texts must survive a switch in both directions.
    for (const int index : {1, 0}) {
        select(index);
        EXPECT_EQ(u.stopwatchDisplay->text(), "00:01:39");
        EXPECT_EQ(u.countdownDisplay->text(), "00:00:42");
        EXPECT_EQ(u.clockFace->text(), "10:00:00\n14.12.2026");
        EXPECT_EQ(u.formulaEdit->text(), "2*3");
        // Refilling the box during a switch could lose the selection or double the entries.
        EXPECT_EQ(u.languageBox->currentIndex(), index);
        EXPECT_EQ(u.languageBox->count(), 2);
        EXPECT_EQ(floating().timeText->text(), "10:00:00\n14.12.2026");
    }
}

TEST_F(LanguageTest, MessageBoxTextsFollowTheLanguage) {
    select(1);
    messages.answers = {true};
    floatingClock->chooseColourMode();
    // Stays set for both attempts below, and its text ends up after the colon in each message.
    autostart.failure = "x";
    ui().autostartBox->setChecked(true);
    select(0);
    messages.answers = {true};
    floatingClock->chooseColourMode();
    // setChecked signals only a change, so the second message also needs the box to be still
    // checked after the failed first attempt.
    ui().autostartBox->setChecked(false);

    EXPECT_EQ(messages.questions,
              (QStringList{"Should the font colour adapt automatically?",
                           "Soll die Schriftfarbe sich automatisch anpassen?"}));
    // Stops the test here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages[0], "Start at login cannot be set up: x");
    EXPECT_EQ(messages.messages[1], "Der Start beim Anmelden kann nicht abgeschaltet werden: x");
}

TEST_F(LanguageTest, TheShowingTakesTheSystemLanguage) {
    locale.languageName = "English";
    mainWindow->show();
    settle();
    EXPECT_EQ(ui().hourlyChimeBox->text(), "&Hourly chime");
    // Showing a window that is already visible triggers nothing, so it is hidden before the second
    // language is tried.
    mainWindow->hide();
    locale.languageName = "German";
    mainWindow->show();
    settle();
    EXPECT_EQ(ui().hourlyChimeBox->text(), "&Stundensignal");
}

TEST(InterfaceLanguage, WithoutACatalogueTheTextsStay) {
    // This test has no fixture, so it must see to the application object itself before
    // translations are used.
    EnsureTestApplication();
    InterfaceLanguage none(QStringList{QDir::tempPath() + "/no-such-folder"});
    EXPECT_FALSE(none.switchTo("en"));
    EXPECT_EQ(none.current(), "");
    InterfaceLanguage real(DefaultCatalogueFolders());
    EXPECT_TRUE(real.switchTo("en"));
    // Joined unchecked to a folder, "en/../en" could still lead to the English catalogue. Each
    // refused code must also leave the current language in place.
    for (const char* code : {"fr", "", "../en", "en/../en", "EN"}) {
        EXPECT_FALSE(real.switchTo(code)) << code;
        EXPECT_EQ(real.current(), "en");
    }
    // Asks the application, not the object: the English catalogue is still in use after all the
    // refusals.
    EXPECT_EQ(QCoreApplication::translate("InfoDialog", "Schließen"), "Close");
}
