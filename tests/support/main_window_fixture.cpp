// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace {

// Ends the application when the test run ends. Qt's own registries (input devices among them)
// are gone by the time static objects die at exit, and an application destroyed then crashes.
class ApplicationEnvironment final : public ::testing::Environment {
public:
    explicit ApplicationEnvironment(QApplication* app) : app_(app) {}
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_;
};

// The child of that name; a missing one fails the test that asks for it.
template <typename Widget>
Widget* Child(const QWidget& parent, const char* name) {
    auto* child = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (!child) ADD_FAILURE() << parent.objectName().toStdString() << " has no " << name;
    return child;
}

}  // namespace

void EnsureTestApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "vantilo-tests";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantilo"));
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment(app));
}

ModalDialogGuard::ModalDialogGuard() : timer_(std::make_unique<QTimer>()) {
    timer_->setInterval(20);
    QObject::connect(timer_.get(), &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "unexpected modal dialog \"" << dialog->windowTitle().toStdString()
                          << "\" (" << dialog->metaObject()->className() << ")";
            dialog->close();
        }
    });
    timer_->start();
}

ModalDialogGuard::~ModalDialogGuard() = default;

WindowsOnFakes::WindowsOnFakes() {
    EnsureTestApplication();
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(workDir.path());
    windows = CreateWindows(services);
    MainWindowControls::tickDriver(*mainWindow).setAutomatic(false);
}

WindowsOnFakes::~WindowsOnFakes() {
    // The companions first, as in the program; the services outlive all three.
    windows = {};
    QDir::setCurrent(previousDir_);
}

FloatingClockControls WindowsOnFakes::floating() const {
    return {Child<FloatingFace>(*floatingClock, "timeText"),
            Child<QPushButton>(*floatingClock, "showFrameButton"),
            Child<QPushButton>(*floatingClock, "hideFrameButton"),
            Child<QSpinBox>(*floatingClock, "periodEdit")};
}

InfoDialogControls WindowsOnFakes::info() const {
    return {Child<QLabel>(*infoDialog, "infoText"), Child<QPushButton>(*infoDialog, "closeButton"),
            Child<QPushButton>(*infoDialog, "visitWebsiteButton")};
}

MainWindowFixture::MainWindowFixture() : guard_(std::make_unique<ModalDialogGuard>()) {}

MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::tickAt(const QTime& time) {
    clock.setTime(time);
    tick();
}

void MainWindowFixture::nextTick() {
    const qint64 wall = clock.msecsSinceEpoch();
    runFor(1000 - (wall % 1000 + 1000) % 1000);
}

void MainWindowFixture::runFor(qint64 ms) {
    const qint64 target = clock.elapsedMs() + ms;
    for (;;) {
        const qint64 now = clock.elapsedMs();
        const qint64 wall = clock.msecsSinceEpoch();
        const qint64 boundary = now + 1000 - (wall % 1000 + 1000) % 1000;
        qint64 next = boundary;
        if (const auto end = sound.playingUntil()) next = std::min(next, std::max(*end, now));
        if (next > target) {
            clock.advanceMs(target - now);
            finishTones();
            return;
        }
        clock.advanceMs(next - now);
        // A tick comes just after its boundary, and a tone started by a tick ends just after
        // one: at the same instant the tick runs first.
        if (next == boundary) tick();
        finishTones();
    }
}

void MainWindowFixture::finishTones() {
    QCoreApplication::sendPostedEvents();
    while (sound.finishDue()) QCoreApplication::sendPostedEvents();
}

void MainWindowFixture::tick() {
    MainWindowControls::tickDriver(*mainWindow).tick();
}
