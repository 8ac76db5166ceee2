/*
 * Tests how animations pose a skeleton and how AnimationState plays, mixes, queues and reports
 * them. The first tests apply an animation directly and compare the root bone with values worked
 * out from the keys in PUPPET. The later ones set entries on tracks and advance them with step,
 * which updates, applies and returns what the listeners heard, so pose and order of events are
 * checked together. The last test drives the state with random calls, some made from inside
 * listeners, and checks every entry's life against one pattern.
 */
#include "skeleton/animation/animation.h"

#include "skeleton/animation/animation_state.h"

#include <regex>

#include "engine/core/random.h"
#include "support/skeleton/skeleton_test.h"

namespace dz {
namespace {

// The root rests at x 10, and translation keys are relative to that, so a key of 4 poses it at 14.
// "left" and "right" have keys at 0 only and so last no time: they complete as soon as they are
// applied. "ticks" lasts one second, with an event at its start, middle and end.
constexpr std::string_view PUPPET = R"({
    "bones": [{"name": "root", "x": 10}, {"name": "b", "parent": "root"}],
    "slots": [{"name": "p", "bone": "root", "attachment": "a"}, {"name": "q", "bone": "root"}, {"name": "r", "bone": "root"}],
    "ik": [{"name": "ik", "bones": ["b"], "target": "root"}],
    "skins": [{"name": "default", "attachments": {"p": {"a": {"width": 1, "height": 1}, "b": {"width": 1, "height": 1}}}}],
    "events": {"first": {}, "middle": {"int": 7}, "last": {}},
    "animations": {
        "slide": {"bones": {"root": {"translate": [{"time": 1, "x": 2}, {"time": 2, "x": 4, "curve": "stepped"},
                                                   {"time": 3, "x": 8, "curve": 0.5, "c3": 1, "c4": 0.5}, {"time": 4, "x": 108}]}}},
        "wrap": {"bones": {"root": {"rotate": [{"angle": 170}, {"time": 1, "angle": -170}], "scale": [{"x": -1}]}}},
        "dress": {"slots": {"p": {"attachment": [{"name": "b"}], "color": [{"color": "ff000000"}, {"time": 1, "color": "ff0000ff"}]}},
                  "drawOrder": [{"offsets": [{"slot": "r", "offset": -2}]}],
                  "ik": {"ik": [{"mix": 0, "bendPositive": false}, {"time": 1}]}},
        "left": {"bones": {"root": {"translate": [{"x": -100}], "rotate": [{"angle": 40}]}}},
        "right": {"bones": {"root": {"translate": [{"x": 100}]}}},
        "still": {},
        "ticks": {"events": [{"name": "first"}, {"name": "middle", "time": 0.5}, {"name": "last", "time": 1}]}}})";

class Puppet : public testing::Test {
protected:
    Puppet() {
        const auto note = [this](const char* what) {
            return [this, what](TrackEntry& entry) { log_ += fmt::format("{}:{} ", what, entry.animation->name); };
        };
        // Assigning through the base replaces the listeners alone and leaves the tracks and mix
        // data of the state untouched. The order of the initialisers has to follow the order of
        // the members.
        static_cast<TrackListeners&>(state) = {
            note("start"),    note("interrupt"),
            note("end"),      note("dispose"),
            note("complete"), [this](TrackEntry&, const SkeletonEvent& event) { log_ += event.name + " "; }};
    }

    void pose(const char* animation, Posing posing) { data->findAnimation(animation)->apply(skeleton, posing); }
    /// Answers what has been heard since the last step.
    std::string step(double seconds) {
        state.update(seconds);
        state.apply(skeleton);
        // The log is emptied as it is returned, so each call reports only news, including what was
        // caused by calls made between two steps.
        return std::exchange(log_, {});
    }

    SkeletonDataRef data = readSkeleton(PUPPET);
    Skeleton skeleton{data};
    AnimationState state{data};
    // This refers into skeleton, so it must be declared after it.
    BonePose& root = skeleton.bones[0].local;

private:
    std::string log_;
};

