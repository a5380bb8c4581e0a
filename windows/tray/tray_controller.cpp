// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tray/tray_controller.h"

#include <QAbstractButton>
#include <QSystemTrayIcon>
#include <QWidget>

#include <utility>

#include "platform/system_tray.h"
#include "platform/window_activation.h"
#include "timing/alarm_model.h"
#include "timing/countdown_model.h"
#include "windows/tray/program_icon.h"

TrayController::TrayController(QWidget& window, SystemTray& tray, const AlarmModel& alarm,
                               const CountdownModel& countdown)
    : QObject(&window), window_(window), tray_(tray), alarm_(alarm), countdown_(countdown) {
    icon_ = new QSystemTrayIcon(this);
    icon_->setObjectName(QStringLiteral("trayIcon"));
    menu_ = new TrayMenu(
        alarm, countdown, [this] { return window_.isVisible(); },
        [this] {
            if (window_.isVisible()) {
                hideWindow();
            } else {
                showWindow();
            }
        },
        &window);
    icon_->setContextMenu(menu_);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) showWindow();
            });
    connect(&alarm, &AlarmModel::ringingChanged, this, &TrayController::update);
    connect(&countdown, &CountdownModel::ringingChanged, this, &TrayController::update);
    connect(&alarm, &AlarmModel::snoozeChanged, this, &TrayController::showToolTip);
    connect(&countdown, &CountdownModel::secondsLeftChanged, this, &TrayController::showToolTip);
}

bool TrayController::ringing() const {
    return alarm_.ringing() || countdown_.ringing();
}

bool TrayController::canHideWindow() const {
    return tray_.isAvailable() || tray_.restoresMinimised();
}

void TrayController::setHideButton(QAbstractButton* button) {
    hideButton_ = button;
    followDesktop();
}

void TrayController::followDesktop() {
    if (!hideButton_) return;
    const bool possible = canHideWindow();
    const QString why =
        possible ? QString()
                 : tr("Kein Infobereich (Tray) und keine Taskleiste: ein verstecktes Fenster "
                      "käme nicht zurück. Unter GNOME schafft die Erweiterung "
                      "„AppIndicator and KStatusNotifierItem Support“ einen Infobereich.");
    if (hideButton_->isEnabled() != possible) hideButton_->setEnabled(possible);
    if (hideButton_->toolTip() != why) hideButton_->setToolTip(why);
}

void TrayController::hideWindow() {
    if (!tray_.isAvailable()) {
        if (tray_.restoresMinimised()) window_.showMinimized();
        return;
    }
    prepareIcon();
    icon_->show();
    window_.hide();
}

void TrayController::prepareIcon() {
    // Once: the icon may draw nothing (no SVG support, no theme), so its look cannot tell.
    if (prepared_) return;
    prepared_ = true;
    programIcon_ = ProgramIcon();
    ringingIcon_ = RingingIcon();
    icon_->setIcon(programIcon_);
    // Trays of the StatusNotifierItem kind report every click as an activation and never
    // a double click: a click restores there too.
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger && !window_.isVisible()) showWindow();
            });
}

void TrayController::showWindow() {
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    // The keyboard goes to the window, however it came back (a click, a double click, the
    // menu, a second start).
    ActivateWindow(window_);
    // While something rings the icon stays, so its menu can stop it.
    icon_->setVisible(ringing());
}

void TrayController::update() {
    const bool ringing = this->ringing();
    if (tray_.isAvailable()) {
        prepareIcon();
        // Only a change of look sets the icon: each new icon is drawn and cached anew.
        if (showsRinging_ != ringing) {
            icon_->setIcon(ringing ? ringingIcon_ : programIcon_);
            showsRinging_ = ringing;
        }
        icon_->setVisible(ringing || !window_.isVisible());
    }
    menu_->refresh();
}

void TrayController::showTime(const QTime& time) {
    time_ = time;
    showToolTip();
}

void TrayController::showToolTip() {
    if (!time_) return;
    const QString text = menu_->toolTip(*time_);
    if (icon_->toolTip() != text) icon_->setToolTip(text);
}
