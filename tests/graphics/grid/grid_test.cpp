/*
 * Checks a grid without bounds, whose cells are named by row and column and kept once made, and a
 * grid bounded to a region, whose cells are numbered along the rows. Points become indexes, and
 * indexes become ids and centers. Both count from one at their origin, row first.
 */
#include "graphics/grid/base_grid.h"
#include "graphics/grid/fixed_grid.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;
using GridTest = EngineTest;

TEST(BaseGrid, APointOnALineBelongsAboveAndLeft) {
    const BaseGrid grid({0, 0}, {40, 40});
    // Indexes round up, so a point on a line falls to the lower index: {40, 80} gives row 80 / 40
    // = 2, column 40 / 40 = 1 and the center {20, 60}.
    const std::tuple<Vec2, std::string, Vec2> cases[] = {
        {{40, 80}, "2,1", {20, 60}},     {{41, 81}, "3,2", {60, 100}},   {{0, 0}, "0,0", {-20, -20}},
        {{-10, -10}, "0,0", {-20, -20}}, {{-40, 0}, "0,-1", {-60, -20}},
    };
    for (const auto& [point, id, center] : cases) {
        EXPECT_EQ(grid.getIdInPosition(point), id);
        EXPECT_EQ(grid.getGridPosition(point), center);
        EXPECT_EQ(grid.getIndexInId(id), grid.getIndexInPostion(point));
    }
}

TEST(BaseGrid, ReadsIds) {
    EXPECT_EQ(BaseGrid::getIndexInId("cell, -3,12!"), (GridIndex{-3, 12}));
    for (const char* text : {"", "7", "1,", "-,2", "99999999999,1"}) EXPECT_FALSE(BaseGrid::getIndexInId(text)) << text;
    EXPECT_THAT(BaseGrid::getRegion("0,0", 1.7),
                ElementsAre("-1,-1", "-1,0", "-1,1", "0,-1", "0,0", "0,1", "1,-1", "1,0", "1,1"));
}

TEST(BaseGrid, SharesRecordsUntilTheyAreCachedAfresh) {
    BaseGrid grid({100, 0}, {40, 40});
    const GridCell& cell = grid.genGrid({7, 7}, {1, 2});
    EXPECT_EQ(&grid.gridInPosition({150, 10}), &cell);
    EXPECT_EQ(cell.center, (Vec2{7, 7}));
    // The record is recomputed in place, so references held by callers see the change: column 2 is
    // centered at 100 + 1.5 * 40 = 160.
    grid.cacheGrids({100, 60});
    EXPECT_EQ(cell.center, (Vec2{160, 20}));
    EXPECT_THAT(grid.blocks(), ElementsAre(testing::Key(GridIndex{1, 1}), testing::Key(GridIndex{1, 2})));
}

TEST_F(GridTest, LinesRunToTheFirstAtOrBeyondTheEdge) {
    const BaseGrid grid({0, 0}, {40, 40});
    grid.debugDraw(stage(), {100, 60});
    grid.debugDrawSubGrid(stage(), {40, 40});
    std::vector<Vec2> starts;
    for (DisplayObject& line : stage().children()) starts.push_back(line.position());
    EXPECT_EQ(starts,
              (std::vector<Vec2>{
                  {0, 0}, {0, 40}, {0, 80}, {0, 0}, {40, 0}, {80, 0}, {120, 0}, {0, -20}, {0, 20}, {-20, 0}, {20, 0}}));
}

TEST(FixedGrid, NumbersCellsAlongTheRows) {
    const FixedGrid grid({0, 0, 100, 50}, {40, 20});
    EXPECT_EQ(grid.gridInId(5)->center, (Vec2{60, 30}));
    // Corners are relative to the region's center {50, 25}: the cell's left edge at 40 becomes
    // -10.
    EXPECT_THAT(grid.gridInId(5)->shape, ElementsAre(Vec2{-10, 15}, Vec2{-10, -5}, Vec2{30, -5}, Vec2{30, 15}));
    EXPECT_FALSE(grid.gridInId(0));
    EXPECT_FALSE(grid.gridInId(10));
    EXPECT_EQ(grid.getIndexInId(10), (GridIndex{4, 1}));
    EXPECT_EQ(grid.gridInPosition({120, 10})->id, 3);
    EXPECT_FALSE(grid.gridInPosition({121, 10}));
    EXPECT_EQ(grid.allShape().size(), 9u);

    const auto hasId = [](int id) { return testing::Field(&FixedGrid::Cell::id, id); };
    // The range counts whole cell widths for rows as well: 79 / 40 reaches one row further, though
    // rows are only 20 high, and 80 reaches two.
    EXPECT_THAT(grid.getNeighbor({1, 1}, 79), ElementsAre(hasId(1), hasId(2), hasId(4), hasId(5)));
    EXPECT_EQ(grid.getNeighbor({1, 1}, 80).size(), 9u);
}

TEST(FixedGrid, ACellSizeFromADocumentCannotExhaustMemory) {
    const Rect region{0, 0, 2048, 2048};
    for (const double size : {0.0, -1.0, std::nan(""), HUGE_VAL}) EXPECT_THROW(FixedGrid(region, {size, size}), Error);
    // 2048 * 1024 is 2^21 cells a side and 2^42 in all, far too many to store, so a lookup has to
    // compute its cell.
    const FixedGrid fine(region, {1.0 / 1024, 1.0 / 1024});
    EXPECT_EQ(fine.gridInPosition({2048, 2048})->id, std::int64_t(1) << 42);
    EXPECT_TRUE(FixedGrid(region, {1e-300, 1e-300}).gridInId(77));
}

}  // namespace
}  // namespace dz
