#include "devtools/sand_simulation/cellular_automaton.h"
#include "devtools/sand_simulation/solids.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class ElementsTest : public EngineTest {
protected:
    /// A new grain with the velocity that the paths below start from.
    Element& addGrain(CellCoords cell, Vec2 velocity = {1, 124}) {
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
    for (int y = 1; y <= matrix.outerArraySize; ++y) EXPECT_NE(matrix.get(20, y), grain.get()) << y;
    EXPECT_EQ(automaton.circlesGroup->numChildren(), 0);
}

TEST_F(ElementsTest, GrainFallingFromBetweenTwoNeighboursSetsSandFallingMostlyAndStoneNever) {
    // Resting grains on either side of a gap, with stone beside them; the grain in the gap falls away.
    int sandFalling = 0;
    constexpr int TRIALS = 200;
    for (int trial = 0; trial < TRIALS; ++trial) {
        matrix.clearAll();
        matrix.spawnElementByMatrix(19, 11, ElementType::Stone);
        matrix.spawnElementByMatrix(21, 11, ElementType::Stone);
        Element& left = *matrix.spawnElementByMatrix(19, 10, ElementType::Sand);
        Element& right = *matrix.spawnElementByMatrix(21, 10, ElementType::Stone);
        left.isFreeFalling = false;
        addGrain({20, 10}, {0, 124});
        automaton.stepFrame();
        sandFalling += left.isFreeFalling;
        EXPECT_FALSE(right.isFreeFalling);
    }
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

}  // namespace
}  // namespace dz
