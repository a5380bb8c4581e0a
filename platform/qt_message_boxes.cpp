// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString ProgramName() {
    const QString name = QApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Vantilo") : name;
}

QRect AvailableArea(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

// The height Text takes in Font when wrapped like the dialog's view at Width.
int WrappedHeight(const QString& text, const QFont& font, int width) {
    QTextDocument document;
    document.setDefaultFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(text);
    document.setTextWidth(width);
    return static_cast<int>(std::ceil(document.size().height()));
}

QString Translated(const char* text) {
    return QCoreApplication::translate("QtMessageBoxes", text);
}

}  // namespace

std::unique_ptr<QDialog> MakeMessageDialog(QWidget* parent, const QString& fullText, bool warning) {
    // Laying out a text takes the window's thread, and the time grows with the text: a
    // giant one (a formula's result may have millions of characters) is shown in part, and
    // the whole of it goes to the clipboard at a click.
    const bool cut = fullText.size() > MessageShownCharacters;
    QString text = cut ? fullText.left(MessageShownCharacters) : fullText;
    if (cut && text.back().isHighSurrogate()) text.chop(1);

    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setObjectName(QStringLiteral("MessageDialog"));
    dialog->setWindowTitle(ProgramName());

    auto* icon = new QLabel(dialog.get());
    icon->setObjectName(QStringLiteral("MessageIcon"));
    QStyle* style = dialog->style();
    const int iconSize = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dialog.get());
    icon->setPixmap(style
                        ->standardIcon(warning ? QStyle::SP_MessageBoxWarning
                                               : QStyle::SP_MessageBoxInformation,
                                       nullptr, dialog.get())
                        .pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    // A read-only text view rather than a label: a label breaks lines only between words, so
    // a long number would run off the dialog's edge.
    auto* view = new QTextEdit(dialog.get());
    view->setObjectName(QStringLiteral("MessageText"));
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->viewport()->setAutoFillBackground(false);
    view->setPlainText(text);
    view->setAccessibleName(text.left(200));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog.get());
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(view, 1);
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addLayout(row);
    if (cut) {
        const QLocale locale;
        auto* note = new QLabel(
            Translated("Gezeigt sind die ersten %1 von %2 Zeichen; „Alles kopieren“ kopiert "
                       "den ganzen Text.")
                .arg(locale.toString(static_cast<qlonglong>(text.size())),
                     locale.toString(static_cast<qlonglong>(fullText.size()))),
            dialog.get());
        note->setObjectName(QStringLiteral("MessageCutNote"));
        note->setWordWrap(true);
        layout->addWidget(note);
        QPushButton* copy =
            buttons->addButton(Translated("Alles kopieren"), QDialogButtonBox::ActionRole);
        copy->setObjectName(QStringLiteral("MessageCopyAll"));
        copy->setAutoDefault(false);
        QObject::connect(copy, &QPushButton::clicked, dialog.get(),
                         [fullText] { QApplication::clipboard()->setText(fullText); });
    }
    layout->addWidget(buttons);

    // Wide enough for the title beside the window manager's buttons, as wide as the text
    // wants up to half the screen; as tall as the wrapped text up to two thirds of it.
    const QRect area = AvailableArea(parent);
    const QFontMetrics metrics(view->font());
    const int titleRoom = QFontMetrics(QApplication::font()).horizontalAdvance(ProgramName()) * 2 +
                          8 * metrics.height();
    const int margin = 2 * static_cast<int>(view->document()->documentMargin()) + 4;
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int maxTextWidth = std::max(area.width() / 2, 200);
    const int textWidth = std::clamp(widest + margin, titleRoom / 2, maxTextWidth);
    const int scrollRoom = view->verticalScrollBar()->sizeHint().width();
    const int maxTextHeight =
        std::max(area.height() * 2 / 3 - 4 * metrics.height(), metrics.height());
    const int textHeight =
        std::min(WrappedHeight(text, view->font(), textWidth - margin) + margin, maxTextHeight);
    view->setMinimumSize(textWidth + (textHeight == maxTextHeight ? scrollRoom : 0), textHeight);
    dialog->setMinimumWidth(std::min(titleRoom, area.width()));
    dialog->setMaximumSize(area.size());
    ok->setFocus(Qt::OtherFocusReason);
    return dialog;
}

namespace {

void Run(std::unique_ptr<QDialog> dialog) {
    // A parent destroyed while the dialog runs (the program quit from the tray) takes the
    // dialog with it.
    const QPointer<QDialog> alive = dialog.get();
    dialog->exec();
    if (!alive) (void)dialog.release();
}

}  // namespace

void QtMessageBoxes::showMessage(QWidget* parent, const QString& text) {
    Run(MakeMessageDialog(parent, text, false));
}

void QtMessageBoxes::showWarning(QWidget* parent, const QString& text) {
    Run(MakeMessageDialog(parent, text, true));
}

bool QtMessageBoxes::askYesNo(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, ProgramName(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<bool> QtMessageBoxes::askYesNoOrEscape(QWidget* parent, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, ProgramName(), text,
                                             QMessageBox::Yes | QMessageBox::No, parent);
    // Escape and the close button press a button of their own, never shown: no answer.
    QPushButton* escape = box->addButton(QMessageBox::Cancel);
    escape->hide();
    box->setEscapeButton(escape);
    box->setDefaultButton(QMessageBox::Yes);
    // A parent destroyed while the box runs takes the box with it: no answer then.
    const QPointer<QMessageBox> alive = box.get();
    box->exec();
    if (!alive) {
        (void)box.release();
        return std::nullopt;
    }
    const QAbstractButton* clicked = box->clickedButton();
    if (!clicked || clicked == escape) return std::nullopt;
    return clicked == box->button(QMessageBox::Yes);
}
