/*
 * Shows a gun that can be aimed and tinted, and works out the gravity its bullets need. Its
 * skeleton stores each slot's settings on the part made for it, and `changeColor` later reads them
 * to choose the tint. Every frame the bullets listed in `balls` are turned along their flight. The
 * blast is a separate static routine that casts rays and pushes what they hit.
 */
#include "vehicle/attachments/spare/spine_engineering_controller.h"

#include "bricks/views/pictures/layer_list.h"
#include "engine/display/shape.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "level/destruction/destructible.h"
#include "skeleton/data/custom_data.h"
#include "skeleton/view/skeleton_ext.h"
#include "skeleton/view/spine_animation.h"

namespace dz {
namespace {

constexpr int NUM_RAYS = 32;
constexpr double BLAST_RADIUS = 350;
constexpr double BLAST_POWER = 320;
constexpr double LOOSE_BODY_FACTOR = 100;

/// A skeleton whose parts remember the settings of their slots, and that draws no meshes.
class GunSkeleton final : public SpineAnimation {
public:
    using SpineAnimation::SpineAnimation;

private:
    // The base call comes first because the image factory is then wrapped: `create` captures the
    // existing one before the assignment replaces it.
    void extendSkeleton() override {
        SpineAnimation::extendSkeleton();
        auto& factory = skeleton().factory;
        factory.createMesh = [](const Attachment&, MeshData, const std::string&) -> Mesh* { return nullptr; };
        factory.createImage = [create = factory.createImage](const Slot& slot, const RegionAttachment& region) {
            DisplayObject* part = create(slot, region);
            if (part) part->attach<CustomData>(CustomData::parse(slot.data.name));
            return part;
        };
    }
};

// Expects an object with a body, as a ray hit has.
bool isLoose(const DisplayObject& object) {
    return object.isVisible() && object.body()->isDynamic() && !object.body()->isSensor() && !object.has<Bomb>();
}

void push(DisplayObject& object, Vec2 point, Vec2 blastCentre) {
    // A destructible piece has its connection checked before the push and is pushed even when it
    // is not loose. The body is tested again below, since it may be absent by then.
    if (isDestructiblePiece(object)) {
        checkConnection(object);
    } else if (!isLoose(object)) {
        return;
    }
    // The distance counts as at least 1, which avoids dividing by zero at the centre.
    const double nearness = 1 / std::max(point.distanceTo(blastCentre), 1.0);
    // Each ray carries 320 / 32 = 10. At a distance of 50, nearness is 0.02, so a loose body gets
    // 10 * 0.02 * 100 = 20 and a tank member 10 * 0.02 * 0.02 = 0.004. A body hit by several rays
    // gets a push from each.
    const double impulse =
        BLAST_POWER / NUM_RAYS * nearness * (object.has<TankMember>() ? nearness : LOOSE_BODY_FACTOR);
    if (Body* body = object.body()) body->applyLinearImpulse((point - blastCentre).normalized() * impulse, point);
}

}  // namespace

SpineEngineeringController::SpineEngineeringController(GunOptions options)
    : options_(std::move(options)), skeleton_(add<GunSkeleton>(options_.spine)) {
    if (options_.colorInfo) changeColor(*options_.colorInfo);
    engine().onFrame(*this, [this] { turnBalls(); });
}

void SpineEngineeringController::setBulletConfig(double bulletPower, double bulletRange) {
    const double speed = bulletPower / Physics::UNITS_PER_METRE, range = bulletRange / Physics::UNITS_PER_METRE;
    // A shot at 45 degrees lands at speed² / gravity, so the gravity needed is speed² / range,
    // divided here by the world's to get a scale. At 50 metres a second over 100 metres that is
    // 25, or a scale of 2.5 in a world of 10. Range and world gravity must not be zero.
    gunConfig_ = {bulletPower, bulletRange, speed * speed / range / physics().settings().gravity.y};
}

void SpineEngineeringController::changeColor(const ColorEntry& colorInfo) {
    for (DisplayObject& part : skeleton_.getSpineGroup().children()) {
        const auto* settings = part.find<CustomData>();
        auto* picture = part.as<Shape>();
        // Parts without slot settings, or that are not shapes to the engine, keep their colour.
        if (!settings || !picture) continue;
        const bool isShape = part.name().starts_with("shape") || settings->get("shape") == "1";
        applyLayerTint(*picture, isShape, settings->get("tcol").value_or(""), colorInfo.name, colorInfo.color);
    }
}

void SpineEngineeringController::controlAim(double value) {
    if (Bone* axis = skeleton_.findBone(options_.axisBone)) {
        // Aim 0 gives the upper limit and 1 the lower: with the defaults, 0.25 gives 22.5 degrees.
        // Values outside 0 to 1 overshoot, as nothing clamps them.
        axis->local.rotation = std::lerp(options_.upperAimLimit, options_.lowerAimLimit, value);
    }
}

Vec2 SpineEngineeringController::getMuzzleWorldPosition() const {
    return skeleton_.getBoneWorldPositionByName(options_.muzzleBone);
}

Vec2 SpineEngineeringController::getAxisWorldPosition() const {
    return skeleton_.getBoneWorldPositionByName(options_.axisBone);
}

void SpineEngineeringController::placeView(Vec2 point) {
    // This also undoes the aim, so call `controlAim` again after placing.
    skeleton_.setToSetupPose();
    setPosition(point);
}

void SpineEngineeringController::explodeRaycast(const DisplayObject& bomb) {
    const Vec2 centre = bomb.position();
    for (int ray = 1; ray <= NUM_RAYS; ++ray) {
        // The rays stand 11.25 degrees apart and reach 350 units. One that meets nothing, or the
        // bomb itself first, pushes nothing.
        const auto hits =
            physics().rayCast(centre, centre + Vec2{BLAST_RADIUS, 0}.rotatedDegrees(360.0 * ray / NUM_RAYS));
        if (!hits.empty() && hits.front().object != &bomb) push(*hits.front().object, hits.front().position, centre);
    }
}

void SpineEngineeringController::turnBalls() {
    // Bullets that are gone must leave the list before the loop dereferences their handles.
    std::erase_if(balls, [](const auto& ball) { return !ball; });
    for (const auto& ball : balls) {
        if (ball->body()) ball->setRotation(ball->body()->linearVelocity().angleDegrees());
        if (const auto* tail = ball->find<BulletTail>()) tail->update();
    }
}

}  // namespace dz
