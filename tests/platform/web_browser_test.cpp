// SPDX-License-Identifier: GPL-3.0-or-later
// Which addresses the desktop's URL handler may receive, and how its failure is learnt.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <tuple>

#include "platform/qt_web_browser.h"

// Checks IsOpenableUrl with a table of addresses, and QtWebBrowser with a script named xdg-open
// that records its argument and ends with a chosen status. Each case puts the script first on the
// PATH, opens an address and runs the event loop until the started processes are gone; only then
// are the argument and the failure count compared. openUrl() returns true whatever the script's
// status is, so a failure shows only in the callback.
TEST(WebBrowser, OnlyWebAddressesAndLocalFilesAreOpened) {
    const std::pair<QUrl, bool> cases[] = {
        {QUrl("https://www.example.org/index.php?category/Vantilo"), true},
        {QUrl("http://www.example.org/"), true},
        {QUrl::fromLocalFile("/usr/share/doc/vantilo/Vantilo-Manual.pdf"), true},
        {QUrl("file:///usr/share/doc/vantilo/Vantilo-Handbuch.pdf"), true},
        {QUrl("file:"), false},
        {QUrl("ftp://example.org/file"), false},
        {QUrl("javascript:alert(1)"), false},
        {QUrl("mailto:vantilo@example.org"), false},
        {QUrl("/usr/share/doc/vantilo/Vantilo-Manual.pdf"), false},  // no scheme
        {QUrl("vantilo.desktop"), false},
        {QUrl(), false},
    };
    for (const auto& [url, openable] : cases) {
        EXPECT_EQ(IsOpenableUrl(url), openable) << url.toString().toStdString();
    }
}

namespace {

// QCoreApplication keeps references to argc and argv, so they are static like the object itself,
// which stays until the process ends. An instance that exists already is used, since a program may
// have only one.
void EnsureCoreApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "platform-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

// An xdg-open of our own, first on the PATH while it lives: it notes what it was asked to
// open and ends with the given status.
class FakeOpener {
public:
    explicit FakeOpener(int status) : oldPath_(qgetenv("PATH")) {
        QFile script(dir_.filePath("xdg-open"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // printf '%s' adds no newline, so asked() gives back exactly the argument. arg() replaces
        // numbered markers only and leaves %s alone.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                         .arg(dir_.filePath("asked"))
                         .arg(status)
                         .toUtf8());
        // Closing flushes the script before anything can run it.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", dir_.path().toUtf8() + ':' + oldPath_);
    }
    // Runs before dir_ is destroyed, so the PATH never names a folder that is already gone.
    ~FakeOpener() { qputenv("PATH", oldPath_); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // Empty if the script has not run.
    QString asked() const {
        QFile file(dir_.filePath("asked"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

// Runs the event loop until every opener started has ended and been cleared away.
bool WaitForOpeners() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // processEvents() does not carry out deferred deletions. Without this line a QProcess
        // given to deleteLater() would stay a child of the application and the loop would run for
        // its full ten seconds.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (QCoreApplication::instance()->findChildren<QProcess*>().isEmpty()) return true;
    }
    return false;
}

}  // namespace

TEST(WebBrowser, AnOpenerThatFindsNothingToOpenWithIsReportedOnce) {
    EnsureCoreApplication();
    const QUrl manual = QUrl::fromLocalFile("/usr/share/doc/vantilo/Vantilo-Manual.pdf");
    const QUrl page("https://www.example.org/index.php?category/Vantilo");
    // xdg-open: 0 opened, 3 no application found, 4 the application failed.
    const std::tuple<int, QUrl, QString, int> cases[] = {
        {0, manual, manual.toLocalFile(), 0},
        {3, manual, manual.toLocalFile(), 1},
        {4, page, page.toString(), 1},
    };
    for (const auto& [status, url, argument, failures] : cases) {
        FakeOpener opener(status);
        QtWebBrowser browser;
        int reported = 0;
        EXPECT_TRUE(browser.openUrl(url, [&reported] { ++reported; })) << status;
        ASSERT_TRUE(WaitForOpeners()) << status;
        EXPECT_EQ(opener.asked(), argument) << status;
        EXPECT_EQ(reported, failures) << status;
    }
    // A refused address gives false at once, and the callback must not run as well.
    EXPECT_FALSE(QtWebBrowser().openUrl(QUrl("ftp://example.org/"), [] { ADD_FAILURE(); }));
}
