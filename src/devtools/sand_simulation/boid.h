#pragma once

#include "devtools/sand_simulation/element.h"

namespace dz {

class Chunk;

/// A bird of a flock: it steers towards the middle and the heading of the boids near it, away from those too close,
/// flies through empty cells, and turns back from whatever else it meets and from the edges of the matrix. The matrix
/// lists every boid, and each chunk the boids inside it.
class Boid final : public CircledElement {
public:
    /// Cells within which another boid counts as a neighbour.
    static constexpr int neighborDistance = 8;
    /// The neighbours that a boid heeds at most.
    static constexpr int maxNeighbors = 7;
    /// Cells a second.
    static constexpr double MIN_SPEED = 20;
    static constexpr double MAX_SPEED = 60;
    /// Neighbours this close or closer push the boid away.
    static constexpr int SEPARATION_DISTANCE = 2;

    Boid(int x, int y, const DisplayTarget& target);

    void step(CellularMatrix& matrix) override;
    void joinMatrix(CellularMatrix& matrix) override;
    bool receiveHeat(CellularMatrix&, int) override { return false; }

    /// The chunk that lists the boid, if any.
    Chunk* chunk = nullptr;

protected:
    void onDeath(CellularMatrix& matrix) override;

private:
    void steer(CellularMatrix& matrix);
    /// Stops at the last free cell of its way, and turns the way that was blocked.
    void fly(CellularMatrix& matrix);
};

}  // namespace dz
