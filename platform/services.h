// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/autostart_entry.h"
#include "platform/clock.h"
#include "platform/compositor.h"
#include "platform/desktop_notifier.h"
#include "platform/locale_info.h"
#include "platform/message_boxes.h"
#include "platform/screen_pixels.h"
#include "platform/sound_player.h"
#include "platform/system_tray.h"
#include "platform/web_browser.h"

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
