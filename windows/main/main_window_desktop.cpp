// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop integration: tray, autostart, language, clock font size, the other windows.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QSlider>

#include "settings/marker_file.h"
#include "settings/screen_place.h"
#include "ui_main_window.h"
#include "windows/info/manual.h"
#include "windows/main/main_window.h"
#include "windows/main/timing_aids.h"
#include "windows/tray/tray_controller.h"
#include "windows/tray/tray_menu.h"

void MainWindow::showInfo() {
    if (infoDialog_) infoDialog_->exec();
}

void MainWindow::restoreFromTray() {
    tray_->showWindow();
}

void MainWindow::followTray() {
    const TrayMenu* menu = tray_->menu();
    connect(menu, &TrayMenu::stopChosen, this, &MainWindow::stopRinging);
    connect(menu, &TrayMenu::snoozeChosen, this, &MainWindow::snoozeAlarm);
    connect(menu, &TrayMenu::floatingClockChosen, this, &MainWindow::showFloatingClock);
    connect(menu, &TrayMenu::helpChosen, this, &MainWindow::showManual);
    connect(menu, &TrayMenu::quitChosen, this, &QWidget::close);
    // The notifications' actions do what the kind's STOP and Snooze buttons do.
    connect(alerts_.get(), &RingingAlerts::stopChosen, this, [this](RingKind kind) {
        if (kind == RingKind::Alarm) {
            stopAlarm();
        } else {
            stopCountdown();
        }
    });
    connect(alerts_.get(), &RingingAlerts::snoozeChosen, this, [this](RingKind kind) {
        if (kind == RingKind::Alarm) snoozeAlarm();
    });
}

void MainWindow::stopRinging() {
    if (aids_->alarm.ringing()) stopAlarm();
    if (aids_->countdown.ringing()) stopCountdown();
}

void MainWindow::showManual() {
    OpenManual(services_.browser, ui->languageBox->currentText(), this);
}

void MainWindow::showFloatingClock() {
    if (!floatingClock_) return;
    if (!floatingClock_->placed()) {
        // The first time, beside this window on its screen: the clock's frame is taken to be
        // like this window's own. The place given is the frame's, as a move of a window is.
        const QRect frame = frameGeometry();
        const QSize clockFrame = floatingClock_->clockSize() + (frame.size() - geometry().size());
        floatingClock_->placeClock(PlaceBeside(frame, clockFrame, AvailableScreenAreas()));
    }
    floatingClock_->showClock();
}

void MainWindow::clockSizeChanged() {
    const int size = ui->clockSizeSlider->value();
    QFont font = ui->clockFace->font();
    font.setPointSize(size);
    ui->clockFace->setFont(font);
    fitDisplays();  // the window grows and shrinks with the clock
    if (floatingClock_) {
        QFont floating = floatingClock_->clockFont();
        floating.setFamily(QString::fromLatin1(ClockFontFamily));
        floating.setBold(true);
        floating.setPointSize(size);
        floatingClock_->setClockFont(floating);
    }
}

void MainWindow::languageChosen() {
    // Without a catalogue for the code the texts stay as they are.
    language_->switchTo(ui->languageBox->currentText());
}

void MainWindow::changeEvent(QEvent* event) {
    // The designer texts only: the hidden counters and the displays are not translatable.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updateRingingBar();  // its texts are made in code
    }
    // A new desktop font changes the displays' faces: they take the size it needs.
    if (event->type() == QEvent::FontChange) fitDisplays();
    // Left while something rings: the window asks for attention again.
    if (event->type() == QEvent::ActivationChange) alerts_->activationChanged();
    QWidget::changeEvent(event);
}

void MainWindow::autostartChanged() {
    const bool checked = ui->autostartBox->isChecked();
    // The choice is kept with the other settings. A marker file is never made, but one that
    // the first showing found is kept in step, so a later start from its folder does not undo
    // the choice.
    const QString marker = QString::fromLatin1(AutostartMarkerName);
    if (markerRead_ && QFileInfo::exists(marker)) {
        const QString error = WriteMarkerFile(marker, checked);
        if (!error.isEmpty()) {
            services_.messages.showMessage(
                this, tr("Die Datei %1 kann nicht geschrieben werden: %2").arg(marker, error));
        }
    }
    const QString error = services_.autostart.SetAutostart(QCoreApplication::applicationFilePath(),
                                                           QStringLiteral("Vantilo"), checked);
    if (error.isEmpty()) return;
    services_.messages.showMessage(
        this, checked
                  ? tr("Der Start beim Anmelden kann nicht eingerichtet werden: %1").arg(error)
                  : tr("Der Start beim Anmelden kann nicht abgeschaltet werden: %1").arg(error));
}
