#include "calc_error_text.h"

#include <QCoreApplication>

namespace {

// The engine's error texts; %1 stands for the part the engine fills in (a name, a number).
constexpr const char* Patterns[] = {
    QT_TRANSLATE_NOOP("CalcErrors", "invalid formule"),
    QT_TRANSLATE_NOOP("CalcErrors", "? operand "),
    QT_TRANSLATE_NOOP("CalcErrors", "Invalid expression"),
    QT_TRANSLATE_NOOP("CalcErrors", "Invalid values"),
    QT_TRANSLATE_NOOP("CalcErrors", "Calculator is busy"),
    QT_TRANSLATE_NOOP("CalcErrors", "Invalid formula (..)"),
    QT_TRANSLATE_NOOP("CalcErrors", "Error, not enough params"),
    QT_TRANSLATE_NOOP("CalcErrors", "Not enough params"),
    QT_TRANSLATE_NOOP("CalcErrors", "Too many params"),
    QT_TRANSLATE_NOOP("CalcErrors", "String value end error"),
    QT_TRANSLATE_NOOP("CalcErrors", "Invalid set parameter [..]"),
    QT_TRANSLATE_NOOP("CalcErrors", "Invalid parameter for operation in [..]"),
    QT_TRANSLATE_NOOP("CalcErrors", "Internal error, function with params"),
    QT_TRANSLATE_NOOP("CalcErrors", "Formula nested too deeply"),
    QT_TRANSLATE_NOOP("CalcErrors", "Formula too complex"),
    QT_TRANSLATE_NOOP("CalcErrors", "Text too long"),
    QT_TRANSLATE_NOOP("CalcErrors", "Wrong number in %1"),
    QT_TRANSLATE_NOOP("CalcErrors", "Invalid varaible name %1"),
    QT_TRANSLATE_NOOP("CalcErrors", "Invalid function %1...)"),
    QT_TRANSLATE_NOOP("CalcErrors", "Unknown variable:%1, invalid character in name"),
    QT_TRANSLATE_NOOP("CalcErrors", "Unknown variable:%1"),
    QT_TRANSLATE_NOOP("CalcErrors", "Error, convert to numeric value:%1"),
    QT_TRANSLATE_NOOP("CalcErrors", "Internal error oper code %1"),
};

}  // namespace

QString CalcErrorForDisplay(const QString& engineText) {
    // The pattern with the most fixed text that matches wins ("Unknown variable:%1, invalid
    // character in name" before "Unknown variable:%1").
    const char* best = nullptr;
    qsizetype bestFixed = -1;
    QString filledIn;
    for (const char* pattern : Patterns) {
        const QString text = QString::fromLatin1(pattern);
        const qsizetype slot = text.indexOf(QLatin1String("%1"));
        if (slot < 0) {
            if (text == engineText && text.size() > bestFixed) {
                best = pattern;
                bestFixed = text.size();
                filledIn.clear();
            }
            continue;
        }
        const QString head = text.left(slot);
        const QString tail = text.mid(slot + 2);
        if (engineText.size() < head.size() + tail.size() || !engineText.startsWith(head) ||
            !engineText.endsWith(tail) || head.size() + tail.size() <= bestFixed)
            continue;
        best = pattern;
        bestFixed = head.size() + tail.size();
        filledIn = engineText.mid(head.size(), engineText.size() - head.size() - tail.size());
    }
    if (!best) return engineText;
    const QString shown = QCoreApplication::translate("CalcErrors", best);
    return shown.contains(QLatin1String("%1")) ? shown.arg(filledIn) : shown;
}
