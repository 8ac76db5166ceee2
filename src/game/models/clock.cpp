/*
 * Builds the time bar and moves it a little on each frame by the game time that has passed.
 * `start` subscribes `run` to the frames; `run` adds up the seconds and shifts the pieces until
 * the bar is empty, then ends the subscription and reports. `pause` and `resume` only change the
 * state that `run` reads.
 */
#include "game/models/clock.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/display/container.h"
#include "engine/engine.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr double ICON_RISE = 6;

}  // namespace

GameClock::GameClock(Group& parent, double timeLimitSeconds) : timeLimit_(timeLimitSeconds) {
    require(timeLimitSeconds > 0, "a clock needs a time limit above 0, not {}", timeLimitSeconds);
    create(parent);
}

void GameClock::create(Group& parent) {
    clock_ = parent.add<Group>();
    clock_->setName("game_clock");
    clock_->setPosition({layout().CX, layout().T + TOP_MARGIN});
    frame_ = images().newImageRect(*clock_, image("/scene/common/time_bar_frame.png"));
    const Vec2 frameSize = frame_->size();
    container_ = clock_->add<Container>(frameSize);
    bar_ = images().newImageRect(*container_, image("/scene/common/time_bar.png"));
    icon_ = images().newImageRect(*clock_, image("/scene/common/clock.png"));
    icon_->setPosition({-frameSize.x / 2, -ICON_RISE});
    // Units a second: a frame 600 wide with a limit of 30 seconds gives 20. This division is why
    // the limit must be above 0.
    speed_ = frameSize.x / timeLimit_;
}

void GameClock::start() {
    frames_ = engine().onFrame([this] { run(engine().now()); });
}

void GameClock::resume() {
    if (isOver_) return;
    isStoped_ = false;
    // A pause is no time run: the next frame starts counting afresh.
    lastTime_.reset();
}

void GameClock::run(Millis now) {
    // The parent owns the display and may have removed it while frames still come in.
    if (isStoped_ || !clock_) return;
    if (!lastTime_) {
        lastTime_ = now;
        return;
    }
    const double elapsed = (now - *lastTime_).count() * 0.001;
    lastTime_ = now;
    timePast_ += elapsed;
    const double frameRight = frame_->size().x / 2;
    const double containerLeft = container_->x() - container_->size().x / 2;
    if (containerLeft < frameRight) {
        const double step = speed_ * elapsed;
        // The container slides right while the bar inside it slides left by the same step, so the
        // bar stays put on the screen and the container's left edge eats into it.
        container_->translate({step, 0});
        icon_->translate({step, 0});
        bar_->translate({-step, 0});
        return;
    }
    // Both flags are set before the callback, so a `resume` called from it does nothing.
    isStoped_ = true;
    isOver_ = true;
    frames_.cancel();
    if (finished_) finished_();
}

void GameClock::removeSelf() {
    frames_.cancel();
    if (clock_) clock_->removeSelf();
}

}  // namespace dz
