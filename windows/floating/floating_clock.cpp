// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/floating/floating_clock.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "ui_floating_clock.h"
#include "windows/floating/readable_color.h"

namespace {

// The dialog's custom colours A to T, as the form stores them (blue, green, red). Qt offers
// sixteen places for custom colours, so the first sixteen are shown.
constexpr std::uint32_t CustomColors[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000,
                                          0x800080, 0x808000, 0x808080, 0xC0C0C0, 0x0000FF,
                                          0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00,
                                          0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};

QColor FromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// How far around the controls the pointer still counts as being on them.
constexpr int ControlMargin = 6;

// The controls' row below the text: the space between them.
constexpr int ControlSpacing = 4;

Qt::WindowFlags FloatingFlags(bool framed, bool utility) {
    // A plain window always on top, with a frame that can only be moved, resized and closed, or
    // none. Not a tool window: KWin hides those whenever another program is active. Where the
    // window manager does not keep windows above (sway), a tool window: sway floats those by
    // itself, over the tiled windows, whenever they are mapped.
    Qt::WindowFlags flags = (utility ? Qt::Tool : Qt::Window) | Qt::WindowStaysOnTopHint;
    if (framed) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    return flags;
}

}  // namespace

FloatingClock::FloatingClock(Services& services, QWidget* parent)
    : QWidget(parent, FloatingFlags(true, !services.compositor.keepsAbove())),
      ui(std::make_unique<Ui::FloatingClock>()),
      services_(services) {
    ui->setupUi(this);
    move(853, 222);  // the designer keeps only the size of a window
    QFont font = ui->timeText->font();
    font.setPixelSize(27);
    ui->timeText->setFont(font);
    // Desktop rules (sway's for_window) can find the clock by this role.
    setWindowRole(QStringLiteral("floating-clock"));
    // Shown from the main window, it leaves the keyboard where it was.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setUpControls();
    bindSettings();
    // Nothing of the window itself is painted: what is not text or a control is cut away or
    // fully transparent.
    setAttribute(Qt::WA_NoSystemBackground, true);

    // The colour dialog is made at its first use (colourDialog()); its custom colours are
    // the application's.
    const int places = std::min<int>(QColorDialog::customCount(), std::size(CustomColors));
    for (int i = 0; i < places; ++i) {
        QColorDialog::setCustomColor(i, FromBgr(CustomColors[static_cast<std::size_t>(i)]));
    }

    // The pointer that left the text across a gap may be on its way to a control.
    leaveTimer_ = new QTimer(this);
    leaveTimer_->setInterval(300);
    connect(leaveTimer_, &QTimer::timeout, this, [this] { hideControlsOnceLeft(); });

    aboveAgain_ = new QTimer(this);
    aboveAgain_->setSingleShot(true);
    aboveAgain_->setInterval(AboveAgainMs);
    connect(aboveAgain_, &QTimer::timeout, this, [this] {
        if (!isVisible()) return;
        services_.compositor.keepAbove(*this);
        keepInsideWhereWanted();
    });

    for (QWidget* control :
         {static_cast<QWidget*>(ui->timeText), static_cast<QWidget*>(ui->showFrameButton),
          static_cast<QWidget*>(ui->hideFrameButton), static_cast<QWidget*>(ui->periodEdit),
          static_cast<QWidget*>(ui->periodEdit->findChild<QLineEdit*>())}) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    connect(ui->showFrameButton, &QPushButton::clicked, this, &FloatingClock::showFrame);
    connect(ui->hideFrameButton, &QPushButton::clicked, this, &FloatingClock::hideFrame);
    connect(ui->colourCheckButton, &QPushButton::clicked, this, &FloatingClock::checkColour);

    // The colour question follows a change of the period once the user has settled on it.
    periodQuestion_ = new QTimer(this);
    periodQuestion_->setSingleShot(true);
    periodQuestion_->setInterval(PeriodSettleMs);
    connect(periodQuestion_, &QTimer::timeout, this, &FloatingClock::askAfterPeriodChange);
    connect(ui->periodEdit, &QSpinBox::valueChanged, this, [this](int value) {
        if (periodTouched_) {
            periodQuestion_->start();
        } else {
            askedPeriod_ = value;  // set by the program (restored settings): no question
        }
    });
    connect(ui->periodEdit, &QSpinBox::editingFinished, this, [this] {
        if (periodQuestion_->isActive()) askAfterPeriodChange();
    });
    askedPeriod_ = ui->periodEdit->value();

    blended_ = services_.compositor.isRunning();
    setAttribute(Qt::WA_TranslucentBackground, blended_);
    ui->timeText->setSmooth(blended_);
    applyTransparentColour();
    fitText(true);  // the text at its designed size and the controls' row below it
}

