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

/// Whole cells to move along one axis in this step; parts of a cell build up in `threshold` until one is whole.
int wholeCells(double distance, double& threshold) {
    if (distance < 1) {
        threshold += distance;
        const int count = static_cast<int>(std::floor(threshold));
        if (count != 0) threshold = 0;
        return count;
    }
    threshold = 0;
    return static_cast<int>(std::floor(distance));
}

/// -1, 0 or +1: the way a unit component leans.
int leanOf(double unit) {
    if (unit < -MovableSolid::LEAN) return static_cast<int>(std::floor(unit));
    if (unit > MovableSolid::LEAN) return static_cast<int>(std::ceil(unit));
    return 0;
}

}  // namespace

constexpr double CIRCLE_RADIUS_IN_CELLS = 1;

void Solid::createDisplayObject(const DisplayTarget& target) {
    displayGroupInfo = target;
    if (!target.parent) return;
    auto& circle = target.parent->add<CircleShape>(CIRCLE_RADIUS_IN_CELLS * cellularConfig().pixelSizeModifier);
    circle.setPosition(Vec2(pixelX, pixelY) + target.offset);
    circle.setFillColor(color);
    displayObject = circle;
}

void Solid::updateDisplayObject() {
    CircleShape* circle = displayObject.get();
    if (!circle) return;
    circle->setPosition(Vec2(pixelX, pixelY) + displayGroupInfo.offset);
    circle->setFillColor(color);
}

void Solid::clearDisplayObject() {
    if (CircleShape* circle = displayObject.get()) circle->removeSelf();
    displayObject.reset();
}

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
    stoppedMovingThreshold = 5;
}

Sand::Sand(int x, int y, const DisplayTarget& target) : MovableSolid(ElementType::Sand, x, y, target) {
    vel = {engine().random().unit() > 0.5 ? -1.0 : 1.0, IMPACT_FALL_SPEED};
    frictionFactor = 0.9;
    inertialResistance = 0.1;
    mass = 150;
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
    const CellularConfig& config = matrix.config();
    if (stepped == config.frame) return;
    stepped = config.frame;
    if (owningBody) {
        stepAsPartOfPhysicsBody(matrix);
        return;
    }
    if (matrix.useChunks && !matrix.shouldElementInChunkStep(*this)) return;

    vel += config.gravity;
    if (isFreeFalling) vel.x *= FREE_FALL_DAMPING;

    const int sx = directionOf(vel.x);
    const int sy = directionOf(vel.y);
    const int xCount = wholeCells(std::abs(vel.x) / STEPS_PER_SECOND, xThreshold);
    const int yCount = wholeCells(std::abs(vel.y) / STEPS_PER_SECOND, yThreshold);
    const bool xLeads = xCount > yCount;
    const int longest = std::max(xCount, yCount);
    const int shortest = std::min(xCount, yCount);
    const double slope = shortest == 0 || longest == 0 ? 0 : double(shortest + 1) / double(longest + 1);

    const auto self = shared_from_this();
    const CellCoords start = cell();
    CellCoords lastValid = start;
    for (int i = 1; i <= longest; ++i) {
        const int along = static_cast<int>(std::floor(i * slope));
        const CellCoords next{start.x + (xLeads ? i : along) * sx, start.y + (xLeads ? along : i) * sy};
        Element* neighbor = matrix.get(next);
        if (!neighbor) {
            // Off the edge of the world: the grain is gone, and claims nothing any more.
            clearDisplayObject();
            matrix.vacate(*this);
            return;
        }
        if (neighbor == this) continue;
        if (actOnNeighboringElement(*neighbor, next.x, next.y, matrix, i == longest, i == 1, lastValid, 0)) break;
        lastValid = next;
    }

    runHooks(matrix);
    if (isDead()) return;
    stoppedMovingCount = didNotMove(start) && !isIgnited ? stoppedMovingCount + 1 : 0;
    stoppedMovingCount = std::min(stoppedMovingCount, stoppedMovingThreshold);
    if (matrix.useChunks && (isFreeFalling || isIgnited || !hasNotMovedBeyondThreshold())) {
        matrix.reportToChunkActive(matrixX, matrixY);
        matrix.reportToChunkActive(start.x, start.y);
    }
}

void MovableSolid::setAdjacentNeighborFreeFalling(CellularMatrix& matrix, int x, int y) {
    Element* neighbor = matrix.get(x, y);
    if (!neighbor || !neighbor->isSolid()) return;
    neighbor->isFreeFalling = engine().random().unit() > neighbor->inertialResistance || neighbor->isFreeFalling;
    if (neighbor->isFreeFalling) matrix.reportToChunkActive(x, y);
}

bool MovableSolid::actOnNeighboringElement(Element& neighbor, int x, int y, CellularMatrix& matrix, bool isFinal,
                                           bool isFirst, CellCoords& lastValid, int depth) {
    if (neighbor.isEmptyCell()) {
        if (depth == 0) {
            setAdjacentNeighborFreeFalling(matrix, lastValid.x + 1, lastValid.y);
            setAdjacentNeighborFreeFalling(matrix, lastValid.x - 1, lastValid.y);
        }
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
    if (depth > 0) return true;
    if (isFinal) {
        moveToLastValid(matrix, lastValid);
        return true;
    }
    if (isFreeFalling) {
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
    if (Element* adjacentElement = matrix.get(adjacent); adjacentElement && adjacentElement != diagonalElement) {
        if (actOnNeighboringElement(*adjacentElement, adjacent.x, adjacent.y, matrix, true, false, lastValid,
                                    depth + 1)) {
            vel.x *= -1;
        } else {
            isFreeFalling = false;
            return true;
        }
    }
    isFreeFalling = false;
    moveToLastValid(matrix, lastValid);
    return true;
}

}  // namespace dz
