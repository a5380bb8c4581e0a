// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window with its two companions, on fake services, under Qt's offscreen
// platform. The tick is driven by hand; a modal dialog that shows up fails the test at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTime>

#include <memory>

#include "app/program_windows.h"
#include "fake_services.h"
#include "main_window_controls.h"
#include "ui_main_window.h"
#include "windows/floating/floating_face.h"
#include "windows/tray/tray_controller.h"
#include "windows/tray/tray_menu.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

// The one QApplication of a test program, made on first use.
void EnsureTestApplication();

// Watches for modal dialogs while it lives; each one found is a test failure and is closed.
class ModalDialogGuard {
public:
    ModalDialogGuard();
    ~ModalDialogGuard();
    ModalDialogGuard(const ModalDialogGuard&) = delete;
    ModalDialogGuard& operator=(const ModalDialogGuard&) = delete;

private:
    std::unique_ptr<QTimer> timer_;
};

// The controls of the floating clock and of the info window, found by their object names.
struct FloatingClockControls {
    FloatingFace* timeText;
    QPushButton* showFrameButton;
    QPushButton* hideFrameButton;
    QSpinBox* periodEdit;
};
struct InfoDialogControls {
    QLabel* infoText;
    QPushButton* closeButton;
    QPushButton* visitWebsiteButton;
};

// The three windows as the program wires them, on the fakes, with the tick driven by hand and
// an empty folder of their own as the current directory.
class WindowsOnFakes : public FakeServices {
protected:
    WindowsOnFakes();
    ~WindowsOnFakes();
    WindowsOnFakes(const WindowsOnFakes&) = delete;
    WindowsOnFakes& operator=(const WindowsOnFakes&) = delete;

    // The current directory during the test: an empty folder of its own.
    QTemporaryDir workDir;

    ProgramWindows windows;
    std::unique_ptr<MainWindow>& mainWindow = windows.mainWindow;
    std::unique_ptr<FloatingClock>& floatingClock = windows.floatingClock;
    std::unique_ptr<InfoDialog>& infoDialog = windows.infoDialog;

    FloatingClockControls floating() const;
    InfoDialogControls info() const;

private:
    QString previousDir_;
};

class MainWindowFixture : public ::testing::Test, public WindowsOnFakes {
protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    // Sets the fake clock to this time of the test day and runs one tick.
    void tickAt(const QTime& time);
    // Lets real time pass up to the next whole second and runs its tick; tones that end on
    // the way finish (and the queue starts the next).
    void nextTick();
    void tick();
    // Lets `ms` of real time pass in virtual time: in order, each tone ends when its time
    // is over and each second boundary runs its tick, as the timer would.
    void runFor(qint64 ms);
    // Finishes the tones whose time is over and lets the queue start the next ones.
    void finishTones();

    Ui::MainWindow& ui() { return MainWindowControls::of(*mainWindow); }

private:
    std::unique_ptr<ModalDialogGuard> guard_;
};
