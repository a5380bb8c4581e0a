#pragma once
#include "clock.h"
#include "locale_info.h"
#include "message_boxes.h"
#include "sound_player.h"

// The desktop services the windows use, handed to them at construction. The program entry
// fills it with the Linux implementations, tests with fakes.
struct Services {
    Clock& clock;
    SoundPlayer& sound;
    LocaleInfo& locale;
    MessageBoxes& messages;
};
