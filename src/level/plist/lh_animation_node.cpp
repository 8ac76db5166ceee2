/*
 * Turns animation dictionaries into nodes that step a sprite through its frames. Once kestroSprite
 * is set, prepare shows frame 1 and play subscribes enterFrame to the engine's frame event. Each
 * call adds the time gone by, and when the current frame's delay is used up it moves on one frame,
 * shows it and emits the events, globally first and then on the sprite. Frame numbers count from
 * 1, so lhFrames is indexed with currentFrame - 1.
 */
#include "level/plist/lh_animation_node.h"

#include "engine/engine.h"
#include "level/plist/lh_events.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/lh_sprite.h"

namespace dz {
namespace {

constexpr double SECONDS_PER_MILLI = 0.001;

}  // namespace

std::optional<LHAnimationFrameInfo> LHAnimationFrameInfo::frameWithDictionary(
    const std::optional<LHDictionary>& entry) {
    if (!entry) {
        lh_print("ERROR: Frame info is nil.");
        return std::nullopt;
    }
    LHAnimationFrameInfo frame;
    frame.lhFrameName = entry->stringForKey("spriteframe");
    frame.lhDelayPerUnit = entry->floatForKey("delayPerUnit");
    if (const auto notes = entry->dictForKey("notifications")) frame.lhNotifications = notes->tableWithKeysAndObjects();
    frame.lhOffset = entry->pointForKey("offset");
    frame.lhRect = entry->rectForKey("Frame");
    frame.lhFrameOffset = entry->pointForKey("TextureOffset");
    frame.lhRectIsRotated = entry->boolForKey("IsRotated");
    frame.lhFrameSize = entry->sizeForKey("SpriteSize");
    return frame;
}

std::unique_ptr<LHAnimationNode> LHAnimationNode::animationWithDictionary(const std::optional<LHDictionary>& entry) {
    if (!entry) {
        lh_print("ERROR: Animation info is nil. Probably animation could not be found.");
        lh_print(
            "ERROR: Probably SpriteHelper document where this animation was created is in older format. Open it with "
            "latest version of SpriteHelper and re-save it.");
        return nullptr;
    }
    auto node = std::make_unique<LHAnimationNode>();
    node->lhUniqueName = entry->stringForKey("UniqueName");
    node->lhSheetName = entry->stringForKey("SheetName");
    node->lhSheetImage = entry->stringForKey("SheetImage");
    node->lhDelayPerUnit = entry->floatForKey("DelayPerUnit");
    node->lhRepetitions = entry->integerForKey<int>("Repetitions");
    node->lhLoop = entry->boolForKey("Loop");
    node->lhRestoreOriginalFrame = entry->boolForKey("RestoreOriginalFrame");
    node->lhAnimAtStart = entry->boolForKey("StartAtLaunch");
    if (const auto frames = entry->arrayForKey("Frames")) {
        // An entry that is no dictionary is dropped and the later ones close up, so a frame's
        // number is its place in lhFrames, not in the file's array.
        for (int i = 1; i <= frames->count(); ++i) {
            if (auto frame = LHAnimationFrameInfo::frameWithDictionary(frames->dictAtIndex(i))) {
                node->lhFrames.push_back(std::move(*frame));
            }
        }
    }
    return node;
}

// Covers a single pass, without repetitions: delays of 1, 2 and 1 units at 0.1 seconds a unit give
// 0.4.
double LHAnimationNode::animationTime() const {
    double time = 0;
    for (const LHAnimationFrameInfo& frame : lhFrames) time += frame.lhDelayPerUnit * lhDelayPerUnit;
    return time;
}

std::vector<int> LHAnimationNode::frameTableFromSheetImageOptionsBasedOnNames(const SheetFrameTable& table) const {
    std::vector<int> positions;
    for (const LHAnimationFrameInfo& frame : lhFrames) {
        for (size_t i = 0; i < table.frames.size(); ++i) {
            // There is no break on a match: frames b, a against a sheet of a, b, a give 2, 1, 3. A
            // name that the sheet lacks adds nothing, so positions need not line up with lhFrames.
            if (table.frames[i].spriteName == frame.lhFrameName) positions.push_back(static_cast<int>(i) + 1);
        }
    }
    return positions;
}

void LHAnimationNode::show(int frame) const {
    if (LHSprite* sprite = kestroSprite.get()) sprite->showFrame(frame);
}

void LHAnimationNode::send(const std::string& global, const std::string& perSprite,
                           const std::map<std::string, LHScalar, std::less<>>& userInfo) const {
    const LHEvent event{global, kestroSprite.get(), userInfo};
    lhGlobalEvents().emit(global, event);
    // The handle is read again because a listener of the global event may have cleared it.
    if (LHSprite* sprite = kestroSprite.get()) sprite->events.emit(perSprite, LHEvent{perSprite, sprite, userInfo});
}

void LHAnimationNode::enterFrame(double now) {
    if (paused) return;
    if (!kestroSprite) {
        lh_print("ERROR: animation node is not valid as it does not have an associated sprite");
        return;
    }
    // -1 marks the first call after play, which only sets the starting time.
    if (lastEventTime == -1) {
        lastEventTime = now;
        return;
    }
    elapsedFrameTime += now - lastEventTime;
    lastEventTime = now;
    // Also ends the step for an animation without frames, where currentFrame 1 is already past the
    // end.
    if (currentFrame < 1 || currentFrame > numberOfFrames()) return;
    if (lhFrames[currentFrame - 1].lhDelayPerUnit * lhDelayPerUnit > elapsedFrameTime) return;

    // The overshoot is dropped and one call advances by one frame at most. With a delay of 0.2
    // seconds and calls 0.15 apart, the frame changes at 0.3 and the next one starts from 0.
    elapsedFrameTime = 0;
    ++currentFrame;
    if (currentFrame > numberOfFrames()) {
        send("LHAnimationHasEndedGlobalNotification", "LHAnimationHasEndedPerSpriteNotification", {});
        // A listener may have called removeSelf, which empties lhFrames too; going on would index
        // an empty list.
        if (!kestroSprite) return;
        if (lhLoop) {
            // The end event goes out after every pass, looping or not. With lhRepetitions at 2 the
            // first end counts 1 and restarts, the second counts 2 and stops; 0 and 1 both stop
            // after one pass.
            currentFrame = 1;
        } else if (++repetitionsPerformed >= lhRepetitions) {
            stopAnimation();
            return;
        } else {
            currentFrame = 1;
        }
    }
    show(currentFrame);
    send("LHAnimationFrameGlobalNotification", "LHAnimationFramePerSpriteNotification",
         lhFrames[currentFrame - 1].lhNotifications);
}

void LHAnimationNode::prepare() {
    currentFrame = 1;
    repetitionsPerformed = 0;
    elapsedFrameTime = 0;
    show(1);
}

// The elapsed time is kept, so the new frame inherits what the previous one had already used of
// its delay.
void LHAnimationNode::setCurrentFrame(int n) {
    if (n >= 1 && n <= numberOfFrames()) currentFrame = n;
    show(currentFrame);
}

// Without lhRestoreOriginalFrame the sprite goes on showing the last frame, although currentFrame
// is back at 1.
void LHAnimationNode::stopAnimation() {
    paused = true;
    listening_.cancel();
    currentFrame = 1;
    repetitionsPerformed = 0;
    elapsedFrameTime = 0;
    if (lhRestoreOriginalFrame) show(1);
}

void LHAnimationNode::play() {
    paused = false;
    // Forgets the time before the pause, while elapsedFrameTime stays, so a half-shown frame only
    // runs its remainder.
    lastEventTime = -1;
    if (!kestroSprite) return;
    // Owned by the sprite too, so that no frame goes by once it is removed.
    listening_ = engine().onFrame(*kestroSprite, [this] { enterFrame(engine().now().count() * SECONDS_PER_MILLI); });
}

void LHAnimationNode::pause() {
    paused = true;
    listening_.cancel();
}

void LHAnimationNode::removeSelf() {
    listening_.cancel();
    kestroSprite.reset();
    lhFrames.clear();
    paused = true;
}

}  // namespace dz
