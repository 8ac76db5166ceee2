/*
 * Checks the grid page, which redraws the fourth vehicle from the end of the gallery on an open
 * grid. The fixture writes the gallery and its saves to disk and captures the log. This has to
 * happen before a page is created, because the pieces are looked for straight after creation. The
 * tests cover the search for the centre cell by itself, the redrawing of a save of the first
 * version, and galleries that give the page nothing to draw.
 */
#include "devtools/test_grid.h"

#include "bricks/storage/gallery_list.h"
#include "bricks/views/piece_factory.h"
#include "config/layout.h"
#include "foundation/json/json.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

constexpr std::string_view BLOCK = "blocks-block-white-4";
constexpr std::string_view WHEEL = "equips-tire-1-3";

class TestGridTest : public EngineTest {
protected:
    TestGridTest() {
        logger().setConsole([lines = lines](const std::string& line) { lines->push_back(line); });
    }

    /// A gallery of `count` vehicles, of which the fourth from the end is `shown`.
    static void fillGallery(int count, const Json& shown) {
        // Starts from an empty list, so a second call in one test describes a whole new gallery
        // and does not extend the first.
        GalleryList gallery;
        for (int number = 1; number <= count; ++number) {
            const std::string name = "v" + std::to_string(number);
            file_util::makeDirP(vehicleFolder(name));
            // With five vehicles this is "v2" and with four "v1". With three the number would be
            // 0, so none matches and every save is empty.
            const bool isShown = number == count - 3;
            // A failed ASSERT leaves only this helper, not the test that called it.
            ASSERT_TRUE(data().save(vehicleFolder(name) + "data.json", isShown ? shown : Json::object()));
            gallery.entries.push_back({.name = name});
        }
        ASSERT_TRUE(gallery.save());
    }

    /// A save of the first version: no mark, blocks on numbered cells of a grid of the given scale.
    static Json firstVersionSave(const FixedGrid& grid, std::vector<GridIndex> blocks, Vec2 wheel) {
        Json children = Json::array();
        for (const GridIndex cell : blocks) {
            // Widened before the multiplication. Row 1, column 1 gives 1, and the ids then run on
            // row by row.
            const std::int64_t id = std::int64_t(cell.row - 1) * grid.columns() + cell.column;
            // All blocks share the position (0, 0), so only their cell ids can tell them apart
            // when they are drawn.
            children.push(
                Json::object({{"name", BLOCK}, {"gridId", std::to_string(id)}, {"position", Json::array({0, 0})}}));
        }
        // The wheel is the opposite case: it has no cell and is placed by its position alone. It
        // comes last, which is why the tests find it behind the blocks.
        children.push(Json::object({{"name", WHEEL}, {"position", Json::array({wheel.x, wheel.y})}}));
        return Json::object({{"children", children}, {"gridScale", 2.5}});
    }

    std::vector<DisplayObject*> drawn(const TestTestGrid& page) const {
        std::vector<DisplayObject*> objects;
        for (DisplayObject& child : page.pieces()->children()) objects.push_back(&child);
        return objects;
    }

