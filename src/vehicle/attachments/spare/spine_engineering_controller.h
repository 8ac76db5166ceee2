#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bricks/attachments/train_attachment.h"

namespace dz {

class SpineAnimation;

struct GunOptions {
    std::string spine;
    std::optional<ColorEntry> colorInfo = {};
    double bulletScale = 1;
    /// The barrel's rotation at the aims 1 and 0.
    double lowerAimLimit = -45;
    double upperAimLimit = 45;
    std::string axisBone = "axis";
    std::string muzzleBone = "muzzle";
};

struct GunConfig {
    double bulletPower = 1500;  ///< Units a second.
    double bulletRange = 2210;
    /// What makes a bullet that is fired at 45 degrees come down at that range.
    double bulletGravityScale = 1;
};

// Attachments by which a blast tells bodies apart.
/// Blasts leave it alone.
struct Bomb {};
/// Blasts push it far less.
struct TankMember {};
/// What a bullet draws behind it; called every frame while it flies.
struct BulletTail {
    Callback update;
};

/// A gun that can be aimed, in the vehicle's colour. Its owner makes the bullets.
class SpineEngineeringController final : public TrainAttachment {
public:
    /// Throws when the skeleton cannot be loaded.
    explicit SpineEngineeringController(GunOptions options);

    SpineAnimation& skeleton() const { return skeleton_; }
    double bulletScale() const { return options_.bulletScale; }
    const GunConfig& gunConfig() const { return gunConfig_; }
    void setBulletConfig(double bulletPower, double bulletRange);

    void changeColor(const ColorEntry& colorInfo);
    /// `value` runs from 0 to 1.
    void controlAim(double value);
    Vec2 getMuzzleWorldPosition() const;
    Vec2 getAxisWorldPosition() const;
    void placeView(Vec2 point) override;

    /// Pushes away whatever a blast at the bomb reaches first in each direction.
    static void explodeRaycast(const DisplayObject& bomb);

    bool canShoot = true;
    /// The bullets in flight, which are kept pointing the way that they go.
    std::vector<Handle<DisplayObject>> balls;

private:
    void turnBalls();

    GunOptions options_;
    GunConfig gunConfig_;
    SpineAnimation& skeleton_;
};

}  // namespace dz
