/*
 * Steers a boid by its neighbours and then flies it cell by cell along the line that its velocity
 * gives for the step. Steering changes only the velocity; the flight moves the boid and may
 * reverse that velocity for the next step. The matrix's list and the chunk's list hold plain
 * pointers, so joining and dying must keep both in line with the boid's life.
 */
#include "devtools/sand_simulation/boid.h"

#include "devtools/sand_simulation/cellular_matrix.h"

namespace dz {
namespace {

/// How strongly a boid steers towards its neighbours' middle, takes on their heading, and keeps off those too close.
constexpr double COHESION = 0.5;
constexpr double ALIGNMENT = 0.05;
constexpr double SEPARATION = 10;

}  // namespace

Boid::Boid(int x, int y, const DisplayTarget& target) : CircledElement(ElementType::Boid, x, y, target) {
    isFreeFalling = false;
    createDisplayObject(target);
}

void Boid::joinMatrix(CellularMatrix& matrix) {
    matrix.addBoid(*this);
    chunk = matrix.addBoidToChunk(*this, chunk);
}

void Boid::onDeath(CellularMatrix& matrix) {
    matrix.removeBoidFromChunk(*this);
    std::erase(matrix.boids, this);
}

void Boid::step(CellularMatrix& matrix) {
    if (!takeTurn(matrix) || owningBody || !isChunkAwake(matrix)) return;
    steer(matrix);
    fly(matrix);
    // The flight may have crossed into another chunk, so the listing is renewed after it.
    chunk = matrix.addBoidToChunk(*this, chunk);
    // A flock never settles: its chunk steps in every frame.
    matrix.reportToChunkActive(matrixX, matrixY);
}

void Boid::steer(CellularMatrix& matrix) {
    const std::vector<Boid*> neighbors = matrix.getBoidNeighbors(matrixX, matrixY);
    if (!neighbors.empty()) {
        Vec2 middle, heading, away;
        for (const Boid* other : neighbors) {
            const Vec2 offset(other->matrixX - matrixX, other->matrixY - matrixY);
            middle += offset;
            heading += other->vel;
            // The push grows as the distance shrinks. A lone neighbour 2 cells to the right with
            // the same velocity gives -0.5 * 10 away and 2 * 0.5 towards it: -4 in all.
            if (offset.length() <= SEPARATION_DISTANCE) away -= offset / offset.lengthSquared();
        }
        const double count = static_cast<double>(neighbors.size());
        vel += middle / count * COHESION + (heading / count - vel) * ALIGNMENT + away * SEPARATION;
    }
    const double speed = vel.length();
    if (speed > MAX_SPEED) vel *= MAX_SPEED / speed;
    // A boid standing still has no direction to scale, so it stays still until a neighbour moves
    // it.
    if (speed > 0 && speed < MIN_SPEED) vel *= MIN_SPEED / speed;
}

void Boid::fly(CellularMatrix& matrix) {
    const LineWalk walk = walkForThisStep();
    // Holds the boid until the method ends, whatever happens to the cell that owns it.
    const auto self = shared_from_this();
    CellCoords lastValid = walk.start;
    for (int i = 1; i <= walk.length; ++i) {
        const CellCoords next = walk.at(i);
        const Element* there = matrix.get(next);
        if (there == this) continue;
        // No element means the edge of the matrix, which turns the boid back as a filled cell
        // does.
        if (!there || !there->isEmptyCell()) {
            const auto isFree = [&](int x, int y) {
                const Element* at = matrix.get(x, y);
                return at && (at == this || at->isEmptyCell());
            };
            const bool xBlocked = !isFree(next.x, lastValid.y);
            const bool yBlocked = !isFree(lastValid.x, next.y);
            // Only the blocked axis turns, as off a wall. If both are blocked, or neither is and
            // just the diagonal cell is filled, both turn and the boid goes back the way it came.
            if (xBlocked || !yBlocked) vel.x = -vel.x;
            if (yBlocked || !xBlocked) vel.y = -vel.y;
            break;
        }
        lastValid = next;
    }
    moveToLastValid(matrix, lastValid);
}

}  // namespace dz
