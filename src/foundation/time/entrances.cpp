/*
 * Slides display objects in and out with a tween, and builds a series of objects that fade in one
 * by one. Both directions share one path, which checks the object's TransFlag, clears older tweens
 * and starts the new one. The series is a chain of timeouts, each building one object and
 * arranging the next.
 */
#include "foundation/time/entrances.h"

#include "engine/display/display_object.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"

namespace dz {
namespace {

constexpr Millis LOAD_INTERVAL = 100ms;
constexpr Millis LOAD_FADE_TIME = 200ms;

bool send(DisplayObject& object, const TransOptions& options, bool show) {
    // An object without a flag passes in either direction, so a first send out runs too. On a
    // false return nothing is started and onComplete is not kept.
    if (const auto* flag = object.find<TransFlag>(); flag && flag->isShown == show) return false;
    object.ensure<TransFlag>().isShown = show;

    TweenOptions tween{.time = options.time,
                       .delay = options.delay,
                       .x = options.x,
                       .y = options.y,
                       .rotation = options.rotation,
                       .xScale = options.xScale,
                       .yScale = options.yScale,
                       .alpha = options.alpha,
                       .transition = options.transition,
                       .onComplete = options.onComplete};
    if (options.transMgr) {
        // The cancel comes before the add, or it would end the new tween as well.
        options.transMgr->cancel(object);
        options.transMgr->add(object, std::move(tween));
    } else {
        tweens().cancel(object);
        tweens().add(object, std::move(tween));
    }
    return true;
}

}  // namespace

bool objectTransIn(DisplayObject& object, const TransOptions& options) {
    return send(object, options, true);
}

bool objectTransOut(DisplayObject& object, const TransOptions& options) {
    return send(object, options, false);
}

void delayLoad(TimerManager& timerMgr, TransitionManager& transMgr, std::vector<Builder> builders, std::size_t start) {
    if (start >= builders.size()) return;
    DisplayObject& object = builders[start]();
    object.setAlpha(0);
    transMgr.add(object, {.time = LOAD_FADE_TIME, .alpha = 1});
    // Both managers are captured by reference and must outlive the timeout.
    timerMgr.setTimeout(LOAD_INTERVAL, [&timerMgr, &transMgr, builders = std::move(builders), start] {
        delayLoad(timerMgr, transMgr, builders, start + 1);
    });
}

}  // namespace dz
