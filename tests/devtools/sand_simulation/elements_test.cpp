/*
 * Checks how single elements move, land, die and turn into others, in a matrix of 50 by 50 cells
 * (400 / 8). A test spawns elements, often with a set velocity, calls stepFrame() on the automaton
 * by hand and compares cells, velocities and circles after each frame, so the exact figures depend
 * on the number of steps. Outcomes left to chance are counted over many trials and compared with
 * an expected share. Elements that die during a test are held by shared pointers where they are
 * read afterwards.
 */
#include "devtools/sand_simulation/cellular_automaton.h"
#include "devtools/sand_simulation/explosion_spark.h"
#include "devtools/sand_simulation/particle.h"
#include "devtools/sand_simulation/physics_element_actor.h"
#include "devtools/sand_simulation/solids.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class ElementsTest : public EngineTest {
protected:
    /// A new grain with the velocity that the paths below start from.
    Element& addGrain(CellCoords cell, Vec2 velocity = {1, 124}) {
        // The cell must lie inside the matrix and not hold sand already, since the spawn then
        // gives null and the next line would write through it.
        Element* grain = matrix.spawnElementByMatrix(cell.x, cell.y, ElementType::Sand);
        grain->vel = velocity;
        return *grain;
    }
    void addStoneRow(int y) {
        for (int x = 1; x <= matrix.innerArraySize; ++x) matrix.spawnElementByMatrix(x, y, ElementType::Stone);
    }

    CellularAutomaton& automaton = stage().add<CellularAutomaton>(400, 400);
    CellularMatrix& matrix = *automaton.matrix;
};

TEST_F(ElementsTest, FallingGrainGainsACellAStepOnceItsSpeedPassesThreeCellsAFrame) {
    Element& grain = addGrain({20, 1});
    std::vector<int> rows;
    for (int step = 1; step <= 14; ++step) {
        automaton.stepFrame();
        rows.push_back(grain.matrixY);
    }
    // A step adds 5 to the speed and moves the grain by speed / 60 whole cells, dropping the
    // fraction. Step 11 has 179 / 60 = 2.98, so two cells; step 12 has 184 / 60 = 3.07, so three,
    // from row 23 to 26.
    EXPECT_EQ(rows, (std::vector{3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 26, 29, 32}));
    EXPECT_EQ(grain.matrixX, 20);
    EXPECT_DOUBLE_EQ(grain.vel.y, 124 + 14 * 5);
    EXPECT_TRUE(grain.isFreeFalling);
    EXPECT_EQ(static_cast<Solid&>(grain).displayObject->position(), (Vec2{160, 256}));
}

TEST_F(ElementsTest, GrainLandsSlidesOffTheFloorAndComesToRest) {
    addStoneRow(30);
    Element& grain = addGrain({20, 20});
    struct Step {
        CellCoords cell;
        double velX;
        bool isFreeFalling;
    };
    // In the air each step keeps 0.9 of the sideways speed. The stone in row 30 stops the fall at
    // 29, and the next step turns it into a slide. From then on 0.45 of the speed is left each
    // time, 47.25 * 0.45 = 21.2625, and from step 9, when the grain no longer moves, the sign
    // flips too.
    const Step steps[] = {
        {{20, 22}, 0.9, true},           {{20, 24}, 0.81, true},      {{20, 26}, 0.729, true},
        {{20, 28}, 0.6561, true},        {{20, 29}, 0.59049, true},   {{21, 29}, 47.25, false},
        {{22, 29}, 21.2625, false},      {{23, 29}, 9.568125, false}, {{23, 29}, -4.30565625, false},
        {{23, 29}, 1.9375453125, false},
    };
    for (int i = 0; i < std::ssize(steps); ++i) {
        automaton.stepFrame();
        EXPECT_EQ(grain.cell(), steps[i].cell) << "step " << i + 1;
        EXPECT_NEAR(grain.vel.x, steps[i].velX, 1e-9) << "step " << i + 1;
        EXPECT_EQ(grain.isFreeFalling, steps[i].isFreeFalling) << "step " << i + 1;
    }
    // Gravity does not pile up on the floor: ten steps on top of 124 would have given 174.
    EXPECT_DOUBLE_EQ(grain.vel.y, 124);

    // Still since step 9: it keeps its chunk awake through step 12, not after its fifth still step.
    const Chunk& chunk = *matrix.getChunkForElement(grain);
    automaton.stepFrame();
    automaton.stepFrame();
    EXPECT_TRUE(chunk.getShouldStepNextFrame());
    automaton.stepFrame();
    EXPECT_FALSE(chunk.getShouldStepNextFrame());
    EXPECT_EQ(grain.cell(), (CellCoords{23, 29}));
}

