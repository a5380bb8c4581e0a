// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractNativeEventFilter>

#include <cstdint>

#include "platform/system_tray.h"

class QtSystemTray final : public SystemTray, private QAbstractNativeEventFilter {
public:
    QtSystemTray();
    ~QtSystemTray() override;
    QtSystemTray(const QtSystemTray&) = delete;
    QtSystemTray& operator=(const QtSystemTray&) = delete;

    bool isAvailable() const override;
    // Judged from XDG_CURRENT_DESKTOP and the kind of session (wayland_session.h).
    bool restoresMinimised() const override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // On X11, where no tray runs, Qt asks the X server at every question (a round trip each
    // second); a tray that starts announces itself with a MANAGER message on the root window,
    // so a "no" holds until one comes.
    std::uint32_t managerAtom_ = 0;
    mutable bool absenceKnown_ = false;
};
