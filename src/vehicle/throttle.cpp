/*
 * Moves the speed by up to 25 a step. A new direction only raises a flag; `step` then brakes with
 * the old sign until the speed is 0, which clears the flag.
 */
#include "vehicle/throttle.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/numbers.h"

namespace dz {
namespace {

/// From rest to full speed in half a second.
constexpr double SPEED_DELTA = 25;

}  // namespace

void Throttle::step() {
    if (isPower_ && !dirChange_) {
        driveSpeed_ = std::min(std::abs(driveSpeed_) + SPEED_DELTA, maxSpeed_) * driveDir_;
    } else if (isPower_ || driveSpeed_ != 0) {
        // From -50 with the direction turned to 1 under power, the steps give -25, 0 and then 25.
        driveSpeed_ = std::clamp(std::abs(driveSpeed_) - SPEED_DELTA, 0.0, maxSpeed_) * sign(driveSpeed_);
        if (driveSpeed_ == 0) dirChange_ = false;
    }
}

void Throttle::halt() {
    isPower_ = false;
    driveSpeed_ = 0;
}

void Throttle::setDirection(int direction) {
    dirChange_ = dirChange_ || direction != driveDir_;
    driveDir_ = direction;
}

// A speed above a lowered maximum is cut at the next `step`, not here.
void Throttle::setMaxSpeed(double speed) {
    maxSpeed_ = std::max(speed, 0.0);
}

}  // namespace dz
