/*
 * Animates level objects by showing them in turn, by tweening the first through the poses of the
 * others, or by changing a road's texture. `AnimateNode` gathers the frames and builds a
 * `FrameSwitcher` or a `PoseTweener`, whose shared base keeps one frame visible and pauses the
 * running tasks while the first frame is off screen. The base also links itself to the target
 * object, which is how `AnimateNode` avoids a second animation and `AnimateMgr` finds the one to
 * remove. `AnimateTrack` stands apart and needs only a timer.
 */
#include "actions/animation/animation_table.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "foundation/storage/path_info.h"
#include "level/action/action_registry.h"
#include "level/action/action_text.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_loader.h"
#include "level/godot/godot_sprite.h"

namespace dz {
namespace {

using Frames = std::vector<Handle<DisplayObject>>;

constexpr Limits FRAME_TIME_LIMITS{-100000, 100000};
constexpr Limits LIST_LENGTH{0, 100000};

/// An animation whose frames are level objects. It runs only while its first frame is on screen.
class FrameAnimation : public Resident {
public:
    static FrameAnimation* of(const DisplayObject& object) {
        const auto* link = object.find<Handle<FrameAnimation>>();
        return link ? link->get() : nullptr;
    }

protected:
    // `frames` must not be empty: the first frame is shown at once, and the subclasses divide by
    // the count. They start their tasks in their own constructors, after this one.
    FrameAnimation(DisplayObject& target, Frames frames, Millis dt, bool cycle)
        : Resident(target), frames_(std::move(frames)), dt_(dt), cycle_(cycle) {
        target.attach<Handle<FrameAnimation>>(this);
        showOnly(0);
        engine().onFrame(*this, [this] { enterFrame(); });
    }

    void showOnly(size_t index) const {
        for (const Handle<DisplayObject>& frame : frames_) {
            // Compares objects, not positions, so an object listed twice stays visible at both its
            // places: in a, b, a the last entry does not hide the first.
            if (frame) frame->setVisible(frame == frames_[index]);
        }
    }

    Frames frames_;
    Millis dt_;
    bool cycle_;
    size_t next_ = 0;
    std::vector<PausableTicket> running_;

private:
    // Ends the tasks only; the frames keep the visibility and pose they have at that moment.
    void onRemove() override {
        for (const PausableTicket& task : running_) task.cancel();
    }

    void enterFrame() {
        const Handle<DisplayObject>& first = frames_.front();
        const bool isOnScreen = first && first->contentBounds().overlaps(layout().SCREEN_BOUNDS);
        // Acts only on a change. `isStarted_` begins as true because the tasks start out running,
        // so an animation that begins off screen is paused at its first check. A first frame that
        // is gone counts as off screen.
        if (isOnScreen == std::exchange(isStarted_, isOnScreen)) return;
        for (const PausableTicket& task : running_) isOnScreen ? task.resume() : task.pause();
    }

    bool isStarted_ = true;
};

/// Shows one frame at a time.
class FrameSwitcher final : public FrameAnimation {
public:
    FrameSwitcher(DisplayObject& target, Frames frames, Millis dt, bool cycle)
        : FrameAnimation(target, std::move(frames), dt, cycle) {
        running_ = {timerMgr_.setInterval(dt_, [this](const TimerEvent&) { tick(); })};
    }

private:
    void tick() {
        // `next_` is wrapped only when it is used, so after the last frame it equals the count,
        // which marks the end. Three frames at 100 ms show frame 0 at 100, 1 at 200 and 2 at 300;
        // at 400 the timer is cancelled, or frame 0 returns if cycling.
        if (!cycle_ && next_ == frames_.size()) return timerMgr_.cancelAll();
        next_ %= frames_.size();
        showOnly(next_++);
    }

    TimerManager timerMgr_{*this};
};

/// Shows the first frame only, and tweens it through the poses of all. Groups are tweened child by child.
class PoseTweener final : public FrameAnimation {
public:
    // The actors come from `frames_`, as the parameter has already been moved from. All poses are
    // read before the first step, because the tweens then move the first frame's own objects and
    // would spoil its pose.
    PoseTweener(DisplayObject& target, Frames frames, Millis dt, bool cycle, Easing easing)
        : FrameAnimation(target, std::move(frames), dt, cycle), actors_(actorsOf(*frames_.front())) {
        for (const Handle<DisplayObject>& frame : frames_) {
            auto& pose = poses_.emplace_back();
            for (const Handle<DisplayObject>& actor : actorsOf(*frame)) pose.push_back(tweenTo(*actor, easing));
        }
        step();
    }

private:
    static Frames actorsOf(DisplayObject& frame) {
        return frame.asGroup() ? frame.asGroup()->childHandles() : Frames{frame};
    }

    // A Godot sprite's rotation and alpha are taken from its Godot data and fill colour, not from
    // the display object.
    TweenOptions tweenTo(DisplayObject& model, Easing easing) const {
        const GodotSprite* sprite = model.as<GodotSprite>();
        return {.time = dt_,
                .x = model.x(),
                .y = model.y(),
                .rotation = sprite ? sprite->godotData().rotation : model.rotation(),
                .xScale = model.xScale(),
                .yScale = model.yScale(),
                .alpha = sprite ? sprite->fillColor().a : model.alpha(),
                .transition = easing};
    }

