#pragma once
// Every service the windows take, as fakes, and the services struct that hands them over.
#include "fake_clock.h"
#include "fake_desktop.h"
#include "fake_locale.h"
#include "fake_notifier.h"
#include "recording_message_boxes.h"
#include "recording_sound_player.h"
#include "services.h"

struct FakeServices {
    FakeClock clock;
    RecordingSoundPlayer sound{clock};
    FakeLocale locale;
    RecordingMessageBoxes messages;
    FakeScreen screen;
    RecordingAutostart autostart;
    RecordingBrowser browser;
    FakeTray tray;
    FakeNotifier notifier;
    FakeCompositor compositor;
    Services services{clock,     sound,   locale, messages, screen,
                      autostart, browser, tray,   notifier, compositor};
};
