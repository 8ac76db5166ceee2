/*
 * Checks the brushes of the sand simulation on a bare automaton, without the page around it.
 * Strokes and brushes are turned into cells, which the matrix fills with elements, particles or
 * boids. Tests then read the matrix, its chunks and its boid list, and step frames by hand where
 * movement matters. The last tests capture the stage to compare the drawn canvas with the cells.
 * Cells are 8 units wide and chunks 32 cells wide, and many of the expected numbers follow from
 * that.
 */
#include "devtools/sand_simulation/boid.h"
#include "devtools/sand_simulation/cellular_automaton.h"
#include "devtools/sand_simulation/particle.h"
#include "devtools/sand_simulation/physics_element_actor.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/render/renderer.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using Cells = std::vector<CellCoords>;

constexpr Pixel CLEAR_PIXEL{0, 0, 0, 0};

// The automaton is a child of the stage, so captures of the stage include it. The matrix reference
// is initialised from the automaton and has to stay declared after it.
class BrushesTest : public EngineTest {
protected:
    /// The cells that hold an element of the type, row by row from the top.
    Cells cellsOf(ElementType type) const {
        Cells cells;
        for (int y = 1; y <= matrix.outerArraySize; ++y) {
            // Going through x inside y gives the row order that the expected lists rely on. Cells
            // count from 1, so the upper bounds are included.
            for (int x = 1; x <= matrix.innerArraySize; ++x) {
                if (matrix.get(x, y)->elementType() == type) cells.push_back({x, y});
            }
        }
        return cells;
    }
    // The middle of the cell: cell (10, 10) gives (84, 84), and 84 / 8 leads back to 10.
    static Vec2 pointOf(CellCoords cell) { return {cell.x * 8.0 + 4, cell.y * 8.0 + 4}; }

    CellularAutomaton& automaton = stage().add<CellularAutomaton>(1024, 1024);
    CellularMatrix& matrix = *automaton.matrix;
};

