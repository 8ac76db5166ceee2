/*
 * Treats the names of animation events as commands. runEventCommand() compares the start of the
 * name with a table of prefixes and passes the rest, as the argument, to the matching handler. The
 * handlers play or stop sounds, drive the tracks of the SpineAnimation, or change the track entry
 * itself. Jumps to a tag keep their remaining count in the event's own name, inside a copy of the
 * entry's animation.
 */
#include "skeleton/view/event_commands.h"

#include <algorithm>

#include "engine/engine.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_ext.h"
#include "shell/sound/sound_loader.h"
#include "skeleton/animation/animation.h"
#include "skeleton/animation/animation_state_ext.h"
#include "skeleton/animation/event_timeline.h"
#include "skeleton/view/spine_animation.h"

namespace dz {
namespace {

using string_ext::fastSplit;

// Apart from the argument it holds only references, so it must not outlive the call that it is
// made for.
struct Command {
    SpineAnimation& spine;
    TrackEntry& entry;
    const SkeletonEvent& event;
    const TrackEventListener& onEvent;
    std::string argument;
};

std::string oneOf(const std::string& alternatives) {
    const std::vector<std::string> choices = fastSplit(alternatives, '|');
    return choices.empty() ? "" : engine().random().pick(choices);
}

void playSound(const Command& command) {
    const std::string id = oneOf(command.argument);
    if (soundLoader().findSound(id)) soundLoader().play(id);
}

// The argument is taken whole, with no choice by '|', so that stopSound() can be given the same
// id.
void loopSound(const Command& command) {
    if (soundLoader().findSound(command.argument)) soundLoader().play(command.argument, {.loops = LOOP_FOREVER});
}

void stopSound(const Command& command) {
    if (soundLoader().findSound(command.argument)) soundLoader().stop(command.argument);
}

void animate(const Command& command) {
    // The choice comes before the split into fields, so each alternative has its own track and
    // loop: "walk,1|run,2,x" plays walk once on track 1 or loops run on track 2.
    const std::vector<std::string> fields = fastSplit(oneOf(command.argument), ',');
    const int track = fields.size() > 1 ? toInteger(fields[1]).value_or(0) : 0;
    // Only the presence of a third field counts, not what it says.
    command.spine.play(track, fields.empty() ? "" : fields[0], {.loop = fields.size() > 2, .onEvent = command.onEvent});
}

void startPlaylist(const Command& command) {
    command.spine.startPlaylist(command.entry.trackIndex, command.argument);
}

void stopTrack(const Command& command) {
    // With a pattern the split yields the pieces that match it: "1,time=300" gives "1" and "300",
    // a fade of 0.3 s on track 1. Without a match the argument is a plain track number, and 0 if
    // it cannot be read.
    const std::vector<std::string> fade = string_ext::fastSplit(command.argument, "%d+,time=%d+");
    if (fade.empty()) return command.spine.clearTrack(toInteger(command.argument).value_or(0));
    const std::vector<std::string> numbers = string_ext::fastSplit(fade.front(), "%d+");
    command.spine.state().setEmptyAnimation(toInteger(numbers[0]).value_or(0),
                                            toSeconds(Millis{toNumber(numbers[1]).value_or(0)}));
}

const SkeletonEvent* findEvent(const Animation& animation, const std::string& name) {
    for (const TimelineRef& timeline : animation.getTimelines(TimelineType::Event)) {
        for (const SkeletonEventRef& event : static_cast<const EventTimeline&>(*timeline).events()) {
            if (event->name == name) return event.get();
        }
    }
    return nullptr;
}

/// A copy of the animation in which that one event has another name.
AnimationRef withEventRenamed(const Animation& source, const SkeletonEvent& event, const std::string& name) {
    auto renamed = std::make_shared<SkeletonEvent>(event);
    renamed->name = name;
    const std::shared_ptr<Animation> animation = Animation::clone(source);
    for (TimelineRef& timeline : animation->timelines) {
        if (timeline->type != TimelineType::Event) continue;
        auto rebuilt = std::make_shared<EventTimeline>();
        // Compared by address, not by name, so a second event of the same name keeps it. The event
        // must therefore be the very object that the source's timeline holds.
        for (const SkeletonEventRef& each : static_cast<const EventTimeline&>(*timeline).events())
            rebuilt->addFrame(each.get() == &event ? renamed : each);
        timeline = std::move(rebuilt);
    }
    return animation;
}

// "goto_tag,2" seeks and becomes "goto_tag,1"; at the next firing it seeks again and becomes
// "gotoComplete_tag", which matches no prefix, so the animation then runs on. Without a count it
// jumps once. A count of 0 returns before the renaming and so never runs out.
void jumpToTag(const Command& command) {
    const std::vector<std::string> fields = fastSplit(command.argument, ',');
    const std::string tag = fields.empty() ? "" : fields[0];
    const int count = fields.size() > 1 ? toInteger(fields[1]).value_or(1) : 1;

    TrackEntry& entry = command.entry;
    const SkeletonEvent* tagEvent = findEvent(*entry.animation, tag);
    require(tagEvent, "{} goto tag<{}> can't found!!!", entry.animation->name, tag);
    entry.seek(tagEvent->time);
    if (count <= 0) return;
    // The entry counts down in a copy of its own, so other plays of the animation start with the full count.
    const std::string nextName = count > 1 ? fmt::format("goto_{},{}", tag, count - 1) : "gotoComplete_" + tag;
    entry.animation = withEventRenamed(*entry.animation, command.event, nextName);
}

struct CommandRow {
    std::string_view prefix;
    void (*run)(const Command&);
};

// No prefix is the start of another, so the order of the rows does not matter.
constexpr CommandRow COMMANDS[] = {
    {"audio_", playSound},        {"audio-loop_", loopSound}, {"audio-stop_", stopSound}, {"animate_", animate},
    {"playlist_", startPlaylist}, {"stop_", stopTrack},       {"goto_", jumpToTag},
};

}  // namespace

void runEventCommand(SpineAnimation& spine, TrackEntry& entry, const SkeletonEvent& event,
                     const TrackEventListener& onEvent) {
    for (const auto& [prefix, run] : COMMANDS) {
        if (event.name.starts_with(prefix))
            return run({spine, entry, event, onEvent, event.name.substr(prefix.size())});
    }
}

}  // namespace dz
