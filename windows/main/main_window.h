// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the clock display, the chimes, the timing aids, the calculator panel and
// the links to the desktop. The handlers are split over files named for what they hold:
// main_window.cpp (creation, showing), main_window_tick.cpp (the tick and the chimes),
// main_window_tones.cpp, main_window_timing.cpp (beeper, alarm, countdown),
// main_window_stopwatch.cpp, main_window_calculator.cpp, main_window_desktop.cpp.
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
#include "timing/ringer.h"
#include "timing/sound_queue.h"
#include "timing/tick_driver.h"
#include "timing/wave_image.h"
#include "windows/floating/floating_clock_link.h"
#include "windows/main/display_text.h"
#include "windows/main/interface_language.h"
#include "windows/main/main_window_link.h"
#include "windows/tray/ringing_alerts.h"
#include "windows/tray/tray_menu.h"
#include "windows/window_place.h"

class QDialog;
class QSystemTrayIcon;
class TrayController;
class TrayMenu;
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

    // What the user set on the controls (main_window_preferences.cpp). First: the timing aids
    // read it from their creation on.
    Preferences preferences_;

public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The other two windows, created after this one; both must be set before the first show.
    // The floating clock is reached through its link, the info window only shown modally.
    void setWindows(FloatingClockLink* floatingClock, QDialog* infoDialog);

    // The one-second tick (tick_driver.h); tests drive it by hand through it.
    TickDriver& tickDriver() { return *ticks_; }

    // The timing aids' models (timing_aids.h), the tray (tray_controller.h), the interface
    // language (interface_language.h) and the services the window was given.
    TimingAids& timingAids() { return *aids_; }
    TrayController& tray() { return *tray_; }
    InterfaceLanguage& language() { return *language_; }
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

    // Window (main_window.cpp).
    void prepareShowing();

    // The tick and the chimes (main_window_tick.cpp), tones (main_window_tones.cpp).
    // The time of day the display shows: that of the latest second handled or shown (00:00:00
    // before the first).
    QTime shownTime() const { return shownTime_; }
    // Plays `hours` hour tones, `quarters` quarter tones and a beeper burst, each as far as
    // its check box allows.
    void playChime(std::int32_t hours, std::int32_t quarters);
    // Queues a tone (as a chime) and returns; the queue plays it in its turn.
    void playTone(std::int32_t frequency, std::int32_t durationMs, TVolumeLevel volume);
    // The tones waiting and playing (sound_queue.h).
    SoundQueue& sounds() { return *sounds_; }

    // Beeper, alarm and countdown (main_window_timing.cpp).
    void stopAlarm();
    // A ringing alarm falls silent and rings again after the snooze length.
    void snoozeAlarm();
    void stopCountdown();

    // Stops whatever rings, as its STOP button does.
    void stopRinging();
    // Opens the PDF manual of the interface language (F1, the tray's help entry).
    void showManual();

    // Stopwatch (main_window_stopwatch.cpp).
    void startStopwatch();
    void pauseStopwatch();
    void stopStopwatch();

    // The calculator panel's history, newest first (calculator_panel.h).
    const QList<FormulaHistoryEntry>& formulaHistory() const;
    void setFormulaHistory(const QList<FormulaHistoryEntry>& entries);

    // Desktop integration (main_window_desktop.cpp).
    void playTestTone();
    void showInfo();
    void hideToTray();
    void showFloatingClock();
    void restoreFromTray();
    void clockSizeChanged();
    void languageChosen();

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
    // What the controls' changes start.
    void beeperSwitched();
    void countdownSwitched();
    void autostartChanged();
    // What the timing aids sound through, and how a ringing of a kind shows: the stop
    // button, the notification and the tray.
    ToneOutput tones();
    RingHooks ringHooksOf(RingKind kind);
    // The ringing bar above the rows: a row for each kind whose STOP button is shown, with
    // what rings, its STOP button and, for a ringing alarm, the Snooze button.
    void prepareRingingBar();
    void showRingingRow(RingKind kind, bool shown);
    void updateRingingBar();
    QString snoozeText() const;
    // The preferences keep the moment a snoozed alarm rings again (for a restart).
    void followSnooze();
    std::unique_ptr<TimingAids> makeTimingAids();  // main_window_timing.cpp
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

    // The controls of the form; tests reach them through MainWindowControls.
    friend struct MainWindowControls;
    const std::unique_ptr<Ui::MainWindow> ui;
    Services& services_;
    const std::unique_ptr<TimingAids> aids_;
    // The other two windows: the floating clock through its link, the info window modal.
    FloatingClockLink* floatingClock_ = nullptr;
    QDialog* infoDialog_ = nullptr;
    TrayController* tray_ = nullptr;  // a child of the window
    // The interface language languageChosen switches (main_window_desktop.cpp).
    const std::unique_ptr<InterfaceLanguage> language_ =
        std::make_unique<InterfaceLanguage>(DefaultCatalogueFolders());
    QDateTime tickReading_;  // the second the running tick stands for, local
    QTime shownTime_{0, 0};
    const std::unique_ptr<RingingAlerts> alerts_;
    // Destroyed before the timing aids, whose ringing it calls back.
    const std::unique_ptr<SoundQueue> sounds_;
    // What the tray asks of the window (main_window_desktop.cpp).
    TrayActions trayActions();
    TickDriver* ticks_ = nullptr;  // a child of the window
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