TEST_F(Puppet, KeysAreLinearSteppedOrCurved) {
    // Half way along its parameter, the curve through (0.5, 0) and (1, 0.5) is at (0.6875, 0.3125).
    const std::pair<double, double> cases[] = {{0.5, 10}, {1, 12},         {1.5, 13}, {2.99, 14},
                                               {3, 18},   {3.6875, 49.25}, {9, 118}};
    for (const auto& [time, x] : cases) {
        pose("slide", {.time = time});
        EXPECT_NEAR(root.position.x, x, 1e-9) << time;
    }
}

TEST_F(Puppet, EachBlendWeighsAgainstItsOwnBase) {
    using enum MixBlend;
    // With the root put at 50 and alpha 0.5, the key at time 2 means 14 to all but Add. Setup goes
    // half way from 10 to 14, which is 12; First and Replace go half way from 50, which is 32; Add
    // puts half of 4 on top, which is 52. Time 0 lies before the first key: there Setup returns to
    // 10, First goes half way back to it, and the other two change nothing.
    const std::tuple<MixBlend, double, double> cases[] = {{Setup, 2, 12},   {First, 2, 32}, {Replace, 2, 32},
                                                          {Add, 2, 52},     {Setup, 0, 10}, {First, 0, 30},
                                                          {Replace, 0, 50}, {Add, 0, 50}};
    for (const auto& [blend, time, x] : cases) {
        root.position.x = 50;
        pose("slide", {.time = time, .alpha = 0.5, .blend = blend});
        EXPECT_EQ(root.position.x, x) << static_cast<int>(blend) << " at " << time;
    }
}

TEST_F(Puppet, RotationTakesTheShortWayAndAMirrorNeverPassesZero) {
    pose("wrap", {.time = 0.25});
    // From 170 to -170 the short way is 20 degrees upwards, so a quarter of it gives 175.
    EXPECT_NEAR(root.rotation, 175, 1e-9);
    root.scale.x = 1;
    pose("wrap", {.alpha = 0.5, .blend = MixBlend::Replace});
    // Blending 1 and -1 half and half would flatten the bone to 0; instead the sign of the key is
    // taken over and only the size is blended.
    EXPECT_EQ(root.scale.x, -1);
}

TEST_F(Puppet, AReversedAnimationMirrorsTimeAndEvents) {
    // The animation lasts 4 seconds, so 2.5 is posed as 1.5, where x is 3 above the rest position.
    AnimationReverse(*data->findAnimation("slide")).apply(skeleton, {.time = 2.5});
    EXPECT_EQ(root.position.x, 13);
    state.setAnimation(0, std::make_shared<AnimationReverse>(*data->findAnimation("ticks")));
    EXPECT_EQ(step(0.6), "start:ticks_reverse last middle ");

    std::vector<SkeletonEventRef> fired;
    // The looped stretch from 0.9 to 1.1 crosses the end at 1, so it fires "last" and then, from
    // the new round, "first".
    data->findAnimation("ticks")->apply(skeleton, {.lastTime = 0.9, .time = 1.1, .firedEvents = &fired}, true);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0]->name + fired[1]->name, "lastfirst");
}

TEST_F(Puppet, ACrossFadeGoesStraightOverAndLetsGoOfTheRest) {
    state.data.setMix("left", "right", 1);
    state.setAnimation(0, "left");
    step(0);
    state.setAnimation(0, "right");
    EXPECT_EQ(step(0.25), "interrupt:left start:right complete:right ");
    // A quarter of the way over, x is -100 * 0.75 + 100 * 0.25 = -50 from rest. Only "left" keys
    // the rotation, which therefore fades out from 40 to 30.
    EXPECT_NEAR(root.position.x, 10 - 50, 1e-9);
    EXPECT_NEAR(root.rotation, 30, 1e-9);

    // A third animation that keys nothing takes its share from both.
    state.setAnimation(0, "still")->mixDuration = 1;
    step(0.5);
    // The first fade stands at 0.75 by now, giving -25 + 75 = 50, and "still" has taken half of
    // that away.
    EXPECT_NEAR(root.position.x, 10 + 50 * 0.5, 1e-9);
    EXPECT_NEAR(root.rotation, 40 * 0.25 * 0.5, 1e-9);
    // Both fades last a second, but the one from "left" began 0.25 seconds earlier, so it is let
    // go of first.
    EXPECT_EQ(step(0.25), "end:left dispose:left ");
    EXPECT_EQ(step(0.25), "end:right dispose:right ");
    EXPECT_EQ(root.position.x, 10);
}

