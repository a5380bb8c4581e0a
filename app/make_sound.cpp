// A tone: its WAV image is built, played to the end, and released.
#include <QCoreApplication>

#include "unit1.h"

void TForm1::MakeSound(std::int32_t Frequency, std::int32_t Duration, TVolumeLevel Volume) {
    if (closing_) return;
    if (!FrequencyPlayable(Frequency)) {
        services.messages.showMessage(this,
                                      QString::fromStdString(FrequencyTooHighText(Frequency)));
        return;
    }
    const std::vector<std::uint8_t> image = BuildWaveImage(Frequency, Duration, Volume);
    // The window stays live while the tone plays: clicks, repaints and the screen reader are
    // handled. Nested ticks wait for the pumps between tones, so tones never overlap.
    services.sound.playWave(image, [] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    Pump();
}
