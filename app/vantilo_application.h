// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>

// The application object. An error that escapes an event handler is reported to the user and
// the program goes on, instead of ending it.
class VantiloApplication final : public QApplication {
public:
    VantiloApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};
