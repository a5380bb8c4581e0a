// The store with many names: lookups, deletions in any order and the directory text
// stay consistent, and the slot rules hold after the deleted entries are dropped.
#include <gtest/gtest.h>

#include <string>

#include "TText.h"

TEST(TextStoreIndex, ManyNamesDeletedInEveryOtherPlace) {
    TText t;
    const int n = 5000;
    for (int i = 1; i <= n; ++i) t.SetValue("v" + std::to_string(i), std::to_string(i));
    for (int i = 1; i <= n; i += 2) t.Delete("V" + std::to_string(i));
    for (int i = 1; i <= n; ++i) {
        const std::string name = "v" + std::to_string(i);
        EXPECT_EQ(t.Exists(name), i % 2 == 0) << name;
        EXPECT_EQ(t.GetValue(name), i % 2 == 0 ? std::to_string(i) : "") << name;
    }
    // The directory lists the survivors in their order with their own slots.
    std::string names;
    for (int i = 2; i <= n; i += 2) names += ";V" + std::to_string(i) + "=" + std::to_string(i);
    EXPECT_EQ(t.Names(), names);
    EXPECT_EQ(t.FCnt(), n);
    t.SetValue("new", "x");
    EXPECT_EQ(t.Names(), names + ";NEW=" + std::to_string(n + 1));
}

TEST(TextStoreIndex, DeletingFromTheEndReusesSlots) {
    TText t;
    for (int i = 1; i <= 100; ++i) t.SetValue("v" + std::to_string(i), "x");
    for (int i = 100; i > 3; --i) t.Delete("v" + std::to_string(i));
    EXPECT_EQ(t.FCnt(), 3);
    t.SetValue("w", "y");
    EXPECT_EQ(t.Names(), ";V1=1;V2=2;V3=3;W=4");
    EXPECT_EQ(t.Text(), "V1=x\r\nV2=x\r\nV3=x\r\nW=y\r\n");
    // A name deleted and stored again goes to the end.
    t.Delete("v1");
    t.SetValue("V1", "z");
    EXPECT_EQ(t.Names(), ";V2=2;V3=3;W=4;V1=5");
}
