// SPDX-License-Identifier: GPL-3.0-or-later
// Every widget of the main window's designed form (the calculator panel's included) keeps its
// design name in the dynamic property "designId", so a name in the design can always be traced
// to the widget that carries it: each appears exactly once. The counters and flags the design
// kept in hidden labels (Label2, 3, 4, 6 and 18) live in the models and have no widget. The
// floating clock's and the info window's names are checked with those windows.
#include <gtest/gtest.h>

#include <QWidget>

#include <map>
#include <set>
#include <string>

#include "main_window_fixture.h"

namespace {

// The design names of the forms' widgets, window by window.
const std::map<std::string, std::set<std::string>> DesignNames{
    {"main window",
     {"TForm1",    "Label1",    "CheckBox1", "CheckBox2", "Button1",   "Button2",   "Button3",
      "TrackBar1", "Shape1",    "CheckBox3", "SpinEdit1", "SpinEdit2", "Shape2",    "SpinEdit3",
      "SpinEdit4", "SpinEdit5", "CheckBox4", "Button4",   "Shape3",    "CheckBox5", "SpinEdit6",
      "SpinEdit7", "SpinEdit8", "Button5",   "Label5",    "Edit1",     "Panel1",    "Label7",
      "Label8",    "Label9",    "Label10",   "Label11",   "Label12",   "Label13",   "Label14",
      "Label15",   "Label16",   "ListBox1",  "Button6",   "Shape4",    "Shape5",    "Button7",
      "Button8",   "Button9",   "Label19",   "Label17",   "Label20",   "CheckBox6", "ComboBox1",
      "Button10",  "SpinEdit9", "Label21"}},
};

// How often each design name occurs on the window and its children.
std::map<std::string, int> DesignIdsOf(QWidget& window) {
    std::map<std::string, int> found;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (const QWidget* widget : widgets) {
        const QVariant id = widget->property("designId");
        if (id.isValid()) ++found[id.toString().toStdString()];
    }
    return found;
}

class DesignNamesTest : public MainWindowFixture {};

TEST_F(DesignNamesTest, EveryDesignNameNamesExactlyOneWidget) {
    const std::set<std::string>& names = DesignNames.at("main window");
    const std::map<std::string, int> found = DesignIdsOf(*mainWindow);
    for (const std::string& name : names) {
        EXPECT_EQ(found.count(name) ? found.at(name) : 0, 1) << name;
    }
    for (const auto& [name, count] : found) {
        EXPECT_TRUE(names.count(name)) << name << " is no design name of the main window";
    }
}

}  // namespace