    void jumpToFirstPose() const {
        for (size_t i = 0; i < actors_.size(); ++i) {
            if (!actors_[i]) continue;
            // The actors and the first pose come from the same frame, so one index fits both.
            const TweenOptions& pose = poses_.front()[i];
            actors_[i]->setPosition({*pose.x, *pose.y});
            actors_[i]->setRotation(*pose.rotation);
            actors_[i]->setScaleXY({*pose.xScale, *pose.yScale});
            actors_[i]->setAlpha(*pose.alpha);
        }
    }

    void step() {
        next_ %= frames_.size();
        // Without `cycle` the animation still repeats, but jumps back to the first pose instead of
        // tweening to it. With three frames it jumps to 0, tweens to 1 and 2, then jumps to 0
        // again. A single frame is done after the jump.
        if (!cycle_ && next_ == 0) {
            jumpToFirstPose();
            if (++next_ == frames_.size()) return;
        }
        showOnly(0);
        const std::vector<TweenOptions>& pose = poses_[next_++];
        running_.clear();
        // Frames may differ in their number of children: actors beyond the pose's end keep still,
        // and surplus models are ignored.
        for (size_t i = 0; i < std::min(actors_.size(), pose.size()); ++i) {
            if (!actors_[i]) continue;
            TweenOptions tween = pose[i];
            // Only the first tween added calls the next step, or each actor would advance the
            // animation. They all last `dt_`, so one speaks for all. If no actor is left, nothing
            // is added and the animation ends.
            if (running_.empty()) tween.onComplete = [this] { step(); };
            running_.push_back(transMgr_.add(*actors_[i], std::move(tween)));
        }
    }

    Frames actors_;
    std::vector<std::vector<TweenOptions>> poses_;  ///< For each frame, one for each of its actors.
    TransitionManager transMgr_;
};

class AnimateNode final : public ObjectAction {
    using ObjectAction::ObjectAction;

    Millis dt_ = time("dt", 100ms, FRAME_TIME_LIMITS);
    std::string list_ = text("list", "", LIST_LENGTH);
    std::string lerp_ = text("lerp", "", LIST_LENGTH);
    bool cycle_ = flag("cycle", true);
    bool ignoreTarget_ = flag("ignoreTarget", false);

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        if (!isFirstRun() || FrameAnimation::of(object)) return;
        Frames frames = findFrames();
        // The target leads unless it is listed first already: b and c on object a give a, b, c.
        // With `ignoreTarget` it only carries the animation.
        if (!ignoreTarget_ && frames.front() != &object) frames.insert(frames.begin(), object);
        if (lerp_.empty()) {
            ctx.enterFrames.add<FrameSwitcher>(object, std::move(frames), dt_, cycle_);
        } else {
            ctx.enterFrames.add<PoseTweener>(object, std::move(frames), dt_, cycle_, Easing::named(lerp_));
        }
    }

    Frames findFrames() const {
        Frames frames;
        for (const std::string& name : action_text::listItems(list_)) {
            require(frames.emplace_back(findObject(name)), "root={}, animation_node target={} missing frame={}",
                    target().loader ? target().loader->levelFile() : target().levelName, target().name, name);
        }
        // The animations rely on having at least one frame, so an empty list is refused here.
        require(!frames.empty(), "animate_node of {} has no list", target().name);
        return frames;
    }
};

/// Cycles the texture of a terrain's road through files of the same folder, all its pieces in step.
class AnimateTrack final : public ObjectAction {
    using ObjectAction::ObjectAction;

    Millis dt_ = time("dt", 100ms, FRAME_TIME_LIMITS);
    std::string list_ = text("list", "", LIST_LENGTH);

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        const GodotTerrain* terrain = object.as<GodotTerrain>();
        if (!isFirstRun() || !terrain || terrain->trackPieces().empty()) return;

        std::vector<std::string> names = action_text::listItems(list_);
        const std::string shown = pathinfo(terrain->trackPieces().front()->textureName()).filename;
        // The texture now on the road opens the cycle, so `names` is never empty and the modulo
        // below has a divisor. If road1 is shown and the list has road2 and road3, the cycle is
        // road1, road2, road3.
        if (names.empty() || names.front() != shown) names.insert(names.begin(), shown);
        ctx.timerMgr.setInterval(object, dt_, [terrain, names, next = size_t{0}](const TimerEvent&) mutable {
            // The lambda keeps its own counter, and one name serves all pieces in a tick, which
            // holds them in step. Each piece keeps its own folder and size.
            const std::string& name = names[next++ % names.size()];
            for (TiledMesh* piece : terrain->trackPieces())
                piece->changeMaterial({pathinfo(piece->textureName()).dirname + name, piece->material().size});
        });
    }
};

class AnimateMgr final : public ObjectAction {
    using ObjectAction::ObjectAction;

    std::string state_ = text("state", "", LIST_LENGTH);

    void runOn(DisplayObject& object, LevelContext&) override {
        FrameAnimation* animation = FrameAnimation::of(object);
        // Any state other than "clear" does nothing.
        if (isFirstRun() && animation && state_ == "clear") animation->removeSelf();
    }
};

}  // namespace

void addFrameAnimationActions(ActionRegistry& registry) {
    registry.addAction<AnimateNode>("animate_node");
    registry.addAction<AnimateTrack>("animate_track");
    registry.addAction<AnimateMgr>("animate_mgr");
}

}  // namespace dz
