#include "unit2.h"

#include <QApplication>
#include <QBitmap>
#include <QColorDialog>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include "ui_unit2.h"
#include "unit1.h"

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

Qt::WindowFlags FloatingFlags(bool framed) {
    // A tool window always on top; the sizeable tool frame or none.
    Qt::WindowFlags flags = Qt::Tool | Qt::WindowStaysOnTopHint;
    if (!framed) flags |= Qt::FramelessWindowHint;
    return flags;
}

}  // namespace

TForm2::TForm2(Services& services_, TForm1& form1, QWidget* parent)
    : QWidget(parent, FloatingFlags(true)),
      ui(std::make_unique<Ui::TForm2>()),
      services(services_),
      Form1(form1) {
    ui->setupUi(this);
    move(853, 222);  // the designer keeps only the size of a window
    QFont font = ui->Label1->font();
    font.setPixelSize(27);
    ui->Label1->setFont(font);

    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    // Qt's own dialog: the desktop's dialogs ignore the custom colours.
    ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    ColorDialog1->setCurrentColor(Qt::black);
    const int places = std::min<int>(QColorDialog::customCount(), std::size(CustomColors));
    for (int i = 0; i < places; ++i) {
        QColorDialog::setCustomColor(i, FromBgr(CustomColors[static_cast<std::size_t>(i)]));
    }

    maskTimer_ = new QTimer(this);
    maskTimer_->setSingleShot(true);
    maskTimer_->setInterval(0);
    connect(maskTimer_, &QTimer::timeout, this, [this] { applyTransparency(); });

    for (QWidget* control :
         {static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->Button1),
          static_cast<QWidget*>(ui->Button2), static_cast<QWidget*>(ui->SpinEdit1)}) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    ui->SpinEdit1->findChild<QLineEdit*>()->installEventFilter(this);
    ui->SpinEdit1->findChild<QLineEdit*>()->setMouseTracking(true);
    for (QWidget* control :
         {static_cast<QWidget*>(ui->Button3), static_cast<QWidget*>(ui->Label2)}) {
        control->installEventFilter(this);
    }
    connect(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(ui->Button1); });
    connect(ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(ui->Button2); });
    connect(ui->Button3, &QPushButton::clicked, this, [this] { Button3Click(ui->Button3); });

    FormCreate(this);
}

TForm2::~TForm2() = default;

void TForm2::FormCreate(QObject*) {
    Transparency = QColor(240, 240, 240);  // 15790320
    SetTranslucent(this, Transparency, 0);
}

void TForm2::FormShow(QObject*) {}
void TForm2::FormDeactivate(QObject*) {}
void TForm2::FormMouseMove(QObject*) {}
void TForm2::FormMouseLeave(QObject*) {
    setControlsVisible(false);
}

void TForm2::SetTranslucent(QWidget* TheHwnd, const QColor& Color, std::uint8_t) {
    if (TheHwnd != this) return;
    // The key colour is the window's background; the label lets it show through.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Color);
    setPalette(palette);
    setAutoFillBackground(true);
    ui->Label1->setAutoFillBackground(false);
    keyed_ = true;
    applyTransparency();
}

void TForm2::applyTransparency() {
    // A hidden window needs no mask yet: showing it computes one before it is mapped.
    if (!keyed_ || size().isEmpty() || !isVisible()) return;
    // Draw the window as it looks and keep every pixel that is not the key colour. Drawing
    // repaints the children; those repaints must not start another round.
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Transparency);
    rendering_ = true;
    render(&image, QPoint(), QRegion(),
           QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    rendering_ = false;
    // As a bitmap, the key colour's pixels are the cleared bits: the region keeps the rest.
    const QImage keyPixels = image.createMaskFromColor(Transparency.rgb(), Qt::MaskInColor);
    QRegion region(QBitmap::fromImage(keyPixels));
    // An empty region would mean no cut-out at all: keep a point outside the window instead.
    if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
    if (region != mask()) setMask(region);
}

