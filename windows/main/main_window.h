// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the clock display, the chimes, the timing aids, the calculator panel and
// the links to the desktop. The handlers are split over files named for what they hold:
// main_window.cpp (creation, showing), main_window_tick.cpp (the tick and the chimes),
// main_window_tones.cpp, main_window_timing.cpp (beeper, alarm, countdown),
// main_window_calculator.cpp, main_window_desktop.cpp.
#include <QDateTime>
#include <QIcon>
#include <QMargins>
#include <QTime>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/services.h"
#include "settings/formula_history.h"
#include "settings/placed_window.h"
#include "settings/preferences.h"
#include "timing/sound_queue.h"
#include "timing/tick_driver.h"
#include "timing/wave_image.h"
#include "windows/floating/floating_clock_link.h"
#include "windows/main/display_text.h"
#include "windows/main/interface_language.h"
#include "windows/main/main_window_link.h"
#include "windows/tray/ringing_alerts.h"
#include "windows/window_place.h"

class QDialog;
class QSystemTrayIcon;
class TrayController;
struct TimingAids;
namespace Ui {
class MainWindow;
}

// Program-wide text constants.
// The font family asked for the clock displays (absent on most systems: the fallback shows).
inline constexpr char ClockFontFamily[] = "COMsdfsfIC ANDY";
inline constexpr char AutostartMarkerName[] = "save_checkbox6.txt";

// The alarm's set time and the countdown's full time, in the display form of SecondsToTime.
QString AlarmTimeText(const Preferences& preferences);
QString CountdownTimeText(const Preferences& preferences);
// A time of day as "07:15", or "07:15:30" where it has seconds.
QString ShortTimeText(std::int64_t seconds);

class MainWindow : public QWidget, public MainWindowLink, public PlacedWindow, private TickTarget {
    Q_OBJECT

    // What the user set on the controls (main_window_preferences.cpp). The timing aids read
    // it; they are made in the constructor's body, after every member.
    Preferences preferences_;

public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The other two windows, created after this one; both must be set before the first show.
    // The floating clock is reached through its link, the info window only shown modally.
    void setWindows(FloatingClockLink* floatingClock, QDialog* infoDialog);

    // The services the window was given.
    Services& services() { return services_; }

    // What the user set on this window's controls (main_window_preferences.cpp): every change
    // of a control changes it and says so. The language the user picked stands over the
    // system's at every showing. The windows' places and the floating clock's settings are
    // not kept here: each window gives its own (PlacedWindow).
    const Preferences& preferences() const { return preferences_; }
    // Puts what the user set into the controls, as if set by hand (the beeper's and the
    // countdown's counts start afresh), and the language into force at the next showing.
    void setPreferences(const Preferences& preferences);

    // What the info window asks of this one.
    bool germanChosen() const override;

    // The calculator panel's history, newest first (calculator_panel.h).
    const QList<FormulaHistoryEntry>& formulaHistory() const;
    void setFormulaHistory(const QList<FormulaHistoryEntry>& entries);

    // Shows the floating clock, the first time beside this window (main_window_desktop.cpp).
    void showFloatingClock();
    // Brings the window back from the tray or the minimised state (a second start).
    void restoreFromTray();

signals:
    // The window was closed by the user: the program ends.
    void closed();
    // A formula was added to the history.
    void formulaHistoryChanged();
    // What the user set changed (preferences()).
    void preferencesChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;  // retranslates (main_window_desktop.cpp)

private:
    // Tests reach the controls and the parts through MainWindowControls.
    friend struct MainWindowControls;

    // The window's parts, made in this order in the constructor (main_window.cpp).
    void makeParts();
    // The displays, the ringing bar, the notifications and the snooze kept in the preferences
    // follow the timing aids' signals (main_window_timing.cpp).
    void followTimingAids();
    // What the tray's menu and the notifications' actions ask for (main_window_desktop.cpp).
    void followTray();
    // What the aids sound through: the sound queue.
    ToneOutput tones();

