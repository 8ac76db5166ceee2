/*
 * Tests the additions that AnimationStateExt makes to the animation state: reversed playback,
 * insertion ahead of a queue, stepping entries by hand, setting without a fade, and building new
 * animations out of single frames of others. The fixture shares one set of skeleton data between
 * the skeleton and the state and adds run-time copies to it, from which the generated animations
 * pick their frames. Track 0 starts with "left", so tests that set or insert there always meet a
 * current entry. Expected values follow from the few keys in WALKER.
 */
#include "skeleton/animation/animation_state_ext.h"

#include "skeleton/animation/animation.h"
#include "skeleton/animation/bone_timelines.h"
#include "support/skeleton/skeleton_test.h"

namespace dz {
namespace {

// Both "slide" and "step" last two seconds and have three translation keys, on the root and on the
// foot respectively. A key without a time stands at 0. The root rests at 0, so its position equals
// the keyed value.
constexpr std::string_view WALKER = R"({
    "bones": [{"name": "root"}, {"name": "foot", "parent": "root"}],
    "slots": [{"name": "p", "bone": "root"}],
    "animations": {
        "slide": {"bones": {"root": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 2}, {"time": 2, "x": 4, "y": 1}]}}},
        "step": {"bones": {"foot": {"translate": [{"x": 30, "y": 40}, {"time": 1, "x": 0, "y": 0}, {"time": 2, "x": 3}]},
                           "root": {"rotate": [{"angle": 10}, {"time": 1, "angle": 20}]}}},
        "left": {"bones": {"root": {"translate": [{"x": -100}]}}},
        "right": {"bones": {"root": {"translate": [{"x": 100}]}}}}})";

class StateExt : public testing::Test {
protected:
    StateExt() {
        // Frames are picked from the animations that have been added at run time.
        for (const char* name : {"slide", "step"}) {
            auto copy = Animation::clone(*data->findAnimation(name));
            copy->name = std::string(name) + "_copy";
            writable()->addAnimation(copy);
        }
        state.setAnimation(0, "left");
    }

    // The data is handed out as const, but the copies must go into the very object that the
    // skeleton and the state were built on.
    std::shared_ptr<SkeletonData> writable() { return std::const_pointer_cast<SkeletonData>(data); }
    double rootX() const { return skeleton.bones[0].local.position.x; }

    SkeletonDataRef data = readSkeleton(WALKER);
    Skeleton skeleton{data};
    AnimationStateExt state{data};
};

TEST_F(StateExt, AReversedAnimationIsPosedAtItsMirroredTime) {
    TrackEntryRef entry = state.setAnimationReverseByName(0, "slide", false);
    state.update(0.5);
    state.apply(skeleton);
    // Half a second in, a two-second animation played backwards stands at 1.5, where x is 3.
    EXPECT_NEAR(rootX(), 3, 1e-9);
    // The entry's own clock still runs forwards; only the pose is mirrored.
    EXPECT_NEAR(entry->animationTime(), 0.5, 1e-9);
    EXPECT_TRUE(entry->animation->isReversed);
    TrackEntryRef queued = state.addAnimationReverseByName(2, "slide", true, 0.25);
    EXPECT_TRUE(queued->animation->isReversed);
    EXPECT_THROW(state.setAnimationReverseByName(1, "nothing", false), std::exception);
}

TEST_F(StateExt, AnInsertedAnimationStartsAtOnceAndTheQueuedOneFollowsItsWholeLength) {
    TrackEntryRef alone = state.insertAnimationByName(3, "slide", false);
    EXPECT_EQ(state.getCurrent(3), alone);

    TrackEntryRef right = state.addAnimation(0, "right", false, 5);
    state.data.setMix("slide", "right", 0.5);
    // Applying makes "left" an entry that has been shown, so that the inserted one has something
    // to fade from.
    state.apply(skeleton);
    TrackEntryRef slide = state.insertAnimationByName(0, "slide", false);
    EXPECT_EQ(state.getCurrent(0), slide);
    EXPECT_EQ(slide->next, right);
    // The delay of 5 asked for above is replaced: "slide" lasts 2 seconds, less the 0.5 seconds of
    // its mix into "right".
    EXPECT_EQ(right->delay, 2 - 0.5);
    EXPECT_EQ(slide->mixingFrom->animation->name, "left");
    EXPECT_THROW(state.insertAnimation(0, nullptr, false), std::exception);
}

TEST_F(StateExt, UpdateEntryWaitsOutADelayAndThenAdvancesByWhatIsLeft) {
    TrackEntryRef entry = state.setAnimationByName2(4, "slide", false);
    entry->delay = 1;
    state.updateEntry(0.4);
    EXPECT_NEAR(entry->delay, 0.6, 1e-12);
    EXPECT_EQ(entry->trackTime, 0);
    // Of these 0.8 seconds, 0.6 use up the delay and the remaining 0.2 go to the track time.
    state.updateEntry(0.8);
    EXPECT_EQ(entry->delay, 0);
    EXPECT_NEAR(entry->trackTime, 0.2, 1e-12);
    state.updateEntry(0.3);
    EXPECT_NEAR(entry->trackTime, 0.5, 1e-12);

    // A queued entry takes over once its forerunner has passed its delay.
    TrackEntryRef next = state.addAnimation(4, "right", false, 0.4);
    state.updateEntry(0.1);
    EXPECT_EQ(state.getCurrent(4), next);
    // The forerunner stood at 0.5, already 0.1 past the delay of 0.4; that overshoot and this
    // step's 0.1 both count for the new entry.
    EXPECT_NEAR(next->trackTime, 0.1 + 0.1, 1e-12);
}

