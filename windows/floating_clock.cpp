// SPDX-License-Identifier: GPL-3.0-or-later
#include "floating_clock.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include <algorithm>

#include "label_numbers.h"
#include "readable_color.h"
#include "ui_floating_clock.h"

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

// Ticks until the next automatic check once a fixed colour is chosen: about 44.7 years.
constexpr std::int32_t FixedColorTicks = 1410065407;

// How far around the controls the pointer still counts as being on them.
constexpr int ControlMargin = 6;

Qt::WindowFlags FloatingFlags(bool framed) {
    // A tool window always on top; the sizeable tool frame without maximise, or none.
    Qt::WindowFlags flags = Qt::Tool | Qt::WindowStaysOnTopHint;
    if (framed) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    return flags;
}

}  // namespace

FloatingClock::FloatingClock(Services& services_, MainWindowLink& form1, QWidget* parent)
    : QWidget(parent, FloatingFlags(true)),
      ui(std::make_unique<Ui::FloatingClock>()),
      services(services_),
      Form1(form1) {
    ui->setupUi(this);
    move(853, 222);  // the designer keeps only the size of a window
    QFont font = ui->Label1->font();
    font.setPixelSize(27);
    ui->Label1->setFont(font);
    // Nothing of the window itself is painted: what is not text or a control is cut away or
    // fully transparent.
    setAttribute(Qt::WA_NoSystemBackground, true);

    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    // Qt's own dialog: the desktop's dialogs ignore the custom colours.
    ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    ColorDialog1->setCurrentColor(Qt::black);
    const int places = std::min<int>(QColorDialog::customCount(), std::size(CustomColors));
    for (int i = 0; i < places; ++i) {
        QColorDialog::setCustomColor(i, FromBgr(CustomColors[static_cast<std::size_t>(i)]));
    }

    // The pointer that left the text across a gap may be on its way to a control.
    leaveTimer_ = new QTimer(this);
    leaveTimer_->setInterval(300);
    connect(leaveTimer_, &QTimer::timeout, this, [this] { hideControlsOnceLeft(); });

    for (QWidget* control :
         {static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->Button1),
          static_cast<QWidget*>(ui->Button2), static_cast<QWidget*>(ui->SpinEdit1)}) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    ui->SpinEdit1->findChild<QLineEdit*>()->installEventFilter(this);
    ui->SpinEdit1->findChild<QLineEdit*>()->setMouseTracking(true);
    connect(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(ui->Button1); });
    connect(ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(ui->Button2); });
    connect(ui->Button3, &QPushButton::clicked, this, [this] { Button3Click(ui->Button3); });

    blended_ = services.compositor.isRunning();
    setAttribute(Qt::WA_TranslucentBackground, blended_);
    ui->Label1->setSmooth(blended_);
    FormCreate(this);
}

FloatingClock::~FloatingClock() = default;

void FloatingClock::FormCreate(QObject*) {
    Transparency = QColor(240, 240, 240);  // 15790320
    SetTranslucent(this, Transparency);
}

void FloatingClock::FormMouseLeave(QObject*) {
    hideControlsOnceLeft();
}

void FloatingClock::SetTranslucent(QWidget* TheHwnd, const QColor& Color) {
    if (TheHwnd != this) return;
    ui->Label1->setHiddenColor(Color);
    keyed_ = true;
    updateShape();
}

// --- Shape ------------------------------------------------------------------------------

QRect FloatingClock::controlArea() const {
    QRect area;
    for (const QWidget* control :
         {static_cast<QWidget*>(ui->Button1), static_cast<QWidget*>(ui->Button2),
          static_cast<QWidget*>(ui->SpinEdit1)}) {
        if (!control->isHidden()) area |= control->geometry();
    }
    if (area.isNull()) return {};
    return area.adjusted(-ControlMargin, -ControlMargin, ControlMargin, ControlMargin) & rect();
}

void FloatingClock::updateShape() {
    // Qt clips every paint of the window to its shape: the shape must be the new one before the
    // new text is painted, or parts of the new digits are never drawn.
    if (!keyed_) return;
    QRegion region = ui->Label1->ink().translated(ui->Label1->pos()) | controlArea();
    // An empty region would mean no cut-out at all: keep a point outside the window instead.
    if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
    if (region != mask()) setMask(region);
}

