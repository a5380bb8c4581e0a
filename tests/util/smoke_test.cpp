/*
 * Builds a default TText and expects its FCnt to be zero.
 */
#include <gtest/gtest.h>

#include "TText.h"

TEST(Smoke, StoreStartsEmpty) {
    TText t;
    EXPECT_EQ(t.FCnt(), 0);
}