TEST_F(ElementsTest, GrainThatLeavesTheMatrixIsGoneWithItsCircle) {
    const auto grain = addGrain({20, 46}).shared_from_this();
    const Handle<CircleShape> circle = std::static_pointer_cast<Solid>(grain)->displayObject;
    automaton.stepFrame();
    automaton.stepFrame();
    EXPECT_EQ(grain->matrixY, 50);
    automaton.stepFrame();
    EXPECT_FALSE(circle);
    // The search compares addresses, which works because the shared pointer above keeps the grain
    // alive: no new element can be given its address.
    for (int y = 1; y <= matrix.outerArraySize; ++y) EXPECT_NE(matrix.get(20, y), grain.get()) << y;
    EXPECT_EQ(automaton.circlesGroup->numChildren(), 0);
}

TEST_F(ElementsTest, GrainFallingFromBetweenTwoNeighboursSetsSandFallingMostlyAndStoneNever) {
    // Resting grains on either side of a gap, with stone beside them; the grain in the gap falls away.
    int sandFalling = 0;
    constexpr int TRIALS = 200;
    for (int trial = 0; trial < TRIALS; ++trial) {
        // Without clearing, the stone from the last trial would still be at {21, 10}, and spawning
        // stone over it gives null, which is dereferenced below.
        matrix.clearAll();
        matrix.spawnElementByMatrix(19, 11, ElementType::Stone);
        matrix.spawnElementByMatrix(21, 11, ElementType::Stone);
        Element& left = *matrix.spawnElementByMatrix(19, 10, ElementType::Sand);
        Element& right = *matrix.spawnElementByMatrix(21, 10, ElementType::Stone);
        // The flag has to start at false, or it could not show that the passing grain set it.
        left.isFreeFalling = false;
        addGrain({20, 10}, {0, 124});
        automaton.stepFrame();
        sandFalling += left.isFreeFalling;
        EXPECT_FALSE(right.isFreeFalling);
    }
    // The expected count is 200 * 0.9 = 180, with 14 allowed either way, a little over three
    // standard deviations.
    EXPECT_NEAR(sandFalling, TRIALS * 0.9, TRIALS * 0.07);
}

TEST_F(ElementsTest, NoElementOfTheSetTakesHeat) {
    addGrain({5, 5});
    matrix.spawnElementByMatrix(6, 5, ElementType::Stone);
    matrix.spawnElementByMatrix(7, 5, ElementType::RigidStone);
    for (int x = 4; x <= 7; ++x) {
        Element& element = *matrix.get(x, 5);
        EXPECT_FALSE(element.receiveHeat(matrix, 500)) << x;
        EXPECT_EQ(element.flammabilityResistance, 100);
        EXPECT_FALSE(element.isIgnited);
    }
}

