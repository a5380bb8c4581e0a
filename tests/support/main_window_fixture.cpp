#include "main_window_fixture.h"

#include <QApplication>
#include <QTimer>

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
    form1->setAutoTick(false);
}

WindowsOnFakes::~WindowsOnFakes() {
    // The companions first, as in the program; the services outlive all three.
    windows = {};
    QDir::setCurrent(previousDir_);
}

MainWindowFixture::MainWindowFixture() : guard_(std::make_unique<ModalDialogGuard>()) {}

MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::tickAt(const QTime& time) {
    clock.setTime(time);
    tick();
}

void MainWindowFixture::nextTick() {
    clock.advanceMs(1000);
    tick();
}

void MainWindowFixture::tick() {
    form1->Timer1Timer(form1.get());
}
