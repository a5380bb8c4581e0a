// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>

#include "settings/marker_file.h"
#include "ui_main_window.h"
#include "windows/info/manual.h"
#include "windows/main/accessible_names.h"
#include "windows/main/display_text.h"
#include "windows/main/event_hooks.h"
#include "windows/main/fitted_size.h"
#include "windows/main/focus_frame.h"
#include "windows/main/timing_aids.h"
#include "windows/tray/tray_controller.h"
#include "windows/tray/tray_menu.h"

namespace {

void setPixelHeight(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// Scrolls the least that shows the whole control at Place (in the scrolled widget), not only
// the text cursor of a field; a control larger than the view shows from its top left corner.
void BringIntoView(QScrollArea& scroll, const QRect& place) {
    const auto bring = [](QScrollBar* bar, int start, int length, int view) {
        if (start < bar->value() || length > view) {
            bar->setValue(start);
        } else if (start + length > bar->value() + view) {
            bar->setValue(start + length - view);
        }
    };
    const QSize view = scroll.viewport()->size();
    bring(scroll.horizontalScrollBar(), place.left(), place.width(), view.width());
    bring(scroll.verticalScrollBar(), place.top(), place.height(), view.height());
}

// Frame moved into Available: the right and bottom edges first, then the left edge and the
// title bar, which win where the frame is larger than the area.
QRect KeptOn(QRect frame, const QRect& available) {
    if (frame.right() > available.right()) frame.moveRight(available.right());
    if (frame.bottom() > available.bottom()) frame.moveBottom(available.bottom());
    if (frame.left() < available.left()) frame.moveLeft(available.left());
    if (frame.top() < available.top()) frame.moveTop(available.top());
    return frame;
}

}  // namespace

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainWindow>()), services_(services) {
    ui->setupUi(this);
    // Screen readers name the language box and the displays, not read their values as names.
    NameByAccessibleName(
        {ui->languageBox, ui->clockFace, ui->countdownDisplay, ui->stopwatchDisplay});
    // A focus frame that can be seen, in every window of the program.
    new FocusFrameFollower(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The form's layout keeps the window at the size its content needs (never below the
    // designed sizes); it cannot be resized by hand.
    ui->clockFace->setText(QString(40, QChar(' ')));
    applyDesignedFonts();
    // The formula panel is drawn above the rows it covers; its room is kept while it is
    // hidden, so showing it never moves or resizes the window.
    {
        QSizePolicy policy = ui->calculatorPanel->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        ui->calculatorPanel->setSizePolicy(policy);
    }
    prepareRingingBar();
    // The test-tone button is never shown: it is kept in a window of its own that is never
    // shown either, so screen readers, which list a window's controls whether shown or not,
    // do not offer it.
    auto* unseen = new QWidget(this, Qt::Window);
    unseen->setObjectName(QStringLiteral("UnseenControls"));
    ui->testToneButton->setParent(unseen);
    // Enter as well as Space on a focused stop or snooze button acts on it.
    ui->alarmStopButton->setAutoDefault(true);
    ui->alarmSnoozeButton->setAutoDefault(true);
    ui->countdownStopButton->setAutoDefault(true);
    // A shown STOP button has the focus and gives it back; Escape stops what rings.
    new RingingKeyboard(this, {ui->alarmStopButton, ui->alarmSnoozeButton, ui->countdownStopButton},
                        [this] { stopRinging(); });

    makeParts();

    // The preferences follow the controls before any handler of theirs runs.
    bindPreferences();
    setPreferences(preferences_);
    connectHandlers();
    // The window keeps within the screen's free area; where the rows are taller or wider than
    // that, they scroll, and the control with the focus is scrolled into view.
    OnEvent(ui->Rows, QEvent::Resize, [this] { fitToScreen(); });
    // The ringing bar above the rows: the window grows by it, or the rows' view shrinks.
    OnEvent(ui->ringingBar, QEvent::ShowToParent, [this] { fitToScreen(); });
    OnEvent(ui->ringingBar, QEvent::HideToParent, [this] { fitToScreen(); });
    OnEvent(ui->ringingBar, QEvent::LayoutRequest, [this] { fitToScreen(); });
    OnEvent(this, QEvent::ScreenChangeInternal, [this] {
        fitToScreen();
        if (isVisible()) keepOnScreen();
    });
    // The desktop tells the frame's size only once the window is shown.
    OnEvent(this, QEvent::Move, [this] { refitToFrame(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !ui->Rows->isAncestorOf(now)) return;
        BringIntoView(*ui->RowsScroll, QRect(now->mapTo(ui->Rows, QPoint(0, 0)), now->size()));
    });
    fitToScreen();
    // F1: the PDF manual of the interface language.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { showManual(); });
    ticks_->start();
}

void MainWindow::makeParts() {
    // Each part is made after those it uses: the tones' queue, the aids that sound through it
    // (reading the preferences), the notifications and the tray that follow the aids, and the
    // tick that steps them. Seconds count from the window's creation, so a slow start does not
    // skip a chime.
    sounds_ = std::make_unique<SoundQueue>(services_.sound, services_.clock);
    aids_ = std::make_unique<TimingAids>(preferences_, tones());
    alerts_ = std::make_unique<RingingAlerts>(services_.notifier);
    tray_ = new TrayController(*this, services_.tray, aids_->alarm, aids_->countdown);
    tray_->setHideButton(ui->trayButton);
    followTimingAids();
    followTray();
    ticks_ = new TickDriver(services_.clock, *this, this);
}

MainWindow::~MainWindow() {
    // The queue goes first: no tone's end reaches the aids as they go, nor the tray them.
    sounds_.reset();
    delete tray_;
    tray_ = nullptr;
    // The focus frame stops following before the controls it follows go.
    delete findChild<FocusFrameFollower*>(QString(), Qt::FindDirectChildrenOnly);
    // The focus leaving the children as they are destroyed must not reach the handlers.
    RemoveEventHooks(this);
    disconnect(qApp, nullptr, this, nullptr);
}

void MainWindow::setWindows(FloatingClockLink* floatingClock, QDialog* infoDialog) {
    floatingClock_ = floatingClock;
    infoDialog_ = infoDialog;
}

bool MainWindow::germanChosen() const {
    return ui->languageBox->currentIndex() == 0;
}

void MainWindow::applyDesignedFonts() {
    // The rest of the window takes the desktop's interface font; the layout grows with it.
    setPixelHeight(ui->clockFace, 27);
    setPixelHeight(ui->beeperHint, 9);
    setPixelHeight(ui->stopwatchDisplay, 20);
    setPixelHeight(ui->countdownDisplay, 20);
    fitDisplays();
}

void MainWindow::fitDisplays() {
    // The displays change every second: fixed sizes taken from their fonts keep every text
    // they can show whole without a new layout at each change.
    constexpr QSize clockLeast(360, 88);
    constexpr QSize displayLeast(74, 28);
    const QDateTime sample(QDate(2000, 12, 31), QTime(23, 59, 59));
    FitToLines(*ui->clockFace, ClockText(sample).split(QChar('\n')), clockLeast);
    // The longest countdown: 9999 hours, 59 minutes and 59 seconds.
    const QStringList longest{SecondsToTime(9999LL * 3600 + 59 * 60 + 59)};
    FitToLines(*ui->stopwatchDisplay, longest, displayLeast);
    FitToLines(*ui->countdownDisplay, longest, displayLeast);
}

void MainWindow::connectHandlers() {
    auto& u = *ui;
    TimingAids& aids = *aids_;
    connect(u.testToneButton, &QPushButton::clicked, this, [&aids] { aids.chimes.play(3, 5); });
    connect(u.infoButton, &QPushButton::clicked, this, [this] { showInfo(); });
    connect(u.trayButton, &QPushButton::clicked, tray_, &TrayController::hideWindow);
    connect(u.alarmStopButton, &QPushButton::clicked, this, [this] { stopAlarm(); });
    connect(u.alarmSnoozeButton, &QPushButton::clicked, this, [this] { snoozeAlarm(); });
    connect(u.countdownStopButton, &QPushButton::clicked, this, [this] { stopCountdown(); });
    connect(u.stopwatchStartButton, &QPushButton::clicked, &aids.stopwatch, &StopwatchModel::start);
    connect(u.stopwatchPauseButton, &QPushButton::clicked, &aids.stopwatch, &StopwatchModel::pause);
    connect(u.stopwatchStopButton, &QPushButton::clicked, &aids.stopwatch, &StopwatchModel::stop);
    connect(u.floatingClockButton, &QPushButton::clicked, this, [this] { showFloatingClock(); });
    // Check boxes report every change of state, by the user or by the program.
    connect(u.beeperBox, &QCheckBox::toggled, &aids.beeper, &BeeperModel::switched);
    connect(u.countdownBox, &QCheckBox::toggled, &aids.countdown, &CountdownModel::switched);
    connect(u.autostartBox, &QCheckBox::toggled, this, [this] { autostartChanged(); });
    connect(u.clockSizeSlider, &QSlider::valueChanged, this, [this] { clockSizeChanged(); });
    // Only a selection by the user: selecting by program raises no event.
    connect(u.languageBox, &QComboBox::activated, this, [this] { languageChosen(); });

    // The bar names the alarm's set time and the snooze length as they are now.
    connect(this, &MainWindow::preferencesChanged, this, [this] { updateRingingBar(); });

    connectCalculatorPanel();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window coming back from the minimised state is no new showing.
    if (event->spontaneous()) return;
    fitToScreen();
    // A place given before the first showing (the remembered one) is kept, on the screen.
    if (!placed_ && !testAttribute(Qt::WA_Moved)) {
        placed_ = true;
        // Centred. The window is not framed yet: its position is the frame's.
        if (const QScreen* screen = this->screen()) {
            const QRect available = screen->availableGeometry();
            QRect frame(QPoint(), geometry().marginsAdded(frameMargins()).size());
            frame.moveCenter(available.center());
            move(KeptOn(frame, available).topLeft());
        }
    } else {
        keepOnScreen();
    }
    // The desktop frames the window a moment after it is shown, without moving it.
    for (const int ms : {300, 1500}) QTimer::singleShot(ms, this, [this] { refitToFrame(); });
    prepareShowing();
}

void MainWindow::refitToFrame() {
    if (!isVisible()) return;
    // Only a frame larger than the one fitted for makes the window smaller: moving a shown
    // window to make room for a larger one is not placed alike by every desktop.
    const QMargins frame = frameMargins();
    if (frame.left() <= fittedFor_.left() && frame.top() <= fittedFor_.top() &&
        frame.right() <= fittedFor_.right() && frame.bottom() <= fittedFor_.bottom()) {
        return;
    }
    fitToScreen();
    keepOnScreen();
}

QMargins MainWindow::frameMargins() const {
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    // Room for a title bar and thin borders, as long as the desktop's own frame is not known
    // or smaller: a window fitted for it need not move once it is framed.
    constexpr int border = 4;
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + border;
    return {std::max(border, inside.left() - frame.left()),
            std::max(title, inside.top() - frame.top()),
            std::max(border, frame.right() - inside.right()),
            std::max(border, frame.bottom() - inside.bottom())};
}

void MainWindow::fitToScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    fittedFor_ = frameMargins();
    // The rows take their size from their layout at once, also while the window is hidden.
    ui->FormLayout->activate();
    // The ringing bar, while shown, lies above the rows and never scrolls: it takes its
    // height from the room the rows have.
    QSize content = ui->Rows->size();
    if (!ui->ringingBar->isHidden()) {
        const QSize bar = ui->ringingBar->sizeHint();
        content = QSize(std::max(content.width(), bar.width()), content.height() + bar.height());
    }
    const QSize size = FittedWindowSize(content, screen->availableGeometry().size(), fittedFor_,
                                        ui->RowsScroll->verticalScrollBar()->sizeHint().width());
    if (minimumSize() != size || maximumSize() != size) setFixedSize(size);
}