FloatingClock::~FloatingClock() = default;

void FloatingClock::applyTransparentColour() {
    ui->timeText->setHiddenColor(TransparentColour);
    updateShape();
}

// --- Shape ------------------------------------------------------------------------------

QRect FloatingClock::controlArea() const {
    QRect area;
    for (const QWidget* control :
         {static_cast<QWidget*>(ui->showFrameButton), static_cast<QWidget*>(ui->hideFrameButton),
          static_cast<QWidget*>(ui->periodEdit)}) {
        if (!control->isHidden()) area |= control->geometry();
    }
    if (area.isNull()) return {};
    return area.adjusted(-ControlMargin, -ControlMargin, ControlMargin, ControlMargin) & rect();
}

void FloatingClock::updateShape() {
    // A hidden window needs no shape; showEvent() makes it before the window is mapped. Cutting
    // out the unsmoothed text each second would cost more than all else the idle tick does.
    if (!isVisible()) return;
    // Qt clips every paint of the window to its shape: the shape must be the new one before the
    // new text is painted, or parts of the new digits are never drawn.
    QRegion region = ui->timeText->ink().translated(ui->timeText->pos()) | controlArea();
    // An empty region would mean no cut-out at all: keep a point outside the window instead.
    if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
    if (region != mask()) setMask(region);
}

void FloatingClock::paintEvent(QPaintEvent*) {
    // The controls sit on a plain panel, so the pointer can move between them.
    const QRect area = controlArea();
    if (area.isEmpty()) return;
    QPainter(this).fillRect(area, controlPanelColor());
}

QColor FloatingClock::controlPanelColor() const {
    QColor panel = ui->periodEdit->palette().color(QPalette::Window);
    if (panel.rgb() == TransparentColour.rgb()) panel = panel.darker(105);
    return panel;
}

void FloatingClock::setUpControls() {
    // The controls and their panel share one palette, the style's own, whatever the desktop's
    // colour scheme: their texts always read on their panel and their buttons.
    const QPalette palette = style()->standardPalette();
    for (QWidget* control :
         {static_cast<QWidget*>(ui->periodEdit), static_cast<QWidget*>(ui->showFrameButton),
          static_cast<QWidget*>(ui->hideFrameButton)}) {
        control->setPalette(palette);
        control->setFocusPolicy(Qt::StrongFocus);
    }
    setTabOrder(ui->periodEdit, ui->showFrameButton);
    setTabOrder(ui->showFrameButton, ui->hideFrameButton);
    layOutControls();
}

QSize FloatingClock::controlRowSize() const {
    int width = 0;
    int height = 0;
    for (const QWidget* control :
         {static_cast<QWidget*>(ui->periodEdit), static_cast<QWidget*>(ui->showFrameButton),
          static_cast<QWidget*>(ui->hideFrameButton)}) {
        const QSize hint = control->sizeHint().expandedTo(control->minimumSize());
        width += hint.width();
        height = std::max(height, hint.height());
    }
    return {width + 2 * ControlSpacing, height};
}

int FloatingClock::controlStripHeight() const {
    return controlRowSize().height() + 2 * ControlMargin;
}

void FloatingClock::layOutControls() {
    // The text on top, the controls' row centred below it: they never cover the time.
    const int strip = controlStripHeight();
    ui->timeText->setGeometry(0, 0, width(), std::max(height() - strip, 1));
    const QSize row = controlRowSize();
    int x = std::max((width() - row.width()) / 2, ControlMargin);
    const int top = height() - strip + ControlMargin;
    for (QWidget* control :
         {static_cast<QWidget*>(ui->periodEdit), static_cast<QWidget*>(ui->showFrameButton),
          static_cast<QWidget*>(ui->hideFrameButton)}) {
        const QSize hint = control->sizeHint().expandedTo(control->minimumSize());
        control->setGeometry(x, top + (row.height() - hint.height()) / 2, hint.width(),
                             hint.height());
        x += hint.width() + ControlSpacing;
    }
}

