#include "devtools/sand_simulation/explosion_spark.h"

#include "devtools/sand_simulation/cellular_matrix.h"

namespace dz {

ExplosionSpark::ExplosionSpark(int x, int y, const DisplayTarget& target)
    : CircledElement(ElementType::ExplosionSpark, x, y, target) {
    lifeSpan = LIFE_SPAN;
    createDisplayObject(target);
}

void ExplosionSpark::step(CellularMatrix& matrix) {
    if (!takeTurn(matrix) || !isChunkAwake(matrix)) return;
    const auto self = shared_from_this();
    checkLifeSpan(matrix);
    // Its chunk stays awake until it has gone out, and wakes once more for the cell it leaves.
    matrix.reportToChunkActive(matrixX, matrixY);
}

}  // namespace dz
