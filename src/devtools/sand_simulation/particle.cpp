/*
 * Flies a particle through empty cells and lands what it carries once something is in the way. A
 * step adds gravity, walks the cells ahead while noting the last free one, and only then moves
 * there in one go. After that it either turns into its contained element or reports its old and
 * new cells as active.
 */
#include "devtools/sand_simulation/particle.h"

#include "devtools/sand_simulation/cellular_matrix.h"

namespace dz {

Particle::Particle(ElementType contained, int x, int y, const DisplayTarget& target, Vec2 velocity, Color carried,
                   bool ignited)
    : CircledElement(ElementType::Particle, x, y, target), containedElementType(contained) {
    vel = velocity;
    setColor(carried);
    isIgnited = ignited;
    createDisplayObject(target);
}

void Particle::step(CellularMatrix& matrix) {
    if (!takeTurn(matrix) || owningBody || !isChunkAwake(matrix)) return;
    vel += matrix.config().gravity;
    const LineWalk walk = walkForThisStep();
    // Vacating or replacing the cell may drop the matrix's reference while this method still runs.
    const auto self = shared_from_this();
    CellCoords lastValid = walk.start;
    bool hasMet = false;
    for (int i = 1; i <= walk.length; ++i) {
        const CellCoords next = walk.at(i);
        Element* there = matrix.get(next);
        if (!there) {
            clearDisplayObject();
            matrix.vacate(*this);
            return;
        }
        if (there == this) continue;
        if (!there->isEmptyCell()) {
            hasMet = true;
            break;
        }
        lastValid = next;
    }
    moveToLastValid(matrix, lastValid);
    if (hasMet) {
        becomeContained(matrix);
        return;
    }
    matrix.reportToChunkActive(matrixX, matrixY);
    matrix.reportToChunkActive(walk.start.x, walk.start.y);
}

void Particle::becomeContained(CellularMatrix& matrix) {
    auto landed = createElementByMatrix(containedElementType, matrixX, matrixY, displayGroupInfo);
    // The empty cell is one shared instance, so a colour set on it would reach every free cell.
    if (!landed->isEmptyCell()) {
        landed->setColor(color);
        landed->isIgnited = isIgnited;
    }
    replaceBy(matrix, landed);
}

}  // namespace dz
