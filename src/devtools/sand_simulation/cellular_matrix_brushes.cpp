// The matrix's brushes, strokes and chunk outlines.
#include <cmath>

#include "devtools/sand_simulation/cellular_automaton.h"
#include "devtools/sand_simulation/cellular_matrix.h"
#include "engine/engine.h"

namespace dz {
namespace {

/// Heat that a heat brush offers every cell it covers.
constexpr int BRUSH_HEAT = 500;
/// Two stroke points closer than this on both axes are one point.
constexpr double SAME_POINT = 0.000001;

int distanceInCells(int x1, int y1, int x2, int y2) {
    return static_cast<int>(std::ceil(std::hypot(double(x1 - x2), double(y1 - y2))));
}

}  // namespace

void CellularMatrix::forEachCellOfBrush(int x, int y, int brushSize, BrushType brushType,
                                        const std::function<void(int, int)>& visit) const {
    const int half = static_cast<int>(std::floor(brushSize * 0.5));
    for (int column = x - half; column <= x + half; ++column) {
        for (int row = y - half; row <= y + half; ++row) {
            if (brushType == BrushType::Circle && distanceInCells(x, y, column, row) >= half) continue;
            visit(column, row);
        }
    }
}

void CellularMatrix::iterateAndApplyMethodBetweenTwoPoints(Vec2 p1, Vec2 p2,
                                                           const std::function<void(int, int)>& brush) {
    const int x1 = toMatrix(std::floor(p1.x)), y1 = toMatrix(std::floor(p1.y));
    const int x2 = toMatrix(std::floor(p2.x)), y2 = toMatrix(std::floor(p2.y));
    if (std::abs(p1.x - p2.x) < SAME_POINT && std::abs(p1.y - p2.y) < SAME_POINT) {
        brush(x1, y1);
        return;
    }
    const int dx = x1 - x2, dy = y1 - y2;
    const bool xLeads = std::abs(dx) > std::abs(dy);
    const int sx = dx < 0 ? 1 : -1;
    const int sy = dy < 0 ? 1 : -1;
    const int longest = std::max(std::abs(dx), std::abs(dy));
    const int shortest = std::min(std::abs(dx), std::abs(dy));
    const double slope = shortest == 0 || longest == 0 ? 0 : double(shortest + 1) / double(longest + 1);
    for (int i = 1; i <= longest; ++i) {
        const int along = static_cast<int>(std::floor(i * slope));
        const int x = x1 + (xLeads ? i : along) * sx;
        const int y = y1 + (xLeads ? along : i) * sy;
        if (isWithinBounds(x, y)) brush(x, y);
    }
}

void CellularMatrix::spawnElementByPixelWithBrush(double px, double py, ElementType type, int brushSize,
                                                  BrushType brushType) {
    spawnElementByMatrixWithBrush(toMatrix(px), toMatrix(py), type, brushSize, brushType);
}

void CellularMatrix::spawnElementByMatrixWithBrush(int x, int y, ElementType type, int brushSize, BrushType brushType) {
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
            const auto held = element->shared_from_this();
            held->receiveHeat(*this, BRUSH_HEAT);
        }
        reportToChunkActive(cx, cy);
    });
}

void CellularMatrix::applyHeatBetweenTwoPoints(Vec2 p1, Vec2 p2, int brushSize, BrushType brushType) {
    iterateAndApplyMethodBetweenTwoPoints(p1, p2, [&](int x, int y) { applyHeatByBrush(x, y, brushSize, brushType); });
}

Vec2 CellularMatrix::generateRandomVelocityWithBounds(int low, int high) const {
    return generateRandomVelocityWithBounds(low, high, low, high);
}

Vec2 CellularMatrix::generateRandomVelocityWithBounds(int xLow, int xHigh, int yLow, int yHigh) const {
    Random& random = engine().random();
    return {double(random.integer(xLow, xHigh)), double(random.integer(yLow, yHigh))};
}

void CellularMatrix::drawChunks(CellularAutomaton& automaton) const {
    automaton.clearChunks();
    const double side = Chunk::size * pixelSizeModifier;
    for (const auto& row : chunks_) {
        for (const Chunk& chunk : row) {
            if (!chunk.getShouldStep()) continue;
            const CellCoords corner = chunk.getTopLeft();
            automaton.drawChunk(corner.x * pixelSizeModifier, corner.y * pixelSizeModifier, side, side);
        }
    }
}

}  // namespace dz
