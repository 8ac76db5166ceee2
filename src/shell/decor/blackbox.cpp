/*
 * Turns ready-made movements into engine tweens. Movements of several legs are chained: the
 * completion callback of one tween adds the next, so nothing has to be stepped from outside. Such
 * callbacks hold a handle to the object and test it first, because the object may be gone by the
 * time a leg ends; the chain then stops without calling onDone. The stage-centred transition is a
 * single tween whose target is converted beforehand.
 */
#include "shell/decor/blackbox.h"

#include <memory>

#include "engine/display/display_object.h"
#include "engine/display/group.h"
#include "foundation/display/world.h"

namespace dz::blackbox {
namespace {

// The scale stops just short of 0, so that its sign survives the shrinking and the jump to the
// other side is too small to see.
constexpr double FLIP_Y_EDGE = 0.001;
constexpr double FLIP_X_EDGE = 0.0001;

/// Between two values of one axis, `times` round trips or for ever.
void swing(DisplayObject& object, Millis time, bool alongY, double first, double second, std::optional<int> times,
           Callback onDone) {
    struct Swing {
        Handle<DisplayObject> object;
        Millis time;
        bool alongY;
        double first, second;
        std::optional<int> left;
        Callback onDone;

        // The state is handed in as `self` and not stored in the struct, where it would keep
        // itself alive for ever. The callbacks of the pending tween are what hold it between legs.
        void go(const std::shared_ptr<Swing>& self) {
            if (!object) return;
            TweenOptions there{.time = time, .onComplete = [self] {
                                   if (!self->object) return;
                                   TweenOptions back{.time = self->time, .onComplete = [self] {
                                                         // Counted after the return leg, so at least one
                                                         // round trip is made. With 2 trips the count falls
                                                         // to 1 and go runs again, then to 0 and onDone is
                                                         // called. Without a count the test is skipped and
                                                         // the swing goes on.
                                                         if (self->left && --*self->left <= 0) {
                                                             if (self->onDone) self->onDone();
                                                             return;
                                                         }
                                                         self->go(self);
                                                     }};
                                   (self->alongY ? back.y : back.x) = self->second;
                                   tweens().add(*self->object, std::move(back));
                               }};
            (alongY ? there.y : there.x) = first;
            tweens().add(*object, std::move(there));
        }
    };
    auto state = std::make_shared<Swing>(Swing{object, time, alongY, first, second, times, std::move(onDone)});
    state->go(state);
}

// `scale` is a size without direction; the sign comes from the way the object faces now. From 1
// with scale 1 and edge 0.001 the steps are 0.001, -0.001, -1; a second flip goes from -1 to
// -0.001, 0.001, 1. A current scale of 0 counts as positive.
void flip(DisplayObject& object, bool alongY, double edge, double scale, Millis time, Callback onDone) {
    const double current = alongY ? object.yScale() : object.xScale();
    const double sign = current < 0 ? -1 : 1;
    TweenOptions shrink{.time = time};
    (alongY ? shrink.yScale : shrink.xScale) = edge * sign;
    Handle<DisplayObject> handle = object;
    shrink.onComplete = [handle, alongY, edge, sign, scale, time, onDone = std::move(onDone)] {
        if (!handle) return;
        alongY ? handle->setYScale(-edge * sign) : handle->setXScale(-edge * sign);
        TweenOptions grow{.time = time, .onComplete = onDone};
        (alongY ? grow.yScale : grow.xScale) = -scale * sign;
        tweens().add(*handle, std::move(grow));
    };
    tweens().add(object, std::move(shrink));
}

}  // namespace

void animationUpAndDown(DisplayObject& object, Millis time, double y1, double y2, std::optional<int> times,
                        Callback onDone) {
    swing(object, time, true, y1, y2, times, std::move(onDone));
}

void animationLeftAndRight(DisplayObject& object, Millis time, double x1, double x2, std::optional<int> times,
                           Callback onDone) {
    swing(object, time, false, x1, x2, times, std::move(onDone));
}

// The first pass begins wherever the object stands, as `start` is applied at repeats and not
// before the first tween.
void animationRepeatTo(DisplayObject& object, Millis time, Vec2 to, Vec2 start) {
    Handle<DisplayObject> handle = object;
    tweens().add(object, {.time = time, .x = to.x, .y = to.y, .iterations = 0, .onRepeat = [handle, start] {
                              if (handle) handle->setPosition(start);
                          }});
}

void groupTransitionTo(DisplayObject& object, TweenOptions params) {
    if (params.x || params.y) {
        const Vec2 scale = object.scaleXY();
        const Vec2 newScale{params.xScale.value_or(scale.x), params.yScale.value_or(scale.y)};
        // The content's centre lies off the origin by this much on the stage, and so much further at the new scale.
        const Vec2 origin = object.parent() ? object.parent()->localToContent(object.position()) : object.position();
        const Vec2 offset = getWorldPos(object) - origin;
        // With the content's centre 10 right of the origin, a scale going from 1 to 2 puts it 20
        // right. For a target of 100 the origin must then go to 80. At a scale of 0 the offset
        // cannot be scaled up, so the origin itself is aimed at the target.
        const Vec2 grown{scale.x != 0 ? offset.x * newScale.x / scale.x : 0,
                         scale.y != 0 ? offset.y * newScale.y / scale.y : 0};
        // An axis that was not asked for takes the present centre, because the conversion below
        // needs a whole point; its result is then not written back.
        const Vec2 target{params.x.value_or(getWorldPos(object).x), params.y.value_or(getWorldPos(object).y)};
        const Vec2 moved = target - grown;
        // Through the parent's own transform, which counts its scale.
        const Vec2 local = object.parent() ? object.parent()->contentToLocal(moved) : moved;
        if (params.x) params.x = local.x;
        if (params.y) params.y = local.y;
    }
    tweens().add(object, std::move(params));
}

void animationFlipY(DisplayObject& object, double scale, Millis time, Callback onDone) {
    flip(object, true, FLIP_Y_EDGE, scale, time, std::move(onDone));
}

void animationFlipX(DisplayObject& object, double scale, Millis time, Callback onDone) {
    flip(object, false, FLIP_X_EDGE, scale, time, std::move(onDone));
}

}  // namespace dz::blackbox
