// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace {

// A drop-down list: its name, its current item as value, and opening it as its action.
class NamedComboBox final : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        // Both extra actions lead to the same popup in doAction; names from the base class are
        // added behind them and are passed back to it there.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            box()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    // The cast is unchecked: it holds because the constructor accepts nothing but a QComboBox.
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// A display: its name, and the text it shows (perhaps none yet) as its value.
class NamedDisplay final : public QAccessibleWidget {
public:
    explicit NamedDisplay(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

// Each nullptr declines the object, so Qt goes on to look for another interface for it. The tests
// run from general to specific: a widget with an accessibleName first, then the two kinds of
// control handled here.
QAccessibleInterface* NamedValueControl(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // The cast also gives null for an object that is not a widget, so that case ends here too.
    if (!widget || widget->accessibleName().isEmpty()) return nullptr;
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // An editable box gets no interface here: it is no QLabel either, so it falls through to
        // the nullptr at the end.
        if (!box->isEditable()) return new NamedComboBox(box);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label without the property yields an invalid QVariant, which reads as false, so
        // ordinary labels are declined.
        if (label->property("valueDisplay").toBool()) return new NamedDisplay(label);
    }
    return nullptr;
}

void InstallAccessibleNames() {
    // The initialiser of a local static runs once, even with several callers, so the factory is
    // installed on the first call and later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(&NamedValueControl);
        return true;
    }();
    (void)installed;
}
