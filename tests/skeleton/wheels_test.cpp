/*
 * Mounts treads and driving wheels on a vehicle and checks how links and rods follow the wheels. A
 * skeleton, either a small one written as JSON or a shipped component, is hung on the shared car
 * and body by `mount`, which also collects the wheel views. The tests then turn or move those
 * views by hand, as a driving vehicle would, and step some frames before reading where the bones
 * and parts have gone. Settings travel in slot names as `key=value` pieces after a semicolon, and
 * a companion file can replace them.
 */
#include "shell/notices/error_reports.h"
#include "skeleton/wheels/skeleton_custom_data.h"
#include "skeleton/wheels/spine_driving_wheel.h"
#include "skeleton/wheels/spine_tread.h"
#include "skeleton/wheels/wheel_marks.h"
#include "support/skeleton/skeleton_test.h"

namespace dz {
namespace {

/// One link on a straight path, a wheel and a frame.
std::string smallTread(std::string_view wheelSettings, bool isWheelFirst, double pathLength = 900) {
    // The whole string is the slot's name, settings included, so the skin below has to use the
    // same string as its key.
    const std::string wheelSlot = fmt::format("w;path=p;{}", wheelSettings);
    std::array<std::string, 2> slots{
        fmt::format(R"({{"name": "{}", "bone": "root", "attachment": "wheel"}})", wheelSlot),
        R"({"name": "f", "bone": "root", "attachment": "frame"})"};
    // Slot order is draw order, so the swap puts the frame behind the wheel.
    if (!isWheelFirst) std::swap(slots[0], slots[1]);
    return fmt::format(R"({{"skeleton": {{"config": "x;wheel_scale=1.5"}},
        "bones": [{{"name": "root"}}, {{"name": "link", "parent": "root"}}],
        "slots": [{0}, {1}, {{"name": "l", "bone": "link", "attachment": "piece"}}, {{"name": "way", "bone": "root", "attachment": "way"}}],
        "path": [{{"name": "p", "bones": ["link"], "target": "way"}}],
        "skins": [{{"name": "default", "attachments": {{"{2}": {{"wheel": {3}}}, "f": {{"frame": {3}}}, "l": {{"piece": {3}}},
            "way": {{"way": {{"type": "path", "vertexCount": 6, "vertices": [0,0, 0,0, 300,0, 600,0, 900,0, 900,0], "lengths": [{4}]}}}}}}}}]}})",
                       slots[0], slots[1], wheelSlot, R"({"width": 56, "height": 56})", pathLength);
}

class Wheels : public SkeletonTest {
protected:
    template <class T>
    T& mount(T& skeleton) {
        // Emptied first, so that `wheels[0]` belongs to the skeleton mounted last when a test
        // mounts several in a loop.
        wheels.clear();
        skeleton.addToCar(car, body, wheels);
        step();
        return skeleton;
    }

    template <class T>
    T& mountBaked(std::string_view name) {
        return mount(stage().add<T>(fmt::format("{}{}/export/skeleton.json", SpineConfig::COMPONENT_DIR, name)));
    }

    Group& car = stage().add<Group>();
    // Declared after `car`, because it is created as a child of it.
    Group& body = car.add<Group>();
    std::vector<Handle<DisplayObject>> wheels;
};

TEST_F(Wheels, WheelsLieBehindOnlyWhenTheyComeFirstAndKnowTheirSize) {
    // With no setting on the slot, the 1.5 from the skeleton's config holds; a slot's own 2
    // overrides it. A value that is no number gives 1 and does not fall back to 1.5.
    const std::tuple<const char*, bool, double> cases[] = {
        {"", true, 1.5}, {"wheel_scale=2", false, 2}, {"wheel_scale=big", true, 1}};
    for (const auto& [settings, isWheelFirst, scale] : cases) {
        SpineTread& tread = mount(show<SpineTread>(smallTread(settings, isWheelFirst)));
        ASSERT_EQ(wheels.size(), 1u);
        // A lower index is drawn earlier and thus lies behind.
        EXPECT_EQ(car.indexOf(*wheels[0]) < car.indexOf(*tread.parent()), isWheelFirst);
        EXPECT_EQ(wheels[0]->find<WheelPhysicScale>()->value, scale);
        EXPECT_TRUE(tread.parent()->has<TreadMark>());

        // Takes the wheel out of the car and back into the tread. Only the body is left in the
        // car, so the next case starts from the same state.
        tread.resetToOrigin(stage());
        EXPECT_EQ(car.numChildren(), 1);
        EXPECT_TRUE(tread.contains(*wheels[0]));
    }
}

