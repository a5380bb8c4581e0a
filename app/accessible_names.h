// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers call the controls that show a value. On Linux Qt names a combo box by
// its current text ("de") and a label by its text, so an empty display has no name at all.
// Here a combo box with an accessibleName, and a label marked with the property
// "valueDisplay", are named by their accessibleName ("Sprache", "Countdown") and give what
// they show as their value.
#include <QString>

class QObject;
class QAccessibleInterface;

// Installs the accessibility factory for those controls; once is enough, more do no harm.
void InstallAccessibleNames();

// The factory itself: an interface for a control it names, nullptr for any other.
QAccessibleInterface* NamedValueControl(const QString& className, QObject* object);
