// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tray/tray_menu.h"

#include <QTime>

#include <utility>

#include "windows/main/display_text.h"

// Builds the menu once with empty texts and lets refresh() fill in texts and visibility, at the
// end of construction and again before each opening. State is not stored here but asked of the
// callbacks each time. Those that refresh() calls must therefore be set and ready when the menu is
// constructed, as calling an empty std::function throws.
TrayMenu::TrayMenu(TrayActions actions, std::function<bool()> windowShown,
                   std::function<void()> showOrHide, QWidget* parent)
    : QMenu(parent), actions_(std::move(actions)), windowShown_(std::move(windowShown)) {
    setObjectName(QStringLiteral("TrayMenu"));
    // What rings comes first: the entries a user opening the menu then looks for.
    stop = addAction(QString(), this, [this] { actions_.stopRinging(); });
    snooze = addAction(QString(), this, [this] { actions_.snoozeAlarm(); });
    // Kept as a member because it must vanish together with the ringing entries.
    ringingSeparator = addSeparator();
    showHide = addAction(QString(), this, std::move(showOrHide));
    floating = addAction(QString(), this, [this] { actions_.showFloatingClock(); });
    help = addAction(QString(), this, [this] { actions_.showHelp(); });
    addSeparator();
    quit = addAction(QString(), this, [this] { actions_.quit(); });
    showHide->setObjectName(QStringLiteral("TrayShowHide"));
    floating->setObjectName(QStringLiteral("TrayFloating"));
    stop->setObjectName(QStringLiteral("TrayStop"));
    snooze->setObjectName(QStringLiteral("TraySnooze"));
    help->setObjectName(QStringLiteral("TrayHelp"));
    quit->setObjectName(QStringLiteral("TrayQuit"));
    connect(this, &QMenu::aboutToShow, this, &TrayMenu::refresh);
    refresh();
}

void TrayMenu::refresh() {
    showHide->setText(windowShown_() ? tr("Hauptfenster ausblenden") : tr("Hauptfenster anzeigen"));
    floating->setText(tr("Uhrzeit immer im Vordergrund"));
    const bool ringing = actions_.ringing();
    stop->setText(tr("Alarm stoppen"));
    stop->setVisible(ringing);
    snooze->setText(actions_.snoozeText());
    // Depends on the alarm alone: when just the countdown rings, the stop entry shows without this
    // one.
    snooze->setVisible(actions_.alarmRinging());
    ringingSeparator->setVisible(ringing);
    help->setText(tr("Hilfe"));
    quit->setText(tr("Beenden"));
}

QString TrayMenu::toolTip(const QTime& time) const {
    // Whole seconds, fractions dropped: 08:30:15.900 is 30615900 ms and gives 30615.
    QStringList lines{QStringLiteral("Vantilo ") +
                      SecondsToTime(time.msecsSinceStartOfDay() / 1000)};
    if (const auto alarm = actions_.alarmTime()) lines.append(tr("Alarm %1").arg(*alarm));
    // Tests whether a value is present, not its size, so a countdown with 0 seconds left still
    // gets its line.
    if (const auto rest = actions_.countdownRest()) {
        lines.append(tr("Countdown %1").arg(SecondsToTime(*rest)));
    }
    return lines.join(QLatin1Char('\n'));
}
