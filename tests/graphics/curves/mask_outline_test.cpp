#include "graphics/curves/mask_outline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz::mask_outline {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

Mask maskOf(int width, int height, const std::vector<Cell>& solid) {
    Mask mask{.values = std::vector<std::uint8_t>(std::size_t(width * height)), .width = width, .height = height};
    for (const Cell& cell : solid) mask.values[std::size_t((cell.h - 1) * width + cell.w - 1)] = 1;
    return mask;
}

TEST(MaskOutline, EmptyMaskHasNoOutline) {
    Walker walker;
    EXPECT_TRUE(walker.blobOutlinePoints(maskOf(4, 3, {})).empty());
    EXPECT_FALSE(firstNonTransparentPixelTopDown(maskOf(4, 3, {})));
}

TEST(MaskOutline, BlobsAreWalkedDownTheirLeftSideFirstAndEndWhereTheyBegan) {
    struct Case {
        int width, height;
        std::vector<Cell> solid;
        std::vector<double> outline;
    };
    const Case cases[] = {
        {5, 4, {{3, 2}}, {3, 3, 4, 3, 4, 2, 3, 2}},
        {5, 5, {{2, 2}, {3, 2}, {2, 3}, {3, 3}}, {2, 3, 2, 4, 3, 4, 4, 4, 4, 3, 4, 2, 3, 2, 2, 2}},
        {3, 2, {{1, 2}}, {1, 3, 2, 3, 2, 2, 1, 2}},
        // A blob in the corner that fills its row.
        {2, 1, {{1, 1}, {2, 1}}, {1, 2, 2, 2, 3, 2, 3, 1, 2, 1, 1, 1}},
    };
    for (const Case& test : cases) {
        Walker walker;
        EXPECT_THAT(walker.blobOutlinePoints(maskOf(test.width, test.height, test.solid)),
                    ElementsAreArray(test.outline));
    }
}

TEST(MaskOutline, APixelOnTheFirstColumnIsNotReadWithTheRowAbove) {
    // The last pixel of the first row comes just before the first of the second.
    Walker walker;
    EXPECT_THAT(walker.walkPerimeter(maskOf(3, 2, {{1, 2}, {3, 1}}), 1, 2), ElementsAre(1, 3, 2, 3, 2, 2, 1, 2));
}

TEST(MaskOutline, TheFirstSolidPixelIsFoundRowByRow) {
    EXPECT_EQ(firstNonTransparentPixelTopDown(maskOf(4, 3, {{4, 2}, {1, 3}, {2, 2}})), (Cell{2, 2}));
}

TEST(MaskOutline, SaddlesFollowThePreviousStep) {
    // Upper right and lower left solid: case 6, lower right of the window at column 2, row 2.
    const Mask saddle = maskOf(2, 2, {{2, 1}, {1, 2}});
    Walker walker;
    walker.step(4, maskOf(2, 2, {{1, 1}}));  // case 1: up
    EXPECT_EQ(walker.step(4, saddle), Direction::Left);
    EXPECT_EQ(walker.step(4, saddle), Direction::Right);
    // Upper left and lower right solid: case 9.
    const Mask other = maskOf(2, 2, {{1, 1}, {2, 2}});
    EXPECT_EQ(walker.step(4, other), Direction::Up);
    EXPECT_EQ(walker.step(4, other), Direction::Down);
}

TEST(MaskOutline, AWalkAwayFromAnyPerimeterStopsAtOnce) {
    Walker walker;
    EXPECT_TRUE(walker.walkPerimeter(maskOf(5, 5, {}), 2, 2).empty());
    // All solid around the start: case 15.
    const Mask full{.values = std::vector<std::uint8_t>(25, 1), .width = 5, .height = 5};
    EXPECT_TRUE(walker.walkPerimeter(full, 3, 3).empty());
    EXPECT_EQ(walker.previous(), Direction::None);
}

}  // namespace
}  // namespace dz::mask_outline