TEST_F(Puppet, ACrossFadeKeepsTurningTheSameWay) {
    state.setAnimation(0, "still");
    step(0);
    state.setAnimation(0, "wrap")->mixDuration = 1;
    step(0.25);
    step(0.5);
    // At 0.75 the animation has turned to 185, past the half turn. Taking the short way afresh
    // would flip to -175, so the direction chosen in the first step has to be remembered.
    EXPECT_NEAR(root.rotation, 185 * 0.75, 1e-9);
}

TEST_F(Puppet, SlotKeysRevertWhenReplacedButNotWhenCleared) {
    const auto look = [this] {
        const Slot& slot = skeleton.slots[0];
        return fmt::format("{} {} {} {}", slot.attachment()->name, slot.color.a, skeleton.drawOrder[0]->data.name,
                           skeleton.ikConstraints[0].values.bendDirection);
    };
    state.setAnimation(0, "dress");
    step(0.5);
    // Half way through the colour keys alpha is 0.5; the offset of -2 brings slot "r" to the front
    // of the draw order, and the bend direction is reversed.
    EXPECT_EQ(look(), "b 0.5 r -1");
    state.setAnimation(0, "left");
    state.setEmptyAnimation(0, 0);
    step(0);
    // Replacing the entry brings attachment, colour, draw order and bend direction back to the
    // setup pose, and the empty animation with no mix time leaves the track without an entry.
    EXPECT_EQ(look(), "a 1 p 1");
    EXPECT_FALSE(state.getCurrent(0));

    state.setAnimation(0, "dress");
    step(0.5);
    // Clearing a track only lets go of its entry. Nothing is applied that could undo the pose, so
    // the slot keeps its last look.
    state.clearTrack(0);
    step(1);
    EXPECT_EQ(look(), "b 0.5 r -1");
}

TEST_F(Puppet, HigherTracksLieOverLowerOnesAfterTheirDelay) {
    state.setAnimation(0, "left");
    const TrackEntryRef over = state.setAnimation(7, "right");
    over->alpha = 0.25;
    over->delay = 1;
    step(0.5);
    EXPECT_EQ(root.position.x, -90);
    step(0.75);
    // The upper track has waited out its delay and blends a quarter of the way from -90 to 110,
    // adding 50.
    EXPECT_EQ(root.position.x, -40);
    EXPECT_EQ(over->trackTime, 0.25);
}