bool FloatingClock::keyboardOnControls() const {
    if (!keyboardUsed_ || !isActiveWindow()) return false;
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus != this && isAncestorOf(focus) && !focus->isHidden();
}

void FloatingClock::followCompositor() {
    const bool blended = services_.compositor.isRunning();
    if (blended == blended_) return;
    blended_ = blended;
    // An alpha channel is chosen with the native window: make it anew.
    const QPoint topLeft = pos();
    const bool wasVisible = isVisible();
    if (testAttribute(Qt::WA_WState_Created)) {
        if (wasVisible) QWidget::setVisible(false);
        destroy();
    }
    setAttribute(Qt::WA_TranslucentBackground, blended_);
    setAttribute(Qt::WA_NoSystemBackground, true);
    ui->timeText->setSmooth(blended_);
    updateShape();
    move(topLeft);
    if (wasVisible) QWidget::setVisible(true);
}

void FloatingClock::setVisible(bool visible) {
    const bool showing = visible && !isVisible();
    if (!visible) keyboardUsed_ = false;
    if (showing) {
        // Text, size and shape up to date before anything reads the window's place or size.
        fitUnfittedText();
        followCompositor();
        // The states the window manager reads when it maps the window.
        services_.compositor.keepAbove(*this);
        // Readable from the first moment: the text's colour comes from what lies behind the
        // clock's place before it covers it, not from the last check while it was hidden.
        if (automaticColour_) {
            showing_ = true;
            checkColour();
            showing_ = false;
        } else {
            applyFixedLook();
        }
    }
    QWidget::setVisible(visible);
    if (!showing) return;
    placed_ = true;  // wherever it now is, that is its place
    // Some window managers drop "above" when the window comes back with another frame: it is
    // said again once mapped, and again once the window manager has settled it.
    services_.compositor.keepAbove(*this);
    aboveAgain_->start();
    if (!aboveSaid_ && !services_.compositor.keepsAbove()) {
        aboveSaid_ = true;
        std::fprintf(stderr,
                     "vantilo: the window manager \"%s\" does not keep the floating clock above "
                     "other windows; on sway pin it with: for_window [class=\"Vantilo\" "
                     "window_role=\"floating-clock\"] floating enable, sticky enable\n",
                     services_.compositor.windowManagerName().toUtf8().constData());
    }
}

// --- Text and size ----------------------------------------------------------------------

void FloatingClock::tick() {
    countDownControls();
    // A fixed colour stays: nothing counts towards a check until the colour is automatic again.
    if (!automaticColour_) return;
    if (ticksToColourCheck_ > 0) {
        --ticksToColourCheck_;
        return;
    }
    ticksToColourCheck_ = ui->periodEdit->value();
    checkColour();
}

void FloatingClock::countDownControls() {
    if (--ticksToHideControls_ > 0) return;
    ticksToHideControls_ = ControlsTicks;
    // Not under the pointer (it may be on its way to a click), nor while the keyboard is on them.
    if (!pointerOverWindow() && !keyboardOnControls()) setControlsVisible(false);
}

void FloatingClock::showTime(const QString& text) {
    if (!isVisible()) {
        // Hidden: only the text is kept. Measuring it each second would cost more than all else
        // the idle tick does; the window fits it before it is mapped (setVisible()) or when its
        // size is asked for.
        if (ui->timeText->text() != text) {
            ui->timeText->showText(text);
            textUnfitted_ = true;
        }
        return;
    }
    followCompositor();
    const QRect changed = ui->timeText->showText(text);
    fitText(false);
    // The new shape and the new digits in one step: no frame shows either without the other.
    updateShape();
    if (!changed.isEmpty()) ui->timeText->repaint(changed);
}

void FloatingClock::fitUnfittedText() {
    if (textUnfitted_) fitText(false);
}

QSpinBox* FloatingClock::periodEdit() const {
    return ui->periodEdit;
}

void FloatingClock::showClock() {
    if (!isVisible()) {
        show();
        return;
    }
    // Asked again while shown: the keyboard goes to its controls.
    raise();
    activateWindow();
    takeKeyboard();
}

void FloatingClock::takeKeyboard() {
    keyboardUsed_ = true;
    setControlsVisible(true);
    const QWidget* focus = focusWidget();
    if (!focus || focus == this || !focus->isVisible()) {
        ui->periodEdit->setFocus(Qt::TabFocusReason);
    }
}

