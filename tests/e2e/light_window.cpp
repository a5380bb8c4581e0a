// SPDX-License-Identifier: GPL-3.0-or-later
// A plain light window for the end-to-end tests: maximised, titled "Light window", so the
// floating clock can be checked above a focused window of another program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Light window"));
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xee, 0xf2, 0xe6));
    window.setPalette(palette);
    window.showMaximized();
    return QApplication::exec();
}
