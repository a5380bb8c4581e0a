#pragma once
#include "system_tray.h"

class QtSystemTray final : public SystemTray {
public:
    bool isAvailable() const override;
};
