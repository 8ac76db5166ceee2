/*
 * Scales and fades display objects in pulses. The bounce and the blink chain their tweens through
 * completion callbacks, and the breathing swing restarts itself in the same way, while
 * createBreatheEffect has no tween and advances one step per call. Tweens go to the given
 * transition manager or, for breathing and blinking without one, to the global tweens.
 */
#include "ui/animation/pulses.h"

#include "config/layout.h"
#include "engine/engine.h"
#include "foundation/time/transition_manager.h"
#include "foundation/touch/blockers.h"

namespace dz::ui {
namespace {

constexpr Millis BOUNCE_UP_TIME = 200ms;
constexpr Millis BOUNCE_DOWN_TIME = 150ms;
constexpr Millis BLINK_DARK_TIME = 200ms;
constexpr Millis BLINK_LIT_TIME = 500ms;
constexpr double BREATHE_DEPTH = 0.1;
constexpr double BREATHE_DEGREES_PER_STEP = 5;

/// Keeps the screen covered for as long as any bounce runs, however that comes to its end.
class BounceCover {
public:
    void coverDuring(Tween tween) {
        screenCover().raise();
        tweens_.push_back(std::move(tween));
        // One frame watch serves all running bounces. It cancels itself when none is left, and the
        // next bounce starts it again.
        if (!watch_.isActive()) watch_ = engine().onFrame([this] { lowerWhenIdle(); });
    }

private:
    void lowerWhenIdle() {
        // Asking each tween whether it is active also catches those that ended without completing.
        std::erase_if(tweens_, [](const Tween& tween) { return !tween.isActive(); });
        if (!tweens_.empty()) return;
        screenCover().lower();
        watch_.cancel();
    }

    std::vector<Tween> tweens_;
    Subscription watch_;
};

// A service of the engine, so all objects that breathe through createBreatheEffect advance the
// same phase.
struct BreathePhase {
    int step = 1;
};

void startTween(TransitionManager* transMgr, DisplayObject& object, TweenOptions options) {
    if (transMgr) {
        transMgr->add(object, std::move(options));
    } else {
        tweens().add(object, std::move(options));
    }
}

void swing(DisplayObject& object, Vec2 restScale, Millis time, double amount, TransitionManager* transMgr) {
    startTween(
        transMgr, object,
        {.time = time, .xScale = restScale.x + amount, .yScale = restScale.y + amount, .onComplete = [=, &object] {
             // Flips the sign for the next leg and passes the rest scale on unchanged, so the
             // swing does not wander: rest 1 and amount 0.05 give 1.05, 0.95, 1.05 and so on,
             // without end.
             swing(object, restScale, time, -amount, transMgr);
         }});
}

}  // namespace

void releaseAnimate(TransitionManager& transMgr, DisplayObject& object, Callback onDone, double peakScale,
                    double endScale) {
    auto& cover = engine().service<BounceCover>();
    // The second half, run when the rise completes: it shrinks the object to endScale and then
    // calls onDone, 350 ms after the start in all.
    const auto settle = [&cover, &transMgr, &object, onDone, endScale] {
        cover.coverDuring(transMgr.add(
            object, {.time = BOUNCE_DOWN_TIME, .xScale = endScale, .yScale = endScale, .onComplete = onDone}));
    };
    // Ends what this manager is already doing to the object, so that two tweens do not pull at its
    // scale.
    transMgr.cancel(object);
    cover.coverDuring(transMgr.add(object, {.time = BOUNCE_UP_TIME,
                                            .xScale = peakScale,
                                            .yScale = peakScale,
                                            .transition = easing::outExpo,
                                            .onComplete = settle}));
}

void breath(DisplayObject& object, Millis time, double amount, TransitionManager* transMgr) {
    const Rect box = object.contentBounds();
    // Makes room before the swing starts: a box of 200 by 100 with amount 0.1 is fitted as 220 by
    // 110 about the same centre.
    object.translate(layout().parentMoveToFit(object, Rect::around(box.center(), box.size() * (1 + amount))));
    swing(object, object.scaleXY(), time, amount, transMgr);
}

void createBreatheEffect(DisplayObject& object) {
    int& step = engine().service<BreathePhase>().step;
    // 360 steps of 5 degrees are five full turns, so the wrap causes no jump. One breath takes 72
    // calls.
    step = (step + 1) % 360;
    // Replaces the object's own scale with one between 0.9 and 1.1.
    object.setScale(1 + BREATHE_DEPTH * std::sin(toRadians(BREATHE_DEGREES_PER_STEP * step)));
}

void blink(DisplayObject& object, BlinkOptions options) {
    if (options.count == 0) return;
    // Counts rounds down to 0, which ends the chain; a negative count is left alone and blinks for
    // ever.
    if (options.count > 0) --options.count;
    // Fixed in the first round and carried along in the options. Read in a later round, the
    // object's alpha would be the 0 it has just faded to.
    options.alpha = options.alpha.value_or(object.alpha());
    // The second half of a round, which leaves the object at alpha 0 and then calls blink for the
    // next one.
    const auto fadeOut = [&object, options] {
        startTween(options.transMgr, object,
                   {.time = options.time, .delay = BLINK_LIT_TIME, .alpha = 0, .onComplete = [&object, options] {
                        blink(object, options);
                    }});
    };
    startTween(options.transMgr, object,
               {.time = options.time, .delay = BLINK_DARK_TIME, .alpha = options.alpha, .onComplete = fadeOut});
}

}  // namespace dz::ui
