/*
 * Mirrors an object by chaining two tweens on one scale axis. The first shrinks the scale to a
 * thin value of its present sign; its completion callback then jumps to the opposite sign and adds
 * the second, which grows to the requested magnitude. The public functions only pick the axis and
 * its thin value.
 */
#include "graphics/layout/flip.h"

#include "engine/display/display_object.h"
#include "engine/time/tweens.h"

namespace dz::flip {
namespace {

/// The scale that stands for "almost nothing" on each axis.
constexpr double THIN_X = 0.0001;
constexpr double THIN_Y = 0.001;

void flipAxis(DisplayObject& object, bool isX, double thin, double magnitude, Millis phaseTime, Callback onComplete) {
    const double scale = isX ? object.xScale() : object.yScale();
    // The sign decides the direction. With scale -2 on x and magnitude 1, the scale runs to
    // -0.0001, jumps to 0.0001 and ends at 1.
    const double sign = scale < 0 ? -1 : 1;
    const auto on = [isX](double value) {
        TweenOptions options;
        (isX ? options.xScale : options.yScale) = value;
        return options;
    };
    TweenOptions first = on(thin * sign);
    first.time = phaseTime;
    first.onComplete = [&object, isX, thin, sign, magnitude, phaseTime, onComplete = std::move(onComplete), on] {
        // The jump steps over 0, so neither phase has a scale of exactly 0 as its target.
        if (isX) {
            object.setXScale(-thin * sign);
        } else {
            object.setYScale(-thin * sign);
        }
        TweenOptions second = on(-magnitude * sign);
        second.time = phaseTime;
        second.onComplete = onComplete;
        tweens().add(object, std::move(second));
    };
    tweens().add(object, std::move(first));
}

}  // namespace

void flipX(DisplayObject& object, double magnitude, Millis phaseTime, Callback onComplete) {
    flipAxis(object, true, THIN_X, magnitude, phaseTime, std::move(onComplete));
}

void flipY(DisplayObject& object, double magnitude, Millis phaseTime, Callback onComplete) {
    flipAxis(object, false, THIN_Y, magnitude, phaseTime, std::move(onComplete));
}

}  // namespace dz::flip
