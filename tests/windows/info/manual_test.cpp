// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF manual of the interface language: found installed or in the build tree, opened by F1.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QShortcut>
#include <QTemporaryDir>

#include "main_window_fixture.h"
#include "windows/info/address_dialog.h"
#include "windows/info/manual.h"

namespace {

// Creates an empty file, which is enough where only its existence counts. The assertion needs a
// function returning void, and on failure it leaves this function only, not the calling test.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

// The folders are tried in order. The German manual lies only in the second one and must be found
// there, while the English one lies in both and must come from the first.
TEST(Manual, TheFirstFolderHoldingTheLanguagesPdfWins) {
    QTemporaryDir installed, build;
    touch(build.filePath("Vantilo-Handbuch.pdf"));
    touch(build.filePath("Vantilo-Manual.pdf"));
    touch(installed.filePath("Vantilo-Manual.pdf"));
    const QStringList folders{installed.path(), build.path()};
    const std::pair<QString, QString> cases[] = {
        {"de", build.filePath("Vantilo-Handbuch.pdf")},  // not installed: the build tree's
        {"en", installed.filePath("Vantilo-Manual.pdf")},
        {"", installed.filePath("Vantilo-Manual.pdf")},  // no language chosen: English
    };
    for (const auto& [language, path] : cases) {
        const QUrl url = ManualUrl(language, folders);
        EXPECT_TRUE(url.isLocalFile()) << language.toStdString();
        // Comparing as QFileInfo asks whether both name the same file, so a different spelling of
        // the path does no harm.
        EXPECT_EQ(QFileInfo(url.toLocalFile()), QFileInfo(path)) << language.toStdString();
    }
    // Nothing found gives an empty address, whether the folders lack the file, do not exist or are
    // not given at all. The German manual is not replaced by the English one that lies in the
    // first folder.
    EXPECT_TRUE(ManualUrl("de", {installed.path(), "/nonexistent"}).isEmpty());
    EXPECT_TRUE(ManualUrl("en", {}).isEmpty());
}

using ManualShortcutTest = MainWindowFixture;

// Finds the shortcut by its key, as it is not looked up by a name. Returns null if the window has
// none, so callers assert before using it.
QShortcut* HelpShortcut(QWidget& window) {
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(Qt::Key_F1)) return shortcut;
    }
    return nullptr;
}

TEST_F(ManualShortcutTest, F1OpensThePdfOfTheInterfaceLanguage) {
    QShortcut* help = HelpShortcut(*mainWindow);
    ASSERT_NE(help, nullptr);
    for (const auto& [index, file] :
         {std::pair{0, "Vantilo-Handbuch.pdf"}, std::pair{1, "Vantilo-Manual.pdf"}}) {
        browser.opened.clear();
        ui().languageBox->setCurrentIndex(index);
        // Emits the signal instead of pressing F1, so the window needs neither focus nor to be
        // shown.
        emit help->activated();
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_TRUE(browser.opened[0].isLocalFile());
        EXPECT_EQ(browser.opened[0].fileName(), QString(file));
        // Expects the PDF really to exist, so the manuals must be present in one of the folders
        // the program searches.
        EXPECT_TRUE(QFile::exists(browser.opened[0].toLocalFile()));
    }
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ManualShortcutTest, WithoutAViewerF1AndTheTrayShowWhereTheManualLies) {
    QShortcut* help = HelpShortcut(*mainWindow);
    ASSERT_NE(help, nullptr);
    QAction* trayHelp = nullptr;
    for (QAction* action : mainWindow->findChildren<QAction*>()) {
        // The tray entry is recognised by its German text before the language is set below, so the
        // window has to start out with that text.
        if (action->text() == "Hilfe") trayHelp = action;
    }
    ASSERT_NE(trayHelp, nullptr);
    browser.works = false;
    ui().languageBox->setCurrentIndex(0);
    emit help->activated();
    trayHelp->trigger();  // asked again: the same window, not a second one
    // Attempts the browser refuses are recorded too, so two requests leave two entries.
    ASSERT_EQ(browser.opened.size(), 2);
    const auto dialogs = mainWindow->findChildren<AddressDialog*>();
    // Both requests share one dialog, found as a child of the main window. A new one for each
    // would pile up windows when F1 is pressed repeatedly.
    ASSERT_EQ(dialogs.size(), 1);
    const AddressDialog& dialog = *dialogs[0];
    EXPECT_TRUE(dialog.isVisible());
    // Not modal, so the main window can still be used while the path is on display.
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.message(), "Das Handbuch kann hier nicht geöffnet werden. Es liegt hier:");
    EXPECT_EQ(dialog.address(), browser.opened[1].toLocalFile());
    EXPECT_TRUE(dialog.address().endsWith("/Vantilo-Handbuch.pdf"));
    const auto* field = dialog.findChild<QLineEdit*>("address");
    EXPECT_TRUE(field->isReadOnly());
    // The whole path is selected from the start, ready to be copied.
    EXPECT_EQ(field->selectedText(), dialog.address());
    EXPECT_TRUE(messages.messages.isEmpty());
}

// If no folder holds the file, the dialog names the place in the first folder and OpenManual
// answers false. The slash appended to that folder must not end up doubled, since the address is
// compared as plain text.
TEST(Manual, AMissingManualIsNamedWhereItBelongs) {
    EnsureTestApplication();
    QTemporaryDir installed, build;
    RecordingBrowser viewer;
    QWidget window;
    EXPECT_FALSE(OpenManual(viewer, "en", &window, {installed.path() + "/", build.path()}));
    EXPECT_TRUE(viewer.opened.isEmpty());  // nothing to hand to a viewer
    const auto* dialog = window.findChild<AddressDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message(), "Das Handbuch wurde nicht gefunden. Es gehört hierher:");
    EXPECT_EQ(dialog->address(), installed.filePath("Vantilo-Manual.pdf"));
}

TEST(Manual, AViewerThatFailsLaterAlsoShowsThePath) {
    EnsureTestApplication();
    QTemporaryDir installed;
    touch(installed.filePath("Vantilo-Handbuch.pdf"));
    RecordingBrowser viewer;
    viewer.failsLater = true;  // the opener ran but found no PDF viewer
    QWidget window;
    // The answer is true because the address was handed over; the failure arrives separately. No
    // events are processed before the dialog is looked for, so it must exist by the time the call
    // returns.
    EXPECT_TRUE(OpenManual(viewer, "de", &window, {installed.path()}));
    const auto* dialog = window.findChild<AddressDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QFileInfo(dialog->address()), QFileInfo(installed.filePath("Vantilo-Handbuch.pdf")));
}
