// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "system_tray.h"

class QtSystemTray final : public SystemTray {
public:
    bool isAvailable() const override;
};
