#include "physics_test.h"

namespace dz {
namespace {

class CollisionTest : public PhysicsTest {
protected:
    /// Writes "+" for each Began that the object hears and "-" for each Ended.
    void listen(DisplayObject& object) {
        collisionsOf(object).collision.connect(owner, [this](const CollisionEvent& event) {
            heard += event.phase == CollisionPhase::Began ? "+" : "-";
            lastOtherName = event.other.name();
        });
    }

    std::string heard;
    std::string lastOtherName;
};

TEST_F(CollisionTest, BothObjectsAndTheWorldHearWhichElementsMetAndWhere) {
    auto& ground =
        add({}, BodyType::Static, {{.shape = FixturePolygon{}}, {.shape = FixtureBox{500, 50, {0, 50}}, .bounce = 0}});
    auto& box = crate({200, -200});
    std::vector<CollisionEvent> events;
    for (CollisionSignals* signals : {&collisionsOf(ground), &collisionsOf(box), &physics().collisions()}) {
        signals->collision.connect(owner, [&](const CollisionEvent& event) { events.push_back(event); });
    }
    wait(1s);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_NE(&events[0].target, &events[1].target);
    for (const CollisionEvent& event : events) {
        EXPECT_EQ(event.selfElement, &event.target == &ground ? 1 : 0);
        EXPECT_EQ(event.otherElement, &event.other == &ground ? 1 : 0);
        EXPECT_THAT(event.position, IsNear(Vec2{200, 0}, 3));
    }
}

TEST_F(CollisionTest, ASensorCrossingAChainIsOneTouch) {
    FixtureChain chain;
    for (double x = -500; x <= 500; x += 20) chain.points.push_back({x, 0});
    listen(add({}, BodyType::Static, {{.shape = chain}}));
    crate({0, -200}).body()->setSensor(true);
    wait(2s);
    EXPECT_EQ(heard, "+-");
}

TEST_F(CollisionTest, EveryBeganGetsItsEnded) {
    const std::pair<std::function<void(DisplayObject&)>, std::string> cases[] = {
        {[](DisplayObject& box) { box.removeSelf(); }, "+-"},
        {[](DisplayObject& box) { physics().removeBody(box); }, "+-"},
        {[](DisplayObject& box) { box.body()->setType(BodyType::Static); }, "+-"},
        {[](DisplayObject& box) {
             physics().addBody(box, BodyType::Dynamic, {.shape = FixtureBox{80, 80}});
         },
         "+-+"},
    };
    for (const auto& [change, expected] : cases) {
        restartEngine();
        heard.clear();
        listen(floor());
        auto& box = crate({0, -81});
        box.setName("a crate whose name is long enough to live on the heap");
        wait(1s);
        // After the physics of its frame, so the object is freed before the next step.
        Subscription once = engine().onFrame([&] {
            change(box);
            once.cancel();
        });
        step(3);
        EXPECT_EQ(heard, expected);
        EXPECT_THAT(lastOtherName, testing::StartsWith("a crate"));
    }
}

TEST_F(CollisionTest, AListenerMayDestroyAnything) {
    auto& layer = stage().add<Group>();
    listen(floor());
    for (int i = 0; i < 5; ++i) {
        auto& box = crate({i * 200.0, -100});
        layer.insert(box);
        physics().newTouchJoint(box, box.position())->setMaxForce(0);
        collisionsOf(box).collision.connect(box, [&](const CollisionEvent& event) {
            physics().addBody(event.target, BodyType::Static, {.shape = FixtureCircle{5}});
            layer.removeSelf();
        });
    }
    wait(1s);
    EXPECT_EQ(heard, "+-");
    EXPECT_EQ(physics().bodyCount(), 1);
    EXPECT_EQ(physics().jointCount(), 0);
}

TEST_F(CollisionTest, AnObjectDestroyedOutrightIsNeverNamedAgain) {
    listen(floor());
    auto loose = std::make_unique<Group>();
    physics().addBody(*loose, BodyType::Dynamic, {.shape = FixtureCircle{9}});
    step();
    loose.reset();
    step();
    EXPECT_EQ(heard, "+");
}

TEST_F(CollisionTest, PostCollisionForceIsTheImpulseThatStoppedTheBody) {
    physics().setGravity({});
    floor();
    auto& ball = add({0, -200}, BodyType::Dynamic, {{.shape = FixtureCircle{80}, .bounce = 0}});
    ball.body()->setLinearVelocity({0, 480});
    int warnings = 0;
    double force = 0;
    collisionsOf(ball).preCollision.connect(owner, [&](const CollisionEvent&) { ++warnings; });
    collisionsOf(ball).postCollision.connect(
        owner, [&](const CollisionEvent& event) { force = std::max(force, event.force); });
    wait(1s);
    EXPECT_GT(warnings, 0);
    EXPECT_NEAR(force, ball.body()->mass() * 3, 0.01);
}

TEST_F(CollisionTest, FiltersKeepBodiesApart) {
    floor().body()->setFilter({.categoryBits = 2, .groupIndex = -1});
    const std::pair<CollisionFilter, bool> cases[] = {
        {{}, true}, {{.maskBits = 1}, false}, {{.groupIndex = -1}, false}, {{.groupIndex = -2}, true}};
    for (const auto& [filter, lands] : cases) {
        auto& ball = add({0, -50}, BodyType::Dynamic, {{.shape = FixtureCircle{40}, .filter = filter}});
        wait(1s);
        EXPECT_EQ(ball.y() < 0, lands);
        ball.removeSelf();
    }
}

}  // namespace
}  // namespace dz
