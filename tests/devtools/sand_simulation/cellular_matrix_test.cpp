/*
 * Checks how the simulation's matrix maps pixels to cells and cells to chunks, and what spawning,
 * stepping and clearing leave behind. The tests place elements straight into the matrix of an
 * automaton on the stage, run frames with stepFrame() or the stage-wide step(), then read back
 * cells, chunk flags and the number of circles. Cells and chunk numbers count from 1, the nested
 * vectors from 0. Spawning returns a raw pointer, so a test that still needs an element after its
 * matrix may be gone takes a shared pointer first.
 */
#include "devtools/sand_simulation/cellular_matrix.h"

#include <cmath>

#include "devtools/sand_simulation/cellular_automaton.h"
#include "devtools/sand_simulation/physics_element_actor.h"
#include "devtools/sand_simulation/solids.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

// Members are initialised in the order of their declaration, so the automaton must stand before
// the matrix reference taken from it.
class CellularMatrixTest : public EngineTest {
protected:
    CellularAutomaton& addAutomaton(double width, double height) {
        return stage().add<CellularAutomaton>(width, height);
    }
    CellularAutomaton& automaton = addAutomaton(2048, 1536);
    CellularMatrix& matrix = *automaton.matrix;
};

TEST_F(CellularMatrixTest, ScreenOfCellsHasChunksWhoseLastRowAndColumnAreNeverLookedUp) {
    // A cell is 8 units wide: 2048 / 8 = 256 columns and 1536 / 8 = 192 rows. In chunks of 32 that
    // makes 8 by 6, yet the lookup counts stop one short, at 7 and 5.
    EXPECT_EQ(matrix.innerArraySize, 256);
    EXPECT_EQ(matrix.outerArraySize, 192);
    EXPECT_EQ(matrix.chunkColumns, 7);
    EXPECT_EQ(matrix.chunkRows, 5);
    ASSERT_EQ(matrix.chunks().size(), 6u);
    ASSERT_EQ(matrix.chunks().front().size(), 8u);
    EXPECT_EQ(matrix.chunks()[5][7].getBottomRight(), (CellCoords{256, 192}));

    struct Case {
        CellCoords cell;
        int row, column;  // from 1, or 0 for none
    };
    // A chunk number is the cell's coordinate divided by 32, rounded down, plus one, but at most
    // the lookup count: 200 gives 6 + 1 = 7, while 256 would give 9 and is held at 7. Cell 32
    // therefore belongs to the second chunk already.
    for (const Case& c : {Case{{200, 100}, 4, 7}, Case{{256, 192}, 5, 7}, Case{{1, 1}, 1, 1}, Case{{31, 32}, 2, 1},
                          Case{{0, 5}, 0, 0}, Case{{257, 5}, 0, 0}}) {
        const Chunk* chunk = matrix.getChunkForCoordinates(c.cell.x, c.cell.y);
        if (c.row == 0) {
            EXPECT_EQ(chunk, nullptr) << c.cell.x << "," << c.cell.y;
            continue;
        }
        EXPECT_EQ(chunk, &matrix.chunks()[c.row - 1][c.column - 1]) << c.cell.x << "," << c.cell.y;
    }
}

TEST_F(CellularMatrixTest, AMatrixOfAChunksSideOrLessIsRefusedWhenItIsMade) {
    // 32 rows; 32 columns; none; a size that is no number.
    for (const Vec2 size : {Vec2{2048, 256}, Vec2{256, 1536}, Vec2{0, 0}, Vec2{-800, 1536}, Vec2{NAN, 1536}}) {
        // The frame runs inside the lambda too, so an error thrown while adding the automaton or
        // while stepping it counts alike.
        EXPECT_THAT(
            [&] {
                addAutomaton(size.x, size.y);
                step();
            },
            testing::ThrowsMessage<Error>(testing::HasSubstr("more than 32 rows and columns")))
            << size.x << " x " << size.y;
    }
    // 33 of each is enough.
    CellularAutomaton& smallest = addAutomaton(264, 264);
    smallest.matrix->spawnElementByMatrix(20, 20, ElementType::Sand);
    step(3);
    EXPECT_EQ(smallest.matrix->get(20, 20)->elementType(), ElementType::EmptyCell);
}

