// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tray/tray_menu.h"

#include <QDateTime>
#include <QTime>

#include <utility>

#include "timing/alarm_model.h"
#include "timing/countdown_model.h"
#include "windows/main/display_text.h"

// Builds the tray menu once with empty entries, then fills in texts and visibility from the models
// and the window's state in refresh(). User choices leave as signals, except show or hide, which
// runs the callback passed in. toolTip() reads the same models but touches no entry. The models
// are held by reference and must outlive the menu.
TrayMenu::TrayMenu(const AlarmModel& alarm, const CountdownModel& countdown,
                   std::function<bool()> windowShown, std::function<void()> showOrHide,
                   QWidget* parent)
    : QMenu(parent), alarm_(alarm), countdown_(countdown), windowShown_(std::move(windowShown)) {
    setObjectName(QStringLiteral("TrayMenu"));
    // What rings comes first: the entries a user opening the menu then looks for.
    stop = addAction(QString(), this, &TrayMenu::stopChosen);
    snooze = addAction(QString(), this, &TrayMenu::snoozeChosen);
    ringingSeparator = addSeparator();
    showHide = addAction(QString(), this, std::move(showOrHide));
    floating = addAction(QString(), this, &TrayMenu::floatingClockChosen);
    help = addAction(QString(), this, &TrayMenu::helpChosen);
    addSeparator();
    quit = addAction(QString(), this, &TrayMenu::quitChosen);
    showHide->setObjectName(QStringLiteral("TrayShowHide"));
    floating->setObjectName(QStringLiteral("TrayFloating"));
    stop->setObjectName(QStringLiteral("TrayStop"));
    snooze->setObjectName(QStringLiteral("TraySnooze"));
    help->setObjectName(QStringLiteral("TrayHelp"));
    quit->setObjectName(QStringLiteral("TrayQuit"));
    connect(this, &QMenu::aboutToShow, this, &TrayMenu::refresh);
    // Comes last because refresh() uses the entries created above; it gives them texts before the
    // first opening.
    refresh();
}

void TrayMenu::refresh() {
    showHide->setText(windowShown_() ? tr("Hauptfenster ausblenden") : tr("Hauptfenster anzeigen"));
    floating->setText(tr("Uhrzeit immer im Vordergrund"));
    const bool ringing = alarm_.ringing() || countdown_.ringing();
    stop->setText(tr("Alarm stoppen"));
    stop->setVisible(ringing);
    snooze->setText(tr("Sch&lummern (%1 min)").arg(alarm_.snoozeMinutes()));
    // Only the alarm can be snoozed: when the countdown rings alone, Stop and the separator show
    // without this entry.
    snooze->setVisible(alarm_.ringing());
    ringingSeparator->setVisible(ringing);
    help->setText(tr("Hilfe"));
    quit->setText(tr("Beenden"));
}

QString TrayMenu::toolTip(const QTime& time) const {
    // Milliseconds are cut off, not rounded: 13:05:09.900 gives 47109 seconds, thus 13:05:09.
    QStringList lines{QStringLiteral("Vantilo ") +
                      SecondsToTime(time.msecsSinceStartOfDay() / 1000)};
    if (alarm_.armed()) {
        QString text = SecondsToTime(alarm_.setSeconds());
        if (const auto until = alarm_.snoozedUntil()) {
            // The snooze end is in seconds since the epoch; it becomes a local time of day and its
            // date is dropped.
            const QTime again = QDateTime::fromSecsSinceEpoch(*until).time();
            text = tr("%1, schlummert bis %2")
                       .arg(text, SecondsToTime(again.msecsSinceStartOfDay() / 1000));
        }
        lines.append(tr("Alarm %1").arg(text));
    }
    // Independent of the alarm, so the tooltip has one to three lines.
    if (countdown_.on()) {
        lines.append(tr("Countdown %1").arg(SecondsToTime(countdown_.secondsLeft())));
    }
    return lines.join(QLatin1Char('\n'));
}
