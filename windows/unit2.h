#pragma once
// The floating clock: the main window's time text above all other windows. Every pixel of the
// key colour is cut out of the window (a shaped window), so without its frame only the text
// and the controls float over the desktop and the mouse passes through the rest.
#include <QColor>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "services.h"

class QColorDialog;
class QTimer;
class TForm1;
namespace Ui {
class TForm2;
}

class TForm2 : public QWidget {
    Q_OBJECT

public:
    TForm2(Services& services, TForm1& form1, QWidget* parent = nullptr);
    ~TForm2() override;

    const std::unique_ptr<Ui::TForm2> ui;
    Services& services;
    TForm1& Form1;
    QColorDialog* ColorDialog1 = nullptr;

    // The window colour RGB 240, 240, 240, which is also the transparency key.
    QColor Transparency;

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormDeactivate(QObject* Sender);
    void FormMouseMove(QObject* Sender);
    void FormMouseLeave(QObject* Sender);
    // Show the frame, hide it (and the controls); the window's top left corner stays.
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    // The colour check: the text gets the complement of a sampled screen pixel.
    void Button3Click(QObject* Sender);
    void SpinEdit1Click(QObject* Sender);
    void SpinEdit1Exit(QObject* Sender);
    void Label1MouseMove(QObject* Sender);
    void Label1MouseLeave(QObject* Sender);
    void Button1MouseMove(QObject* Sender);
    void Button2MouseMove(QObject* Sender);
    void SpinEdit1MouseMove(QObject* Sender);

    // From now on every pixel of exactly Color in TheHwnd is transparent and lets the mouse
    // through. nTrans (an alpha value) has no effect with a colour key.
    void SetTranslucent(QWidget* TheHwnd, const QColor& Color, std::uint8_t nTrans);
    // The colour of the desktop pixel at (X, Y); black where the screen cannot be read.
    QColor GetColorAt(int X, int Y);

    // The colour of the clock text.
    QColor fontColor() const;
    void setFontColor(const QColor& color);
    // The frame is shown (true at creation).
    bool framed() const { return framed_; }
    // Recomputes the cut-out at once (it otherwise follows every repaint shortly after).
    void applyTransparency();
    // The fixed text colour, as if chosen in the colour dialog: no automatic check changes it.
    void setFixedColour(const QColor& color);

signals:
    // The user answered the colour question: automatic adaptation, or a fixed colour.
    void colourModeChosen(bool automatic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setFrame(bool framed);
    void setControlsVisible(bool visible);
    void scheduleTransparency();

    QColor chosenColor_{Qt::black};  // the colour dialog's last confirmed choice
    bool framed_ = true;
    bool keyed_ = false;
    bool rendering_ = false;
    QTimer* maskTimer_ = nullptr;
};
