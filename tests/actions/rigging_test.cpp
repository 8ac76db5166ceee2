/*
 * Covers belts, ropes, outline queries and dragging, all of which tie drawn objects to physics
 * bodies and joints. Several tests run with the level scaled and shifted, so that mixing up stage
 * and level coordinates shows as a wrong position. Joints are counted against a number taken
 * beforehand, which leaves out those that the level already has.
 */
#include "actions/dragging/physic_helper.h"
#include "actions/ropes/physic_belt.h"
#include "actions/ropes/shape_helper.h"
#include "engine/physics/physics.h"
#include "graphics/repeat_fill.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

using Kind = Thing::Kind;

class RiggingTest : public LevelTest {
protected:
    // A rope's links sit in a group directly beneath the named object in drawing order. The object
    // must therefore not be its parent's first child, and this holds only once the rope is made.
    Group& linksBehind(const std::string& name) const {
        Group& parent = *object(name).parent();
        return *parent.child(parent.indexOf(object(name)) - 1).asGroup();
    }
    /// With the level at half size and moved, as under a camera.
    void startZoomed(const std::vector<Thing>& things) {
        start(things);
        // The camera is paused so that it doesn't undo the scale and position set below.
        camera->pause();
        camera->resetAllLayersTransform();
        root.ui->playGroup->setScale(0.5);
        root.ui->playGroup->setPosition({800, 600});
    }
    // Touches are given in stage coordinates, while the tests think in level coordinates.
    Vec2 onStage(Vec2 point) const { return loaders->layer(LevelLayer::Behind).localToContent(point); }
};

TEST_F(RiggingTest, ABeltOutlineIsEvenlySpaced) {
    const std::vector<Vec2> points = genOutline({{}, 1000, 200, 200, 0, 50});
    EXPECT_THAT(Rect::enclosing(points), IsNear(Rect{-500, -100, 500, 100}, 4));
    // The modulo closes the loop, so the gap between the last point and the first is checked too.
    // Gaps from 34 to 86 pass.
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(points[i].distanceTo(points[(i + 1) % points.size()]), 60, 26);
    // A belt of length 100 can't go round wheels of 200.
    EXPECT_THAT([] { genOutline({{}, 100, 200, 200, 0, 50}); }, StopsWith("longer"));
}

TEST_F(RiggingTest, ABeltTakesAnotherMaterial) {
    const std::string cable = "assets/images/ropes/cable.png", chain = "assets/images/ropes/chain.png";
    start({});
    const BeltOptions options{{}, 1000, 200, 200, 0, 50, [&](Shape& link) { repeatFill(link, cable); }};
    auto& belt = level().physicsJoints.add<PhysicBelt>(stage(), 0, options, LinkTexture(cable));
    // The two colours are multiplied by channel: yellow (1, 1, 0) times the tint (1, 0, 1) leaves
    // pure red, which is expected of the links below.
    belt.updateMaterialInfo({chain, "ffff00"}, {1, 0, 1, 1});
    for (DisplayObject& link : belt.getView().children()) {
        EXPECT_EQ(link.find<Tiling>()->textureName, chain);
        EXPECT_EQ(link.as<Shape>()->fillColor(), Color::rgb(0xff0000));
    }
}

TEST_F(RiggingTest, APointIsOnAnEllipseOnlyWithinItsOutline) {
    start({{"egg", {}, {}, Kind::Scenery, {400, 200}}});
    physics().addBody(object("egg"), BodyType::Static, shape_helper::newEllipse({-200, -100, 200, 100}));
    // With half axes of 200 and 100 this point gives 0.56 + 0.04 = 0.60, below 1 and so inside.
    // The next one gives 0.81 + 0.64 = 1.45: outside, though still within the bounding rectangle.
    EXPECT_EQ(physic_helper::queryRegion({150, 20}).size(), 1u);
    EXPECT_EQ(physic_helper::queryRegion({180, 80}).size(), 0u);
}