bool FloatingClock::event(QEvent* event) {
    // Tab in the window while the keyboard is on none of its controls: they show, and the
    // first takes it.
    const QWidget* focus = focusWidget();
    const bool onControls = focus && focus != this && isAncestorOf(focus) && focus->isVisible();
    if (event->type() == QEvent::KeyPress && !onControls) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            takeKeyboard();
            return true;
        }
    }
    return QWidget::event(event);
}

bool FloatingClock::placed() const {
    return placed_;
}

QSize FloatingClock::clockSize() const {
    return textUnfitted_ ? fittedSize(false) : size();
}

void FloatingClock::placeClock(const QPoint& topLeft) {
    move(topLeft);
    placed_ = true;
}

QFont FloatingClock::clockFont() const {
    return ui->timeText->font();
}

void FloatingClock::setClockFont(const QFont& font) {
    ui->timeText->setFont(font);
}

QSize FloatingClock::fittedSize(bool shrink) const {
    // The text at least at its designed size, the controls' row below it.
    const QSize row = controlRowSize();
    QSize needed = ui->timeText->textSize().expandedTo(DesignedSize);
    needed = QSize(std::max(needed.width(), row.width() + 2 * ControlMargin),
                   needed.height() + controlStripHeight());
    return shrink ? needed : needed.expandedTo(size());
}

void FloatingClock::fitText(bool shrink) {
    textUnfitted_ = false;
    const QSize target = fittedSize(shrink);
    // resize keeps the top left corner.
    if (target != size()) resize(target);
    layOutControls();  // now: a hidden window hears of its new size only when shown
}

// --- Controls ---------------------------------------------------------------------------

bool FloatingClock::controlsVisible() const {
    return !ui->showFrameButton->isHidden() || !ui->hideFrameButton->isHidden() ||
           !ui->periodEdit->isHidden();
}

void FloatingClock::setControlsVisible(bool visible) {
    if (!visible) leaveTimer_->stop();
    if (ui->showFrameButton->isHidden() != visible && ui->hideFrameButton->isHidden() != visible &&
        ui->periodEdit->isHidden() != visible) {
        return;
    }
    const QRect before = controlArea();
    ui->showFrameButton->setVisible(visible);
    ui->hideFrameButton->setVisible(visible);
    ui->periodEdit->setVisible(visible);
    // The new shape first, then at once what it shows: never a moment of stale pixels.
    updateShape();
    if (isVisible()) repaint(before | controlArea());
}

bool FloatingClock::pointerOverWindow() const {
    return frameGeometry().contains(QCursor::pos());
}

bool FloatingClock::pointerOverControls() const {
    return controlArea().contains(mapFromGlobal(QCursor::pos()));
}

void FloatingClock::hideControlsOnceLeft() {
    // Left across a gap between the letters towards a control, or still inside the window: look
    // again shortly. Only a pointer outside the window hides the controls.
    if (pointerOverControls() || (isVisible() && pointerOverWindow()) || keyboardOnControls()) {
        if (controlsVisible() && !leaveTimer_->isActive()) leaveTimer_->start();
        return;
    }
    setControlsVisible(false);
}

bool FloatingClock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->timeText && event->type() == QEvent::FontChange) {
        fitText(true);
        updateShape();
    }
    // Only the text and the controls are watched: the pointer on any of them shows the
    // controls, and leaving the text may hide them.
    const bool onPeriod =
        watched == ui->periodEdit || watched == ui->periodEdit->findChild<QLineEdit*>();
    if (event->type() == QEvent::MouseMove) {
        setControlsVisible(true);
    } else if (event->type() == QEvent::Leave && watched == ui->timeText) {
        hideControlsOnceLeft();
    } else if (onPeriod &&
               (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress ||
                event->type() == QEvent::Wheel)) {
        // What changes the period from here on is the user's doing.
        periodTouched_ = true;
    }
    if (event->type() == QEvent::KeyPress) keyboardUsed_ = true;
    return QWidget::eventFilter(watched, event);
}

void FloatingClock::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        layOutControls();
    }
    // The keyboard left with the window; the controls hide again as usual.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) keyboardUsed_ = false;
    // A clock the size of the screen over everything is never wanted, whatever the window
    // manager offers.
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    QWidget::changeEvent(event);
}

