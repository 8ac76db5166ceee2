/*
 * Puts skeletons on a test stage and checks what they draw, which events they fire and how they
 * react to commands in those events. Several tests share a small two-bone skeleton whose positions
 * can be worked out by hand; others generate a skeleton whose "main" animation does nothing but
 * fire events. For the latter, playEvents attaches a listener that appends each event name to a
 * string the test body reads, so one comparison checks both what happened and in which order.
 * Tests advance time themselves by stepping, waiting or updating directly, and the expected
 * numbers follow from that.
 */
#include "shell/sound/sound_loader.h"
#include "skeleton/animation/animation.h"
#include "skeleton/animation/animation_state.h"
#include "skeleton/view/playlist.h"
#include "skeleton/wheels/spine_driving_wheel.h"
#include "support/engine/played_sounds.h"
#include "support/skeleton/skeleton_test.h"

namespace dz {
namespace {

using testing::ElementsAre;

// The arm's turn of 30 degrees and the picture's own 15 add up to 45, so a wrong order of
// transforms shows. "walk" moves the root by 60 units in one second and also draws slot "s" one
// place later, behind which several tests stand.
constexpr const char* TWO_PARTS = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "y": 50, "rotation": 30}],
    "slots": [{"name": "s", "bone": "arm", "attachment": "a", "color": "ff808080", "blend": "additive"},
              {"name": "t", "bone": "root", "attachment": "c"}],
    "skins": [{"name": "default", "attachments": {"t": {"c": {"width": 56, "height": 56}}, "s": {
        "a": {"x": 10, "rotation": 15, "width": 56, "height": 56}, "b": {"width": 56, "height": 56},
        "box": {"type": "boundingbox", "vertexCount": 0, "vertices": []},
        "mesh": {"type": "mesh", "uvs": [0,0, 1,0, 0,1], "vertices": [0,0, 9,0, 0,9], "triangles": [0, 1, 2]}}}}],
    "animations": {"walk": {"bones": {"root": {"translate": [{}, {"time": 1, "x": 60}]}},
                            "drawOrder": [{"offsets": [{"slot": "s", "offset": 1}]}]}, "run": {}}})";

/// "main" has these events; "a", "b" and "c" last 0.1 s and fire their own names as they start.
std::string withEvents(const std::vector<std::pair<double, std::string>>& events) {
    // The three fixed names come first so that every event added below can begin with a comma.
    // Names go into the JSON as they are, so they must not contain quotes.
    std::string names = R"("a": {}, "b": {}, "c": {})", keys, animations;
    for (const auto& [time, name] : events) {
        names += fmt::format(R"(, "{}": {{}})", name);
        keys += fmt::format(R"({}{{"time": {}, "name": "{}"}})", keys.empty() ? "" : ",", time, name);
    }
    for (const char* name : {"a", "b", "c"}) {
        // An event at time 0 alone would give the animation no length; the draw order key at 0.099
        // changes no order and only stretches it.
        animations +=
            fmt::format(R"(, "{0}": {{"events": [{{"name": "{0}"}}], "drawOrder": [{{"time": 0.099}}]}})", name);
    }
    return fmt::format(
        R"({{"bones": [{{"name": "root"}}], "events": {{{}}}, "animations": {{"main": {{"events": [{}]}}{}}}}})", names,
        keys, animations);
}

class SkeletonNode : public SkeletonTest {
protected:
    // The event listener stays for later plays on the same skeleton, while onComplete belongs to
    // this one play. A test that plays "main" again without it therefore hears the events but no
    // "done".
    SpineAnimation& playEvents(const std::vector<std::pair<double, std::string>>& events) {
        SpineAnimation& spine = show(withEvents(events));
        spine.addSpineEventListener([this](TrackEntry&, const SkeletonEvent& event) { heard += event.name + " "; });
        spine.play(0, "main", {.onComplete = [this](TrackEntry&) { heard += "done "; }});
        return spine;
    }

    // Each entry ends with a space. Tests that check several phases empty it with std::exchange
    // between them.
    std::string heard;
};

TEST_F(SkeletonNode, AReversedPlayRunsFromTheEndToTheStart) {
    SpineAnimation& spine = show(TWO_PARTS);
    const TrackEntryRef entry = spine.play(0, "walk", {.reverse = true});
    spine.updateNow(250ms);
    EXPECT_TRUE(entry->animation->isReversed);
    // A quarter of a second into the one-second walk from 0 to 60, played backwards.
    EXPECT_NEAR(spine.getRootBone().local.position.x, 45, 1e-6);
    // A delayed start has to honour the option too, and the play after it, without the option,
    // must get an animation that is not reversed.
    const TrackEntryRef later = spine.latePlay(0, "walk", {.reverse = true, .delay = 100ms});
    EXPECT_TRUE(later->animation->isReversed);
    EXPECT_FALSE(spine.play(1, "run")->animation->isReversed);
}

