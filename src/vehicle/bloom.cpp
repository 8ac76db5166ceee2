/*
 * Makes a shape glow by raising its effect's alpha to a peak and lowering it to zero again,
 * through two transitions queued together.
 */
#include "vehicle/bloom.h"

#include "engine/display/shape.h"
#include "graphics/shader.h"
#include "level/context/level_context.h"

namespace dz {
namespace {

constexpr double PEAK = 0.6;
constexpr Millis RISE = 300ms;
constexpr Millis FALL = 400ms;

}  // namespace

void bloom(DisplayObject& picture, LevelContext& ctx) {
    Shape* shape = picture.as<Shape>();
    if (!shape || !shape->isVisible() || !shape->hasFill() || shape->alpha() <= 0) return;
    if (!shape->effect()) shape->setEffect(shader::filters::BLOOM);
    shape->effect()->set("alpha", 0);
    // A glow still running is dropped first, or its transitions would fight the new ones over the
    // same channel.
    ctx.transMgr.cancel(*shape);
    ctx.transMgr.add(*shape, {.time = RISE, .channels = {shape->effectChannel("alpha", PEAK)}});
    // The delay equals the rise, so the fall begins at 300 ms and ends at 700.
    ctx.transMgr.add(*shape, {.time = FALL, .delay = RISE, .channels = {shape->effectChannel("alpha", 0)}});
}

}  // namespace dz
