#include "physics_test.h"

#include <limits>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BodyTest = PhysicsTest;

TEST_F(BodyTest, FallsInItsOwnSpaceWhateverItsAncestorsDo) {
    auto& layer = stage().add<Group>();
    auto& box = crate({100, 0});
    layer.insert(box);
    layer.setPosition({5000, 5000});
    layer.setScale(3);
    box.setScale(10);
    box.body()->setAngularVelocity(720);
    wait(1s);
    EXPECT_THAT(box.position(), IsNear(Vec2{100, 9.8 / 2 * 160}, 8));
    EXPECT_NEAR(box.rotation(), 720, 0.1);
    EXPECT_NEAR(box.body()->mass(), 1, 1e-5);

    physics().pause();
    box.setPosition({0, 0});
    wait(1s);
    EXPECT_EQ(box.position(), (Vec2{0, 0}));
    physics().start();
    step();
    EXPECT_NEAR(box.y(), 9.8 * 160 / 60, 1);
}

TEST_F(BodyTest, WithoutAShapeItIsTheObjectsBoxAboutItsAnchor) {
    auto& object = stage().add<Container>(Vec2{320, 160});
    object.setAnchor({0, 0});
    const Body& body = physics().addBody(object, BodyType::Dynamic);
    EXPECT_NEAR(body.mass(), 2, 1e-5);
    EXPECT_THAT(body.massWorldCenter(), IsNear(object.contentBounds().center(), 1e-3));
}

TEST_F(BodyTest, ImpulsesAndForcesAreSIAndMassOutlastsChangesOfType) {
    physics().setGravity({});
    Body& body = *add({}, BodyType::Static, {{.shape = FixtureBox{80, 80, {160, 0}}, .density = 6}}).body();
    body.setType(BodyType::Dynamic);
    body.setFixedRotation(true);
    body.setFixedRotation(false);
    body.applyLinearImpulse({6, 0});
    body.applyAngularImpulse(1);  // the inertia is 6 * (1 + 1) / 12
    body.applyForce({0, 6 * 60});
    step(2);
    EXPECT_THAT(body.linearVelocity(), IsNear(Vec2{160, 160}, 0.01));
    EXPECT_NEAR(body.angularVelocity(), toDegrees(1), 0.01);
    EXPECT_THROW(body.setLinearVelocity({std::nan(""), 0}), Error);
}

TEST_F(BodyTest, WhatSleepsOnABodyWakesWhenThatGivesWay) {
    const std::function<void(DisplayObject&)> changes[] = {
        [](DisplayObject& ground) { ground.setY(900); },
        [](DisplayObject& ground) { ground.body()->setSensor(true); },
        [](DisplayObject& ground) { ground.body()->setFilter({.maskBits = 0}); },
        [](DisplayObject& ground) { ground.removeSelf(); },
    };
    for (const auto& change : changes) {
        restartEngine();
        auto& ground = floor();
        auto& box = crate({0, -81});
        wait(2s);
        ASSERT_FALSE(box.body()->isAwake());
        change(ground);
        wait(500ms);
        EXPECT_GT(box.y(), 50);
    }
}

TEST_F(BodyTest, WheelsAndBoxesRunOverAChainFromEitherSideWithoutSnagging) {
    for (const double down : {1.0, -1.0}) {
        for (const double forwards : {1.0, -1.0}) {
            for (const FixtureShape& shape : {FixtureShape(FixtureCircle{40}), FixtureShape(FixtureBox{40, 40})}) {
                restartEngine();
                physics().setGravity({0, 9.8 * down});
                FixtureChain chain;
                for (double x = -2000; x <= 2000; x += 25) chain.points.push_back({x, 0});
                add({}, BodyType::Static, {{.shape = chain, .friction = 0, .bounce = 0}});
                auto& runner = add({0, -45 * down}, BodyType::Dynamic, {{.shape = shape, .bounce = 0}});
                runner.body()->setLinearVelocity({600 * forwards, 0});
                wait(3s);
                EXPECT_THAT(runner.position(), IsNear(Vec2{1800 * forwards, -41 * down}, 3));
            }
        }
    }
}

