// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: builds the Linux services, creates the three windows and runs the
// event loop until the main window is closed.
#include <QApplication>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/command_line.h"
#include "app/exit_guard.h"
#include "app/program_windows.h"
#include "app/quit_log.h"
#include "app/quit_signals.h"
#include "app/single_instance.h"
#include "app/vantilo_application.h"
#include "platform/alsa_sound_player.h"
#include "platform/dbus_desktop_notifier.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_screen_pixels.h"
#include "platform/qt_system_tray.h"
#include "platform/qt_web_browser.h"
#include "platform/system_clock.h"
#include "platform/system_locale.h"
#include "platform/wayland_compositor.h"
#include "platform/wayland_session.h"
#include "platform/x11_compositor.h"
#include "platform/xdg_autostart_entry.h"
#include "product_settings.h"
#include "settings/user_settings.h"
#include "windows/tray/program_icon.h"

namespace {

constexpr int StartUpTrimMs = 2000;

QByteArray envText(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QByteArray("unset") : value;
}

void reportNoDisplay(const char* detail) {
    std::fprintf(stderr,
                 "vantilo: cannot open a window: no usable display (DISPLAY is %s, "
                 "WAYLAND_DISPLAY is %s).\n"
                 "Start Vantilo inside a desktop session, or under a virtual X server such as "
                 "\"xvfb-run bash scripts/run\".\n%s%s",
                 envText("DISPLAY").constData(), envText("WAYLAND_DISPLAY").constData(),
                 detail ? detail : "", detail ? "\n" : "");
}

// Qt gives up with a fatal message (and an abort) when no platform can start; during start-up
// that means the display is missing or unreachable: say so and end normally.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        reportNoDisplay(message.toLocal8Bit().constData());
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// The program's few patterns run at start and at a change of language: Qt's JIT compiler for
// them would keep a quarter of a megabyte resident for the whole run. Qt reads its switch once,
// at the first pattern; programs started later get the environment as it was.
void MatchPatternsWithoutJit() {
    if (qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT")) return;
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
    static_cast<void>(QRegularExpression(QStringLiteral(".")).isValid());
    qunsetenv("QT_ENABLE_REGEXP_JIT");
}

}  // namespace

int RunProgram(int argc, char** argv) {
    MatchPatternsWithoutJit();
    QCoreApplication::setApplicationName(QStringLiteral("Vantilo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTILO_VERSION));
    // The help and version texts need no display.
    if (AsksForInformation(argc, argv)) {
        const QCoreApplication information(argc, argv);
        return AnswerCommandLine(QCoreApplication::arguments()).value_or(0);
    }
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!platformChosen && !x11 && !wayland) {
        reportNoDisplay(nullptr);
        return 1;
    }
    // Staying on top, placing a window and reading a screen pixel need X11 (XWayland).
    if (!platformChosen && x11 && wayland) qputenv("QT_QPA_PLATFORM", "xcb");
    // The launcher's activation token: a later start hands it to the first one, which may then
    // come to the front on Wayland. Read before Qt's Wayland platform uses it up.
    const QString activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");

    const QtMessageHandler previousHandler = qInstallMessageHandler(startupMessageHandler);
    VantiloApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    // Qt has taken its own options out by now: what is left must be ours.
    if (const auto status = AnswerCommandLine(QCoreApplication::arguments())) return *status;

    // One program per session: a later start shows the running one's window and ends.
    SingleInstance instance(SingleInstance::DefaultDirectories(), SingleInstance::SessionName());
    instance.setActivationToken(activationToken);
    switch (instance.claim(5000)) {
        case SingleInstance::Role::First:
            break;
        case SingleInstance::Role::HandedOver:
            return 0;
        case SingleInstance::Role::NoAnswer:
            std::fprintf(stderr,
                         "vantilo: Vantilo already runs in this session but does not answer "
                         "(%s).\n",
                         qPrintable(instance.errorText()));
            return 1;
        case SingleInstance::Role::NoPlace:
            // Two programs would ring every alarm twice and overwrite each other's settings.
            std::fprintf(stderr,
                         "vantilo: Vantilo does not start: without a folder of this user's own "
                         "it cannot make sure that it runs only once in this session (%s).\n",
                         qPrintable(instance.errorText()));
            return 1;
    }
    // Logout, shutdown and Ctrl+C end the program as its Quit does; a signal that comes
    // before the window exists waits in the pipe.
    QuitSignals quitSignals;
    QApplication::setApplicationName(QStringLiteral("Vantilo"));
    QApplication::setWindowIcon(ProgramIcon());
    // Wayland's app id and X11's desktop-file hint: the desktop finds the launcher and icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(DesktopAppId));
    ReportWaylandLimits();
    // Only the main window's closing ends the program; the others merely hide.
    QApplication::setQuitOnLastWindowClosed(false);

    SystemClock clock;
    AlsaSoundPlayer sound;
    SystemLocale locale;
    QtMessageBoxes messages;
    QtScreenPixels screen;
    XdgAutostartEntry autostart;
    QtWebBrowser browser;
    QtSystemTray tray;
    DBusDesktopNotifier notifier(QString::fromUtf8(DesktopAppId));
    // The platform is chosen once, at start.
    X11Compositor x11Compositor;
    WaylandCompositor waylandCompositor;
    Compositor& compositor =
        RunsOnNativeWayland() ? static_cast<Compositor&>(waylandCompositor) : x11Compositor;
    Services services{clock,     sound,   locale, messages, screen,
                      autostart, browser, tray,   notifier, compositor};

    const ProgramWindows windows = CreateWindows(services);
    MainWindow& mainWindow = *windows.mainWindow;
    QObject::connect(&mainWindow, &MainWindow::closed, &app, [] {
        LogQuitMoment("quit");
        QApplication::quit();
    });
    QObject::connect(&quitSignals, &QuitSignals::received, &mainWindow, [&mainWindow] {
        // What the tray's Quit does; should the window refuse, the program ends anyway.
        if (!mainWindow.close()) QApplication::quit();
    });
    QObject::connect(&instance, &SingleInstance::activationRequested, &mainWindow,
                     [&mainWindow](const QString& token) {
                         // Qt's Wayland platform hands this token to the compositor with the
                         // activation.
                         if (!token.isEmpty() && RunsOnNativeWayland())
                             qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
                         // Back from the tray or the minimised state, in front of the other
                         // windows.
                         mainWindow.restoreFromTray();
                         mainWindow.raise();
                         mainWindow.activateWindow();
                     });

    UserSettings settings(UserSettings::DefaultPath(), mainWindow, *windows.floatingClock);
    settings.restore();
    settings.watch();
    // The display gone (the X server ended, Xwayland crashed), Qt ends the program on the
    // spot: what waits to be written is written and the alarm's notification withdrawn first.
    const ExitGuard displayLost([&settings, &notifier] {
        std::fprintf(stderr, "vantilo: ending at once; the settings are saved first\n");
        settings.flushAtExit();
        notifier.withdrawAll();
    });

    mainWindow.show();
    if (settings.floatingShown()) mainWindow.showFloatingClock();
    // What the start-up allocated and freed again goes back to the system once the windows
    // are drawn; the C library keeps it otherwise.
    QTimer::singleShot(StartUpTrimMs, &app, [] { malloc_trim(0); });
    return QApplication::exec();
}

int main(int argc, char** argv) {
    const int status = RunProgram(argc, argv);
    LogQuitMoment("ended");
    return status;
}
