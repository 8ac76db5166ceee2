#pragma once

namespace dz {

/// Ramps a vehicle's drive speed, a step a frame: up under power, down without, and through 0 to turn round.
class Throttle {
public:
    /// The full scale of drive speeds.
    static constexpr double INIT_MAX_SPEED = 750;

    void step();
    /// Cuts the power and the speed at once.
    void halt();

    bool isPowering() const { return isPower_; }
    void setPower(bool on) { isPower_ = on; }
    int direction() const { return driveDir_; }
    void setDirection(int direction);
    /// Signed.
    double speed() const { return driveSpeed_; }
    double maxSpeed() const { return maxSpeed_; }
    void setMaxSpeed(double speed);
    /// The speed as a signed share of the maximum; 0 when that is 0.
    double speedRatio() const { return maxSpeed_ > 0 ? driveSpeed_ / maxSpeed_ : 0; }

private:
    double driveSpeed_ = 0;
    double maxSpeed_ = INIT_MAX_SPEED;
    int driveDir_ = -1;
    bool dirChange_ = false;
    bool isPower_ = false;
};

}  // namespace dz
