// Stopwatch: Start, Pause and Stopp set their own flag and clear the two others; the tick
// counts the seconds while Stoppuhr_Start is 1.
#include <QLabel>

#include <algorithm>
#include <limits>

#include "label_numbers.h"
#include "ui_unit1.h"
#include "unit1.h"

void TForm1::Button7Click(QObject*) {
    Stoppuhr_Start = 1;
    Stoppuhr_Pause = 0;
    Stoppuhr_Stopp = 0;
}

void TForm1::Button8Click(QObject*) {
    Stoppuhr_Start = 0;
    Stoppuhr_Pause = 1;
    Stoppuhr_Stopp = 0;
}

void TForm1::Button9Click(QObject*) {
    Stoppuhr_Start = 0;
    Stoppuhr_Pause = 0;
    Stoppuhr_Stopp = 1;
    SetLabelValue(ui->Label18, 0);
    ui->Label19->setText(SecondsToTime(LabelValue(ui->Label18)));
}

void TForm1::TickStopwatchStep() {
    if (Stoppuhr_Start != 1) return;
    std::int32_t count = LabelValue(ui->Label18);
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    SetLabelValue(ui->Label18, count);
    ui->Label19->setText(SecondsToTime(count));
}

void TForm1::AddStopwatchSeconds(std::int64_t seconds) {
    const std::int64_t count = std::min<std::int64_t>(
        std::int64_t{LabelValue(ui->Label18)} + seconds, std::numeric_limits<std::int32_t>::max());
    SetLabelValue(ui->Label18, static_cast<std::int32_t>(count));
}