TEST_F(StateExt, SettingByTheSecondWayNeitherInterruptsNorFades) {
    std::string heard;
    state.onInterrupt = [&](TrackEntry& entry) { heard += "interrupt:" + entry.animation->name + " "; };
    bool started = false;
    TrackEntryRef entry = state.setAnimationByName2(0, "right", true, [&](TrackEntry&) { started = true; });
    EXPECT_TRUE(started);
    EXPECT_EQ(state.getCurrent(0), entry);
    // "left" was current on this track, yet it is dropped without an interrupt and nothing is kept
    // to fade from.
    EXPECT_FALSE(entry->mixingFrom);
    EXPECT_EQ(heard, "");
    EXPECT_THROW(state.setAnimationByName2(0, "nothing", false), std::exception);
    TrackEntryRef loose = state.setAnimation2(data->findAnimation("step"), true);
    EXPECT_TRUE(loose->loop);
    // setAnimation2 hands back an entry without making it current on track 0.
    EXPECT_NE(state.getCurrent(0), loose);
}

TEST(StateExtMeta, TheFrameFollowsTheRunOfDashes) {
    // The name ends at the first dash, and the number after the run of dashes is the frame.
    // Without a readable number the frame is 1, and whatever follows a second run is ignored.
    const std::pair<std::string_view, std::pair<std::string, int>> cases[] = {
        {"walk", {"walk", 1}},   {"walk-3", {"walk", 3}},   {"walk---3", {"walk", 3}},
        {"walk-x", {"walk", 1}}, {"walk-3-9", {"walk", 3}}, {"walk-", {"walk", 1}},
    };
    for (const auto& [meta, expected] : cases) EXPECT_EQ(AnimationStateExt::parseMeta(meta), expected) << meta;
}

TEST_F(StateExt, GeneratedAnimationsArePickedFrameByFrame) {
    // Times are counted in frames and turned into seconds by FRAME_TIME. The number in each meta
    // counts keys from 1, so "slide_copy-3" picks the key with x 4 and y 1. The frame naming a
    // missing animation is passed over without an error.
    const AnimationRef made = state.generateAnimation("made",
                                                      {{.time = 0, .meta = "slide_copy-3", .translate = {10, 0}},
                                                       {.time = 30, .meta = "missing-1"},
                                                       {.time = 30, .meta = "slide_copy--2"},
                                                       {.time = 60, .meta = "step_copy"}},
                                                      {.flipX = true});
    EXPECT_EQ(data->findAnimationInDict("made"), made);
    // The root's moves, from three frames; the rotation from the last alone.
    const auto moves = made->getTimelines(TimelineType::Translate);
    ASSERT_EQ(moves.size(), 2u);
    const auto& root = dynamic_cast<const TranslateTimeline&>(*moves[0]);
    ASSERT_EQ(root.getFrameCount(), 2);
    // The frame's own translation is added before the mirroring: 4 + 10 = 14 becomes -14. It
    // applies to that frame alone, as the second key is plainly -2.
    EXPECT_EQ(root.getFrameValue(0), (std::array<double, 2>{-(4 + 10), 1}));
    EXPECT_EQ(root.getFrameValue(1), (std::array<double, 2>{-2, 0}));
    EXPECT_NEAR(root.times()[1], 30 * AnimationStateExt::FRAME_TIME, 1e-12);
    const auto& foot = dynamic_cast<const TranslateTimeline&>(*moves[1]);
    // Only "step_copy" moves the foot, and it has no root translation, which is why the root has
    // two keys and not three.
    EXPECT_EQ(foot.getFrameCount(), 1);
    EXPECT_EQ(made->getTimelines(TimelineType::Rotate).size(), 1u);
    EXPECT_NEAR(made->duration, 60 * AnimationStateExt::FRAME_TIME, 1e-12);
}

TEST_F(StateExt, TheRadiusRuleKeepsABoneNearItsOffset) {
    const auto footMoves = [&](const AnimationStateExt::GenerateOptions& options, std::string_view meta) {
        const AnimationRef made = state.generateAnimation("kept", {{.meta = std::string(meta)}}, options);
        // "step" translates nothing but the foot, so the last translation timeline is the foot's.
        return dynamic_cast<const TranslateTimeline&>(*made->getTimelines(TimelineType::Translate).back())
            .getFrameValue(0)
            .value();
    };
    const AnimationStateExt::GenerateOptions kept{.boneIdx = 1, .radius = Vec2{10, 10}, .offset = Vec2{0, 0}};
    // (30, 40) is 50 from the offset, and is brought back to 10.
    EXPECT_EQ(footMoves(kept, "step_copy-1"), (std::array<double, 2>{6, 8}));
    // A move of nothing is left as it is.
    EXPECT_EQ(footMoves(kept, "step_copy-2"), (std::array<double, 2>{0, 0}));
    // Within the radius and mirrored, x goes to the other side of the offset.
    AnimationStateExt::GenerateOptions mirrored = kept;
    mirrored.flipX = true;
    mirrored.offset = Vec2{1, 0};
    // The offset is added to the key, 3 + 1 = 4, the sum is mirrored to -4, and the offset is
    // taken off again, giving -5.
    EXPECT_EQ(footMoves(mirrored, "step_copy-3"), (std::array<double, 2>{-(3 + 1) - 1, 0}));
}

}  // namespace
}  // namespace dz
