// The PDF manual of the interface language: found installed or in the build tree, opened by F1.
#include <QComboBox>
#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>

#include "main_window_fixture.h"
#include "manual.h"

namespace {

// Creates an empty file, closed when `file` goes out of scope. A failed ASSERT leaves only this
// function, so the calling test runs on without the file.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(Manual, TheFirstFolderHoldingTheLanguagesPdfWins) {
    QTemporaryDir installed, build;
    touch(build.filePath("Vantilo-Handbuch.pdf"));
    touch(build.filePath("Vantilo-Manual.pdf"));
    // The English PDF now lies in both folders and the German one only in `build`, so the order of
    // `folders` decides for "en" and the language for "de".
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
        // QFileInfo compares the files referred to, so two spellings of one path still match.
        EXPECT_EQ(QFileInfo(url.toLocalFile()), QFileInfo(path)) << language.toStdString();
    }
    // `installed` holds only the English PDF: "de" gets an empty URL rather than the other
    // language.
    EXPECT_TRUE(ManualUrl("de", {installed.path(), "/nonexistent"}).isEmpty());
    EXPECT_TRUE(ManualUrl("en", {}).isEmpty());
}

using ManualShortcutTest = MainWindowFixture;

TEST_F(ManualShortcutTest, F1OpensThePdfOfTheInterfaceLanguage) {
    QShortcut* help = nullptr;
    for (QShortcut* shortcut : form1->findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(Qt::Key_F1)) help = shortcut;
    }
    ASSERT_NE(help, nullptr);
    for (const auto& [index, file] :
         {std::pair{0, "Vantilo-Handbuch.pdf"}, std::pair{1, "Vantilo-Manual.pdf"}}) {
        // Emptied each round, so that the size of 1 below counts this round's opening alone.
        browser.opened.clear();
        ui().ComboBox1->setCurrentIndex(index);
        // Emitting the signal runs the connected slots without a key event, so the window needs
        // neither to be shown nor active.
        emit help->activated();
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_TRUE(browser.opened[0].isLocalFile());
        EXPECT_EQ(browser.opened[0].fileName(), QString(file));
        // Needs both real PDFs to be present where the program looks for them.
        EXPECT_TRUE(QFile::exists(browser.opened[0].toLocalFile()));
    }
    // Covers both rounds, as the messages are not cleared between them.
    EXPECT_TRUE(messages.messages.isEmpty());
}
