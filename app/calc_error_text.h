#pragma once
// The calculator's error texts in the interface language. The engine's texts are fixed (the
// command line and stored results rely on them); only what the message box shows is
// translated, through the catalogues' context "CalcErrors".
#include <QString>

// The text to show for the engine's error text; a text the catalogues do not know is shown
// as it is.
QString CalcErrorForDisplay(const QString& engineText);
