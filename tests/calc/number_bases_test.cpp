#include <gtest/gtest.h>

#include "ucalcul.h"

TEST(NumberBases, MonthTable) {
    EXPECT_EQ(DaysPerMonth[2], 28);
}
