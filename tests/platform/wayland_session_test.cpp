// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop brings a minimised window back, judged from XDG_CURRENT_DESKTOP.
#include <gtest/gtest.h>

#include "platform/wayland_session.h"

namespace {

struct DesktopCase {
    const char* currentDesktop;
    bool wayland;
    bool restores;
};

class DesktopRestoresMinimisedTest : public ::testing::TestWithParam<DesktopCase> {};

}  // namespace

TEST_P(DesktopRestoresMinimisedTest, FollowsTheDesktopsTaskbar) {
    const DesktopCase& c = GetParam();
    EXPECT_EQ(DesktopRestoresMinimised(QString::fromUtf8(c.currentDesktop), c.wayland), c.restores)
        << '"' << c.currentDesktop << "\" on " << (c.wayland ? "Wayland" : "X11");
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopRestoresMinimisedTest,
    ::testing::Values(
        // Panels and docks that list open windows.
        DesktopCase{"KDE", true, true}, DesktopCase{"XFCE", false, true},
        DesktopCase{"X-Cinnamon", false, true}, DesktopCase{"ubuntu:GNOME", true, true},
        DesktopCase{"GNOME-Classic:GNOME", false, true}, DesktopCase{"kde", true, true},
        // Stock GNOME and tiling or bare compositors: nothing brings the window back.
        DesktopCase{"GNOME", true, false}, DesktopCase{"GNOME", false, false},
        DesktopCase{"sway", true, false}, DesktopCase{"sway:wlroots", true, false},
        DesktopCase{"weston", true, false},
        // Unknown or unset: an X11 window manager can map it again, an unknown Wayland
        // compositor may not.
        DesktopCase{"", false, true}, DesktopCase{"", true, false},
        DesktopCase{"Mystery", true, false}, DesktopCase{":::", false, true}));
