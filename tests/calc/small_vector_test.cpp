// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's short stacks: elements on either side of the inline capacity.
#include <gtest/gtest.h>

#include <string>

#include "calc/small_vector.h"

namespace {

using vantilo::calc_detail::SmallVector;

TEST(SmallVector, GrowsPastItsInlineRoomAndShrinksBack) {
    SmallVector<std::string, 4> v;
    const std::string* first = &v.emplace_back("0");
    for (int i = 1; i < 50; ++i) v.push_back(std::to_string(i));
    ASSERT_EQ(v.size(), 50u);
    EXPECT_EQ(&v[0], first);  // growing moves nothing of the inline part
    for (int i = 0; i < 50; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], std::to_string(i));
    for (int i = 49; i >= 0; --i) {
        EXPECT_EQ(v.back(), std::to_string(i));
        v.pop_back();
    }
    EXPECT_TRUE(v.empty());
    // Used again after emptying, across the boundary once more.
    v.grow(6, "x");
    EXPECT_EQ(v[3], "x");
    EXPECT_EQ(v[5], "x");
    v.clear();
    EXPECT_TRUE(v.empty());
}

}  // namespace
