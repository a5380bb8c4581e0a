// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets clock: one label, one one-second timer. bench/measure-desktop runs
// it beside Vantilo as the floor any Qt program stands on. With VANTILO_TICK_LOG set, every
// tick appends its wall-clock time in ms since the epoch to that file, as Vantilo does.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label;
    label.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    label.show();

    std::FILE* log = nullptr;
    if (!qEnvironmentVariableIsEmpty("VANTILO_TICK_LOG"))
        log = std::fopen(qgetenv("VANTILO_TICK_LOG").constData(), "a");

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (log) {
            std::fprintf(log, "%lld\n", QDateTime::currentMSecsSinceEpoch());
            std::fflush(log);
        }
        label.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    });
    timer.start(1000);
    const int status = QApplication::exec();
    if (log) std::fclose(log);
    return status;
}