    bool logged(std::string_view text) const {
        return std::ranges::any_of(*lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(TestGridTest, TheCentreCellLiesHalfwayBetweenTheFirstAndLastCellsOfEitherKindOfId) {
    const FixedGrid numbered = TestTestGrid::createGrid(2.5, false);
    EXPECT_EQ(numbered.cellSize(), (Vec2{100, 75} * layout().IPAD_PRO));
    const auto number = [&](int row, int column) { return std::to_string((row - 1) * numbered.columns() + column); };
    // The rows run from 3 to 8 and the columns from 4 to 9. Halfway is 5.5 and 6.5, which is cut
    // to cell (5, 6). The wheel has no cell and does not count.
    const std::vector<PieceRecord> pieces{{.name = "a", .gridId = number(3, 9)},
                                          {.name = "b", .gridId = number(8, 4)},
                                          {.name = "c", .gridId = number(5, 5)},
                                          {.name = "wheel"}};
    const auto center = TestTestGrid::findGridCenter(pieces, numbered);
    ASSERT_TRUE(center);
    EXPECT_EQ(center->index, (GridIndex{5, 6}));
    EXPECT_EQ(center->center, numbered.getGridPostionInIndex({5, 6}));

    const BaseGrid open({0, 0}, {60, 45});
    // The open grid writes its ids as "row,column". The extremes are the same as above, so the
    // centre is again (5, 6).
    const std::vector<PieceRecord> marked{{.name = "a", .gridId = "3,9"}, {.name = "b", .gridId = "8,4"}};
    const auto openCenter = TestTestGrid::findGridCenter(marked, open);
    ASSERT_TRUE(openCenter);
    EXPECT_EQ(openCenter->index, (GridIndex{5, 6}));
    // A bare number is no id of the open grid, so no centre is found.
    EXPECT_FALSE(TestTestGrid::findGridCenter({{.name = "a", .gridId = "17"}}, open));
}

TEST_F(TestGridTest, AFirstVersionSaveIsRedrawnCellForCellOnTheOpenGridInsideThePage) {
    const FixedGrid old = TestTestGrid::createGrid(2.5, false);
    // Two blocks side by side and one below the first; the wheel one old cell right of the first block's centre.
    fillGallery(5, firstVersionSave(old, {{10, 12}, {10, 13}, {11, 12}}, {100, 0}));
    const auto page = TestBase::create<TestTestGrid>();
    const BaseGrid& grid = page->baseGrid();
    const Vec2 cell = grid.cellSize();
    EXPECT_EQ(cell, (Vec2{std::round(60 * layout().IPAD_PRO), std::round(45 * layout().IPAD_PRO)}));
    // An old cell is 100 by 75 and a new one 60 by 45, each times the same layout factor, so
    // lengths shrink to about 0.6, apart from the rounding of the new cell.
    const double scale = cell.x / old.gridW();
    EXPECT_TRUE(logged(fmt::format("[TestTestGrid]gridScale: , {}", scale)));

    const std::vector<DisplayObject*> pieces = drawn(*page);
    ASSERT_EQ(pieces.size(), 4U);
    const Vec2 first = pieces[0]->position();
    // Cells (10, 12) and (10, 13) differ by one column, and (10, 12) and (11, 12) by one row, so
    // the distances must be exactly one new cell.
    EXPECT_EQ(pieces[1]->position() - first, (Vec2{cell.x, 0}));
    EXPECT_EQ(pieces[2]->position() - first, (Vec2{0, cell.y}));
    // Every block stands on the corner of a cell of the open grid.
    const Vec2 inCells = (first - Vec2{layout().L, layout().T}) / grid.cellSize();
    EXPECT_DOUBLE_EQ(inCells.x, std::round(inCells.x));
    EXPECT_DOUBLE_EQ(inCells.y, std::round(inCells.y));
    // The wheel keeps its place relative to the first block's centre, scaled to the new cells.
    const Vec2 block = getBlockWH(BLOCK, grid.cellSize());
    // A block's position is its lower left corner, with y growing downwards, so its centre lies
    // half a width to the right and half a height up.
    const Vec2 wheel = first + Vec2{block.x / 2, -block.y / 2} + Vec2{100 * scale, 0};
    EXPECT_NEAR(pieces[3]->position().x, wheel.x, 1e-9);
    EXPECT_NEAR(pieces[3]->position().y, wheel.y, 1e-9);
    // A thumb made outside the page shows the wheel's own scale, which the page must have
    // multiplied by the grid's.
    Group& apart = stage().add<Group>();
    EXPECT_EQ(pieces[3]->scaleXY(), createBlockThumb(apart, std::string(WHEEL)).scaleXY() * scale);
    apart.removeSelf();

    // The pieces go with the page.
    const Handle<Group> group(page->pieces());
    page->removeSelf();
    EXPECT_FALSE(group);
}

TEST_F(TestGridTest, WithoutAVehicleToShowThePageSaysSoAndShowsTheGrid) {
    fillGallery(3, Json::object());
    const auto few = TestBase::create<TestTestGrid>();
    EXPECT_TRUE(logged("four are needed"));
    EXPECT_TRUE(drawn(*few).empty());
    EXPECT_NE(findNamed("grid_lines", *few->layer), nullptr);
    few->removeSelf();

    // Keeps the first page's message from counting for the second.
    lines->clear();
    // Four vehicles are just enough, so "v1" is shown, but its only piece has no cell from which a
    // centre could be found.
    fillGallery(4, Json::object({{"children",
                                  Json::array({Json::object({{"name", WHEEL}, {"position", Json::array({0, 0})}})})}}));
    const auto noBlock = TestBase::create<TestTestGrid>();
    EXPECT_TRUE(drawn(*noBlock).empty());
    EXPECT_TRUE(logged("only the grid is shown"));
}

}  // namespace
}  // namespace dz
