#pragma once

#include <algorithm>
#include <vector>

#include "devtools/sand_simulation/element.h"

namespace dz {

class Boid;

/// A square of 32 x 32 cells of the falling sand. Only the grains of chunks in which something happened in the
/// previous frame are moved.
class Chunk {
public:
    static constexpr int size = 32;

    Chunk(CellCoords topLeft, CellCoords bottomRight) : topLeft_(topLeft), bottomRight_(bottomRight) {}

    CellCoords getTopLeft() const { return topLeft_; }
    void setTopLeft(CellCoords cell) { topLeft_ = cell; }
    CellCoords getBottomRight() const { return bottomRight_; }
    void setBottomRight(CellCoords cell) { bottomRight_ = cell; }
    bool getShouldStep() const { return shouldStep_; }
    void setShouldStep(bool should) { shouldStep_ = should; }
    bool getShouldStepNextFrame() const { return shouldStepNextFrame_; }
    void setShouldStepNextFrame(bool should) { shouldStepNextFrame_ = should; }

    /// A new frame: what was reported in the last one decides this one.
    void shiftShouldStepAndReset() {
        shouldStep_ = shouldStepNextFrame_;
        shouldStepNextFrame_ = false;
    }

    /// Each boid is listed once.
    void addBoid(Boid& boid) {
        if (std::ranges::find(boidMap_, &boid) == boidMap_.end()) boidMap_.push_back(&boid);
    }
    void removeBoid(const Boid& boid) { std::erase(boidMap_, &boid); }
    /// The boids inside, in no order that one may rely on.
    std::vector<Boid*> getAllBoids() const { return boidMap_; }
    void removeAllBoids() { boidMap_.clear(); }

private:
    bool shouldStep_ = true;
    bool shouldStepNextFrame_ = true;
    CellCoords topLeft_;
    CellCoords bottomRight_;
    std::vector<Boid*> boidMap_;
};

}  // namespace dz