TEST_F(Wheels, ALinkMovesAsFarAsTheRimRollsAlsoOnTopOfTheVehicle) {
    for (const bool isOnTop : {false, true}) {
        // Only `1` switches the setting on; `yes` is a value too, but leaves the link inside the
        // tread.
        SpineTread& tread = mount(show<SpineTread>(smallTread(isOnTop ? "tread_on_top=1" : "tread_on_top=yes", true)));
        const DisplayObject& link = *tread.getChildByName("piece")->as<WheelPart>()->view;
        EXPECT_EQ(tread.contains(link), !isOnTop);
        wheels[0]->setRotation(360);
        // On top, the link's view is no longer inside the tread, so moving the body shows that it
        // is still carried along with the vehicle.
        body.setPosition({0, 500});
        step(3);
        // One full turn rolls off the rim's circumference times the scale: for the wheel 56 wide,
        // pi * 56 * 1.5 is about 264, well within the path's 900, so the link does not wrap round.
        EXPECT_THAT(link.localToContent(), IsNear(Vec2{PI * PART_SIZE * 1.5, 500}));
        body.setPosition({});
    }
}

TEST_F(Wheels, ALinkRollsByItsOwnWheelScaleBeforeTheTreadIsOnAVehicle) {
    SpineTread& tread = show<SpineTread>(smallTread("wheel_scale=2", true));
    step();
    // Nothing has been mounted, so `wheels` is empty and the view is reached through the tread's
    // own part.
    tread.getChildByName("wheel")->as<WheelPart>()->view->setRotation(360);
    step(2);
    EXPECT_THAT(tread.getChildByName("piece")->localToContent(), IsNear(Vec2{PI * PART_SIZE * 2, 0}));
}

TEST_F(Wheels, ARodOnAPlainPartIsIgnored) {
    SpineDrivingWheel& wheel =
        mount(show<SpineDrivingWheel>(R"({"bones": [{"name": "root"}, {"name": "r", "parent": "root", "x": 30}],
        "slots": [{"name": "w", "bone": "root", "attachment": "wheel"}, {"name": "f;rod=r", "bone": "r", "attachment": "frame"}],
        "skins": [{"name": "default", "attachments": {"w": {"wheel": {"width": 56, "height": 56}},
            "f;rod=r": {"frame": {"width": 56, "height": 56}}}}]})"));
    ASSERT_EQ(wheels.size(), 1u);
    const Vec2 before = wheel.getBoneWorldPositionByName("r");
    wheels[0]->setRotation(90);
    step(2);
    // The rod setting sits on the frame's slot, and the frame is no wheel, so turning the real
    // wheel must leave the bone where it was.
    EXPECT_EQ(wheel.getBoneWorldPositionByName("r"), before);
}

TEST_F(Wheels, TheLinksOfEachTreadRunRoundBothWays) {
    for (const char* name : {"1", "2", "3"}) {
        const SpineTread& tread = mountBaked<SpineTread>(name);
        const Rect box = tread.contentBounds();
        const DisplayObject& link = *tread.getChildByName("piece");
        for (const double way : {1, -1}) {
            double swept = 0;
            for (int frame = 0; frame < 100; ++frame) {
                // Measured as an angle round the middle of the tread, so that movement along any
                // side of the loop has a direction.
                const double before = (link.localToContent() - box.center()).angleDegrees();
                wheels[0]->rotate(15 * way);
                step(2);
                // Wrapping keeps the step small where the angle jumps: from 179 to -179 the plain
                // difference is -358, but the turn is 2.
                const double turn = wrapDegrees((link.localToContent() - box.center()).angleDegrees() - before);
                ASSERT_GT(turn * way, 0) << name;
                ASSERT_TRUE(box.contains(link.localToContent())) << name;
                swept += turn * way;
            }
            EXPECT_GT(swept, 360) << name;
        }
    }
}

