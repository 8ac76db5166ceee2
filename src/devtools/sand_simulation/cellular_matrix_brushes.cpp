// The matrix's brushes, strokes, boids and drawing.
#include <cmath>

#include "devtools/sand_simulation/boid.h"
#include "devtools/sand_simulation/cellular_automaton.h"
#include "devtools/sand_simulation/cellular_matrix.h"
#include "devtools/sand_simulation/color_constants.h"
#include "engine/engine.h"

namespace dz {
namespace {

/// Heat that a heat brush offers every cell it covers.
constexpr int BRUSH_HEAT = 500;
/// The speeds, cells a second on each axis, at which the brushes send off particles, grains and boids.
constexpr int PARTICLE_SPEED = 200;
// Each axis is drawn on its own, so a grain sent off at 300 on both flies diagonally at about 424
// cells a second.
constexpr int PARTICALIZE_SPEED = 300;
constexpr int BOID_SPEED = 50;
/// Two stroke points closer than this on both axes are one point.
constexpr double SAME_POINT = 0.000001;

// Rounds the straight distance up to whole cells: a diagonal neighbour at 1.41 counts as 2. A test
// of `<= n` thus takes in true distances up to n, and `< n` those up to n - 1.
int distanceInCells(int x1, int y1, int x2, int y2) {
    return static_cast<int>(std::ceil(std::hypot(double(x1 - x2), double(y1 - y2))));
}

}  // namespace

// No bounds are checked here, so `visit` must cope with cells outside the matrix. Halving rounds
// down: sizes 4 and 5 both give half 2 and a square of 5 x 5 cells.
void CellularMatrix::forEachCellOfBrush(int x, int y, int brushSize, BrushType brushType,
                                        const std::function<void(int, int)>& visit) const {
    const int half = static_cast<int>(std::floor(brushSize * 0.5));
    for (int column = x - half; column <= x + half; ++column) {
        for (int row = y - half; row <= y + half; ++row) {
            // With half 2 the circle keeps the centre and its four direct neighbours, as the
            // diagonal ones measure 2 and drop out. With half 1 the centre alone is left.
            if (brushType == BrushType::Circle && distanceInCells(x, y, column, row) >= half) continue;
            visit(column, row);
        }
    }
}

void CellularMatrix::iterateAndApplyMethodBetweenTwoPoints(Vec2 p1, Vec2 p2,
                                                           const std::function<void(int, int)>& brush) {
    const int x1 = toMatrix(std::floor(p1.x)), y1 = toMatrix(std::floor(p1.y));
    const int x2 = toMatrix(std::floor(p2.x)), y2 = toMatrix(std::floor(p2.y));
    // A single point goes to the brush unchecked, whereas a line drops its cells outside the
    // matrix, even where a wide brush would reach back in.
    if (std::abs(p1.x - p2.x) < SAME_POINT && std::abs(p1.y - p2.y) < SAME_POINT) {
        brush(x1, y1);
        return;
    }
    // From cell (2, 2) to (5, 3) the brush runs at (3, 2), (4, 3) and (5, 3). Two distinct points
    // within one cell give a walk of length 0, and nothing is brushed.
    const LineWalk walk({x1, y1}, x2 - x1, y2 - y1);
    for (int i = 1; i <= walk.length; ++i) {
        const CellCoords cell = walk.at(i);
        if (isWithinBounds(cell)) brush(cell.x, cell.y);
    }
}

void CellularMatrix::spawnElementByPixelWithBrush(double px, double py, ElementType type, int brushSize,
                                                  BrushType brushType) {
    spawnElementByMatrixWithBrush(toMatrix(px), toMatrix(py), type, brushSize, brushType);
}

void CellularMatrix::spawnElementByMatrixWithBrush(int x, int y, ElementType type, int brushSize, BrushType brushType) {
    // A null result is ignored, so a cell that refuses the element does not stop the brush.
    forEachCellOfBrush(x, y, brushSize, brushType, [&](int cx, int cy) { spawnElementByMatrix(cx, cy, type); });
}

void CellularMatrix::spawnElementBetweenTwoPoints(Vec2 p1, Vec2 p2, ElementType type, int brushSize,
                                                  BrushType brushType) {
    iterateAndApplyMethodBetweenTwoPoints(
        p1, p2, [&](int x, int y) { spawnElementByMatrixWithBrush(x, y, type, brushSize, brushType); });
}

void CellularMatrix::applyHeatByBrush(int x, int y, int brushSize, BrushType brushType) {
    forEachCellOfBrush(x, y, brushSize, brushType, [&](int cx, int cy) {
        if (Element* element = get(cx, cy)) {
            // Keeps the element alive until receiveHeat returns, even if the call takes it out of
            // its cell.
            const auto held = element->shared_from_this();
            held->receiveHeat(*this, BRUSH_HEAT);
        }
        // The chunk is woken whether or not the element took the heat.
        reportToChunkActive(cx, cy);
    });
}

void CellularMatrix::applyHeatBetweenTwoPoints(Vec2 p1, Vec2 p2, int brushSize, BrushType brushType) {
    // The brush areas of neighbouring cells on the line can overlap, so one stroke may offer the
    // same cell heat several times.
    iterateAndApplyMethodBetweenTwoPoints(p1, p2, [&](int x, int y) { applyHeatByBrush(x, y, brushSize, brushType); });
}

void CellularMatrix::spawnParticleByPixelWithBrush(double px, double py, ElementType type, int brushSize,
                                                   BrushType brushType) {
    spawnParticleByMatrixWithBrush(toMatrix(px), toMatrix(py), type, brushSize, brushType);
}

void CellularMatrix::spawnParticleByMatrixWithBrush(int x, int y, ElementType type, int brushSize,
                                                    BrushType brushType) {
    forEachCellOfBrush(x, y, brushSize, brushType, [&](int cx, int cy) {
        // The velocity is drawn before the cell is tested, so a cell that is not free uses up
        // random numbers too.
        spawnParticleByMatrix(cx, cy, type, generateRandomVelocityWithBounds(-PARTICLE_SPEED, PARTICLE_SPEED));
    });
}

void CellularMatrix::spawnParticleBetweenTwoPoints(Vec2 p1, Vec2 p2, ElementType type, int brushSize,
                                                   BrushType brushType) {
    iterateAndApplyMethodBetweenTwoPoints(
        p1, p2, [&](int x, int y) { spawnParticleByMatrixWithBrush(x, y, type, brushSize, brushType); });
}

Element* CellularMatrix::spawnParticleByMatrix(int x, int y, ElementType type, Vec2 velocity) {
    const Element* there = get(x, y);
    if (!there || !there->isEmptyCell()) return nullptr;
    // The colour is drawn anew for each particle, so one brush can mix the tones of a type.
    auto particle = createParticleByMatrix(type, x, y, displayGroup, velocity, getColorForElementType(type));
    // Taken before the move below, which leaves `particle` null.
    Element* spawned = particle.get();
    setElementAtIndex(x, y, std::move(particle));
    reportToChunkActive(x, y);
    return spawned;
}

void CellularMatrix::particalizeByPixelWithBrush(double px, double py, int brushSize, BrushType brushType) {
    particalizeByMatrixWithBrush(toMatrix(px), toMatrix(py), brushSize, brushType);
}

void CellularMatrix::particalizeByMatrixWithBrush(int x, int y, int brushSize, BrushType brushType) {
    forEachCellOfBrush(x, y, brushSize, brushType, [&](int cx, int cy) {
        particalizeByMatrix(cx, cy, generateRandomVelocityWithBounds(-PARTICALIZE_SPEED, PARTICALIZE_SPEED));
    });
}

void CellularMatrix::particalizeBetweenTwoPoints(Vec2 p1, Vec2 p2, int brushSize, BrushType brushType) {
    iterateAndApplyMethodBetweenTwoPoints(
        p1, p2, [&](int x, int y) { particalizeByMatrixWithBrush(x, y, brushSize, brushType); });
}

Element* CellularMatrix::particalizeByMatrix(int x, int y, Vec2 velocity) {
    Element* grain = get(x, y);
    // The grains of a body move with it alone.
    if (!grain || !grain->isMovableSolid() || grain->owningBody) return nullptr;
    grain->dieAndReplaceWithParticle(*this, velocity);
    // The cell is read again because the grain may be gone by now: its cell could have held the
    // last reference. The type test covers the case in which the replacement did not end up there.
    Element* particle = get(x, y);
    return particle && particle->isParticle() ? particle : nullptr;
}

void CellularMatrix::spawnBoidsWithBrush(int x, int y, int brushSize, BrushType brushType) {
    forEachCellOfBrush(x, y, brushSize, brushType, [&](int cx, int cy) {
        spawnBoid(cx, cy, generateRandomVelocityWithBounds(-BOID_SPEED, BOID_SPEED));
    });
}

Boid* CellularMatrix::spawnBoid(int x, int y, Vec2 velocity) {
    // Unlike the particle brush, this does not ask for a free cell: an element of another type
    // gives way to the boid.
    Element* boid = spawnElementByMatrix(x, y, ElementType::Boid);
    if (!boid) return nullptr;
    boid->vel = velocity;
    // The cast holds because the element was just created with the type Boid.
    return static_cast<Boid*>(boid);
}

void CellularMatrix::addBoid(Boid& boid) {
    // The list holds bare pointers, so an entry is good only while its boid lives. The search
    // keeps a boid from being listed twice.
    if (std::ranges::find(boids, &boid) == boids.end()) boids.push_back(&boid);
}

// Does not touch `boid.chunk`: the caller has to store the result there, since removeBoidFromChunk
// relies on it. When the chunk is unchanged nothing is listed, so `previousChunk` must be one that
// lists the boid already. Without a chunk for its cell, the boid just leaves the previous one.
Chunk* CellularMatrix::addBoidToChunk(Boid& boid, Chunk* previousChunk) {
    Chunk* chunk = getChunkForElement(boid);
    if (chunk != previousChunk) {
        if (chunk) chunk->addBoid(boid);
        if (previousChunk) previousChunk->removeBoid(boid);
    }
    return chunk;
}

void CellularMatrix::removeBoidFromChunk(Boid& boid) {
    if (boid.chunk) boid.chunk->removeBoid(boid);
    boid.chunk = nullptr;
}

std::vector<Boid*> CellularMatrix::getAllBoidNeighbors(int x, int y) const {
    std::vector<Boid*> near;
    for (Boid* boid : boids) {
        const int d = distanceInCells(x, y, boid->matrixX, boid->matrixY);
        // The lower bound leaves out the boid asking, along with any other whose position is the
        // same cell.
        if (d > 0 && d <= Boid::neighborDistance) near.push_back(boid);
    }
    return near;
}

// Searches the cell's own chunk and those across the edges that lie within D. If D were 5, cell
// (34, 35) would have column 2 and row 3, and the search would take its own chunk, then the left,
// the upper and the upper left one.
std::vector<Boid*> CellularMatrix::getChunkBoidNeighbors(int x, int y) {
    constexpr int D = Boid::neighborDistance;
    const int column = x % Chunk::size, row = y % Chunk::size;
    const bool above = row<D, below = row> Chunk::size - D;
    const bool left = column<D, right = column> Chunk::size - D;
    std::vector<Chunk*> candidates{getChunkForCoordinates(x, y)};
    if (left) candidates.push_back(getChunkForCoordinates(x - D, y));
    if (right) candidates.push_back(getChunkForCoordinates(x + D, y));
    if (above) candidates.push_back(getChunkForCoordinates(x, y - D));
    if (below) candidates.push_back(getChunkForCoordinates(x, y + D));
    if (above && right) {
        candidates.push_back(getChunkForCoordinates(x + D, y - D));
    } else if (right && below) {
        candidates.push_back(getChunkForCoordinates(x + D, y + D));
    } else if (below && left) {
        candidates.push_back(getChunkForCoordinates(x - D, y + D));
    } else if (above && left) {
        candidates.push_back(getChunkForCoordinates(x - D, y - D));
    }
    std::vector<Boid*> near;
    std::vector<const Chunk*> seen;
    for (const Chunk* chunk : candidates) {
        // Near the matrix's edges and its last chunk row and column, two candidates can be one chunk.
        if (!chunk || std::ranges::find(seen, chunk) != seen.end()) continue;
        seen.push_back(chunk);
        for (Boid* boid : chunk->getAllBoids()) {
            const int d = distanceInCells(x, y, boid->matrixX, boid->matrixY);
            // The upper bound is strict here, while getAllBoidNeighbors includes the distance
            // itself.
            if (d > 0 && d < D) near.push_back(boid);
            // Tested after each boid, so the cap cuts off the later candidates, with the diagonal
            // chunk last in line.
            if (std::ssize(near) == Boid::maxNeighbors) return near;
        }
    }
    return near;
}

Vec2 CellularMatrix::generateRandomVelocityWithBounds(int low, int high) const {
    return generateRandomVelocityWithBounds(low, high, low, high);
}

Vec2 CellularMatrix::generateRandomVelocityWithBounds(int xLow, int xHigh, int yLow, int yHigh) const {
    Random& random = engine().random();
    // Braces evaluate from left to right, so x is drawn before y and a given random sequence
    // yields the same velocities.
    return {double(random.integer(xLow, xHigh)), double(random.integer(yLow, yHigh))};
}

void CellularMatrix::drawChunks(CellularAutomaton& automaton) const {
    automaton.clearChunks();
    // With cells of 8 units a chunk is 256 units wide.
    const double side = Chunk::size * pixelSizeModifier;
    for (const auto& row : chunks_) {
        for (const Chunk& chunk : row) {
            if (!chunk.getShouldStep()) continue;
            const CellCoords corner = chunk.getTopLeft();
            automaton.drawChunk(corner.x * pixelSizeModifier, corner.y * pixelSizeModifier, side, side);
        }
    }
}

void CellularMatrix::drawElements(CellularAutomaton& automaton) const {
    for (int y = 1; y <= outerArraySize; ++y) {
        for (int x = 1; x <= innerArraySize; ++x) {
            // Dereferenced without a test, which needs an element in every cell. Free cells hold
            // the empty one, whose colour has alpha 0, so it is skipped below.
            const Element& element = *get(x, y);
            if (element.owningBody || element.color.a <= 0) continue;
            automaton.drawRect(element.pixelX, element.pixelY, pixelSizeModifier, pixelSizeModifier, element.color);
        }
    }
}

}  // namespace dz
