// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "system_tray.h"

class QtSystemTray final : public SystemTray {
public:
    bool isAvailable() const override;
    // Judged from XDG_CURRENT_DESKTOP and the kind of session (wayland_session.h).
    bool restoresMinimised() const override;
};
