// SPDX-License-Identifier: GPL-3.0-or-later
// The store with many names: lookups, deletions in any order and the directory text
// stay consistent, and the slot rules hold after the deleted entries are dropped.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "util/TText.h"
#include "util/codepage.h"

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

// Random stores, deletes and lookups of names in mixed case (accented letters too) while
// the store grows past the size where its hash index takes over and shrinks below it:
// every answer matches a plain list of names in order of storage.
TEST(TextStoreIndex, ScanAndIndexAgreeAcrossTheThreshold) {
    static const char* const kNames[] = {"a", "b", "x1", "_y", "n.m", "\xE4\xF6", "\xFF"};
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    auto randomName = [&](bool lower) {
        std::string s =
            kNames[next(std::size(kNames))] + std::to_string(next(3 * TText::kIndexFrom));
        for (char& c : s) c = lower ? vantilo::LowerChar(c) : vantilo::UpperChar(c);
        return s;
    };
    TText t;
    std::vector<std::pair<std::string, std::string>> model;  // upper name, value
    auto inModel = [&](const std::string& name) {
        const std::string upper = vantilo::UpperCase(name);
        for (std::size_t i = 0; i < model.size(); ++i) {
            if (model[i].first == upper) return i;
        }
        return model.size();
    };
    for (int step = 0; step < 20000; ++step) {
        const std::string name = randomName(next(2) == 0);
        const std::size_t i = inModel(name);
        const bool present = i < model.size();
        // Grow most of the time early on, shrink later, so the size crosses the threshold.
        const bool grow = next(100) < (step / 2000 % 2 == 0 ? 70u : 30u);
        if (grow) {
            const std::string value = std::to_string(step);
            t.SetValue(name, value);
            if (present)
                model[i].second = value;
            else
                model.emplace_back(vantilo::UpperCase(name), value);
        } else {
            t.Delete(name);
            if (present) model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
        }
        const std::string probe = randomName(next(2) == 0);
        const std::size_t j = inModel(probe);
        ASSERT_EQ(t.Exists(probe), j < model.size()) << probe << " at step " << step;
        ASSERT_EQ(t.GetValue(probe), j < model.size() ? model[j].second : "") << probe;
        if (step % 97 == 0) {
            std::string text;
            for (const auto& [n, v] : model) text += n + "=" + v + "\r\n";
            ASSERT_EQ(t.Text(), text) << "at step " << step;
        }
    }
}