    // At every showing (main_window.cpp): the interface language, the floating clock's font.
    void prepareShowing();
    // Beeper, alarm and countdown (main_window_timing.cpp), as their STOP and Snooze buttons
    // do. A ringing alarm falls silent and rings again after the snooze length; the
    // countdown's stop also switches it off.
    void stopAlarm();
    void snoozeAlarm();
    void stopCountdown();
    // Stops whatever rings, as its STOP button does.
    void stopRinging();
    // Opens the PDF manual of the interface language (F1, the tray's help entry).
    void showManual();
    // Desktop integration (main_window_desktop.cpp).
    void showInfo();
    void clockSizeChanged();
    void languageChosen();
    void autostartChanged();
    // The ringing bar above the rows: a row for each kind whose STOP button is shown, with
    // what rings, its STOP button and, for a ringing alarm, the Snooze button.
    void prepareRingingBar();
    void showRingingRow(RingKind kind, bool shown);
    void updateRingingBar();
    // A kind started or stopped ringing: its notification and its row of the bar.
    void followRinging(RingKind kind, bool ringing);
    QString snoozeText() const;
    // The preferences keep the moment a snoozed alarm rings again (for a restart).
    void followSnooze();
    // Every control the user sets changes preferences_ (main_window_preferences.cpp).
    void bindPreferences();
    void connectHandlers();
    void connectCalculatorPanel();  // main_window_calculator.cpp
    void applyDesignedFonts();
    // The window within the screen's free area, its rows scrolling where they do not fit.
    void fitToScreen();
    void keepOnScreen();
    void refitToFrame();            // again, once the desktop's frame is known
    QMargins frameMargins() const;  // the desktop's frame, or more
    void fitDisplays();
    void readMarkerFile();
    void queueTone(ToneRequest tone);
    // One wall second, read in the zone in force: display, chimes, floating clock, alarm; then
    // counterSteps real seconds of the countdown, the beeper and the stopwatch. A gap before
    // it shows as a jump of the local reading, which the alarm compares with the last one.
    void runSecond(std::int64_t second, std::int64_t counterSteps,
                   std::optional<std::int64_t> gapStart) override;
    // The display follows the clock (set back) without a moment being handled again.
    void showSecond(std::int64_t second, std::int64_t counterSteps) override;
    // The running tick's second on the display.
    void showTime();
    void stepCounters(std::int64_t steps, std::int64_t second);
    // The text that names what rings: "Alarm 07:00:00", "Countdown 00:05:00", and when late
    // the time it rang at.
    QString ringingText(RingKind kind, std::optional<std::int64_t> lateAt) const;

    const std::unique_ptr<Ui::MainWindow> ui;
    Services& services_;
    // The parts, made by makeParts() in their order, the sound queue going first at the end.
    std::unique_ptr<SoundQueue> sounds_;
    std::unique_ptr<TimingAids> aids_;
    std::unique_ptr<RingingAlerts> alerts_;
    TrayController* tray_ = nullptr;  // a child of the window
    TickDriver* ticks_ = nullptr;     // a child of the window
    // The interface language languageChosen switches (main_window_desktop.cpp).
    const std::unique_ptr<InterfaceLanguage> language_ =
        std::make_unique<InterfaceLanguage>(DefaultCatalogueFolders());
    // The other two windows: the floating clock through its link, the info window modal.
    FloatingClockLink* floatingClock_ = nullptr;
    QDialog* infoDialog_ = nullptr;
    QDateTime tickReading_;  // the second the running tick stands for, local
    // The time of day the display shows: that of the latest second handled or shown
    // (00:00:00 before the first).
    QTime shownTime_{0, 0};
    bool placed_ = false;
    bool markerRead_ = false;  // the marker file is read at the first showing only
    QMargins fittedFor_;       // the frame the window's size was fitted for

    // Its settings and place, as UserSettings keeps them through PlacedWindow
    // (main_window_preferences.cpp).
    void restoreSettings(const Preferences& preferences) override;
    void keepSettings(Preferences& preferences) const override;
    void setSettingsKeeper(Keeper* keeper) override;
    QList<FormulaHistoryEntry> keptFormulas() const override;
    void restoreFormulas(const QList<FormulaHistoryEntry>& entries) override;
    void warnAboutSettings(const QString& text) override;
    // The window's place as its settings keep it; a child, needing no other member.
    WindowPlace* const place_ =
        new WindowPlace(*this, WindowPlace::Settling::RestoredPlaceOnly, /*endsProgram=*/true);
};