void FloatingClock::paintEvent(QPaintEvent*) {
    // The controls sit on a plain panel, so the pointer can move between them.
    const QRect area = controlArea();
    if (area.isEmpty()) return;
    QColor panel = QApplication::palette().color(QPalette::Window);
    if (panel.rgb() == Transparency.rgb()) panel = panel.darker(105);
    QPainter(this).fillRect(area, panel);
}

void FloatingClock::followCompositor() {
    const bool blended = services.compositor.isRunning();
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
    ui->Label1->setSmooth(blended_);
    updateShape();
    move(topLeft);
    if (wasVisible) QWidget::setVisible(true);
}

void FloatingClock::setVisible(bool visible) {
    if (visible && !isVisible()) {
        followCompositor();
        // Readable from the first moment: the text's colour comes from what lies behind the
        // clock's place before it covers it, not from the last check while it was hidden.
        if (automaticColour_) Button3Click(this);
    }
    QWidget::setVisible(visible);
}

// --- Text and size ----------------------------------------------------------------------

void FloatingClock::countDownControls() {
    const std::int32_t left = LabelValue(ui->Label2) - 1;
    if (left > 0) {
        SetLabelValue(ui->Label2, left);
        return;
    }
    ui->Label2->setText(QStringLiteral("10"));
    // Not under the pointer: it may be on its way to a click.
    if (!pointerOverWindow()) setControlsVisible(false);
}

void FloatingClock::showTime(const QString& text) {
    if (isVisible()) followCompositor();
    const QRect changed = ui->Label1->showText(text);
    fitText(false);
    // The new shape and the new digits in one step: no frame shows either without the other.
    updateShape();
    if (isVisible() && !changed.isEmpty()) ui->Label1->repaint(changed);
}

int FloatingClock::colourCheckPeriod() const {
    return ui->SpinEdit1->value();
}

QSpinBox* FloatingClock::periodEdit() const {
    return ui->SpinEdit1;
}

void FloatingClock::runColourCheck() {
    Button3Click(this);
}

void FloatingClock::showClock() {
    show();
}

QFont FloatingClock::clockFont() const {
    return ui->Label1->font();
}

void FloatingClock::setClockFont(const QFont& font) {
    ui->Label1->setFont(font);
}

void FloatingClock::fitText(bool shrink) {
    const QSize needed = ui->Label1->textSize().expandedTo(DesignedSize);
    const QSize target = shrink ? needed : needed.expandedTo(size());
    // resize keeps the top left corner.
    if (target != size()) resize(target);
}

// --- Controls ---------------------------------------------------------------------------

bool FloatingClock::controlsVisible() const {
    return !ui->Button1->isHidden() || !ui->Button2->isHidden() || !ui->SpinEdit1->isHidden();
}

void FloatingClock::setControlsVisible(bool visible) {
    if (!visible) leaveTimer_->stop();
    if (ui->Button1->isHidden() != visible && ui->Button2->isHidden() != visible &&
        ui->SpinEdit1->isHidden() != visible) {
        return;
    }
    const QRect before = controlArea();
    ui->Button1->setVisible(visible);
    ui->Button2->setVisible(visible);
    ui->SpinEdit1->setVisible(visible);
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
    if (pointerOverControls() || (isVisible() && pointerOverWindow())) {
        if (controlsVisible() && !leaveTimer_->isActive()) leaveTimer_->start();
        return;
    }
    setControlsVisible(false);
}

bool FloatingClock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Label1 && event->type() == QEvent::FontChange) {
        fitText(true);
        updateShape();
    }
    QLineEdit* spinText = ui->SpinEdit1->findChild<QLineEdit*>();
    if (event->type() == QEvent::MouseMove) {
        if (watched == ui->Label1) Label1MouseMove(ui->Label1);
        if (watched == ui->Button1) Button1MouseMove(ui->Button1);
        if (watched == ui->Button2) Button2MouseMove(ui->Button2);
        if (watched == ui->SpinEdit1 || watched == spinText) SpinEdit1MouseMove(ui->SpinEdit1);
    } else if (event->type() == QEvent::Leave && watched == ui->Label1) {
        Label1MouseLeave(ui->Label1);
    } else if (event->type() == QEvent::MouseButtonRelease &&
               (watched == ui->SpinEdit1 || watched == spinText)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint())) {
            SpinEdit1Click(ui->SpinEdit1);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FloatingClock::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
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
    ui->Label1->setGeometry(rect());  // the label fills the window
    updateShape();
}