TEST_F(CellularMatrixTest, ReportingACellOnAChunkEdgeWakesTheChunkAcrossButNotTheDiagonalOne) {
    struct Case {
        CellCoords reported;
        std::vector<std::pair<int, int>> woken;  // chunk row and column, from 1
    };
    // Column 32 is the first of chunk column 2, so the chunk to its left wakes as well. Cell {31,
    // 31} is the last of its chunk on both axes, so the right and lower chunks wake, but not {2,
    // 2}. The expected lists run row by row, since the search below collects in that order and the
    // comparison heeds it.
    for (const Case& c : {Case{{32, 40}, {{2, 1}, {2, 2}}}, Case{{31, 31}, {{1, 1}, {1, 2}, {2, 1}}},
                          Case{{100, 100}, {{4, 4}}}, Case{{0, 40}, {}}}) {
        // No mark from the start or the previous case may remain, because the search below
        // collects every chunk that is marked.
        matrix.resetChunks();
        matrix.resetChunks();
        matrix.reportToChunkActive(c.reported.x, c.reported.y);
        std::vector<std::pair<int, int>> woken;
        for (int r = 0; r < std::ssize(matrix.chunks()); ++r) {
            for (int col = 0; col < std::ssize(matrix.chunks()[r]); ++col) {
                if (matrix.chunks()[r][col].getShouldStepNextFrame()) woken.emplace_back(r + 1, col + 1);
            }
        }
        EXPECT_EQ(woken, c.woken) << c.reported.x << "," << c.reported.y;
    }
}

TEST_F(CellularMatrixTest, SpawningOutsideOrOverTheSameTypeGivesNothingAndChangesNothing) {
    // Pixel 5 lies before the first cell, as 5 / 8 rounds down to 0; pixel 100 gives 12.
    EXPECT_EQ(matrix.spawnElementByPixel(5, 100, ElementType::Sand), nullptr);
    EXPECT_EQ(matrix.spawnElementByMatrix(257, 3, ElementType::Sand), nullptr);

    Element* grain = matrix.spawnElementByPixel(100, 100, ElementType::Sand);
    ASSERT_TRUE(grain);
    EXPECT_EQ(grain->cell(), (CellCoords{12, 12}));
    // A velocity set by hand would be lost if the second spawn replaced or reset the grain.
    grain->vel = {3, 7};
    const Color color = grain->color;
    EXPECT_EQ(matrix.spawnElementByMatrix(12, 12, ElementType::Sand), nullptr);
    EXPECT_EQ(matrix.get(12, 12), grain);
    EXPECT_EQ(grain->vel, (Vec2{3, 7}));
    EXPECT_EQ(grain->color, color);
    EXPECT_EQ(automaton.circlesGroup->numChildren(), 1);
}

TEST_F(CellularMatrixTest, StoneSpawnedOverAGrainReplacesItsCircleByAGreyOne) {
    Element* grain = matrix.spawnElementByMatrix(12, 12, ElementType::Sand);
    // The handle turns false once its circle is gone, so it can be tested after the grain has been
    // replaced; the raw grain pointer is not to be followed then.
    const Handle<CircleShape> grainCircle = static_cast<Solid*>(grain)->displayObject;
    Element* stone = matrix.spawnElementByMatrix(12, 12, ElementType::Stone);
    ASSERT_TRUE(stone);
    EXPECT_FALSE(grainCircle);
    EXPECT_EQ(matrix.get(12, 12), stone);
    const CircleShape* circle = static_cast<Solid*>(stone)->displayObject.get();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->fillColor(), Color::grey(150.0 / 255));
    EXPECT_EQ(circle->position(), (Vec2{96, 96}));
    EXPECT_EQ(circle->radius(), 8);
    // Rigid stone has no picture of its own; spawning the empty type erases.
    EXPECT_TRUE(matrix.spawnElementByMatrix(12, 12, ElementType::RigidStone));
    EXPECT_EQ(automaton.circlesGroup->numChildren(), 0);
    EXPECT_TRUE(matrix.spawnElementByMatrix(12, 12, ElementType::EmptyCell)->isEmptyCell());
}

TEST_F(CellularMatrixTest, RectangleTiedToABodyFillsTheCellsBetweenItsCorners) {
    physics().start();
    auto& box = stage().add<RectShape>(Vec2{40, 30});
    box.setPosition({30, 25});
    physics().addBody(box, BodyType::Dynamic);
    matrix.spawnElementByMatrix(3, 3, ElementType::RigidStone);

    // The cells run from the one after the first corner's to the one of the second: 10 / 8 rounds
    // down to 1, so column 2, and 50 / 8 to column 6, which makes five columns. Rows go from 2 to
    // 40 / 8 = 5, which makes four.
    PhysicsElementActor& actor = matrix.spawnRect({10, 10}, {50, 40}, ElementType::RigidStone, box);
    EXPECT_EQ(actor.elementsRows, 4);
    EXPECT_EQ(actor.elementsColumns, 5);
    for (int y = 1; y <= 7; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const bool inside = x >= 2 && x <= 6 && y >= 2 && y <= 5;
            EXPECT_EQ(matrix.get(x, y)->elementType(), inside ? ElementType::RigidStone : ElementType::EmptyCell)
                << x << "," << y;
        }
    }
    // The cell that held the type already gives no element, and leaves a gap in the body's grid.
    EXPECT_EQ(actor.elements[1][1], nullptr);
    // owningBodyCoords gives column then row from 1, whereas elements is indexed by row then
    // column from 0.
    EXPECT_EQ(actor.elements[0][0]->owningBodyCoords, (CellCoords{1, 1}));
    EXPECT_EQ(actor.elements[3][4]->owningBodyCoords, (CellCoords{5, 4}));
}