TEST_F(BrushesTest, StrokeVisitsTheCellsOfTheLineButNotItsStart) {
    struct Case {
        Vec2 from, to;
        Cells visited;
    };
    // From (1, 1) to (4, 2) the longer way is x with 3 steps, and y gains a third in each: 1.33,
    // 1.67 and 2 round to 1, 2 and 2. Two identical points still visit their one cell. From 72 to
    // 79 the points differ but share cell 9, so nothing is visited.
    for (const Case& c : {
             Case{pointOf({1, 1}), pointOf({4, 2}), {{2, 1}, {3, 2}, {4, 2}}},
             Case{pointOf({5, 9}), pointOf({5, 6}), {{5, 8}, {5, 7}, {5, 6}}},
             // A tie lets y lead.
             Case{pointOf({9, 9}), pointOf({7, 7}), {{8, 8}, {7, 7}}},
             Case{{72.5, 72.5}, {72.5, 72.5}, {{9, 9}}},
             Case{{72, 72}, {80, 80}, {{10, 10}}},
             Case{{72, 72}, {79, 79}, {}},
             // What lies outside the matrix is left out.
             Case{pointOf({2, 3}), pointOf({-1, 3}), {{1, 3}}},
         }) {
        Cells visited;
        matrix.iterateAndApplyMethodBetweenTwoPoints(c.from, c.to, [&](int x, int y) { visited.push_back({x, y}); });
        EXPECT_EQ(visited, c.visited) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
}

TEST_F(BrushesTest, SquareBrushCoversItsSquareAndCircleBrushTheCellsNearerThanHalfItsSize) {
    struct Case {
        int size;
        BrushType type;
        Cells covered;
    };
    for (const Case& c : {
             Case{3,
                  BrushType::Square,
                  {{9, 9}, {9, 10}, {9, 11}, {10, 9}, {10, 10}, {10, 11}, {11, 9}, {11, 10}, {11, 11}}},
             Case{3, BrushType::Circle, {{10, 10}}},
             Case{5, BrushType::Circle, {{9, 10}, {10, 9}, {10, 10}, {10, 11}, {11, 10}}},
             Case{1, BrushType::Circle, {}},
         }) {
        // The brush goes column by column, and the comparison includes that order.
        Cells covered;
        matrix.forEachCellOfBrush(10, 10, c.size, c.type, [&](int x, int y) { covered.push_back({x, y}); });
        // A circle of size 5 takes the centre and its four side neighbours but not the diagonal
        // ones, and size 3 just the centre. Size 1 covers nothing: half of it is 0 in whole
        // numbers, and no cell is nearer than 0.
        EXPECT_EQ(covered, c.covered) << c.size;
    }
    matrix.spawnElementByMatrixWithBrush(10, 10, ElementType::Stone, 5, BrushType::Circle);
    // The same five cells as the size 5 circle above, listed row by row because cellsOf collects
    // them that way.
    EXPECT_EQ(cellsOf(ElementType::Stone), (Cells{{10, 9}, {9, 10}, {10, 10}, {11, 10}, {10, 11}}));
}

TEST_F(BrushesTest, HeatStrokeChangesNoElementButWakesTheChunksItPasses) {
    matrix.spawnElementByMatrix(5, 5, ElementType::Sand);
    matrix.spawnElementByMatrix(6, 5, ElementType::Stone);
    // Placing the two elements can wake their chunk as well. The resets clear that first, so the
    // flags checked below come from the heat stroke.
    matrix.resetChunks();
    matrix.resetChunks();
    matrix.applyHeatBetweenTwoPoints(pointOf({4, 5}), pointOf({40, 5}), 1, BrushType::Square);
    for (int x = 5; x <= 6; ++x) EXPECT_EQ(matrix.get(x, 5)->flammabilityResistance, 100);
    // Chunks are indexed by row and then column. The stroke in row 5 runs from column 4 to 40 and
    // crosses the border at 32, so it touches the first two chunks of the top row and not the row
    // below.
    EXPECT_TRUE(matrix.chunks()[0][0].getShouldStepNextFrame());
    EXPECT_TRUE(matrix.chunks()[0][1].getShouldStepNextFrame());
    EXPECT_FALSE(matrix.chunks()[1][0].getShouldStepNextFrame());
}

TEST_F(BrushesTest, ParticleBrushFillsOnlyTheFreeCellsWithParticlesOfTheTypeFlyingApart) {
    matrix.spawnElementByMatrix(10, 10, ElementType::Stone);
    matrix.spawnParticleByPixelWithBrush(84, 84, ElementType::Sand, 3, BrushType::Square);
    const Cells particles = cellsOf(ElementType::Particle);
    // Pixel 84 lies in cell 10, so the brush covers the 9 cells around (10, 10). The stone keeps
    // the middle one, which leaves 8.
    EXPECT_EQ(particles.size(), 8u);
    EXPECT_EQ(matrix.get(10, 10)->elementType(), ElementType::Stone);
    const Color sand[] = {Color::rgb(0xfde3c5), Color::rgb(0xffedc8), Color::rgb(0xeecdad)};
    for (const CellCoords cell : particles) {
        const auto& particle = static_cast<const Particle&>(*matrix.get(cell));
        EXPECT_EQ(particle.containedElementType, ElementType::Sand);
        EXPECT_NE(std::ranges::find(sand, particle.color), std::end(sand));
        // Both parts of the velocity are whole numbers from -200 to 200.
        for (const double v : {particle.vel.x, particle.vel.y}) {
            EXPECT_LE(std::abs(v), 200);
            EXPECT_EQ(v, std::floor(v));
        }
    }
    // One circle per element: 8 particles and the stone.
    EXPECT_EQ(automaton.circlesGroup->numChildren(), 9);
    // They fly, fall and land as grains, wherever that is; none is lost but those that flew out of the matrix.
    for (int frame = 0; frame < 120; ++frame) automaton.stepFrame();
    EXPECT_TRUE(cellsOf(ElementType::Particle).empty());
    // The 1 stands for the stone. A grain that left the matrix must have lost its circle too, or
    // the two sides would differ.
    EXPECT_EQ(std::ssize(cellsOf(ElementType::Sand)) + 1, automaton.circlesGroup->numChildren());
}

TEST_F(BrushesTest, ParticalizeStrokeSendsOffTheGrainsInTheirColoursAndLeavesStoneAndBodies) {
    auto& box = stage().add<RectShape>(Vec2{16, 16});
    // The centre of the rectangle from (160, 80) to (176, 96), which covers columns 20 and 21 of
    // rows 10 and 11 and so makes 4 grains.
    box.setPosition({168, 88});
    PhysicsElementActor& body = matrix.spawnRect({160, 80}, {176, 96}, ElementType::Sand, box);
    std::vector<Color> colors;
    for (int x = 5; x <= 15; ++x) {
        const ElementType type = x == 10 ? ElementType::Stone : ElementType::Sand;
        if (x != 10)
            colors.push_back(matrix.spawnElementByMatrix(x, 11, type)->color);
        else
            matrix.spawnElementByMatrix(x, 11, type);
    }
    // The stroke runs along row 11 to column 25. It passes the loose grains, the stone at column
    // 10 and the lower two grains of the box.
    matrix.particalizeBetweenTwoPoints(pointOf({4, 11}), pointOf({25, 11}), 1, BrushType::Square);
    std::vector<Color> particleColors;
    for (int x = 5; x <= 15; ++x) {
        const Element& element = *matrix.get(x, 11);
        if (x == 10) {
            EXPECT_EQ(element.elementType(), ElementType::Stone);
            continue;
        }
        ASSERT_EQ(element.elementType(), ElementType::Particle) << x;
        EXPECT_EQ(static_cast<const Particle&>(element).containedElementType, ElementType::Sand);
        particleColors.push_back(element.color);
        EXPECT_LE(std::abs(element.vel.x), 300);
        EXPECT_LE(std::abs(element.vel.y), 300);
    }
    // Colours are compared in column order, so a particle must keep the colour of the very grain
    // it replaced.
    EXPECT_EQ(particleColors, colors);
    // The box's grains, two of them on the stroke, are its own.
    for (const auto& row : body.elements) {
        for (const auto& grain : row) EXPECT_EQ(grain->elementType(), ElementType::Sand);
    }
    // Row 11 still has 11 elements, 10 of them now particles, and the box has 4. Turning a grain
    // into a particle must not leave its old circle behind.
    EXPECT_EQ(automaton.circlesGroup->numChildren(), 11 + 4);
}

TEST_F(BrushesTest, BoidBrushListsItsBoidsInTheMatrixAndTheirChunks) {
    // Centred one column before the chunk border at 32, so the columns 30 to 32 fall into two
    // chunks.
    matrix.spawnBoidsWithBrush(31, 10, 3, BrushType::Square);
    ASSERT_EQ(matrix.boids.size(), 9u);
    const Chunk& left = matrix.chunks()[0][0];
    const Chunk& right = matrix.chunks()[0][1];
    EXPECT_EQ(left.getAllBoids().size(), 6u);  // columns 30 and 31
    EXPECT_EQ(right.getAllBoids().size(), 3u);
    for (const Boid* boid : matrix.boids) {
        EXPECT_LE(std::abs(boid->vel.x), 50);
        EXPECT_LE(std::abs(boid->vel.y), 50);
        EXPECT_EQ(boid->chunk, boid->matrixX < 32 ? &left : &right);
    }
    // Spawning over a boid takes it out of both lists.
    Boid* gone = static_cast<Boid*>(matrix.get(32, 10));
    matrix.spawnElementByMatrix(32, 10, ElementType::Sand);
    // The pointer is compared but not followed, since the boid may no longer exist once its cell
    // has been taken.
    EXPECT_EQ(std::ranges::find(matrix.boids, gone), matrix.boids.end());
    EXPECT_EQ(right.getAllBoids().size(), 2u);
    // Another boid is already in that cell, and spawnBoid answers with null instead of replacing
    // it.
    EXPECT_EQ(matrix.spawnBoid(31, 10, {}), nullptr);

    matrix.clearAll();
    EXPECT_TRUE(matrix.boids.empty());
    EXPECT_TRUE(left.getAllBoids().empty());
    EXPECT_TRUE(right.getAllBoids().empty());
}

TEST_F(BrushesTest, BoidNeighboursComeFromTheChunksNearAndAreCutToAFewWhereAllAreNot) {
    const auto spawnAll = [&](const Cells& cells) {
        // Clearing first keeps the boids of one case from turning up as neighbours in the next.
        matrix.clearAll();
        for (const CellCoords cell : cells) matrix.spawnBoid(cell.x, cell.y, {});
    };
    const auto cellsOfBoids = [](const std::vector<Boid*>& boids) {
        Cells cells;
        for (const Boid* boid : boids) cells.push_back(boid->cell());
        // The order in which neighbours are returned is not checked, so they are sorted into rows
        // before comparing.
        std::ranges::sort(cells, [](CellCoords a, CellCoords b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
        return cells;
    };
    struct Case {
        CellCoords at;
        Cells others;
        Cells nearInChunks, nearAtAll;
    };
    // Chunk columns follow from dividing by 32. Cell 38 is in column 1 and its neighbour at 31 in
    // column 0, 7 cells away. Cell 90 is in column 2, and the column to its right starts at 96.
    for (const Case& c : {
             // 8 cells away counts for all neighbours, and only nearer for the chunks' ones.
             Case{{40, 40}, {{48, 40}, {46, 40}}, {{46, 40}}, {{46, 40}, {48, 40}}},
             // Near the left edge of its chunk, the chunk to the left is asked too.
             Case{{38, 40}, {{31, 40}, {45, 40}}, {{31, 40}, {45, 40}}, {{31, 40}, {45, 40}}},
             // Near a corner, the chunk across the corner as well.
             Case{{33, 33}, {{30, 30}, {27, 33}}, {{30, 30}, {27, 33}}, {{30, 30}, {27, 33}}},
             // The chunk to the right is the last chunk column, which its own chunk serves: each boid comes once.
             Case{{90, 40}, {{92, 40}}, {{92, 40}}, {{92, 40}}},
         }) {
        Cells all = c.others;
        all.push_back(c.at);
        spawnAll(all);
        EXPECT_EQ(cellsOfBoids(matrix.getBoidNeighbors(c.at.x, c.at.y)), c.nearInChunks) << c.at.x << "," << c.at.y;
        EXPECT_EQ(cellsOfBoids(matrix.getAllBoidNeighbors(c.at.x, c.at.y)), c.nearAtAll) << c.at.x << "," << c.at.y;
    }
    matrix.clearAll();
    matrix.spawnBoidsWithBrush(45, 45, 5, BrushType::Square);
    EXPECT_EQ(std::ssize(matrix.getBoidNeighbors(45, 45)), Boid::maxNeighbors);
    // The brush sets 5 * 5 = 25 boids, and the one in the middle is not its own neighbour. The
    // lookup through the chunks is cut to maxNeighbors instead.
    EXPECT_EQ(matrix.getAllBoidNeighbors(45, 45).size(), 24u);
}

TEST_F(BrushesTest, BoidFliesOnThroughEmptyCellsChangingChunksAndTurnsBackFromStone) {
    matrix.spawnElementByMatrix(34, 20, ElementType::Stone);
    // Four empty cells lie between the boid at column 29 and the stone at 34.
    Boid& boid = *matrix.spawnBoid(29, 20, {60, 0});
    const Chunk& left = matrix.chunks()[0][0];
    const Chunk& right = matrix.chunks()[0][1];
    std::vector<int> columns;
    for (int frame = 0; frame < 8; ++frame) {
        automaton.stepFrame();
        columns.push_back(boid.matrixX);
        EXPECT_EQ(boid.matrixY, 20);
        EXPECT_EQ(boid.chunk, boid.matrixX < 32 ? &left : &right) << frame;
        // Together the lists hold one boid in every frame, so on crossing the border it has to
        // leave one list as it enters the other.
        EXPECT_EQ(left.getAllBoids().size() + right.getAllBoids().size(), 1u);
    }
    // The boid gains one column a frame up to 33. In the fifth frame the stone stops it there and
    // turns its velocity round, and from the sixth on it flies back.
    EXPECT_EQ(columns, (std::vector{30, 31, 32, 33, 33, 32, 31, 30}));
    EXPECT_EQ(boid.vel, (Vec2{-60, 0}));
    // The circle follows the cell's pixel position: column 30 * 8 = 240 and row 20 * 8 = 160.
    EXPECT_EQ(static_cast<const CircleShape*>(boid.getDisplayObject())->position(), (Vec2{240, 160}));
}

TEST_F(BrushesTest, CanvasShowsEveryVisibleCellThatNoBodyCarriesAsASquareOfItsColour) {
    // The circles would cover the same places, so they are hidden and the capture shows the canvas
    // alone.
    automaton.circlesGroup->setVisible(false);
    const Color sand = matrix.spawnElementByMatrix(10, 10, ElementType::Sand)->color;
    matrix.spawnElementByMatrix(12, 10, ElementType::Stone);
    auto& box = stage().add<RectShape>(Vec2{16, 16});
    // Hidden for the same reason: a square seen at the body's cells could then come from nothing
    // but the canvas.
    box.setVisible(false);
    box.setPosition({168, 88});
    matrix.spawnRect({160, 80}, {176, 96}, ElementType::RigidStone, box);
    const auto look = [] {
        // One pixel per unit from the origin, so a pixel's coordinates in the capture are stage
        // coordinates.
        return *renderer().capture(stage(), {.area = Rect::at({0, 0}, {200, 200}), .pixelsPerUnit = 1});
    };
    const auto pixelOf = [](Color color) {
        // Rounds instead of cutting off, so that 150.0 / 255 comes back as 150 and not 149.
        const auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
        return Pixel{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    };
    // Placing elements does not paint the canvas. They appear there after drawElements.
    EXPECT_EQ(look().at(80, 80), CLEAR_PIXEL);

    automaton.drawElements();
    Bitmap seen = look();
    // Each square lies around its cell's pixel position, where the circle's centre is.
    for (const auto& [x, y] : {std::pair{76, 76}, {83, 83}, {76, 83}}) EXPECT_EQ(seen.at(x, y), pixelOf(sand)) << x;
    // Cell 10 has its pixel position at 80, and its square covers 76 to 83. Pixels 75 and 84 are
    // the first ones outside.
    for (const auto& [x, y] : {std::pair{75, 80}, {84, 80}, {80, 84}}) EXPECT_EQ(seen.at(x, y), CLEAR_PIXEL) << x;
    EXPECT_EQ(seen.at(96, 80), pixelOf(Color::grey(150.0 / 255)));
    // Column 11, between the grain and the stone, is empty and covers 84 to 91.
    EXPECT_EQ(seen.at(88, 80), CLEAR_PIXEL);
    // The body's cells show through its own picture only.
    for (const int x : {164, 172}) EXPECT_EQ(seen.at(x, 88), CLEAR_PIXEL);

    // Drawn anew, the canvas shows where the grain is now, and no longer where it was.
    for (int frame = 0; frame < 3; ++frame) automaton.stepFrame();
    automaton.drawElements();
    seen = look();
    EXPECT_EQ(seen.at(80, 80), CLEAR_PIXEL);
    // After three frames the grain is six rows lower in the same column, well clear of its old
    // square.
    const Element& grain = *matrix.get(10, 10 + 6);
    EXPECT_EQ(grain.elementType(), ElementType::Sand);
    EXPECT_EQ(seen.at(grain.pixelX, grain.pixelY), pixelOf(sand));
    // One square for the grain and one for the stone. Squares from the first drawing must not pile
    // up in the cache.
    EXPECT_EQ(automaton.texture->cache().numChildren(), 2);
}

TEST_F(BrushesTest, ClearedSnapshotShowsNothing) {
    Canvas& snapshot = automaton.snapshotTexture();
    auto& square = snapshot.cache().add<RectShape>(Vec2{100, 100}, Color{1, 0, 0});
    // Adding pixelOffset makes up for the canvas's own origin, so the square is centred at (100,
    // 100) on the stage.
    square.setPosition(Vec2{100, 100} + automaton.pixelOffset);
    snapshot.draw(square);
    snapshot.invalidate();
    const auto look = [] {
        return *renderer().capture(stage(), {.area = Rect::at({0, 0}, {200, 200}), .pixelsPerUnit = 1});
    };
    EXPECT_EQ(look().at(100, 100), (Pixel{255, 0, 0, 255}));
    automaton.clearSnapshot();
    const Bitmap seen = look();
    // The square covered 50 to 150 both ways, so the points near two of its corners also show
    // whether it was cleared as a whole.
    for (const int at : {60, 100, 140}) EXPECT_EQ(seen.at(at, at), CLEAR_PIXEL) << at;
}

}  // namespace
}  // namespace dz