void TForm2::scheduleTransparency() {
    if (!rendering_ && keyed_) maskTimer_->start();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
            scheduleTransparency();
            break;
        default:
            break;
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
    } else if (event->type() == QEvent::FocusOut &&
               (watched == ui->SpinEdit1 || watched == spinText)) {
        SpinEdit1Exit(ui->SpinEdit1);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        scheduleTransparency();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        scheduleTransparency();
    }
    QWidget::changeEvent(event);
}

void TForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ui->Label1->setGeometry(rect());  // the label fills the window
    scheduleTransparency();
}

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow(this);
    // Now, so the window is never mapped without its cut-out.
    applyTransparency();
}

void TForm2::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    FormMouseLeave(this);
}

void TForm2::setControlsVisible(bool visible) {
    ui->Button1->setVisible(visible);
    ui->Button2->setVisible(visible);
    ui->SpinEdit1->setVisible(visible);
}

void TForm2::Label1MouseMove(QObject*) {
    setControlsVisible(true);
}
void TForm2::Label1MouseLeave(QObject*) {
    // Moving onto a control above the label is no leaving: hiding the control under the
    // pointer would make it flicker and never take a click.
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    for (const QWidget* control :
         {static_cast<QWidget*>(ui->Button1), static_cast<QWidget*>(ui->Button2),
          static_cast<QWidget*>(ui->SpinEdit1)}) {
        if (control->isVisible() && control->geometry().contains(pointer)) return;
    }
    setControlsVisible(false);
}
void TForm2::Button1MouseMove(QObject*) {
    setControlsVisible(true);
}
void TForm2::Button2MouseMove(QObject*) {
    setControlsVisible(true);
}
void TForm2::SpinEdit1MouseMove(QObject*) {
    setControlsVisible(true);
}
void TForm2::SpinEdit1Exit(QObject*) {}

void TForm2::setFrame(bool framed) {
    // A change of frame makes a new native window: hidden, and placed anew by the desktop.
    const QPoint topLeft = pos();
    const bool wasVisible = isVisible();
    move(topLeft);
    framed_ = framed;
    setWindowFlags(FloatingFlags(framed));
    FormCreate(this);
    move(topLeft);
    if (wasVisible) show();
}

void TForm2::Button1Click(QObject*) {
    setFrame(true);
}

void TForm2::Button2Click(QObject*) {
    setFrame(false);
    setControlsVisible(false);
}

QColor TForm2::GetColorAt(int X, int Y) {
    const QColor color = services.screen.colorAt(X, Y);
    return color.isValid() ? color.toRgb() : QColor(Qt::black);
}

void TForm2::Button3Click(QObject*) {
    // Where the window's corner would lie if it were centred in the work area.
    const QRect area = services.screen.workArea();
    const int Left2 = area.width() / 2 - width() / 2;
    const int Top2 = area.height() / 2 - height() / 2;
    const QColor c = GetColorAt(Left2, Top2);
    setFontColor(QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()));
}

void TForm2::SpinEdit1Click(QObject*) {
    if (services.messages.askYesNo(this, tr("Soll die Schriftfarbe sich automatisch anpassen?"))) {
        Form1.Schriftfarbe = ui->SpinEdit1->value();
        emit colourModeChosen(true);
        return;
    }
    // Cancel keeps the last confirmed choice, black the first time.
    ColorDialog1->setCurrentColor(chosenColor_);
    if (ColorDialog1->exec() == QDialog::Accepted) chosenColor_ = ColorDialog1->selectedColor();
    setFixedColour(chosenColor_);
    emit colourModeChosen(false);
}

void TForm2::setFixedColour(const QColor& color) {
    chosenColor_ = color;
    setFontColor(color.toRgb());
    Form1.Schriftfarbe = FixedColorTicks;
}

QColor TForm2::fontColor() const {
    return ui->Label1->palette().color(QPalette::WindowText);
}

void TForm2::setFontColor(const QColor& color) {
    QPalette palette = ui->Label1->palette();
    palette.setColor(QPalette::WindowText, color);
    ui->Label1->setPalette(palette);
}