TEST_F(Puppet, EventsAndCompletionsComeOnceAndInOrder) {
    state.setAnimation(0, "ticks", true);
    EXPECT_EQ(step(0), "start:ticks first ");
    EXPECT_EQ(step(0.5), "middle ");
    // The step goes from 0.5 to 1.25, so the round is completed and the event at 0 fires again for
    // the next one.
    EXPECT_EQ(step(0.75), "last complete:ticks first ");
    state.setAnimation(0, "ticks");
    step(0);
    EXPECT_EQ(step(10), "middle last complete:ticks ");
    EXPECT_EQ(step(10), "");
    EXPECT_THAT([&] { state.setAnimation(0, "fly"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("fly")));
}

TEST_F(Puppet, OneLongStepCompletesALoopOnce) {
    state.setAnimation(0, "ticks", true);
    step(0);
    // Thousands of rounds are passed over, but they are reported as a single completion.
    EXPECT_EQ(step(10000), "middle last complete:ticks first ");
}

TEST_F(Puppet, AnEntryThatWasNeverAppliedIsNoPlaceToFadeFrom) {
    state.data.setMix("left", "right", 1);
    state.setAnimation(0, "left");
    const TrackEntryRef right = state.setAnimation(0, "right");
    // "left" is replaced before any apply, so it is ended and disposed of right away although a
    // mix of one second is set, and "right" poses at full strength.
    EXPECT_EQ(step(0), "start:left interrupt:left end:left dispose:left start:right complete:right ");
    EXPECT_FALSE(right->mixingFrom);
    EXPECT_EQ(root.position.x, 110);
}

TEST_F(Puppet, AnEntryFadingOutFiresNoMoreEvents) {
    state.data.setMix("ticks", "slide", 1);
    state.setAnimation(0, "ticks");
    EXPECT_EQ(step(0.25), "start:ticks first ");
    state.setAnimation(0, "slide");
    // "ticks" runs on from 0.25 to 0.75 while it fades and passes "middle" at 0.5, which is not
    // heard.
    EXPECT_EQ(step(0.5), "interrupt:ticks start:slide ");
    EXPECT_EQ(step(0.5), "end:ticks dispose:ticks ");
}

TEST_F(Puppet, TheEntryHearsBeforeTheState) {
    std::string heard;
    state.setAnimation(0, "ticks")->onEvent = [&](TrackEntry&, const SkeletonEvent& event) {
        heard += "entry:" + event.name + " ";
    };
    state.onEvent = [&](TrackEntry&, const SkeletonEvent& event) { heard += "state:" + event.name + " "; };
    step(0.5);
    EXPECT_EQ(heard, "entry:first state:first entry:middle state:middle ");
}

TEST_F(Puppet, AQueuedEntryStartsItsMixBeforeTheEndAndBothTimeScalesCount) {
    state.data.setMix("ticks", "slide", 0.25);
    state.timeScale = 2;
    state.setAnimation(0, "ticks")->timeScale = 0.5;
    const TrackEntryRef next = state.addAnimation(0, "slide");
    // Queued without a delay of its own, the entry starts one mix time before the end: 1 - 0.25.
    EXPECT_EQ(next->delay, 0.75);
    // Half a second counts double for the state and half for the entry, so the track time moves by
    // 0.5.
    step(0.5);
    EXPECT_EQ(state.getCurrent(0)->trackTime, 0.5);
    step(0.125);
    EXPECT_EQ(state.getCurrent(0)->animation->name, "ticks");
    step(0.1875);
    ASSERT_EQ(state.getCurrent(0), next);
    // The forerunner reached 0.8125, which is 0.0625 past the delay. At its time scale of 0.5 that
    // is 0.125 of the state's time, which the new entry is given as a head start. Half of its 0.25
    // mix is then done.
    EXPECT_EQ(next->trackTime, 0.125);
    EXPECT_EQ(next->mixProgress(), 0.5);
    ASSERT_TRUE(next->mixingFrom);
    EXPECT_EQ(next->mixingFrom->trackTime, 0.8125);
}

TEST_F(Puppet, AQueuedEntryFollowsWithoutLosingTimeOrEvents) {
    state.setAnimation(0, "ticks");
    const TrackEntryRef next = state.addAnimation(0, "slide");
    state.addAnimation(0, "left");
    step(0.75);
    // The first entry reaches 1.25 in this step, so its last event and completion are still
    // reported before the change, and the 0.25 left over go to the next entry.
    EXPECT_EQ(step(0.5), "last complete:ticks interrupt:ticks start:slide end:ticks dispose:ticks ");
    EXPECT_EQ(next->trackTime, 0.25);
    state.clearTracks();
    // "left" was still queued and never started, so it hears dispose without an end.
    EXPECT_EQ(step(0), "end:slide dispose:slide dispose:left ");
}

TEST_F(Puppet, WhatAListenerDoesIsHeardAfterWhatWasDue) {
    state.setAnimation(0, "ticks")->onEvent = [this](TrackEntry&, const SkeletonEvent&) { state.clearTrack(0); };
    // "middle" was already due in the same step, so it is heard although the listener for "first"
    // has cleared the track. Clearing again from "middle" does not end the entry twice.
    EXPECT_EQ(step(0.5), "start:ticks first middle end:ticks dispose:ticks ");
}

TEST_F(Puppet, NoSequenceOfCallsBreaksAnEntrysLife) {
    // Each entry hears start at most once, then any of interrupt, complete and its events, then end, then dispose,
    // which every entry hears exactly once in the end. A queued entry that never starts hears dispose alone.
    std::map<const TrackEntry*, std::string> lives;
    std::vector<TrackEntryRef> made;  ///< Keeps every entry, so that no two share an address.
    // The entries that setEmptyAnimations makes are current when the first listener hears of its calls, and may be let
    // go of before it returns: so each listener keeps what is current, before it acts itself.
    const auto keepCurrent = [&] {
        for (const auto& [_, current] : state.tracks()) made.push_back(current);
    };
    // A fixed seed makes every run repeat the same calls.
    Random random(7);
    const std::vector<std::string> names{"slide", "wrap", "dress", "left", "right", "still", "ticks"};
    for (const std::string& from : names) {
        // Mix times are 0, 0.2 or 0.4, so that both immediate changes and overlapping fades come
        // up.
        for (const std::string& to : names) state.data.setMix(from, to, 0.2 * random.integer(0, 2));
    }
    const auto act = [&] {
        const int track = random.integer(0, 2);
        const std::string& name = random.pick(names);
        // Setting and queueing have two cases each and so come up more often than the rest. Delays
        // may be negative, zero or positive.
        switch (random.integer(0, 6)) {
            case 0:
            case 1: made.push_back(state.setAnimation(track, name, random.chance(0.5))); break;
            case 2:
            case 3:
                made.push_back(state.addAnimation(track, name, random.chance(0.5), 0.3 * random.integer(-1, 1)));
                break;
            case 4: made.push_back(state.setEmptyAnimation(track, 0.2 * random.integer(0, 1))); break;
            case 5:
                state.setEmptyAnimations(0.1);
                keepCurrent();
                break;
            default: state.clearTrack(track);
        }
    };
    const auto hear = [&](const char* what) {
        return [&, what](TrackEntry& entry) {
            keepCurrent();
            lives[&entry] += what;
            // Now and then a listener calls back into the state while events are being delivered,
            // which may replace or clear the very entry it was told about.
            if (random.chance(0.05)) act();
        };
    };
    static_cast<TrackListeners&>(state) = {
        hear("s"), hear("i"), hear("e"),
        hear("d"), hear("c"), [&](TrackEntry& entry, const SkeletonEvent&) { lives[&entry] += "v"; }};
    for (int round = 0; round < 3000; ++round) {
        act();
        // Skipping some steps lets several calls pile up on entries that have not been applied
        // yet.
        if (random.chance(0.6)) {
            state.update(random.between(0, 0.6));
            state.apply(skeleton);
            ASSERT_TRUE(std::isfinite(root.position.x) && std::isfinite(root.rotation)) << round;
        }
    }
    // This ends whatever still plays or waits, since the pattern below demands a dispose from
    // every entry.
    state.clearTracks();
    for (const TrackEntryRef& entry : made) EXPECT_TRUE(lives.contains(entry.get()));
    // Either dispose alone, or a start, any mix of interrupts, completions and events, then end
    // and dispose. The whole string has to match, so a second start or anything after dispose
    // fails.
    const std::regex life("d|s[icv]*ed");
    for (const auto& [entry, heard] : lives)
        EXPECT_TRUE(std::regex_match(heard, life)) << heard << " " << entry->animation->name;
}

}  // namespace
}  // namespace dz
