// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "autostart_entry.h"
#include "clock.h"
#include "compositor.h"
#include "desktop_notifier.h"
#include "locale_info.h"
#include "message_boxes.h"
#include "screen_pixels.h"
#include "sound_player.h"
#include "system_tray.h"
#include "web_browser.h"

// The desktop services the windows use, handed to them at construction. The program entry
// fills it with the Linux implementations, tests with fakes.
struct Services {
    Clock& clock;
    SoundPlayer& sound;
    LocaleInfo& locale;
    MessageBoxes& messages;
    ScreenPixels& screen;
    AutostartEntry& autostart;
    WebBrowser& browser;
    SystemTray& tray;
    DesktopNotifier& notifier;
    Compositor& compositor;
};