void FloatingClock::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutControls();
    updateShape();
}

void FloatingClock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Now, so the window is never mapped without its shape.
    updateShape();
}

void FloatingClock::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    hideControlsOnceLeft();
}

void FloatingClock::setFrame(bool framed) {
    // A change of frame makes a new native window: hidden, and placed anew by the desktop.
    // The text stays where the user put it: the inside of the window keeps its place on the
    // screen and the frame comes or goes around it. Where the inside is, the display knows
    // best: Qt may not have learnt it yet if the window manager placed the window itself.
    fitUnfittedText();
    QRect inside = geometry();
    if (isVisible()) {
        if (const auto shown = services_.compositor.insidePosition(*this)) {
            inside.moveTopLeft(*shown);
        }
    }
    const bool wasVisible = isVisible();
    // On X11 a native window of its own, made anew, so every window manager takes it as a new
    // window: sway, which keeps one for the whole life of an X11 window, applies its window
    // rules (floating, sticky) only to new ones.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (x11 && testAttribute(Qt::WA_WState_Created)) {
        if (wasVisible) QWidget::setVisible(false);
        destroy();
    }
    framed_ = framed;
    setWindowFlags(FloatingFlags(framed, !services_.compositor.keepsAbove()));
    applyTransparentColour();
    setGeometry(inside);
    wantedInside_ = inside.topLeft();
    // The role (which window rules match) is on the new window before it is mapped; Qt would
    // set it only afterwards.
    if (x11) {
        winId();
        setWindowRole(windowRole());
    }
    if (wasVisible) show();
}

void FloatingClock::keepInsideWhereWanted() {
    // Some window managers (openbox) place a new frameless window by the frame it had before,
    // so the text jumps by the title bar's height. Once settled, it is moved back, once.
    const std::optional<QPoint> wanted = std::exchange(wantedInside_, std::nullopt);
    if (!wanted) return;
    const std::optional<QPoint> shown = services_.compositor.insidePosition(*this);
    if (shown && *shown != *wanted) setGeometry(QRect(*wanted, size()));
}

void FloatingClock::showFrame() {
    setFrame(true);
    emit frameChosen(true);
}

void FloatingClock::hideFrame() {
    setFrame(false);
    emit frameChosen(false);
    setControlsVisible(false);
}

// --- Colour -----------------------------------------------------------------------------

