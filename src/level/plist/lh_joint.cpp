/*
 * Builds a physics joint between two sprites from one property-list entry and takes it apart
 * again. jointWithDictionary fills the record and passes the entry to createJointFromDictionary,
 * which finds both sprites by name through the loader, works out the world anchors and picks the
 * physics joint from the entry's type number. The sprites list the record only after a physics
 * joint was made. removeSelf undoes those links and reports to the loader at the very end.
 */
#include "level/plist/lh_joint.h"

#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/lh_sprite.h"
#include "level/scene_loader.h"

namespace dz {
namespace {

/// The editors' wheel joints are this much weaker than ours.
constexpr double WHEEL_MOTOR_FACTOR = 10000;

// The numbers are those of the entry's Type key, so they must not be renumbered. A number without
// a name here, such as 7, falls to the default case of the switch.
enum class Kind { Distance = 0, Pivot = 1, Piston = 2, Pulley = 3, Gear = 4, Wheel = 5, Weld = 6, Friction = 8 };

}  // namespace

std::unique_ptr<LHJoint> LHJoint::jointWithDictionary(const std::optional<LHDictionary>& entry, SceneLoader* loader) {
    if (!entry) {
        lh_print("ERROR: joint info dictionary is nil");
        return nullptr;
    }
    auto joint = std::make_unique<LHJoint>();
    joint->lhUniqueName = entry->stringForKey("UniqueName");
    joint->lhTag = entry->integerForKey<int>("Tag");
    // Set before createJointFromDictionary runs, which does nothing without a loader to look the
    // sprites up in.
    joint->lhParentLoader = loader;
    if (loader) joint->createJointFromDictionary(*entry);
    return joint;
}

void LHJoint::createJointFromDictionary(const LHDictionary& entry) {
    SceneLoader* loader = lhParentLoader.get();
    if (!loader) return;
    // The cast also turns a found object that is no LHSprite into null, so the check below covers
    // both a missing name and a wrong kind.
    auto* a = dynamic_cast<LHSprite*>(loader->spriteWithUniqueName(entry.stringForKey("ObjectA")));
    auto* b = dynamic_cast<LHSprite*>(loader->spriteWithUniqueName(entry.stringForKey("ObjectB")));
    if (!a || !b) return;
    if (a == b) {
        lh_print("ERROR: ObjectA equal ObjectB in joint creation - Box2D will assert.");
        return;
    }
    lhSpriteA = a;
    lhSpriteB = b;
    // Anchors are offsets from the sprite's position, scaled per axis. With AnchorA (10, 4),
    // scales 2 and 0.5 and a sprite at (100, 50), the offset is (20, 2) and worldA is (120, 52).
    Vec2 anchorA = entry.pointForKey("AnchorA") * Vec2{a->lhScaleWidth, a->lhScaleHeight};
    Vec2 anchorB = entry.pointForKey("AnchorB") * Vec2{b->lhScaleWidth, b->lhScaleHeight};
    // Overrides both anchors, so the joint then sits at the sprites' own positions.
    if (entry.boolForKey("CenterOfMass")) anchorA = anchorB = {};
    const Vec2 worldA = a->position() + anchorA;
    const Vec2 worldB = b->position() + anchorB;

    Handle<Joint> made;
    const int type = entry.integerForKey<int>("Type");
    switch (static_cast<Kind>(type)) {
        case Kind::Distance:
            made = physics().newDistanceJoint(*a, *b, worldA, worldB);
            if (made) {
                made->setFrequency(entry.floatForKey("Frequency"));
                made->setDampingRatio(entry.floatForKey("Damping"));
                lhJointType = "distance";
            }
            break;
        case Kind::Pivot:
            made = physics().newPivotJoint(*a, *b, worldA);
            if (made) {
                made->setMotorEnabled(entry.boolForKey("EnableMotor"));
                // The sign is turned for pivot, piston and wheel alike: a MotorSpeed of 30 is set
                // as -30.
                made->setMotorSpeed(-entry.floatForKey("MotorSpeed"));
                made->setMaxMotorTorque(entry.floatForKey("MaxTorque"));
                made->setLimitEnabled(entry.boolForKey("EnableLimit"));
                made->setLimits(entry.floatForKey("LowerAngle"), entry.floatForKey("UpperAngle"));
                lhJointType = "pivot";
            }
            break;
        case Kind::Piston:
            made = physics().newPistonJoint(*a, *b, worldA, entry.pointForKey("Axis"));
            if (made) {
                made->setMotorEnabled(entry.boolForKey("EnableMotor"));
                made->setMotorSpeed(-entry.floatForKey("MotorSpeed"));
                made->setMaxMotorForce(entry.floatForKey("MaxMotorForce"));
                made->setLimitEnabled(entry.boolForKey("EnableLimit"));
                // Limits are halved: translations of -40 and 100 become -20 and 50.
                made->setLimits(entry.floatForKey("LowerTranslation") / 2, entry.floatForKey("UpperTranslation") / 2);
                lhJointType = "piston";
            }
            break;
        case Kind::Pulley:
            // The ground anchors are added to the positions unscaled, and CenterOfMass does not
            // reset them.
            made = physics().newPulleyJoint(*a, *b,
                                            {.groundA = a->position() + entry.pointForKey("GroundAnchorRelativeA"),
                                             .groundB = b->position() + entry.pointForKey("GroundAnchorRelativeB"),
                                             .anchorA = worldA,
                                             .anchorB = worldB},
                                            entry.floatForKey("Ratio"));
            if (made) lhJointType = "pulley";
            break;
        case Kind::Gear: lh_print("Gear joints are not supported in property-list scenes."); break;
        case Kind::Wheel: {
            // Both components use A's horizontal scale, as the editors do.
            const Vec2 axis = entry.pointForKey("Axis") * a->size() * a->xScale();
            made = physics().newWheelJoint(*a, *b, worldA, axis);
            if (made) {
                made->setFrequency(entry.floatForKey("Frequency"));
                made->setDampingRatio(entry.floatForKey("Damping"));
                const bool isMotorOn = entry.boolForKey("EnableMotor");
                made->setMotorEnabled(isMotorOn);
                // A MaxTorque of 5 is set as 50000. The speed takes the same factor but is set
                // only with the motor on, unlike for pivot and piston.
                made->setMaxMotorTorque(entry.floatForKey("MaxTorque") * WHEEL_MOTOR_FACTOR);
                if (isMotorOn) made->setMotorSpeed(-entry.floatForKey("MotorSpeed") * WHEEL_MOTOR_FACTOR);
                lhJointType = "wheel";
            }
            break;
        }
        case Kind::Weld:
            made = physics().newWeldJoint(*a, *b, worldA);
            if (made) lhJointType = "weld";
            break;
        case Kind::Friction:
            made = physics().newFrictionJoint(*a, *b, worldA);
            if (made) {
                made->setMaxForce(entry.floatForKey("MaxForce"));
                made->setMaxTorque(entry.floatForKey("MaxTorque"));
                lhJointType = "friction";
            }
            break;
        default: lh_print(fmt::format("Unknown joint type {} in LevelHelper file.", type)); break;
    }
    // The record keeps its sprites and the initial type "distance" here, so kestroJoint, not
    // lhJointType, tells whether a joint exists.
    if (!made) return;
    kestroJoint = made;
    a->lhAttachedJoint.emplace_back(*this);
    b->lhAttachedJoint.emplace_back(*this);
}

// The name is already blank when forgetJoint runs, so the loader cannot look the record up by it.
void LHJoint::removeSelf() {
    auto* owner = dynamic_cast<LHJointOwner*>(lhParentLoader.get());
    lhUniqueName.clear();
    lhTag = 0;
    for (const Handle<LHSprite>& sprite : {lhSpriteA, lhSpriteB}) {
        // Entries are matched by address, so other joints of the same sprite stay listed.
        if (sprite) std::erase_if(sprite->lhAttachedJoint, [this](const auto& joint) { return joint.get() == this; });
    }
    lhSpriteA.reset();
    lhSpriteB.reset();
    lhJointType.clear();
    if (Joint* joint = kestroJoint.get()) joint->removeSelf();
    kestroJoint.reset();
    // Last: the loader may free the record.
    if (owner) owner->forgetJoint(*this);
}

}  // namespace dz
