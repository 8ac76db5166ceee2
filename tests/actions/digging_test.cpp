/*
 * Digs into terrain and rolls it flat, then compares pictures, physics bodies, contacts and level
 * events with what was removed. Digging goes through a temporary bucket object, and the outcome is
 * measured with ray casts, point tests and pixel captures. Heights are given relative to one
 * ground line, and a smaller y lies higher. The rolling tests at the end hand an object to the
 * compress handler instead and watch for a single completion event.
 */
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "level/context/object_fields.h"
#include "level/destruction/compression.h"
#include "level/destruction/destructible_terrain.h"
#include "level/godot/godot_bezier_track.h"
#include "support/actions/level_test.h"
#include "support/vehicle/vehicle_test.h"

namespace dz {
namespace {

constexpr double GROUND_Y = 1600;

class DiggingTest : public LevelTest {
protected:
    /// Digs with a round bucket at a point of the level.
    bool scoop(DisplayObject& terrain, Vec2 at, double radius = 90) {
        // The bucket is made a sibling of the terrain so that the given point is in the
        // coordinates the terrain is placed in.
        auto& bucket = terrain.parent()->add<Group>();
        bucket.setPosition(at);
        // The mirroring and the factor 1.5 must not change the size of the cut: later tests expect
        // a hole that reaches the plain radius, 90 below the centre.
        bucket.setScaleXY({-1.5, 1.5});
        bucket.setRotation(at.x);
        // Sixteen corners 22.5 degrees apart close the circle. The flats between them lie at 90 *
        // cos(11.25), about 88.3, which the tolerances of the depth checks allow for.
        for (int i = 0; i < 16; ++i)
            bucket.ensure<Eraser>().shapeVertices.push_back(Vec2{radius, 0}.rotatedDegrees(22.5 * i));
        const bool hasDug = cutTerrain(terrain, bucket);
        // The bucket must not stay behind as a sibling, because the roof test counts the parent's
        // children.
        bucket.removeSelf();
        return hasDug;
    }

    /// The y of the first ground that something falling at x would meet.
    static double surfaceAt(double x) { return physics().rayCast({x, 0}, {x, 5000}).at(0).position.y; }

    /// Holds the pixels against the body on a grid of points, leaving out those that lie near the body's outline.
    static void expectPictureMatchesBody(DisplayObject& terrain, const Rect& box) {
        const Rect area = terrain.parent()->contentTransform().apply(box);
        const Bitmap pixels = *renderer().capture(terrain, {.area = area, .pixelsPerUnit = 1});
        constexpr int PROBES = 60;
        constexpr double NEAR = 14;  // the drawn outline is 12 wide
        int solid = 0, clear = 0;
        for (double x = box.xMin + 10; x < box.xMax - 10; x += 13) {
            for (double y = box.yMin + 10; y < box.yMax - 10; y += 13) {
                int inside = 0;
                for (int i = 0; i < PROBES; ++i) {
                    // A spiral of points: the square root spreads them evenly over the disc and
                    // the turn of 137.5 degrees keeps them from lining up. The first lies at the
                    // centre, the last about 13.9 away.
                    const Vec2 probe = Vec2{NEAR * std::sqrt(double(i) / PROBES), 0}.rotatedDegrees(137.5 * i);
                    inside += terrain.body()->contains(Vec2{x, y} + probe + Vec2{0.13, 0.29});
                }
                // Only 0 or 60 hits pass. Anything between, such as 17, means the outline runs
                // through the disc, where the drawn line would blur the comparison.
                if (inside % PROBES != 0) continue;
                // The capture has one pixel for each content unit, so the distance from the area's
                // corner is the pixel index.
                const Vec2 pixel = terrain.parent()->localToContent({x, y}) - area.topLeft();
                ASSERT_EQ(pixels.at(int(pixel.x), int(pixel.y)).a > 127, inside > 0) << "at " << x << ", " << y;
                ++(inside ? solid : clear);
            }
        }
        // Enough points of both sorts must have been compared, or a grid that was skipped almost
        // entirely would pass.
        EXPECT_GT(solid, 300);
        EXPECT_GT(clear, 300);
    }