TEST_F(SkeletonNode, APartCoversItsRegionHoweverItIsMirrored) {
    SpineAnimation& spine = show(TWO_PARTS);
    // Passing through 0 on the way must leave no trace.
    for (const Vec2 scale : {Vec2{1, 1}, {-2, 2}, {0, 0}, {1, -1}, {-1, -1}, {3, 3}}) {
        spine.getRootBone().local.scale = scale;
        spine.updateAttachmentNow();
        std::vector<Vec2> corners;
        // The corners computed by the skeleton are the reference; the displayed part must put its
        // own four corners on them in the same order, so a swapped or mirrored picture fails even
        // if it covers the same area.
        spine.skeleton().slots[0].computeWorldVertices(corners);
        const DisplayObject& part = *spine.getChildByName("a");
        for (int i = 0; i < 4; ++i)
            EXPECT_THAT(part.localToContent(part.localBounds()->corners()[i]), IsNear(corners[i]))
                << scale.x << scale.y;
    }
    // The last scale of the loop, 3 by 3, is still set: the arm at (100, 50) lands at (300, 150),
    // and the y axis is flipped for drawing.
    EXPECT_THAT(spine.getBoneWorldPositionByName("arm"), IsNear(Vec2{300, -150}));
    // The answer is in the space of the arm's parent: 30 / 3 = 10 with y flipped, without the
    // arm's own offset or rotation.
    EXPECT_THAT(spine.getBoneLocalPosition(*spine.findBone("arm"), {30, 30}), IsNear(Vec2{10, -10}));
}

TEST_F(SkeletonNode, PartsFollowTheirSlots) {
    SpineAnimation& spine = show(TWO_PARTS, {.premultipliedAlpha = true});
    const Shape& first = *spine.getChildByName("a")->as<Shape>();
    // The slot colour 80 in hex is about 0.5. With premultiplied alpha the green channel is
    // multiplied by the alpha as well, 0.5 * 0.5 = 0.25, while the alpha itself stays at 0.5.
    EXPECT_NEAR(first.fillColor().g, 0.25, 0.01);
    EXPECT_NEAR(first.alpha(), 0.5, 0.01);
    EXPECT_EQ(first.blendMode(), BlendMode::Add);

    // Updating by 0 ms brings the parts in line with the slots without moving time. The names come
    // back in child order, which is the drawing order.
    const auto partsWith = [&](const char* attachment) {
        spine.skeleton().setAttachment("s", attachment);
        spine.updateNow(0ms);
        std::string names;
        for (const DisplayObject& part : spine.getSpineGroup().children()) names += part.name() + " ";
        return names;
    };
    EXPECT_EQ(partsWith("mesh"), "mesh c ");
    // The mesh's lowest vertex in the file sits on the arm's origin at y = 50; flipped, it becomes
    // the largest y, -50.
    EXPECT_THAT(spine.getChildByName("mesh")->contentBounds().yMax, testing::DoubleNear(-50, 1e-9));
    // A bounding box has nothing to draw, so its slot contributes no part.
    EXPECT_EQ(partsWith("box"), "c ");

    // A factory that returns null leaves the slot without a part. The slot stays bare while it
    // keeps "a", even after the factory is put back, and shows a picture again once it changes to
    // "b".
    const auto createImage = std::exchange(spine.skeleton().factory.createImage, [](auto&, auto&) { return nullptr; });
    EXPECT_EQ(partsWith("a"), "c ");
    spine.skeleton().factory.createImage = createImage;
    EXPECT_EQ(partsWith("a"), "c ");
    EXPECT_EQ(partsWith("b"), "b c ");
    // The draw order key sits at time 0, so the next update of 0 ms is enough to move "s" behind
    // "c" in the list.
    spine.play(0, "walk");
    EXPECT_EQ(partsWith("b"), "c b ");
}

