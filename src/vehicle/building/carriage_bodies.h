#pragma once

#include <vector>

#include "engine/core/owner.h"
#include "engine/core/rect.h"
#include "engine/physics/fixture.h"

// The bodies of one carriage. The carriage, its wheels and its chassis are children of one group, whose coordinates are
// the physics world's.
namespace dz {

class Carriage;
class DisplayObject;
class Joint;

inline constexpr double BODY_LINEAR_DAMPING = 0.01;
inline constexpr double BODY_ANGULAR_DAMPING = 0.1;
inline constexpr double WHEEL_ANGULAR_DAMPING = 5;

/// Where the weight lies that keeps a carriage upright: as wide as its body, and level with its wheels.
Rect genChassisBox(const Carriage& carriage);

/// The outline of a body that has no saved one: a box with a notch in its underside.
std::vector<Vec2> createBodyVectices(Vec2 size);

/// Drops the slivers among these triangles and boxes, and spreads `mass` evenly over the rest. A triangle counts with
/// twice its area, so a body of triangles gets half the mass; the vehicles are tuned to that.
void calcAndSetDensity(double mass, std::vector<Fixture>& fixtures);

/// Makes the carriage a body: its outline, and the weight of `chassisBox`, which touches nothing.
void createBodyPhysics(Carriage& carriage, const Rect& chassisBox, const CollisionFilter& filter);

/// Adds the unseen, light body that is welded to the carriage and takes the pushes meant for the vehicle.
DisplayObject& createChassis(Carriage& carriage, const Rect& chassisBox, const CollisionFilter& filter);

/// The diameter of a wheel's circle.
double wheelDiameter(const DisplayObject& wheel);

/// Makes the wheel a body and hangs it on the carriage, sprung and braked.
Handle<Joint> createWheelPhysics(Carriage& carriage, DisplayObject& wheel, const CollisionFilter& filter);

}  // namespace dz
