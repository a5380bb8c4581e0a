// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every service the windows take, as fakes, and the services struct that hands them over.
#include <type_traits>

#include "fake_clock.h"
#include "fake_desktop.h"
#include "fake_locale.h"
#include "fake_notifier.h"
#include "platform/services.h"
#include "recording_message_boxes.h"
#include "recording_sound_player.h"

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

    // The fakes with one service swapped for another (a real one, one that fails). The
    // replacement must outlive the windows given the result.
    template <class Replacement>
    Services with(Replacement& replacement) {
        const Services& s = services;
        return Services{pick(replacement, s.clock),    pick(replacement, s.sound),
                        pick(replacement, s.locale),   pick(replacement, s.messages),
                        pick(replacement, s.screen),   pick(replacement, s.autostart),
                        pick(replacement, s.browser),  pick(replacement, s.tray),
                        pick(replacement, s.notifier), pick(replacement, s.compositor)};
    }

private:
    // The replacement where it is a service of this kind, else the fake.
    template <class Replacement, class Service>
    static Service& pick(Replacement& replacement, Service& fake) {
        if constexpr (std::is_base_of_v<Service, Replacement>) {
            return replacement;
        } else {
            return fake;
        }
    }
};
