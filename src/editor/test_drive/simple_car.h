#pragma once

#include "vehicle/train.h"

namespace dz {

/// Builds the first carriage of a saved vehicle, ready to drive: the carriage with its wheels, overlays and machine
/// beside it, in a group of its own in `parent`. Null, with a line in the log, when the files are missing or damaged.
Group* buildCarriageGroup(Group& parent, LevelContext& ctx, const TrainSource& source);

/// A car driven from one ready-built carriage and a body mesh in place of a whole saved vehicle, with no preview. It
/// drives, brakes and carries a machine as any vehicle does.
class SimpleCar : public Train {
public:
    /// Adds an empty one to `parent`. It becomes the context's car, in place of any other.
    static SimpleCar& create(Group& parent, LevelContext& ctx);

    explicit SimpleCar(LevelContext& ctx);

    /// Takes the parts of a ready-built carriage group into the car, each keeping its place on the screen, and builds
    /// the bodies: the body from `mesh`, scaled by `meshScale` on top of the carriage's own scale; without a mesh, the
    /// plain outline of a body. The mesh is copied. A carriage that the car had before goes, with all its parts.
    void updateCarriage(Group& carriageGroup, const BodyShapes& mesh, double meshScale = 1);
    /// From now on the owner's `drive` moves it. Its bodies are there since `updateCarriage`.
    void start(const CollisionFilter& filter = DEFAULT_FILTER) override;
    using Train::stop;
    /// Stops dead and at once: no power, the wheels braked, every body at rest, drive speed 0.
    void stop();

    /// Every member takes the type, the wheels included.
    void changeHeadPhysicType(BodyType type, bool force = false) override;
    void setCarDamping(double wheelDamping) override;
};

}  // namespace dz
