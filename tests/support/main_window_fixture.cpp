#include "main_window_fixture.h"

#include <QApplication>
#include <QTimer>

void EnsureTestApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "vantilo-tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantilo"));
    QApplication::setQuitOnLastWindowClosed(false);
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

MainWindowFixture::MainWindowFixture() {
    EnsureTestApplication();
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(workDir.path());
    guard_ = std::make_unique<ModalDialogGuard>();
    form1 = std::make_unique<TForm1>(services);
    form1->setAutoTick(false);
    form2 = std::make_unique<TForm2>(services, *form1);
    form3 = std::make_unique<TForm3>(services, *form1);
    form1->setWindows(form2.get(), form3.get());
}

MainWindowFixture::~MainWindowFixture() {
    form3.reset();
    form2.reset();
    form1.reset();
    guard_.reset();
    QDir::setCurrent(previousDir_);
}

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