void FloatingClock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Now, so the window is never mapped without its shape.
    updateShape();
}

void FloatingClock::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    FormMouseLeave(this);
}

void FloatingClock::Label1MouseMove(QObject*) {
    setControlsVisible(true);
}
void FloatingClock::Label1MouseLeave(QObject*) {
    hideControlsOnceLeft();
}
void FloatingClock::Button1MouseMove(QObject*) {
    setControlsVisible(true);
}
void FloatingClock::Button2MouseMove(QObject*) {
    setControlsVisible(true);
}
void FloatingClock::SpinEdit1MouseMove(QObject*) {
    setControlsVisible(true);
}

void FloatingClock::setFrame(bool framed) {
    // A change of frame makes a new native window: hidden, and placed anew by the desktop.
    // The text stays where the user put it: the inside of the window keeps its place on the
    // screen and the frame comes or goes around it.
    const QRect inside = geometry();
    const bool wasVisible = isVisible();
    framed_ = framed;
    setWindowFlags(FloatingFlags(framed));
    FormCreate(this);
    setGeometry(inside);
    if (wasVisible) show();
}

void FloatingClock::Button1Click(QObject*) {
    setFrame(true);
    emit frameChosen(true);
}

void FloatingClock::Button2Click(QObject*) {
    setFrame(false);
    emit frameChosen(false);
    setControlsVisible(false);
}

// --- Colour -----------------------------------------------------------------------------

QColor FloatingClock::GetColorAt(int X, int Y) {
    const QColor color = services.screen.colorAt(X, Y);
    return color.isValid() ? color.toRgb() : QColor(Qt::black);
}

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

QColor FloatingClock::sampleBehind() {
    // Points along the border of the window's own rectangle show what lies behind it, unless
    // text or a control covers them; where all are covered, the pixels just outside. They sit
    // a few pixels in, since a window manager may draw its border over the outermost ones, and
    // the median of each channel keeps a few pixels of another window's edge from tinting the
    // whole sample.
    const QRegion covered = ui->Label1->ink().translated(ui->Label1->pos()) | controlArea();
    constexpr int inset = 3;
    QList<int> red;
    QList<int> green;
    QList<int> blue;
    const auto sample = [&](const QList<QPoint>& points, bool skipCovered) {
        for (const QPoint point : points) {
            const QPoint global = mapToGlobal(point);
            const QColor c = GetColorAt(global.x(), global.y());
            if (skipCovered && covered.contains(point)) continue;
            red.append(c.red());
            green.append(c.green());
            blue.append(c.blue());
        }
    };
    sample(RingPoints(rect().adjusted(inset, inset, -inset, -inset)), true);
    if (red.isEmpty()) sample(RingPoints(rect().adjusted(-1, -1, 1, 1)), false);
    return QColor(Median(red), Median(green), Median(blue));
}

void FloatingClock::Button3Click(QObject*) {
    setFontColor(ReadableTextColor(sampleBehind(), Transparency));
}

void FloatingClock::SpinEdit1Click(QObject*) {
    if (services.messages.askYesNo(this, tr("Soll die Schriftfarbe sich automatisch anpassen?"))) {
        Form1.setColourCheckTicks(ui->SpinEdit1->value());
        automaticColour_ = true;
        emit colourModeChosen(true);
        return;
    }
    // Cancel keeps the last confirmed choice, black the first time.
    ColorDialog1->setCurrentColor(chosenColor_);
    if (ColorDialog1->exec() == QDialog::Accepted) chosenColor_ = ColorDialog1->selectedColor();
    setFixedColour(chosenColor_);
    emit colourModeChosen(false);
}

void FloatingClock::setFixedColour(const QColor& color) {
    chosenColor_ = color;
    automaticColour_ = false;
    setFontColor(color.toRgb());
    Form1.setColourCheckTicks(FixedColorTicks);
}

QColor FloatingClock::fontColor() const {
    return ui->Label1->palette().color(QPalette::WindowText);
}

void FloatingClock::setFontColor(const QColor& color) {
    QPalette palette = ui->Label1->palette();
    palette.setColor(QPalette::WindowText, color);
    ui->Label1->setPalette(palette);
    updateShape();  // text of the transparent colour leaves nothing
}