TEST_F(ElementsTest, ParticleFliesThroughEmptyCellsAndLandsAsWhatItCarriesBeforeStone) {
    for (int y = 1; y <= matrix.outerArraySize; ++y) matrix.spawnElementByMatrix(33, y, ElementType::Stone);
    const Color carried = Color::rgb(0x123456);
    auto held = createParticleByMatrix(ElementType::Sand, 20, 10, matrix.displayGroup, {120, 0}, carried);
    // Creating a particle does not put it into a cell; this call does. The held pointer keeps the
    // particle readable after it has landed and been replaced.
    matrix.setElementAtIndex(20, 10, held);
    const auto& particle = static_cast<const Particle&>(*held);
    const Handle<CircleShape> circle = particle.displayObject;
    // Two cells a step to the right; the fall gathers until it is a whole cell in the fifth step.
    const CellCoords path[] = {{22, 10}, {24, 10}, {26, 10}, {28, 10}, {30, 11}, {32, 11}};
    for (int i = 0; i < std::ssize(path); ++i) {
        automaton.stepFrame();
        EXPECT_EQ(particle.cell(), path[i]) << "step " << i + 1;
        EXPECT_EQ(matrix.get(path[i]), &particle) << "step " << i + 1;
        EXPECT_EQ(circle->position(), Vec2(path[i].x, path[i].y) * 8) << "step " << i + 1;
    }
    // Sideways speed is not damped as a grain's is. The fall adds 5 a step and keeps its
    // fractions: (5 + 10 + 15 + 20 + 25) / 60 = 1.25 cells after five steps, hence row 11.
    EXPECT_EQ(particle.vel, (Vec2{120, 30}));
    // Its next way runs into the stone: it stops in the last free cell as sand in its own colour.
    automaton.stepFrame();
    EXPECT_TRUE(particle.isDead());
    EXPECT_FALSE(circle);
    Element& grain = *matrix.get(32, 11);
    EXPECT_EQ(grain.elementType(), ElementType::Sand);
    EXPECT_EQ(grain.color, carried);
    EXPECT_EQ(static_cast<Solid&>(grain).displayObject->fillColor(), carried);
    EXPECT_EQ(automaton.circlesGroup->numChildren(), matrix.outerArraySize + 1);
    // Thereafter it falls like any grain.
    automaton.stepFrame();
    EXPECT_EQ(matrix.get(32, 13), &grain);
}

TEST_F(ElementsTest, ParticleThatFliesOutOfTheMatrixIsGoneWithItsCircle) {
    // At -200 / 60 the particle goes more than three cells to the left in one step, past column 1
    // from column 2.
    const auto held = createParticleByMatrix(ElementType::Stone, 2, 20, matrix.displayGroup, {-200, 0}, {});
    matrix.setElementAtIndex(2, 20, held);
    automaton.stepFrame();
    EXPECT_FALSE(static_cast<const Particle&>(*held).displayObject);
    EXPECT_TRUE(matrix.get(2, 20)->isEmptyCell());
    EXPECT_EQ(automaton.circlesGroup->numChildren(), 0);
}

TEST_F(ElementsTest, GrainDyingIntoAParticleLeavesItInTheCellInItsColourAtTheVelocity) {
    Element& grain = addGrain({8, 8});
    grain.isIgnited = true;
    // The grain's state and colour are read after its death, when the matrix holds the particle in
    // its place.
    const auto held = grain.shared_from_this();
    const Handle<CircleShape> circle = static_cast<Solid&>(grain).displayObject;
    // Spawning may have marked the chunk, so the marks are cleared first; the flag checked at the
    // end then comes from the replacement alone.
    matrix.resetChunks();
    matrix.resetChunks();
    grain.dieAndReplaceWithParticle(matrix, {30, -40});
    EXPECT_TRUE(grain.isDead());
    EXPECT_FALSE(circle);
    const auto& particle = static_cast<const Particle&>(*matrix.get(8, 8));
    ASSERT_EQ(particle.elementType(), ElementType::Particle);
    EXPECT_EQ(particle.containedElementType, ElementType::Sand);
    EXPECT_EQ(particle.color, grain.color);
    EXPECT_TRUE(particle.isIgnited);
    EXPECT_EQ(particle.vel, (Vec2{30, -40}));
    EXPECT_EQ(particle.displayObject->fillColor(), grain.color);
    EXPECT_TRUE(matrix.getChunkForCoordinates(8, 8)->getShouldStepNextFrame());
}

