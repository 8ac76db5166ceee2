/*
 * Keeps what a hit needs as attachments on display objects: a flag, a handler that runs once and a
 * signal. The last two functions work out the impulse on a thrown piece and a shifted centre for a
 * blast.
 */
#include "level/destruction/damage.h"

#include "engine/engine.h"
#include "engine/physics/body.h"

namespace dz {
namespace {

struct DamageHandlerFlag {};
struct DamageHandler {
    Callback run;
};
struct UnderControlStateEvent {
    Signal<> signal;
};

}  // namespace

bool damageHandlerFlag(const DisplayObject& object) {
    return object.has<DamageHandlerFlag>();
}

void setDamageHandlerFlag(DisplayObject& object) {
    object.ensure<DamageHandlerFlag>();
}

void setDamageHandler(DisplayObject& object, Callback handler) {
    object.attach<DamageHandler>(DamageHandler{std::move(handler)});
}

bool hasDamageHandler(const DisplayObject& object) {
    return object.has<DamageHandler>();
}

void damageHandler(DisplayObject& object) {
    DamageHandler* handler = object.find<DamageHandler>();
    if (!handler) return;
    // Taken off before it runs, so a handler that strikes the object again finds none, and one
    // that sets a new handler does not lose it.
    const Callback run = std::move(handler->run);
    object.detach<DamageHandler>();
    run();
}

Signal<>& underControlStateEvent(DisplayObject& object) {
    return object.ensure<UnderControlStateEvent>().signal;
}

void throwPiece(DisplayObject& piece, Vec2 center, double strength) {
    const Vec2 away = piece.position() - center;
    if (!piece.body() || away.lengthSquared() == 0) return;
    // `away` is as long as the distance, so dividing by its square leaves strength / distance: an
    // offset of (30, 40) and a strength of 100 give (1.2, 1.6), of length 2.
    piece.body()->applyLinearImpulse(away * (strength / away.lengthSquared()), piece.position());
}

Vec2 scatteredCenter(Vec2 center) {
    constexpr int STEPS = 20;
    constexpr double STEP = 3;
    Random& random = engine().random();
    return center + Vec2{STEP * random.integer(-STEPS, STEPS), STEP * random.integer(-STEPS, STEPS)};
}

}  // namespace dz