void MainWindow::keepOnScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect frame = geometry().marginsAdded(frameMargins());
    const QRect kept = KeptOn(frame, screen->availableGeometry());
    if (kept != frame) move(frameGeometry().topLeft() + (kept.topLeft() - frame.topLeft()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!event->isAccepted()) return;
    // The program ends: what rings stops and nothing more is heard. A snooze is kept: the
    // alarm rings again at its moment after a restart.
    aids_->alarm.silence();
    aids_->countdown.stop();
    sounds_->stopAll();
    emit closed();
}

void MainWindow::prepareShowing() {
    // The system's language, until the user has chosen one.
    const QString& picked = preferences_.language;
    const int chosen = ui->languageBox->findText(picked);
    if (!picked.isEmpty() && chosen >= 0) {
        ui->languageBox->setCurrentIndex(chosen);
    } else {
        const QString language = SystemLanguageName(services_.locale);
        ui->languageBox->setCurrentIndex(language == QLatin1String("German") ? 0 : 1);
    }
    languageChosen();
    if (floatingClock_) {
        QFont font = floatingClock_->clockFont();
        font.setFamily(QString::fromLatin1(ClockFontFamily));
        floatingClock_->setClockFont(font);
    }
    ui->stopwatchDisplay->clear();
    ui->countdownDisplay->clear();
    readMarkerFile();
}

void MainWindow::readMarkerFile() {
    // Once, at the first showing: the box is the user's from then on.
    if (markerRead_) return;
    markerRead_ = true;
    const QString path = QString::fromLatin1(AutostartMarkerName);
    const MarkerReading marker = ReadMarkerFile(path);
    if (!marker.exists) return;
    switch (marker.problem) {
        case MarkerReading::Problem::None:
            // Over the remembered choice; a change of state runs autostartChanged.
            ui->autostartBox->setChecked(*marker.checked);
            return;
        case MarkerReading::Problem::Unreadable:
            services_.messages.showMessage(
                this, tr("Die Datei %1 kann nicht gelesen werden: %2").arg(path, marker.detail));
            return;
        case MarkerReading::Problem::Empty:
            services_.messages.showMessage(
                this, tr("Die Datei %1 ist leer: Ihr fehlt die erste Zeile.").arg(path));
            return;
        case MarkerReading::Problem::NotBoolean:
            services_.messages.showMessage(
                this, tr("Die erste Zeile von %1, „%2“, ist kein Wahrheitswert (-1 oder 0).")
                          .arg(path, marker.detail));
            return;
    }
}