TEST_F(ElementsTest, ExplosionStrongerThanTheResistanceLeavesMostlySparksWhichGoOut) {
    // Sand resists 1, stone 4.
    int sparks = 0;
    constexpr int TRIALS = 200;
    for (int trial = 0; trial < TRIALS; ++trial) {
        Element& grain = addGrain({5, 5});
        EXPECT_TRUE(grain.explode(matrix, 2));
        const ElementType left = matrix.get(5, 5)->elementType();
        EXPECT_TRUE(left == ElementType::ExplosionSpark || left == ElementType::EmptyCell);
        sparks += left == ElementType::ExplosionSpark;
    }
    // About 140 of 200 are expected, give or take 20; the remaining trials leave an empty cell.
    EXPECT_NEAR(sparks, TRIALS * 0.7, TRIALS * 0.1);

    Element& stone = *matrix.spawnElementByMatrix(7, 5, ElementType::Stone);
    const Color grey = stone.color;
    // The strength must exceed the resistance: 4 against 4 only darkens the stone to 0.85 of its
    // colour, while 5 destroys it.
    EXPECT_FALSE(stone.explode(matrix, 4));
    EXPECT_TRUE(stone.discolored);
    const Color darker{grey.r * 0.85, grey.g * 0.85, grey.b * 0.85, 1};
    EXPECT_EQ(static_cast<Solid&>(stone).displayObject->fillColor(), darker);
    EXPECT_TRUE(stone.explode(matrix, 5));
    EXPECT_NE(matrix.get(7, 5)->elementType(), ElementType::Stone);

    // A spark lasts its life span and leaves the empty cell and no circle.
    matrix.clearAll();
    Element& spark = *matrix.spawnElementByMatrix(9, 9, ElementType::ExplosionSpark);
    EXPECT_EQ(automaton.circlesGroup->numChildren(), 1);
    // This runs one step fewer than the life span, so the spark must still be there; the single
    // step after the check ends it.
    for (int step = 1; step < ExplosionSpark::LIFE_SPAN; ++step) automaton.stepFrame();
    EXPECT_EQ(matrix.get(9, 9), &spark);
    automaton.stepFrame();
    EXPECT_TRUE(matrix.get(9, 9)->isEmptyCell());
    EXPECT_EQ(automaton.circlesGroup->numChildren(), 0);
}

TEST_F(ElementsTest, InfectionTurnsAGrainIntoSlimeMouldNowAndThenWhichFallsAndIsInfectedAlready) {
    int infected = 0;
    constexpr int TRIALS = 1000;
    for (int trial = 0; trial < TRIALS; ++trial) {
        // Most trials leave the sand as it was, and spawning sand over sand gives null, so the
        // cell is emptied before a new grain is added.
        matrix.spawnElementByMatrix(5, 5, ElementType::EmptyCell);
        Element& grain = addGrain({5, 5});
        const bool took = grain.infect(matrix);
        EXPECT_EQ(took, matrix.get(5, 5)->elementType() == ElementType::SlimeMold);
        infected += took;
        if (took) {
            EXPECT_FALSE(matrix.get(5, 5)->infect(matrix));
        }
    }
    // About 50 of 1000 are expected, and 25 to 75 pass.
    EXPECT_NEAR(infected, TRIALS * 0.05, TRIALS * 0.025);
    EXPECT_FALSE(matrix.get(6, 6)->infect(matrix));

    // It falls as a grain of sand does.
    Element& mould = *matrix.spawnElementByMatrix(20, 1, ElementType::SlimeMold);
    mould.vel = {1, 124};
    std::vector<int> rows;
    for (int step = 1; step <= 3; ++step) {
        automaton.stepFrame();
        rows.push_back(mould.matrixY);
    }
    EXPECT_EQ(rows, (std::vector{3, 5, 7}));
}

TEST_F(ElementsTest, ElementOfABodyReplacedByASparkLeavesItAtTheCellsPlaceOnTheBody) {
    auto& box = stage().add<RectShape>(Vec2{24, 16});
    box.setPosition({108, 104});
    PhysicsElementActor& actor = matrix.spawnRect({96, 96}, {120, 112}, ElementType::RigidStone, box);
    // The box covers columns 13 to 15 and rows 13 to 14, so this element is the one at {15, 14}.
    // Moving the box by 8 units, one cell, must carry the spark to {16, 14}.
    actor.elements[1][2]->dieAndReplace(matrix, ElementType::ExplosionSpark);
    const Element* spark = actor.elements[1][2].get();
    ASSERT_EQ(spark->elementType(), ElementType::ExplosionSpark);
    EXPECT_EQ(spark->owningBody, &actor);
    box.translate({8, 0});
    automaton.stepFrame();
    EXPECT_EQ(matrix.get(16, 14), spark);
}

}  // namespace
}  // namespace dz