TEST_F(RiggingTest, AConveyorCarriesACrateIntoItsBayAndTheMissionEnds) {
    startLevel("test/jobs");
    // A handle becomes empty when its object is destroyed, so the last check can tell that the
    // crate is gone without touching it.
    const Handle<DisplayObject> crate = object("crate");
    wait(1s);
    const double x = crate->x();
    wait(2s);
    // 400 in two seconds is a belt speed of about 200 a second. The second before lets the crate
    // settle on the belt.
    EXPECT_NEAR(crate->x() - x, 400, 80);
    wait(8s);
    EXPECT_FALSE(crate);
}

TEST_F(RiggingTest, ARopeHoldsItsLoadWhereverTheCameraIs) {
    startZoomed({{"hook", {}, {}, Kind::Sensor},
                 {"load", {}, {0, 230}, Kind::Dynamic, {40, 40}},
                 {"link", {}, {900, 0}, Kind::Dynamic, {100, 20}}});
    const int joints = physics().jointCount();
    run("hook", "rope,start=hook,end=load,texture=link");
    EXPECT_EQ(linksBehind("hook").numChildren(), 3);
    EXPECT_EQ(physics().jointCount() - joints, 10);
    wait(2s);
    EXPECT_THAT(object("load").position(), IsNear(Vec2{0, 230}, 12));
    // The object that lends its picture to the links remains in the level, but must not knock
    // against anything.
    EXPECT_TRUE(object("link").body()->isSensor());
}

TEST_F(RiggingTest, AFakeRopeFollowsItsEndsWhileOneIsOnScreen) {
    startZoomed({{"hook"}, {"load", {}, {230, 0}}, {"link", {}, {}, Kind::Scenery, {100, 20}}});
    run("hook", "rope,start=hook,end={load},texture=link,fake=true");
    Group& links = linksBehind("hook");
    ASSERT_EQ(links.numChildren(), 3);
    // Links are 100 long, so a way of 230 takes two whole ones and a third for the last 30. That
    // one is centred at 215 and has 0.3 of a whole link's drawn width of 108.
    EXPECT_NEAR(links.child(2).x(), 215, 1e-6);
    EXPECT_NEAR(links.child(2).width(), 108 * 0.3, 1e-6);

    object("load").setX(90);
    step();
    EXPECT_EQ(links.numChildren(), 1);
    // With both ends far off the screen the rope is not updated, so moving the load to 500 leaves
    // the single link as it was.
    root.ui->playGroup->setX(-9000);
    object("load").setX(500);
    step();
    EXPECT_EQ(links.numChildren(), 1);
}

TEST_F(RiggingTest, FingersDragABodyByJointsOfTheirOwn) {
    startZoomed({{"box", {{"onLoad", "draggable;enable_drag"}}, {}, Kind::Dynamic},
                 {"floor", {}, {0, 100}, Kind::Static, {3000, 100}}});
    DisplayObject& box = object("box");
    box.setVisible(true);
    // Scaling enlarges the picture but not the body, which leaves a margin where a touch hits the
    // one and misses the other.
    box.setScale(2);
    const int joints = physics().jointCount();
    press(onStage({80, -80}));
    EXPECT_EQ(physics().jointCount(), joints) << "in its picture, but beside its body";
    lift();

    press(onStage(box.position()));
    moveTo(onStage({400, -300}), 300ms);
    wait(1s);
    EXPECT_THAT(box.position(), IsNear(Vec2{400, -300}, 10));
    // A second finger on the same body gets its own joint, and lifting it must leave the first
    // finger's joint in place.
    press(onStage(box.position() + Vec2{20, 0}), 1);
    EXPECT_EQ(physics().jointCount(), joints + 2);
    lift(1);
    EXPECT_EQ(physics().jointCount(), joints + 1);
    // The first finger is still down, so disabling has to take its joint away as well.
    run("box", "disable_drag");
    EXPECT_EQ(physics().jointCount(), joints);
    EXPECT_THAT([&] { run("box", "enable_drag,force=2"); }, StopsWith("force"));
}

}  // namespace
}  // namespace dz
