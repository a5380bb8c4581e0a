// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray_menu.h"

#include <QSystemTrayIcon>
#include <QTime>

#include "display_text.h"
#include "main_window.h"
#include "timing_aids.h"
#include "ui_main_window.h"

// Offers the main window's actions from the tray and builds the tray's tooltip. The entries call
// the form's own handlers, so a choice here takes the same path as the matching control. They are
// created without text; refresh fills in the texts and the stop entry's visibility, once at
// construction and again before each opening.
TrayMenu::TrayMenu(MainWindow& form) : QMenu(&form), form_(form) {
    setObjectName(QStringLiteral("TrayMenu"));
    showHide = addAction(QString(), this, [this] {
        // Read at the click rather than taken from the label, as the window may have changed since
        // the last refresh.
        if (form_.isVisible()) {
            form_.Button3Click(form_.ui->Button3);
        } else {
            form_.TrayIcon1DblClick(form_.TrayIcon1);
        }
    });
    floating = addAction(QString(), this, [this] { form_.Button10Click(form_.ui->Button10); });
    stop = addAction(QString(), this, [this] { form_.StopRinging(); });
    help = addAction(QString(), this, [this] { form_.ShowManual(); });
    addSeparator();
    quit = addAction(QString(), this, [this] { form_.close(); });
    showHide->setObjectName(QStringLiteral("TrayShowHide"));
    floating->setObjectName(QStringLiteral("TrayFloating"));
    stop->setObjectName(QStringLiteral("TrayStop"));
    help->setObjectName(QStringLiteral("TrayHelp"));
    quit->setObjectName(QStringLiteral("TrayQuit"));
    connect(this, &QMenu::aboutToShow, this, &TrayMenu::refresh);
    refresh();
}

void TrayMenu::refresh() {
    showHide->setText(form_.isVisible() ? tr("Hauptfenster ausblenden")
                                        : tr("Hauptfenster anzeigen"));
    floating->setText(tr("Uhrzeit immer im Vordergrund"));
    stop->setText(tr("Alarm stoppen"));
    stop->setVisible(form_.Alerts().anyRinging());
    help->setText(tr("Hilfe"));
    quit->setText(tr("Beenden"));
}

// One line for the time, then one each for an alarm that is set and a countdown that is on. Whole
// seconds are cut, not rounded: 07:30:15.900 is 27015900 ms and gives second 27015.
QString TrayMenu::toolTip(const QTime& time) const {
    const Preferences& set = form_.preferences();
    QStringList lines{QStringLiteral("Vantilo ") +
                      SecondsToTime(time.msecsSinceStartOfDay() / 1000)};
    if (set.alarm) lines.append(tr("Alarm %1").arg(AlarmTimeText(set)));
    if (set.countdownOn) {
        lines.append(tr("Countdown %1").arg(SecondsToTime(form_.Aids->countdown.secondsLeft())));
    }
    return lines.join(QLatin1Char('\n'));
}