TEST_F(SkeletonNode, TheMeshModesCoverTheSameGround) {
    const Rect expected = show(TWO_PARTS).contentBounds();
    for (const SkeletonMode mode : {SkeletonMode::SeperatedMesh, SkeletonMode::BatchedMesh})
        EXPECT_THAT(show(TWO_PARTS, {.skeletonMode = mode}).contentBounds(), IsNear(expected));

    std::string alike = TWO_PARTS;
    // Cuts from the colour up to, but not including, the closing brace, which removes colour and
    // blend mode together. The search text must match the spelling in TWO_PARTS, or erase throws.
    // With both slots alike the batch needs one child; with different looks it needs two.
    const size_t look = alike.find(R"(, "color")");
    alike.erase(look, alike.find('}', look) - look);
    EXPECT_EQ(show(TWO_PARTS, {.skeletonMode = SkeletonMode::BatchedMesh}).getSpineGroup().numChildren(), 2);
    EXPECT_EQ(show(alike, {.skeletonMode = SkeletonMode::BatchedMesh}).getSpineGroup().numChildren(), 1);
}

TEST_F(SkeletonNode, TimeSkipsTheFirstFrameAndPausesButNotStops) {
    SpineAnimation& spine = show(TWO_PARTS);
    // A reference to the live bone value, so each check below reads the current pose.
    const double& x = spine.getRootBone().local.position.x;
    // At double speed the root moves 120 units a second, or 2 in a frame of 1/60 s. Two steps give
    // only 2, because the first frame does not count.
    spine.play(0, "walk", {.timeScale = 2});
    step(2);
    EXPECT_NEAR(x, 2, 1e-6);
    // Paused time is lost: after ten paused frames, one more step adds just 2.
    spine.pause();
    step(10);
    spine.resume();
    step();
    EXPECT_NEAR(x, 4, 1e-6);
    // Stopping the updates only holds the picture still while time runs on. The ten stopped frames
    // and the one after them add 11 * 2 = 22, hence 4 + 22 = 26.
    spine.stopUpdate();
    step(10);
    spine.startUpdate();
    step();
    EXPECT_NEAR(x, 26, 1e-6);

    // The key is the animation being mixed in and the list holds those it follows: "walk" after
    // "run" gets 0.3 s, "run" after "walk" gets none.
    spine.mixAll({{"walk", {"run"}}}, 300ms);
    EXPECT_EQ(spine.play(0, "run")->mixDuration, 0);
    EXPECT_EQ(spine.play(0, "walk")->mixDuration, 0.3);
    spine.translate({5, 7});
    EXPECT_THAT(spine.contentBounds().center(), IsNear(Vec2{5, 7}));
}

