/*
 * Gives the fake vehicle its one physics body, forwards that body's contacts to the vehicle's own
 * signal, and turns stop and placement commands into direct changes of the body.
 */
#include "support/level/fake_host.h"

#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "engine/time/timers.h"

namespace dz {

FakeVehicle::FakeVehicle(Vec2 position) {
    auto& box = add<RectShape>(SIZE);
    box.setPosition(position);
    physics().addBody(box, BodyType::Dynamic).setGravityScale(0);
    collisionsOf(box).collision.connect(*this, [this](const CollisionEvent& event) { carCollided_.emit(event); });
    // getBody() takes the front of this list, so the box must be in it before a speed or placement
    // call.
    bodies_.emplace_back(box);
}

void FakeVehicle::stop(Callback onRest) {
    stopImmediately();
    // Power and speed have already dropped to zero here; only the callback waits.
    if (onRest) timers().after(*this, 100ms, std::move(onRest));
}

void FakeVehicle::stopImmediately() {
    ++stops;
    power = false;
    setLinearSpeed({});
}

void FakeVehicle::placeAt(Vec2 point) {
    getBody().setPosition(point);
    getBody().body()->setAwake(true);
}

void FakeVehicle::setCameraOffset(std::optional<double> x, std::optional<double> y, std::optional<double> scale) {
    cameraOffset = {x.value_or(cameraOffset.x), y.value_or(cameraOffset.y), scale.value_or(cameraOffset.scale)};
}

}  // namespace dz