TEST_F(CellularMatrixTest, FirstFrameStepsEveryGrainAndLaterFramesOnlyThoseOfReportedChunks) {
    // Two grains at rest on a stone floor, in different chunks: gravity is all that their steps add.
    for (int x = 1; x <= 256; ++x) matrix.spawnElementByMatrix(x, 150, ElementType::Stone);
    Element* near = matrix.spawnElementByMatrix(10, 149, ElementType::Sand);
    Element* far = matrix.spawnElementByMatrix(200, 149, ElementType::Sand);
    for (Element* grain : {near, far}) {
        grain->isFreeFalling = false;
        grain->vel = {};
    }
    automaton.stepFrame();
    EXPECT_EQ(near->vel, (Vec2{0, 5}));
    EXPECT_EQ(far->vel, (Vec2{0, 5}));
    // Five still steps end a grain's claim on its chunk.
    for (int frame = 0; frame < 8; ++frame) automaton.stepFrame();
    const double asleep = far->vel.y;
    EXPECT_EQ(asleep, near->vel.y);
    // Nine frames have run by now; a grain that stepped in all of them would have reached 9 * 5 =
    // 45.
    EXPECT_LT(asleep, 9 * 5);
    matrix.reportToChunkActive(10, 149);
    automaton.stepFrame();
    EXPECT_EQ(far->vel.y, asleep);
    EXPECT_EQ(near->vel.y, asleep + 5);
    EXPECT_EQ(near->cell(), (CellCoords{10, 149}));
}

TEST_F(CellularMatrixTest, ClearAllEmptiesEveryCellAndRemovesTheBodies) {
    physics().start();
    auto& box = stage().add<RectShape>(Vec2{64, 64});
    box.setPosition({532, 532});
    physics().addBody(box, BodyType::Dynamic);
    matrix.spawnRect({500, 500}, {564, 564}, ElementType::RigidStone, box);
    for (int x = 1; x <= 30; ++x) matrix.spawnElementByMatrix(x, 10, ElementType::Sand);
    EXPECT_TRUE(matrix.clearAll());
    EXPECT_TRUE(matrix.physicsElementActors().empty());
    EXPECT_EQ(physics().bodyCount(), 0);
    for (int x = 1; x <= 256; ++x) EXPECT_TRUE(matrix.get(x, 10)->isEmptyCell());
    EXPECT_EQ(automaton.circlesGroup->numChildren(), 0);
}

TEST_F(CellularMatrixTest, ClearAllLeavesNoGrainOnTheScreen) {
    for (int y = 5; y <= 30; ++y) {
        for (int x = 5; x <= 30; x += 2)
            matrix.spawnElementByMatrix(x, y, x % 4 ? ElementType::Sand : ElementType::Stone);
    }
    const auto litPixels = [] {
        const Bitmap picture = *renderer().capture(stage(), {.area = Rect::at({0, 0}, {300, 300}), .pixelsPerUnit = 1});
        int lit = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) lit += picture.at(x, y).a > 0;
        }
        return lit;
    };
    // The grains' centres span 192 by 200 units, 38400 pixels at one per unit, so the bound of
    // 22500 leaves room for gaps between circles.
    EXPECT_GT(litPixels(), 150 * 150);
    matrix.clearAll();
    EXPECT_EQ(litPixels(), 0);
}

TEST_F(CellularMatrixTest, RemovedAutomatonStepsNoMore) {
    // The shared pointer keeps the grain readable after the automaton has been removed.
    const auto grain = matrix.spawnElementByMatrix(20, 20, ElementType::Sand)->shared_from_this();
    step();
    const CellCoords stopped = grain->cell();
    automaton.removeSelf();
    step(3);
    EXPECT_EQ(grain->cell(), stopped);
}

}  // namespace
}  // namespace dz