    // Drives towards larger x for at most 2400 frames and tells whether the vehicle got there. It
    // isn't put back, so a later call goes on from where the last one left it.
    static bool drivesTo(Train& train, double x) {
        train.setDriveDir(1);
        train.setPower(true);
        for (int frame = 0; frame < 2400 && train.getBody().x() < x; ++frame) engine().step();
        train.setPower(false);
        return train.getBody().x() >= x;
    }
};

TEST_F(DiggingTest, PictureAndBodyAgreeAtAnyCameraPositionAndZoom) {
    startLevel("test/jobs");
    camera->pause();
    DisplayObject& mound = object("mound");
    Group& view = *root.ui->playGroup;
    Random random;
    for (const auto& [zoom, shift] : {std::pair{1.0, Vec2{}}, {0.4, {-700, 300}}, {2.3, {-9000, -2500}}}) {
        view.setScale(zoom);
        view.setPosition(shift);
        // The aim moves with the zoom, (3850, 1250), then (3760, 1160), then (4045, 1445), because
        // the mound keeps its holes from one round to the next.
        const Vec2 aim{3700 + 150 * zoom, 1100 + 150 * zoom};
        scoop(mound, aim);
        // Shows that the cut landed at the level position, whatever the view's scale and shift.
        EXPECT_FALSE(mound.body()->contains(aim));
        for (int i = 0; i < 6; ++i) scoop(mound, {random.between(3500, 4500), random.between(900, 1400)}, 70);
        expectPictureMatchesBody(mound, {3450, 850, 4550, 1650});
    }
}

TEST_F(DiggingTest, AMoundStopsAVehicleUntilATunnelIsDugAndAPitCanBeDrivenThrough) {
    Train& train = startLevel("test/jobs", bakedVehicle("runabout"));
    EXPECT_TRUE(drivesTo(train, 2900)) << "over the rope bridge";
    EXPECT_FALSE(drivesTo(train, 4200));

    for (double x = 3400; x < 4600; x += 35) {
        // Each column gets six scoops, from 1525 up to 875. They are 130 apart and 180 across, so
        // they overlap, and the lowest reaches 15 below the ground line to leave no sill.
        for (double y = GROUND_Y - 75; y > 850; y -= 130) scoop(object("mound"), {x, y});
    }
    EXPECT_TRUE(drivesTo(train, 4800));

    for (double x = 10200; x < 11800; x += 30) {
        // Half a sine wave: the pit is 0 deep at both ends and 170 in the middle, so the vehicle
        // meets slopes and no step.
        const double depth = 170 * std::sin((x - 10200) / 1600 * PI);
        // A centre 90 above the wanted floor makes the scoop just touch it. In the middle that
        // scoop ends only 10 above the ground line, so a second one, 110 higher, opens the top.
        for (const double above : {90.0, 200.0}) scoop(object("road"), {x, GROUND_Y + depth - above});
    }
    EXPECT_NEAR(surfaceAt(11000), GROUND_Y + 170, 6);
    EXPECT_TRUE(drivesTo(train, 12000));
}

TEST_F(DiggingTest, CrumbsGoWithTheCutAndNothingLeftMeansNoBody) {
    startLevel("test/jobs");
    DisplayObject& mound = object("mound");
    const Vec2 crumb{4000, 1300};
    // Six holes of radius 90, centred 100 from the crumb, join into a ring and leave about 10
    // units of soil around the middle. No scoop covers that point, so its absence shows that such
    // scraps are dropped.
    for (int i = 0; i < 6; ++i) scoop(mound, crumb + Vec2{100, 0}.rotatedDegrees(60 * i));
    EXPECT_FALSE(mound.body()->contains(crumb));
    // Everything within 60 of the crumb is gone already, so the cut reports that it dug nothing.
    EXPECT_FALSE(scoop(mound, crumb, 60));

    EXPECT_TRUE(scoop(mound, crumb, 900));
    EXPECT_FALSE(mound.body());
    // Digging where no body is left must be harmless and report false.
    EXPECT_FALSE(scoop(mound, crumb));
}

TEST_F(DiggingTest, ARoofStandsOnOneLegAndFallsWithoutIt) {
    startLevel("test/jobs");
    DisplayObject& mound = object("mound");
    const Vec2 roof{4000, GROUND_Y - 450};
    const int neighbours = mound.parent()->numChildren();
    // Each scoop clears from 1360 to 1540, so the digging itself touches neither the roof at 1150
    // nor the floor at 1580. The uncut soil further right is the leg.
    for (double x = 3400; x < 4100; x += 35) scoop(mound, {x, GROUND_Y - 150});
    EXPECT_TRUE(mound.body()->contains(roof));

    for (double x = 4100; x < 4600; x += 35) scoop(mound, {x, GROUND_Y - 150});
    EXPECT_FALSE(mound.body()->contains(roof));
    EXPECT_TRUE(mound.body()->contains({4000, GROUND_Y - 20})) << "the floor stays";
    // The unsupported part has left the mound's body and lives on for a moment as a new sibling.
    EXPECT_GT(mound.parent()->numChildren(), neighbours);
    wait(1s);
    EXPECT_EQ(mound.parent()->numChildren(), neighbours) << "what fell has gone";
}

TEST_F(DiggingTest, ALevelHearsOnceWhenDiggingReachesAnObject) {
    startLevel("test/jobs");
    DisplayObject& mound = object("mound");
    object("hook").setPosition({4200, GROUND_Y - 150});
    run("hook", "script,name=check_dug,terrain=mound,onComplete={note,text=found}");
    scoop(mound, {3700, GROUND_Y - 100});
    EXPECT_EQ(notes(), "");
    // Both scoops are centred 50 from the hook and reach it, yet only one note may come.
    for (const double x : {4150.0, 4250.0}) scoop(mound, {x, GROUND_Y - 150});
    EXPECT_EQ(notes(), "found");
}

TEST_F(DiggingTest, LooseGroundGetsLighterAsItIsDug) {
    startLevel("test/jobs");
    auto& mound = *object("mound").as<GodotBezierTrack>();
    // The type is set before the first cut and the first mass is read after it, so both weighings
    // are taken from an already dug body.
    mound.physicProperties->objectType = BodyType::Dynamic;
    scoop(mound, {4000, 950});
    const double mass = mound.body()->mass();
    scoop(mound, {4000, 1200}, 200);
    EXPECT_TRUE(mound.body()->isDynamic());
    EXPECT_THAT(mound.body()->mass() / mass, testing::AllOf(testing::Gt(0.5), testing::Lt(0.9)));
}

TEST_F(DiggingTest, EveryCutMakesContactsBeginAgainEvenAfterTheBodyWasRebuilt) {
    startLevel("test/jobs");
    DisplayObject& road = object("road");
    DisplayObject& crate = object("crate");
    crate.setPosition({11500, GROUND_Y - 81});
    wait(2s);
    // The listener joins after the crate has come to rest, so contacts made earlier aren't
    // counted. If two end and two begin again, open goes to -2 and back to 0 while begun is 2.
    int open = 0, begun = 0;
    collisionsOf(crate).collision.connect(owner, [&](const CollisionEvent& event) {
        begun += event.phase == CollisionPhase::Began;
        open += event.phase == CollisionPhase::Began ? 1 : -1;
    });
    for (int cut = 0; cut < 4; ++cut) {
        // Halfway through, the body is replaced by another route than a cut. The next cut must
        // still work on it, and the hole at 10300 must survive the rebuild.
        if (cut == 2) road.as<BodyBuilder>()->createPhysicObjectForSprite();
        begun = 0;
        // The scoops stay at least 900 away from the crate, so its contacts restart without the
        // ground under it having changed.
        scoop(road, {10300 + 100.0 * cut, GROUND_Y});
        step(2);
        EXPECT_GT(begun, 0);
        EXPECT_NEAR(open, 0, 4);
        EXPECT_GT(surfaceAt(10300), GROUND_Y + 80);
    }
    EXPECT_NEAR(crate.y(), GROUND_Y - 80, 4);
}

TEST_F(DiggingTest, EdgeGroundGetsANotchButNoGapAndIgnoresAHoleInside) {
    startLevel("test/jobs");
    DisplayObject& ground = object("ground_1");
    run("ground_1", "destructible_terrain,color=#ff0000");
    EXPECT_EQ(mudColor(ground), Color::rgb(0xff0000));
    EXPECT_EQ(interactType(ground), InteractType::DestructibleTerrain);

    scoop(ground, {400, GROUND_Y + 400});
    // A hole there would have its upper edge at GROUND_Y + 310, and the ray would hit it. No hit
    // means that the scoop in the middle of the ground was ignored.
    EXPECT_EQ(physics().rayCast({400, GROUND_Y + 50}, {400, GROUND_Y + 400}).size(), 0);
    scoop(ground, {600, GROUND_Y});
    EXPECT_NEAR(surfaceAt(600), GROUND_Y + 90, 3);
    // The steps of 7 look for a gap in the outline, through which something falling would drop far
    // below the notch.
    for (double x = 200; x < 1300; x += 7) ASSERT_LT(surfaceAt(x), GROUND_Y + 95) << x;

    // The outline is closed all round, wherever the new ring happens to begin.
    const auto crossings = [&](Vec2 from, Vec2 to) {
        return std::ranges::count_if(physics().rayCast(from, to),
                                     [&](const RayHit& hit) { return hit.object == &ground; });
    };
    // One crossing in and one out. A missing piece of outline would change the count.
    for (double y = GROUND_Y + 150; y < GROUND_Y + 1800; y += 100) EXPECT_EQ(crossings({-9000, y}, {9000, y}), 2) << y;
    for (double x = -3800; x < 1500; x += 300) EXPECT_EQ(crossings({x, 0}, {x, 9000}), 2) << x;
}

TEST_F(DiggingTest, ARollerPressesBumpsFlatBehindItAndFinishesOnce) {
    startLevel("test/jobs");
    camera->pause();
    root.ui->playGroup->setScale(0.5);
    DisplayObject& bumps = object("bumps");
    run("bumps", "event_register,event=compressed_complete,id=self,listener={note,text=flat}");
    const auto showsSoilAt = [&](double x) {
        const Rect spot = Rect::around(bumps.parent()->localToContent({x, GROUND_Y - 30}), {2, 2});
        return renderer().capture(bumps, {.area = spot, .pixelsPerUnit = 1})->at(0, 0).a > 0;
    };
    auto& point = bumps.parent()->add<Group>();
    const auto rollTo = [&](double x) {
        point.setX(x);
        // The roller is handed to the agent, while it is the bumps that get pressed. Passing null
        // ends the touch.
        compressHandler(object("bumps_agent"), &point);
        step(2);
        compressHandler(object("bumps_agent"), nullptr);
    };
    EXPECT_TRUE(showsSoilAt(5320));

    rollTo(5800);
    // Rolling back must not raise what is already flat; the soil at 6040, beyond the furthest
    // point reached, still stands.
    rollTo(5250);
    EXPECT_TRUE(bumps.body()->isSensor());
    EXPECT_FALSE(showsSoilAt(5320));
    EXPECT_FALSE(showsSoilAt(5560));
    EXPECT_TRUE(showsSoilAt(6040));
    EXPECT_EQ(notes(), "");

    rollTo(6395);
    // A further move after the far end must not report completion a second time.
    rollTo(6400);
    EXPECT_EQ(notes(), "flat");
}

TEST_F(DiggingTest, GroundCanBeRolledFromRightToLeft) {
    startLevel("test/jobs");
    run("mound",
        "event_register,event=compressed_complete,id=self,listener={note,text=flat};compressed_terrian,dir=-1");
    auto& point = object("mound").parent()->add<Group>();
    compressHandler(object("mound"), &point);
    for (const auto& [x, expected] : {std::pair{4700, ""}, {3700, ""}, {3500, "flat"}}) {
        // The handler is called only once here, and the terrain follows the object as it moves.
        // With dir=-1 the end lies on the left, so 3500 completes it and 3700 doesn't yet.
        point.setX(x);
        step(2);
        EXPECT_EQ(notes(), expected) << x;
    }
}

TEST_F(DiggingTest, AScriptLetsAnotherObjectTakeTheRollerForATerrain) {
    startLevel("test/jobs");
    run("mound", "event_register,event=compressed_complete,id=self,listener={note,text=flat}");
    run("hook", "script,name=set_compress_terrian,compressed_target=mound");
    EXPECT_EQ(interactType(object("hook")), InteractType::CompressedTerrian);
    // The second touch comes after the terrain may already be done, and must not add another note.
    for (int touch = 0; touch < 2; ++touch) {
        compressHandler(object("hook"), &object("wall"));
        step(2);
    }
    EXPECT_EQ(notes(), "flat");
}

}  // namespace
}  // namespace dz