namespace {

// Points spread along the border of a rectangle: five along the top and the bottom, three more
// down each side.
QList<QPoint> RingPoints(const QRect& r) {
    QList<QPoint> points;
    for (int i = 0; i < 5; ++i) {
        const int x = r.left() + (r.width() - 1) * i / 4;
        points << QPoint(x, r.top()) << QPoint(x, r.bottom());
    }
    for (int i = 1; i < 4; ++i) {
        const int y = r.top() + (r.height() - 1) * i / 4;
        points << QPoint(r.left(), y) << QPoint(r.right(), y);
    }
    return points;
}

int Median(QList<int> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

QColor FloatingClock::sampleBehind() const {
    // Points along the border of the window's own rectangle show what lies behind it, unless
    // text or a control covers them; where all are covered, the pixels just outside. They sit
    // a few pixels in, since a window manager may draw its border over the outermost ones, and
    // the median of each channel keeps a few pixels of another window's edge from tinting the
    // whole sample. Points the screen cannot show are left out; none at all: invalid.
    if (!services_.screen.whyUnreadable().isEmpty()) return {};
    // A window that stays hidden covers nothing: showing it checks again, as it will be shown.
    const QRegion covered =
        isVisible() || showing_
            ? ui->timeText->ink().translated(ui->timeText->pos()) | controlArea()
            : QRegion();
    constexpr int inset = 3;
    QList<int> red;
    QList<int> green;
    QList<int> blue;
    bool refused = false;
    const auto sample = [&](const QList<QPoint>& points, bool skipCovered) {
        for (const QPoint point : points) {
            if (refused) return;
            const QPoint global = mapToGlobal(point);
            const QColor c = services_.screen.colorAt(global.x(), global.y()).toRgb();
            // A refusal holds for every point: no use asking again.
            refused = !c.isValid() && !services_.screen.whyUnreadable().isEmpty();
            if (!c.isValid() || (skipCovered && covered.contains(point))) continue;
            red.append(c.red());
            green.append(c.green());
            blue.append(c.blue());
        }
    };
    sample(RingPoints(rect().adjusted(inset, inset, -inset, -inset)), true);
    if (red.isEmpty() && !refused) sample(RingPoints(rect().adjusted(-1, -1, 1, 1)), false);
    if (red.isEmpty()) return {};
    return QColor(Median(red), Median(green), Median(blue));
}

void FloatingClock::checkColour() {
    const QColor behind = sampleBehind();
    screenReadable_ = behind.isValid();
    applyLook(ChooseTextLook(QColor(), behind, TransparentColour));
}

void FloatingClock::applyLook(const TextLook& look) {
    if (!look.outline.isValid()) {
        ui->timeText->setOutline(QColor());
        setFontColor(look.color);
        return;
    }
    if (!unreadableSaid_) {
        unreadableSaid_ = true;
        QString why = services_.screen.whyUnreadable();
        if (why.isEmpty()) why = QStringLiteral("no pixel behind it could be read");
        std::fprintf(stderr,
                     "vantilo: the floating clock cannot see the desktop behind it (%s): %s\n",
                     why.toLocal8Bit().constData(),
                     automaticColour_ ? "its text colour cannot adapt and is drawn with an "
                                        "outline that reads on any background"
                                      : "its chosen colour is drawn with an outline");
    }
    ui->timeText->setOutline(look.outline);
    setFontColor(look.color);
}

void FloatingClock::applyFixedLook() {
    // No reading for a fixed colour: only whether the screen can be read decides the outline.
    const bool readable = screenReadable_ && services_.screen.whyUnreadable().isEmpty();
    applyLook(ChooseTextLook(chosenColor_, readable ? chosenColor_ : QColor(), TransparentColour));
}

void FloatingClock::askAfterPeriodChange() {
    periodQuestion_->stop();
    periodTouched_ = false;
    if (ui->periodEdit->value() == askedPeriod_) return;  // back where it was: nothing changed
    askedPeriod_ = ui->periodEdit->value();
    chooseColourMode();
}

void FloatingClock::chooseColourMode() {
    const std::optional<bool> automatic = services_.messages.askYesNoOrEscape(
        this, tr("Soll die Schriftfarbe sich automatisch anpassen?"));
    if (automatic && *automatic) {
        // The next check after the period, counted from now.
        ticksToColourCheck_ = ui->periodEdit->value();
        automaticColour_ = true;
        emit colourModeChosen(true);
    } else if (automatic) {
        // Cancel keeps the last confirmed choice, black the first time.
        QColorDialog& dialog = colourDialog();
        dialog.setCurrentColor(chosenColor_);
        if (dialog.exec() == QDialog::Accepted) chosenColor_ = dialog.selectedColor();
        setFixedColour(chosenColor_);
        emit colourModeChosen(false);
    }
    // Escape left everything as it was. Either way the keyboard stays with the clock.
    if (isVisible()) {
        activateWindow();
        ui->periodEdit->setFocus(Qt::OtherFocusReason);
    }
}

QColorDialog& FloatingClock::colourDialog() {
    // Made when first needed: building it loads Qt's image format plugins for its icons.
    if (!colourDialog_) {
        colourDialog_ = new QColorDialog(this);
        colourDialog_->setObjectName(QStringLiteral("colourDialog"));
        colourDialog_->setProperty("designId", QStringLiteral("ColorDialog1"));
        // Qt's own dialog: the desktop's dialogs ignore the custom colours.
        colourDialog_->setOption(QColorDialog::DontUseNativeDialog);
        colourDialog_->setCurrentColor(Qt::black);
    }
    return *colourDialog_;
}

void FloatingClock::setFixedColour(const QColor& color) {
    chosenColor_ = color.toRgb();
    automaticColour_ = false;
    applyFixedLook();
}

QColor FloatingClock::fontColor() const {
    return ui->timeText->palette().color(QPalette::WindowText);
}

void FloatingClock::setFontColor(const QColor& color) {
    QPalette palette = ui->timeText->palette();
    palette.setColor(QPalette::WindowText, color);
    ui->timeText->setPalette(palette);
    updateShape();  // text of the transparent colour leaves nothing
}

QColor FloatingClock::outlineColor() const {
    return ui->timeText->outline();
}