TEST_F(Wheels, APathWithoutLengthIsReportedOnce) {
    std::vector<std::string> reports;
    // Connected before mounting, since `mount` already steps a frame and the report may come then.
    errorReports().onReport.connect(
        owner, [&](const std::string& title, const std::string& detail) { reports.push_back(title + detail); });
    const SpineTread& tread = mount(show<SpineTread>(smallTread("", true, 0)));
    wheels[0]->setRotation(90);
    step(5);
    // The steps after the first report must not add more, although the path still has no length.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], testing::StartsWith("Tread failed[tread]SceneName: main\n"));
    EXPECT_THAT(reports[0], testing::EndsWith(tread.getJsonFile()));
    EXPECT_EQ(tread.findBone("link")->worldPosition(), Vec2{});
}

TEST_F(Wheels, TheRodStaysOnItsPinOnASlope) {
    const SpineDrivingWheel& steam = mountBaked<SpineDrivingWheel>("steam");
    DisplayObject& wheel = *wheels[0];
    // The pin is kept in the wheel's own coordinates, so `localToContent` later gives the place
    // where it has been carried by any move and turn of the wheel.
    const Vec2 hub = wheel.position(), pin = wheel.contentToLocal(steam.getBoneWorldPositionByName("rod"));
    for (const auto& [tilt, turn] : {std::pair{0.0, 90.0}, {25.0, 25.0}, {-40.0, 700.0}}) {
        body.setRotation(tilt);
        // The wheel is not part of the body, so tilting the body does not carry it. Its hub is
        // moved round the body's origin by the same angle to stay in its place on the vehicle.
        wheel.setPosition(hub.rotatedDegrees(tilt));
        wheel.setRotation(turn);
        step();
        EXPECT_THAT(steam.getBoneWorldPositionByName("rod"), IsNear(wheel.localToContent(pin))) << tilt;
    }
}

TEST_F(Wheels, ACompanionFileOverridesTheSlotsThatItKnows) {
    Skeleton skeleton(readSkeleton(smallTread("own=1", true)));
    // The companion slot is called `x`, which the skeleton lacks. It reaches slot `f` through the
    // attachment `frame` that both name.
    SkeletonCustomData settings(
        skeleton, JsonReader::parse(R"({"slots": [{"name": "x;mark=1", "attachment": "frame"}]})", "psd"));
    EXPECT_TRUE(settings.of(*skeleton.findSlot("f")).has("mark"));
    // The companion file does not mention the wheel's slot, so the settings in that slot's own
    // name still hold.
    EXPECT_TRUE(settings.getTargetCustomData(*skeleton.slots[0].attachment())->has("own"));
    // The companion file has no config, and the one in the skeleton with its 1.5 is not used in
    // its stead.
    EXPECT_FALSE(settings.getRootConfig().has("wheel_scale"));

    settings.newCustomedSkin("f", "other", {1, 1}, {4, 5});
    // Puts the slots back on their setup attachments, so that the slot shows the new one: (4, 5)
    // less (1, 1) gives its position (3, 4).
    skeleton.setToSetupPose();
    EXPECT_EQ(skeleton.findSlot("f")->showing<RegionAttachment>()->position, (Vec2{3, 4}));
    // The replacement belongs to this skeleton; the data it was made from keep their attachment.
    EXPECT_EQ(skeleton.data().getAttachment("f", "frame")->name, "frame");
}

}  // namespace
}  // namespace dz
