#include "ui/popups/loading.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "foundation/touch/blockers.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr Color CURTAIN_COLOR = Color::rgb(0xcdeff8);
constexpr double PICTURE_RISE = 40;
/// The longest that the curtain waits for the pictures beneath it to be handed over to GL, in frames: a screen that
/// brings more than that shows the rest as they come in.
constexpr int MOST_FRAMES_WAITED = 3 * FRAMES_PER_SECOND;

}  // namespace

Group& LoadingCurtain::start(Callback callback, Millis delay) {
    if (instance_) return *instance_;
    auto& curtain = stage().add<Group>();
    curtain.setName("loading curtain");
    curtain.setPosition(layout().center());
    addTapBlocker(curtain.add<RectShape>(layout().size(), CURTAIN_COLOR));
    images().newImageRect(curtain, image("/scene/loading/loading.png")).setY(-PICTURE_RISE);
    curtain.onTouch(TOUCH_BLOCKER);
    if (callback) timers().after(*this, delay, std::move(callback));
    instance_ = curtain;
    return curtain;
}

void LoadingCurtain::destroy(CurtainFade fade) {
    Group* curtain = std::exchange(instance_, {}).get();
    const auto finish = [curtain, callback = std::move(fade.callback)] {
        if (curtain) curtain->removeSelf();
        if (callback) callback();
    };
    if (!curtain) return finish();
    const auto startFading = [curtain, time = fade.time, delay = fade.delay, finish] {
        tweens().add(*curtain, {.time = time, .delay = delay, .alpha = 0, .onComplete = finish});
    };
    // The pictures of what it covers are handed over to GL a few a frame: it stays until the last frame has put none
    // off, so that none comes in after it has gone.
    if (renderer().uploadsPutOff() == 0) return startFading();
    timers().every(*curtain, 1ms, [startFading](const TimerEvent& tick) {
        if (renderer().uploadsPutOff() > 0 && tick.count < MOST_FRAMES_WAITED) return;
        tick.source.cancel();
        startFading();
    });
}

void LoadingCurtain::destroyNow() {
    if (instance_) instance_->removeSelf();
}

bool LoadingCurtain::inLoading() const {
    return instance_ && instance_->isVisible();
}

LoadingCurtain& loading() {
    return engine().service<LoadingCurtain>();
}

}  // namespace dz