TEST_F(BodyTest, TheTipOfAChainIsSolid) {
    physics().setGravity({});
    add({}, BodyType::Static, {{.shape = FixtureChain{{{0, 0}, {300, 0}, {600, 0}}}}});
    auto& ball = add({-100, 1}, BodyType::Dynamic, {{.shape = FixtureCircle{40}}});
    ball.body()->setLinearVelocity({300, 0});
    wait(1s);
    EXPECT_LT(ball.x(), -39);
}

TEST_F(BodyTest, AConcaveOutlineHoldsThingsInItsHollow) {
    const std::vector<Vec2> cup{{-300, -400}, {-300, 50}, {300, 50}, {300, -400},
                                {250, -400},  {250, 0},   {-250, 0}, {-250, -400}};
    add({}, BodyType::Static, {{.shape = FixturePolygon{cup}, .bounce = 0}});
    auto& box = crate({0, -600});
    wait(2s);
    EXPECT_NEAR(box.y(), -81, 2);
}

TEST_F(BodyTest, SliversAndRepeatedPointsNeverAbort) {
    floor();
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    std::vector<FixtureShape> shapes{FixturePolygon{},
                                     FixturePolygon{{{1, 1}, {1, 1}, {1, 1}}},
                                     FixturePolygon{{{0, 0}, {50, 0}, {100, 0}}},
                                     FixturePolygon{{{0, 0}, {900, 1e-4}, {450, 0}}},
                                     FixturePolygon{{{0, 0}, {INFINITE, 0}, {9, 9}}},
                                     FixturePolygon{{{30000, 0}, {30002, 0}, {30000, 2}}},
                                     FixtureChain{{{5, 5}, {5, 5}}, true},
                                     FixtureChain{{{0, 0}, {0, 0}, {90, 0}, {90, 0.01}, {0, 0}}, true},
                                     FixtureBox{0, 0},
                                     FixtureBox{1e-9, 50},
                                     FixtureCircle{0},
                                     FixtureCircle{0.2, {20000, 0}},
                                     ObjectBox{}};
    Random random;
    for (int i = 0; i < 300; ++i) {
        const Vec2 spread{std::pow(10, random.between(-2, 2.5)), std::pow(10, random.between(-2, 2.5))};
        std::vector<Vec2> points(random.integer(3, 12));
        for (Vec2& point : points) point = spread * Vec2(random.integer(0, 4), random.integer(0, 4));
        shapes.push_back(i % 4 == 0 ? FixtureShape(FixtureChain{points, i % 8 == 0}) : FixturePolygon{points});
    }
    for (const FixtureShape& shape : shapes) {
        auto& object = add({0, -2}, BodyType::Dynamic, {{.shape = shape}});
        step(5);
        EXPECT_TRUE(object.position().isFinite());
        EXPECT_GT(object.body()->mass(), 0);
        object.removeSelf();
    }
    EXPECT_EQ(physics().bodyCount(), 1);
}

TEST_F(BodyTest, RaysReportEveryHitAndRegionsEachObjectOnce) {
    auto& far =
        add({600, 0}, BodyType::Static, {{.shape = FixtureCircle{0}}, {.shape = FixtureCircle{50}, .isSensor = true}});
    auto& hill = add({}, BodyType::Static, {{.shape = FixtureChain{{{100, 50}, {200, -50}, {300, 50}}}}});

    const auto hits = physics().rayCast({0, 0}, {1000, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_THAT(hits[0].position, IsNear(Vec2{150, 0}, 0.01));
    EXPECT_THAT(hits[1].position, IsNear(Vec2{250, 0}, 0.01));
    EXPECT_EQ(hits[2].object.get(), &far);
    EXPECT_EQ(hits[2].element, 1);
    EXPECT_THAT(hits[2].normal, IsNear(Vec2{-1, 0}, 1e-4));
    EXPECT_THAT(physics().rayCast({5, 5}, {5, 5}), IsEmpty());

    EXPECT_THAT(physics().queryRegion({0, -100, 545, 100}), ElementsAre(hill.handle()));
}

}  // namespace
}  // namespace dz
