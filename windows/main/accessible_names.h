// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers call the controls that show a value. On Linux Qt names a combo box by
// its current text ("de") and a label by its text, so an empty display has no name at all.
// The controls given to NameByAccessibleName (a drop-down list, a label) are named by their
// accessibleName ("Sprache", "Countdown") and give what they show as their value.
#include <QString>

#include <initializer_list>

class QObject;
class QAccessibleInterface;
class QWidget;

// Names these controls by their accessibleName from now on. Qt makes a control's interface
// at the first event that concerns it, while the form is still being set up, and keeps it:
// the one made before is dropped.
void NameByAccessibleName(std::initializer_list<QWidget*> controls);

// The property that marks such a control.
inline constexpr char NamedValueProperty[] = "namedValue";

// The factory: an interface for a marked control, nullptr for any other.
QAccessibleInterface* NamedValueControl(const QString& className, QObject* object);
