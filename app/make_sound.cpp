// A tone: its WAV image is built, played to the end, and released.
#include "unit1.h"

void TForm1::MakeSound(std::int32_t Frequency, std::int32_t Duration, TVolumeLevel Volume) {
    if (closing_) return;
    if (!FrequencyPlayable(Frequency)) {
        services.messages.showMessage(this,
                                      QString::fromStdString(FrequencyTooHighText(Frequency)));
        return;
    }
    const std::vector<std::uint8_t> image = BuildWaveImage(Frequency, Duration, Volume);
    services.sound.playWave(image);
    Pump();
}
