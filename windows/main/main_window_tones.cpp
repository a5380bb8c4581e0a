// SPDX-License-Identifier: GPL-3.0-or-later
// A tone: queued for the sound queue, which builds its WAV image as it starts; one the
// device cannot play is refused with a message.
#include "windows/main/main_window.h"

void MainWindow::queueTone(ToneRequest tone) {
    if (!FrequencyPlayable(tone.frequency)) {
        services_.messages.showMessage(
            this, QString::fromStdString(FrequencyTooHighText(tone.frequency)));
        if (tone.done) tone.done();
        return;
    }
    sounds_->add(std::move(tone));
}
