#include "engine/render/gl/appendable.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace dz::gl {
namespace {

std::vector<int> contents(const Appendable<int>& items) {
    return {items.begin(), items.end()};
}

// Many times past the first allocation, so that every way of growing is taken.
TEST(AppendableTest, KeepsWhatWasAppendedInOrderThroughEveryGrowth) {
    Appendable<int> items;
    std::vector<int> expected;
    for (int i = 0; i < 1000; ++i) {
        if (i % 3 == 0) {
            items.push_back(i);
            expected.push_back(i);
        } else if (i % 3 == 1) {
            items.append({i, -i});
            expected.insert(expected.end(), {i, -i});
        } else {
            int* slots = items.extend(3);
            std::iota(slots, slots + 3, i);
            expected.insert(expected.end(), {i, i + 1, i + 2});
        }
    }
    items.append(std::span<const int>());
    EXPECT_EQ(contents(items), expected);
    EXPECT_EQ(items.size(), expected.size());
}

TEST(AppendableTest, CopiesAreEqualAndApartAndAMoveLeavesItsSourceEmpty) {
    Appendable<int> items;
    for (int i = 0; i < 100; ++i) items.push_back(i);
    Appendable<int> copy = items;
    EXPECT_EQ(copy, items);
    copy[5] = -1;
    EXPECT_NE(copy, items);
    EXPECT_EQ(items[5], 5);

    const Appendable<int> moved = std::move(items);
    EXPECT_EQ(moved.size(), 100U);
    EXPECT_TRUE(items.empty());
    items.push_back(7);
    EXPECT_EQ(contents(items), std::vector{7});

    copy = moved;
    EXPECT_EQ(copy, moved);
}

TEST(AppendableTest, ClearingKeepsTheMemoryForTheNextFrame) {
    Appendable<int> items;
    for (int i = 0; i < 500; ++i) items.push_back(i);
    const int* memory = items.data();
    items.clear();
    EXPECT_TRUE(items.empty());
    for (int i = 0; i < 500; ++i) items.push_back(-i);
    EXPECT_EQ(items.data(), memory);
    EXPECT_EQ(items[499], -499);
}

}  // namespace
}  // namespace dz::gl
