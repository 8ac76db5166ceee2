#pragma once

#include <vector>

#include "engine/core/vec2.h"

namespace dz {

class Slot;
struct PathAttachment;

/// The path that a slot shows, as it lies at this moment, to be walked by distance.
class PosedPath {
public:
    struct Spot {
        Vec2 point;
        Vec2 direction;  ///< Of length 1.
    };

    /// The path needs at least one curve.
    PosedPath(const Slot& slot, const PathAttachment& path);

    double length() const { return distances_.back(); }
    /// A closed path goes round and round; an open one goes straight on beyond both ends.
    Spot at(double distance) const;

private:
    Spot onCurve(int curve, double t) const;
    Spot atStep(double step) const;

    std::vector<Vec2> vertices_;
    bool isClosed_;
    int curveCount_;
    int stepsPerCurve_;
    std::vector<double> distances_{0};  ///< From the start, at every step of every curve.
};

}  // namespace dz
