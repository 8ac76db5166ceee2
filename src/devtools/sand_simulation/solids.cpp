/*
 * Sets up stone, which stays put, and moves sand and slime mould, which fall, slide and pile. A
 * grain's step adds gravity, walks the cells its velocity covers and asks actOnNeighboringElement
 * about each: an empty one lets the walk go on, a solid one is passed to actOnSolid, which tries a
 * diagonal and then a side cell by calling back one level deeper. The last free cell travels along
 * by reference as lastValid. Steps without a move are counted, so that a settled grain stops
 * keeping its chunk awake.
 */
#include "devtools/sand_simulation/solids.h"

#include <cmath>

#include "devtools/sand_simulation/cellular_config.h"
#include "devtools/sand_simulation/cellular_matrix.h"
#include "engine/engine.h"

namespace dz {
namespace {

/// Both directions of a velocity's axis: a zero one counts as positive.
int directionOf(double v) {
    return v < 0 ? -1 : 1;
}

/// -1, 0 or +1: the way a unit component leans.
int leanOf(double unit) {
    // Rounds away from zero, so that a part of a cell past LEAN becomes a whole one: -0.6 would
    // give -1, where a plain cast would give 0.
    if (unit < -MovableSolid::LEAN) return static_cast<int>(std::floor(unit));
    if (unit > MovableSolid::LEAN) return static_cast<int>(std::ceil(unit));
    return 0;
}

}  // namespace

ImmovableSolid::ImmovableSolid(ElementType type, int x, int y, const DisplayTarget& target)
    : Solid(type, x, y, target) {
    isFreeFalling = false;
}

void ImmovableSolid::step(CellularMatrix& matrix) {
    applyHeatToNeighborsIfIgnited(matrix);
    takeEffectsDamage(matrix);
    spawnSparkIfIgnited(matrix);
    modifyColor();
    customElementFunctions(matrix);
}

namespace {

template <class Stony>
void makeStony(Stony& stone) {
    stone.vel = {};
    stone.frictionFactor = 0.5;
    // Above 1, so a random draw between 0 and 1 in setAdjacentNeighborFreeFalling cannot exceed it
    // and stone is not set falling.
    stone.inertialResistance = 1.1;
    stone.mass = 500;
    stone.explosionResistance = 4;
}

}  // namespace

Stone::Stone(int x, int y, const DisplayTarget& target) : ImmovableSolid(ElementType::Stone, x, y, target) {
    makeStony(*this);
    createDisplayObject(target);
}

RigidStone::RigidStone(int x, int y, const DisplayTarget& target)
    : ImmovableSolid(ElementType::RigidStone, x, y, target) {
    makeStony(*this);
}

MovableSolid::MovableSolid(ElementType type, int x, int y, const DisplayTarget& target) : Solid(type, x, y, target) {
    // A grain must keep its cell for five steps running before it counts as settled.
    stoppedMovingThreshold = 5;
}

namespace {

/// A new grain leans either way at random, falling at the speed of an impact.
void makeGrainy(MovableSolid& grain) {
    grain.vel = {engine().random().unit() > 0.5 ? -1.0 : 1.0, MovableSolid::IMPACT_FALL_SPEED};
    grain.frictionFactor = 0.9;
    grain.inertialResistance = 0.1;
    grain.mass = 150;
}

}  // namespace

Sand::Sand(int x, int y, const DisplayTarget& target) : MovableSolid(ElementType::Sand, x, y, target) {
    makeGrainy(*this);
    createDisplayObject(target);
}

SlimeMold::SlimeMold(int x, int y, const DisplayTarget& target) : MovableSolid(ElementType::SlimeMold, x, y, target) {
    makeGrainy(*this);
    createDisplayObject(target);
}

void MovableSolid::runHooks(CellularMatrix& matrix) {
    applyHeatToNeighborsIfIgnited(matrix);
    takeEffectsDamage(matrix);
    spawnSparkIfIgnited(matrix);
    checkLifeSpan(matrix);
    modifyColor();
}

void MovableSolid::stepAsPartOfPhysicsBody(CellularMatrix& matrix) {
    runHooks(matrix);
}

void MovableSolid::step(CellularMatrix& matrix) {
    if (!takeTurn(matrix)) return;
    // A body's grain gets no gravity and no walk of its own: its actor places it.
    if (owningBody) {
        stepAsPartOfPhysicsBody(matrix);
        return;
    }
    if (!isChunkAwake(matrix)) return;

    vel += matrix.config().gravity;
    if (isFreeFalling) vel.x *= FREE_FALL_DAMPING;

    // The matrix's cells hold the grain throughout its moves, which only swap cells; it is not held once more here,
    // for that would write to memory of the grain's that a step otherwise leaves alone.
    const LineWalk walk = walkForThisStep();
    const CellCoords start = walk.start;
    CellCoords lastValid = start;
    for (int i = 1; i <= walk.length; ++i) {
        const CellCoords next = walk.at(i);
        Element* neighbor = matrix.get(next);
        if (!neighbor) {
            // Off the edge of the world: the grain is gone, and claims nothing any more.
            const auto self = shared_from_this();
            clearDisplayObject();
            matrix.vacate(*this);
            return;
        }
        if (neighbor == this) continue;
        // Steps through empty cells before the last only advance lastValid; the grain keeps its
        // starting cell until the final swap or until actOnSolid moves it.
        if (actOnNeighboringElement(*neighbor, next.x, next.y, matrix, i == walk.length, i == 1, lastValid, 0)) break;
        lastValid = next;
    }

    // A hook may end the grain, and with it the memory it lies in: then its cell holds what replaced it.
    const CellCoords at = cell();
    runHooks(matrix);
    if (matrix.get(at) != this) return;
    // Any change of cell, or burning, starts the count again. The cap below holds it at the
    // threshold, so a grain at rest for long does not count on without end.
    stoppedMovingCount = didNotMove(start) && !isIgnited ? stoppedMovingCount + 1 : 0;
    stoppedMovingCount = std::min(stoppedMovingCount, stoppedMovingThreshold);
    if (matrix.useChunks && (isFreeFalling || isIgnited || !hasNotMovedBeyondThreshold())) {
        matrix.reportToChunkActive(matrixX, matrixY);
        // The cell left behind may lie in another chunk, whose grains can now move into it.
        matrix.reportToChunkActive(start.x, start.y);
    }
}

void MovableSolid::setAdjacentNeighborFreeFalling(CellularMatrix& matrix, int x, int y) {
    Element* neighbor = matrix.get(x, y);
    if (!neighbor || !neighbor->isSolid()) return;
    // One that falls already goes on falling whatever the draw. Otherwise the draw must beat its
    // resistance: for sand, at 0.1, a draw of 0.4 sets it loose and 0.05 does not.
    neighbor->isFreeFalling = engine().random().unit() > neighbor->inertialResistance || neighbor->isFreeFalling;
    if (neighbor->isFreeFalling) matrix.reportToChunkActive(x, y);
}

bool MovableSolid::actOnNeighboringElement(Element& neighbor, int x, int y, CellularMatrix& matrix, bool isFinal,
                                           bool isFirst, CellCoords& lastValid, int depth) {
    if (neighbor.isEmptyCell()) {
        // Only the walk itself loosens the grains on either side of the cell being left; the tries
        // made from actOnSolid do not.
        if (depth == 0) {
            setAdjacentNeighborFreeFalling(matrix, lastValid.x + 1, lastValid.y);
            setAdjacentNeighborFreeFalling(matrix, lastValid.x - 1, lastValid.y);
        }
        // The tries from actOnSolid are passed as final too, so an empty diagonal or side cell is
        // entered at once.
        if (isFinal) {
            isFreeFalling = true;
            swapPositions(matrix, neighbor, x, y);
        }
        return false;
    }
    if (neighbor.isSolid()) return actOnSolid(neighbor, matrix, isFinal, isFirst, lastValid, depth);
    return false;
}

bool MovableSolid::actOnSolid(Element& neighbor, CellularMatrix& matrix, bool isFinal, bool isFirst,
                              CellCoords& lastValid, int depth) {
    // A solid in a tried cell simply blocks it, which keeps the calls from going deeper than one
    // level.
    if (depth > 0) return true;
    // With no steps left to spend, the grain stops short of the solid and keeps its velocity for
    // the next step.
    if (isFinal) {
        moveToLastValid(matrix, lastValid);
        return true;
    }
    if (isFreeFalling) {
        // An impact turns part of the fall into sideways speed, with a minimum, so that even a
        // slow grain slides off in the direction it was leaning.
        const double sideways = std::max(std::abs(vel.y) / IMPACT_SPEED_DIVISOR, MIN_IMPACT_SPEED);
        vel.x = directionOf(vel.x) * sideways;
    }
    const Vec2 unit = vel.normalized();
    const int lx = leanOf(unit.x);
    const int ly = leanOf(unit.y);
    const CellCoords diagonal{matrixX + lx, matrixY + ly};

    if (isFirst) {
        const double mean = (vel.y + neighbor.vel.y) / 2;
        vel.y = neighbor.vel.y <= IMPACT_FALL_SPEED ? IMPACT_FALL_SPEED
                : mean < 0                          ? mean
                                                    : std::min(mean, IMPACT_FALL_SPEED);
    } else {
        vel.y = IMPACT_FALL_SPEED;
    }
    neighbor.vel.y = vel.y;
    // Sand on sand keeps 0.9 * 0.9 = 0.81 of its sideways speed, sand on stone 0.9 * 0.5 = 0.45.
    // The leans are worked out already, so this does not alter which cells are tried now.
    vel.x *= frictionFactor * neighbor.frictionFactor;

    Element* diagonalElement = matrix.get(diagonal);
    if (diagonalElement) {
        if (!actOnNeighboringElement(*diagonalElement, diagonal.x, diagonal.y, matrix, true, false, lastValid,
                                     depth + 1)) {
            isFreeFalling = true;
            return true;
        }
    }
    const CellCoords adjacent{matrixX + lx, matrixY};
    // When ly is 0 the diagonal and the side cell are the same, and it is not tried twice.
    if (Element* adjacentElement = matrix.get(adjacent); adjacentElement && adjacentElement != diagonalElement) {
        if (actOnNeighboringElement(*adjacentElement, adjacent.x, adjacent.y, matrix, true, false, lastValid,
                                    depth + 1)) {
            // Only one side is tried in a step; turning round lets a later impact try the other.
            vel.x *= -1;
        } else {
            // A slide to the side ends free fall, so the next impact does not renew the sideways
            // speed and friction can wear it down.
            isFreeFalling = false;
            return true;
        }
    }
    // Neither cell would take the grain, so it comes to rest in the last free cell of its walk.
    isFreeFalling = false;
    moveToLastValid(matrix, lastValid);
    return true;
}

}  // namespace dz
