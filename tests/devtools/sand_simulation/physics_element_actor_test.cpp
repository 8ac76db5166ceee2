#include "devtools/sand_simulation/physics_element_actor.h"

#include "devtools/sand_simulation/cellular_automaton.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class PhysicsElementActorTest : public EngineTest {
protected:
    int countOf(ElementType type) const {
        int count = 0;
        for (int y = 1; y <= matrix.outerArraySize; ++y) {
            for (int x = 1; x <= matrix.innerArraySize; ++x) count += matrix.get(x, y)->elementType() == type;
        }
        return count;
    }
    /// A box of rigid stone over the cells between the corners, on an object that the test moves by hand.
    PhysicsElementActor& addBox(Vec2 topLeft, Vec2 size) {
        auto& box = stage().add<RectShape>(size);
        box.setPosition(topLeft + size / 2);
        return matrix.spawnRect(topLeft, topLeft + size, ElementType::RigidStone, box);
    }

    CellularAutomaton& automaton = stage().add<CellularAutomaton>(400, 400);
    CellularMatrix& matrix = *automaton.matrix;
};

TEST_F(PhysicsElementActorTest, PlacesItsCellsThriceAtRestAndThenOnlyOnceItHasMovedEnough) {
    struct Case {
        double movePerFrame;
        std::vector<int> owed;  // after each frame
    };
    for (const Case& c :
         {Case{0, {2, 1, 0, 0, 0, 0}}, Case{0.15, {2, 1, 0, 0, -1, -1, -2}}, Case{0.3, {2, 1, 0, -1, -2}}}) {
        matrix.clearAll();
        PhysicsElementActor& actor = addBox({100, 100}, {40, 40});
        std::vector<int> owed;
        for (size_t frame = 0; frame < c.owed.size(); ++frame) {
            actor.physicsBody->translate({c.movePerFrame, 0});
            automaton.stepFrame();
            owed.push_back(actor.shouldCalculateCount);
        }
        EXPECT_EQ(owed, c.owed) << c.movePerFrame;
    }
}

TEST_F(PhysicsElementActorTest, CellsFollowTheBodyAndStoneInTheWayPushesThemOutUntilItMovesBack) {
    PhysicsElementActor& actor = addBox({96, 96}, {24, 16});
    for (int y = 1; y <= 50; ++y) matrix.spawnElementByMatrix(20, y, ElementType::Stone);
    const std::shared_ptr<Element> corner = actor.elements[0][0];
    EXPECT_EQ(corner->cell(), (CellCoords{13, 13}));

    actor.physicsBody->translate({40, 0});  // the cells of columns 18 to 20
    automaton.stepFrame();
    EXPECT_EQ(corner->cell(), (CellCoords{18, 13}));
    EXPECT_EQ(matrix.get(18, 13), corner.get());
    EXPECT_EQ(countOf(ElementType::RigidStone), 4);  // the third column is stopped by the wall
    for (int y = 13; y <= 14; ++y) EXPECT_EQ(matrix.get(20, y)->elementType(), ElementType::Stone);
    EXPECT_TRUE(actor.elements[0][2]->isOutOfMatrix);

    actor.physicsBody->translate({-16, 0});
    automaton.stepFrame();
    EXPECT_EQ(countOf(ElementType::RigidStone), 6);
    EXPECT_EQ(matrix.get(18, 14), actor.elements[1][2].get());
    EXPECT_TRUE(matrix.get(13, 13)->isEmptyCell());
}

TEST_F(PhysicsElementActorTest, SandSpawnedOverACellOfABoxTakesThatCellOutOfItForGood) {
    PhysicsElementActor& actor = addBox({96, 96}, {24, 16});
    Element* grain = matrix.spawnElementByMatrix(14, 14, ElementType::Sand);
    ASSERT_TRUE(grain);
    EXPECT_EQ(actor.elements[1][1], nullptr);
    EXPECT_EQ(grain->owningBody, nullptr);
    EXPECT_EQ(actor.shouldCalculateCount, PhysicsElementActor::PLACEMENTS_AFTER_CONTACT);
    // It falls like any grain; the box stands still, and no cell of it comes back there.
    automaton.stepFrame();
    automaton.stepFrame();
    EXPECT_GT(grain->matrixY, 14);
    EXPECT_TRUE(matrix.get(14, 14)->isEmptyCell());
}

TEST_F(PhysicsElementActorTest, BodyDroppedIntoAPileRestsInItAndTakesNothingWithItWhenCarriedOut) {
    physics().start();
    auto& ground = stage().add<RectShape>(Vec2{400, 40});
    ground.setPosition({200, 340});
    physics().addBody(ground, BodyType::Static);
    for (int x = 1; x <= 50; ++x) matrix.spawnElementByMatrix(x, 40, ElementType::Stone);
    for (int y = 28; y <= 39; ++y) {
        for (int x = 10; x <= 40; ++x) matrix.spawnElementByMatrix(x, y, ElementType::Sand);
    }
    wait(500ms);
    const int pile = countOf(ElementType::Sand);
    EXPECT_EQ(pile, 31 * 12);

    auto& box = stage().add<RectShape>(Vec2{64, 64});
    box.setPosition({200, 100});
    physics().addBody(box, BodyType::Dynamic);
    PhysicsElementActor& actor = matrix.spawnRect({168, 68}, {232, 132}, ElementType::RigidStone, box);
    wait(3s);

    // At rest on the ground under the pile, its cells where it lies, and the grains that it landed on gone.
    EXPECT_NEAR(box.y(), 288, 4);  // less the bodies' skins
    EXPECT_NEAR(box.body()->linearVelocity().length(), 0, 1);
    EXPECT_EQ(countOf(ElementType::RigidStone), 64);
    for (int y = 33; y <= 38; ++y) {
        for (int x = 23; x <= 28; ++x) EXPECT_EQ(matrix.get(x, y)->owningBody, &actor) << x << "," << y;
    }
    const int left = countOf(ElementType::Sand);
    // It swept its 8 columns on the way down through the pile's 12 rows.
    EXPECT_LE(left, pile - 64);
    EXPECT_GE(left, pile - 8 * 12);

    // Carried off the side, it keeps falling out there; what fills its place stays.
    box.setPosition({600, 288});
    wait(100ms);
    EXPECT_EQ(countOf(ElementType::RigidStone), 0);
    for (int y = 32; y <= 39; ++y) {
        for (int x = 22; x <= 29; ++x) matrix.spawnElementByMatrix(x, y, ElementType::Sand);
    }
    const int refilled = countOf(ElementType::Sand);
    wait(500ms);
    EXPECT_GT(box.body()->linearVelocity().y, 0);
    EXPECT_EQ(countOf(ElementType::Sand), refilled);
}

}  // namespace
}  // namespace dz
