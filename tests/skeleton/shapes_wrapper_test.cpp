/*
 * Checks a figure built from a skeleton whose parts are sorted by tags instead of by their own
 * names. The fixture puts one cat on the stage, and the tests then query its parts, run its
 * animation track frame by frame, and finally turn it into a creature and let it leave its owner.
 */
#include "skeleton/figures/shapes_wrapper.h"

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "skeleton/view/spine_animation.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

// A set, so the comparisons depend neither on draw order nor on how often a name turns up.
std::set<std::string> namesOf(const std::vector<DisplayObject*>& parts) {
    std::set<std::string> names;
    for (const DisplayObject* part : parts) names.insert(part->name());
    return names;
}

/// A cat tagged like a car: body and head the body, the legs its wheels.
FigureTags catTags() {
    // The tail has the wheel key but the value 0. It is therefore found by `objectsByKey("wheel")`
    // and left out of `getWheels`, which shows that the value counts and not just the key.
    FigureTags tags;
    for (const char* part : {"body", "head"}) tags.set(part, "body", "1");
    for (const char* part : {"leg_left", "leg_right"}) tags.set(part, "wheel", "1");
    tags.set("tail", "wheel", "0");
    return tags;
}

struct Keeper : FigureOwner {
    void removeDancer(Figure& figure) override { removed.push_back(figure.name()); }
    std::vector<std::string> removed;
};

class FigureTest : public EngineTest {
protected:
    FigureTest() { figure.setPosition({1000, 1000}); }

    Figure& figure = stage().add<Figure>("cat", catTags());
};

TEST_F(FigureTest, FindsItsPartsByTheirTags) {
    EXPECT_EQ(namesOf(figure.getWheels()), (std::set<std::string>{"leg_left", "leg_right"}));
    EXPECT_EQ(namesOf(figure.getBody()), (std::set<std::string>{"body", "head"}));
    EXPECT_EQ(namesOf(figure.objectsByKey("wheel")), (std::set<std::string>{"leg_left", "leg_right", "tail"}));
    // The binding parts are those that are neither wheel nor body, so the tail with its 0 belongs
    // here beside the untagged shadow.
    const auto binding = namesOf(figure.getBinding());
    EXPECT_TRUE(binding.contains("tail") && binding.contains("shadow"));
    EXPECT_FALSE(binding.contains("body") || binding.contains("leg_left"));
    EXPECT_EQ(figure.objectByUniqueName("head")->name(), "head");
    EXPECT_EQ(figure.objectByUniqueName("wing"), nullptr);
    EXPECT_TRUE(figure.getTagInfo().equalTo("tail", "wheel", "0"));
    EXPECT_NE(figure.findBone("root"), nullptr);

    const Bitmap drawn = renderer().capture(figure).value();
    EXPECT_GT(drawn.at(drawn.width() / 2, drawn.height() / 2).a, 200);
}

TEST_F(FigureTest, PlaysQueuesAndTellsOfItsAnimations) {
    int completions = 0, cheers = 0;
    figure.setAnimationMixed({"idle", "cheer"});
    figure.addSpineEventListener("complete", [&completions](TrackEntry&) { ++completions; });
    figure.setAnimationByName(0, "cheer", false, [&cheers](TrackEntry&) { ++cheers; });
    EXPECT_EQ(figure.getCurrentAnimationName(0), "cheer");
    // Runs well past the end of the unlooped cheer, so a callback that fired again on a finished
    // track would push the counts above 1.
    for (int frame = 0; frame < 300; ++frame) figure.spineUpdate(FRAME_TIME);
    EXPECT_EQ(cheers, 1);
    EXPECT_EQ(completions, 1);
    figure.addAnimationByName(0, "idle", true, 0ms);
    for (int frame = 0; frame < 10; ++frame) figure.spineUpdate(FRAME_TIME);
    EXPECT_EQ(figure.getCurrentAnimationName(0), "idle");
    figure.clearTrack(0);
    EXPECT_EQ(figure.getCurrentAnimation(0), nullptr);
    EXPECT_THAT([this] { figure.addSpineEventListener("bounce", {}); }, testing::Throws<Error>());
}

TEST_F(FigureTest, ACreatureBlinksFirstAfter110To200CountsAndLeavesItsKeeper) {
    EXPECT_FALSE(figure.counter());
    figure.toFish();
    ASSERT_TRUE(figure.counter());
    int firstBlink = 0;
    // Stops at the first run that returns true: if that is run 130, `firstBlink` becomes 130 and
    // ends the loop. With no blink in 300 runs it stays 0 and fails the lower bound.
    for (int run = 1; run <= 300 && !firstBlink; ++run) firstBlink = figure.counter()->run() ? run : 0;
    EXPECT_GE(firstBlink, 110);
    EXPECT_LE(firstBlink, 200);

    Keeper keeper;
    // Taken before `clearSelf`, because afterwards the figure is gone and the fixture's reference
    // must not be used. The handle can still be asked.
    const Handle<Figure> handle = figure;
    figure.clearSelf(keeper);
    EXPECT_EQ(keeper.removed, std::vector<std::string>{"figure"});
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace dz
