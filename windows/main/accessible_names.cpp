// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main/accessible_names.h"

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
        // Without a name of its own it is what Qt would call it.
        if (t == QAccessible::Name && box()->accessibleName().isEmpty())
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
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
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// A display: its name, and the text it shows (perhaps none yet) as its value and as its text,
// which is what a screen reader reads of a label over the bus.
class NamedDisplay final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedDisplay(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown();
        return QAccessibleWidget::text(t);
    }

    // The shown text, read only: no selection, no cursor, no geometry of characters.
    QString text(int startOffset, int endOffset) const override {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString shown() const { return static_cast<QLabel*>(widget())->text(); }
};

}  // namespace

QAccessibleInterface* NamedValueControl(const QString& /*className*/, QObject* object) {
    if (!object || !object->property(NamedValueProperty).toBool()) return nullptr;
    if (auto* box = qobject_cast<QComboBox*>(object)) return new NamedComboBox(box);
    if (auto* label = qobject_cast<QLabel*>(object)) return new NamedDisplay(label);
    return nullptr;
}

void NameByAccessibleName(std::initializer_list<QWidget*> controls) {
    static const bool installed = [] {
        QAccessible::installFactory(&NamedValueControl);
        return true;
    }();
    (void)installed;
    for (QWidget* control : controls) {
        control->setProperty(NamedValueProperty, true);
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control)) {
            if (!dynamic_cast<NamedComboBox*>(made) && !dynamic_cast<NamedDisplay*>(made))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }
}