TEST_F(SkeletonNode, FilesAreSharedWhileInUseAndABrokenOneAddsNothing) {
    const SpineOptions options{.spineSourceDir = std::string(SpineConfig::LEVEL_SOURCE_DIR)};
    auto& dog = stage().add<SpineAnimation>("dog", options);
    EXPECT_EQ(dog.getRelativeJsonFilename(), "dog");
    // Loading by the resolved path must give the very same data object, so the addresses are
    // compared, not the contents.
    EXPECT_EQ(&stage().add<SpineAnimation>(dog.getJsonFile()).skeletonData(), &dog.skeletonData());
    EXPECT_THAT([&] { show("{}"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("test1/export/skeleton.json")));
    EXPECT_THAT([] { stage().add<SpineAnimation>("yeti"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("yeti")));
    // Only the two dogs remain; the two failed loads left no child on the stage.
    EXPECT_EQ(stage().numChildren(), 2);
}

TEST_F(SkeletonNode, AMissingPictureOrABrokenCompanionFileIsNamed) {
    assets().substitute("lost/export/skeleton.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "attachment": "gone"}],
        "skins": [{"name": "default", "attachments": {"s": {"gone": {"width": 4, "height": 4}}}}]})");
    // Pictures are looked up in the "images" folder beside "export". The lambda covers loading and
    // updating, so the error may come from either.
    EXPECT_THAT([] { stage().add<SpineAnimation>("lost/export/skeleton.json").updateAttachmentNow(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("lost/images/gone.png")));

    // The skeleton itself is valid here; the text that breaks off belongs to the second file the
    // driving wheel reads.
    assets().substitute("test1/export/psd.json", "{\"slots\": [");
    EXPECT_THAT([&] { show<SpineDrivingWheel>(TWO_PARTS); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("test1/export/psd.json")));
}

TEST_F(SkeletonNode, ACallbackMayRemoveItsSkeleton) {
    // The second event is due a millisecond after the first, well within one frame, so it would
    // follow at once if the update went on after the removal. The handle turns false when its
    // skeleton is gone.
    const Handle<SpineAnimation> spine = playEvents({{0, "playlist_a"}, {0.001, "later"}});
    spine->addSpineEventListener([&](TrackEntry&, const SkeletonEvent& event) {
        heard += event.name + " ";
        spine->removeSelf();
    });
    step(20);
    EXPECT_FALSE(spine);
    EXPECT_EQ(heard, "playlist_a ");
}

TEST_F(SkeletonNode, GotoRepeatsOnlyItsSection) {
    SpineAnimation& spine = playEvents({{0, "intro"}, {0.1, "tag"}, {0.2, "goto_tag,2"}, {0.3, "outro"}});
    wait(1s);
    // The number counts the jumps left and is rewritten in the name that listeners hear: 2, then
    // 1, then gotoComplete instead of a third jump. So the section from "tag" runs three times.
    const std::string once = "intro tag goto_tag,2 tag goto_tag,1 tag gotoComplete_tag outro ";
    EXPECT_EQ(std::exchange(heard, {}), once + "done ");
    // A second play must start counting from 2 again.
    spine.play(0, "main", {});
    wait(1s);
    EXPECT_EQ(heard, once);

    // A count of 0 jumps back without end, so the loop never reaches its end and the completion
    // callback must stay silent.
    SpineAnimation& endless = show(withEvents({{0, "tag"}, {0.1, "goto_tag,0"}, {0.3, "goto_nowhere"}}));
    endless.play(0, "main", {.loop = true, .onComplete = [](TrackEntry&) { FAIL() << "a jump is no completion"; }});
    wait(1s);
    // Seeking past the jump at 0.1 is the only way to reach the one at 0.3, whose tag does not
    // exist.
    endless.getCurrent(0)->seek(0.2);
    EXPECT_THAT([&] { endless.updateNow(100ms); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("main goto tag<nowhere> can't found!!!")));
    endless.removeSelf();
}

TEST_F(SkeletonNode, CommandsStartAndStopTracks) {
    SpineAnimation& spine =
        playEvents({{0, "animate_a,1"}, {0, "animate_|b,2,x"}, {0.2, "stop_1"}, {0.2, "stop_2,time=300"}});
    wait(150ms);
    // "a" has already run out after 0.1 s, but its track keeps the entry until it is stopped.
    EXPECT_FALSE(spine.getCurrent(1)->loop);
    EXPECT_TRUE(spine.getCurrent(2)->loop);
    wait(150ms);
    EXPECT_FALSE(spine.getCurrent(1));
    EXPECT_TRUE(spine.getCurrent(2));
    // The stop at 0.2 s with a time of 300 takes effect 300 ms later, at about 0.5 s: the track is
    // still there at 0.3 s and gone at 0.6 s.
    wait(300ms);
    EXPECT_FALSE(spine.getCurrent(2));
}

TEST_F(SkeletonNode, SoundsPlayOnlyWhenStartedWithOptions) {
    soundLoader().dynamicLoadSounds("car_");
    SpineAnimation& spine = show(withEvents({{0, "audio_car_coin"}, {0, "audio_unknown"}}));
    spine.play(0, "main");
    step(3);
    EXPECT_THAT(playedSounds(), ElementsAre());
    // Even empty options count as given and turn the sounds on. The unknown sound is passed over
    // without an error.
    spine.play(0, "main", {});
    step(3);
    EXPECT_THAT(playedSounds(), ElementsAre("coin"));
}

TEST_F(SkeletonNode, APlaylistRepeatsPausesAndCanBeReplaced) {
    // The two runs of "a" end at about 0.2 s and the pause lasts until about 0.7 s, so "b" is not
    // heard in the first 600 ms. The list then starts over by itself.
    SpineAnimation& spine = playEvents({{0, "playlist_a=2;delay=0.5;b"}});
    wait(600ms);
    EXPECT_EQ(std::exchange(heard, {}), "playlist_a=2;delay=0.5;b done a a ");
    wait(550ms);
    EXPECT_EQ(std::exchange(heard, {}), "b a a ");
    // A count of 0 repeats "c" for good, so the "a" behind it is never reached.
    spine.startPlaylist(0, "c=0;a");
    wait(2s);
    EXPECT_EQ(heard.find_first_of("ab"), std::string::npos);
    EXPECT_EQ(spine.getCurrentName(0), "c");
    spine.startPlaylist(0, "");
    step(2);
    EXPECT_FALSE(spine.isPlaying());

    // The set drops repeats and sorts, so the check demands exactly the lengths 2, 3 and 4. Fifty
    // draws make it very unlikely that one of them fails to turn up.
    std::set<size_t> counts;
    for (int i = 0; i < 50; ++i) counts.insert(Playlist::decode("a=r_3;b=r_0").size());
    EXPECT_THAT(counts, ElementsAre(2, 3, 4));
}

}  // namespace
}  // namespace dz
