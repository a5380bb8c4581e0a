// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three windows on fake services for tests that open a modal dialog on purpose: no
// guard against dialogs, but every dialog a test expects is closed by the test itself.
#include <gtest/gtest.h>

#include "main_window_fixture.h"

class DialogFixture : public ::testing::Test, public WindowsOnFakes {};
