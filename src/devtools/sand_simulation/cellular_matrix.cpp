/*
 * Keeps the grid of the falling sand: which element each cell holds, which chunks are awake, and
 * which actors and boids live in it. Cells own their elements through shared pointers, and every
 * free cell points to the same empty one. Columns and rows count from 1. A change reported to a
 * chunk wakes it for the next frame; resetChunks brings that into force, and stepAll then visits
 * only the awake chunks. An element's coordinates must match its cell, so the placing methods
 * write both together.
 */
#include "devtools/sand_simulation/cellular_matrix.h"

#include <cmath>

#include "devtools/sand_simulation/cellular_config.h"
#include "devtools/sand_simulation/physics_element_actor.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace dz {
namespace {

/// The most rows or columns: 16 times the screen's long side at the usual 8 units a cell.
constexpr double MOST_CELLS = 1 << 14;

/// The whole cells of `size` across `length`, which must be more than a chunk's and at most MOST_CELLS.
int cellsAcross(double length, int size) {
    // The division is in doubles, so a size of 0 reaches the check below instead of trapping. A
    // part of a cell is dropped: 1004 units at 8 a cell give 125.
    const double cells = std::floor(length / size);
    // With one chunk's cells or fewer, the chunk count would be 0 and getChunkForCoordinates would
    // give null, which stepAll does not check for.
    require(size > 0 && cells > Chunk::size && cells <= MOST_CELLS,
            "the falling sand needs more than {} rows and columns, and at most {}, not {} of {} units a cell",
            Chunk::size, MOST_CELLS, cells, size);
    return static_cast<int>(cells);
}

/// Cells between the one stepped and the one whose circle's memory is fetched; an element's own comes twice as far
/// ahead.
constexpr size_t PREFETCH_DISTANCE = 8;

}  // namespace

CellularMatrix::CellularMatrix(DisplayTarget target, double width, double height, int pixelsPerCell)
    : displayGroup(std::move(target)),
      pixelSizeModifier(pixelsPerCell),
      innerArraySize(cellsAcross(width, pixelsPerCell)),
      outerArraySize(cellsAcross(height, pixelsPerCell)),
      config_(cellularConfig()) {
    // Needs innerArraySize, which the initialisers above have set.
    shuffledXIndexes = generateShuffledIndexes(innerArraySize);
    generateMatrix();
    generateChunks();
}

CellularMatrix::~CellularMatrix() = default;

std::vector<Element*> CellularMatrix::getRow(int y) const {
    std::vector<Element*> row;
    for (int x = 1; x <= innerArraySize; ++x) row.push_back(get(x, y));
    return row;
}

int CellularMatrix::toMatrix(double v) const {
    // Floor rather than a plain cast, which would put -3 into cell 0 with 3; here it goes to -1.
    return static_cast<int>(std::floor(v / pixelSizeModifier));
}

void CellularMatrix::generateMatrix() {
    // Filling makes no new objects, and a free cell can be told by its address alone. Elements
    // that nothing else holds are destroyed here.
    cells_.assign(static_cast<size_t>(innerArraySize) * static_cast<size_t>(outerArraySize), EmptyCell::getInstance());
}

void CellularMatrix::generateChunks() {
    // One less than the rows of chunks made below. Were a chunk 32 cells, 125 rows would make 4
    // and count 3, and getChunkForCoordinates would give the cells from 96 on to the third.
    chunkRows = static_cast<int>(std::ceil(outerArraySize / double(Chunk::size))) - 1;
    chunkColumns = static_cast<int>(std::ceil(innerArraySize / double(Chunk::size))) - 1;
    chunks_.clear();
    for (int r = 1; r <= chunkRows + 1; ++r) {
        std::vector<Chunk>& row = chunks_.emplace_back();
        for (int c = 1; c <= chunkColumns + 1; ++c) {
            row.emplace_back(
                CellCoords{std::min((c - 1) * Chunk::size, innerArraySize),
                           std::min((r - 1) * Chunk::size, outerArraySize)},
                CellCoords{std::min(c * Chunk::size, innerArraySize), std::min(r * Chunk::size, outerArraySize)});
        }
    }
}

bool CellularMatrix::setElementAtIndex(int x, int y, std::shared_ptr<Element> element) {
    // Taken before the move, which leaves the pointer null. The element that the cell held is
    // dropped without being told, so whoever must let it die does so beforehand.
    Element& placed = *element;
    cells_[index(x, y)] = std::move(element);
    placed.setCoordinatesByMatrix(x, y);
    placed.isOutOfMatrix = false;
    placed.updateDisplayObject();
    return true;
}

void CellularMatrix::swapElements(CellCoords a, CellCoords b) {
    std::shared_ptr<Element>& first = cells_[index(a.x, a.y)];
    std::shared_ptr<Element>& second = cells_[index(b.x, b.y)];
    first.swap(second);
    // After the swap, first holds what was at b, so it is told a, and the other way round.
    for (const auto& [element, at] : {std::pair{first.get(), a}, std::pair{second.get(), b}}) {
        element->setCoordinatesByMatrix(at.x, at.y);
        element->isOutOfMatrix = false;
        element->updateDisplayObject();
    }
}

bool CellularMatrix::setElementAtSecondLocation(int x, int y, Element& element) {
    if (!isWithinBounds(x, y)) return false;
    // The element now lies in two cells and both share its ownership. Its main coordinates stay,
    // so vacate will not free this second cell.
    cells_[index(x, y)] = element.shared_from_this();
    element.setSecondaryCoordinatesByMatrix(x, y);
    return true;
}

void CellularMatrix::vacate(const Element& element) {
    // Another element may have taken the cell since, and it must not be wiped out. If the cell
    // held the last reference, the element is gone on return.
    if (!element.isOutOfMatrix && get(element.matrixX, element.matrixY) == &element) {
        cells_[index(element.matrixX, element.matrixY)] = EmptyCell::getInstance();
    }
}

Element* CellularMatrix::spawnElementByPixel(double px, double py, ElementType type) {
    return spawnElementByMatrix(toMatrix(px), toMatrix(py), type);
}

Element* CellularMatrix::spawnElementByMatrix(int x, int y, ElementType type) {
    Element* old = get(x, y);
    // Nothing is spawned outside the matrix or over an element of the same type, so null does not
    // mean that the cell is empty.
    if (!old || old->elementType() == type) return nullptr;
    // The old element dies while still in its cell, so that it can leave the lists it is in; it
    // may not be used after this.
    old->die(*this);
    auto element = createElementByMatrix(type, x, y, displayGroup);
    Element* spawned = element.get();
    setElementAtIndex(x, y, std::move(element));
    spawned->joinMatrix(*this);
    reportToChunkActive(x, y);
    return spawned;
}

PhysicsElementActor& CellularMatrix::spawnRect(Vec2 corner1, Vec2 corner2, ElementType type, DisplayObject& body) {
    const int x1 = toMatrix(corner1.x), y1 = toMatrix(corner1.y);
    const int x2 = toMatrix(corner2.x), y2 = toMatrix(corner2.y);
    std::vector<std::vector<std::shared_ptr<Element>>> grid;
    // The lower edge is left out and the upper one kept. At 8 units a cell, corners at 16 and 40
    // are cells 2 and 5 and fill 3, 4 and 5. Two corners in the same row or column give no
    // elements.
    for (int y = std::min(y1, y2) + 1; y <= std::max(y1, y2); ++y) {
        auto& row = grid.emplace_back();
        for (int x = std::min(x1, x2) + 1; x <= std::max(x1, x2); ++x) {
            Element* spawned = spawnElementByMatrix(x, y, type);
            // A refused spawn leaves a null, so that the others keep their place in the grid.
            row.push_back(spawned ? spawned->shared_from_this() : nullptr);
        }
    }
    // The actor lies on the heap, so the reference outlasts the vector's growth, until the actor
    // is destroyed or all is cleared.
    return *actors_.emplace_back(std::make_unique<PhysicsElementActor>(body, std::move(grid)));
}

void CellularMatrix::reportToChunkActive(int x, int y) {
    if (!useChunks || !isWithinBounds(x, y)) return;
    const auto wake = [this](int cx, int cy) {
        if (Chunk* chunk = getChunkForCoordinates(cx, cy)) chunk->setShouldStepNextFrame(true);
    };
    // A change at a border can set an element moving in the chunk beside it, which would otherwise
    // sleep on. A cell in a corner wakes its own chunk and the two that share its sides.
    if (x % Chunk::size == 0) wake(x - 1, y);
    if (x % Chunk::size == Chunk::size - 1) wake(x + 1, y);
    if (y % Chunk::size == 0) wake(x, y - 1);
    if (y % Chunk::size == Chunk::size - 1) wake(x, y + 1);
    wake(x, y);
}

Chunk* CellularMatrix::getChunkForCoordinates(int x, int y) {
    if (!isWithinBounds(x, y)) return nullptr;
    // Cells beyond the last counted chunk belong to that one.
    const int row = std::min(y / Chunk::size + 1, chunkRows);
    const int column = std::min(x / Chunk::size + 1, chunkColumns);
    if (row < 1 || column < 1) return nullptr;
    return &chunks_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

bool CellularMatrix::shouldElementInChunkStep(const Element& element) {
    const Chunk* chunk = getChunkForCoordinates(element.matrixX, element.matrixY);
    return chunk && chunk->getShouldStep();
}

void CellularMatrix::resetChunks() {
    for (auto& row : chunks_) {
        for (Chunk& chunk : row) chunk.shiftShouldStepAndReset();
    }
}

void CellularMatrix::stepAll() {
    // Free cells are told by this address and need no fetching.
    const Element* empty = config_.emptyCell.get();
    const size_t columns = shuffledXIndexes.size();
    for (int y = 1; y <= outerArraySize; ++y) {
        const size_t rowStart = index(1, y);
        const auto elementAt = [&](size_t i) {
            return cells_[rowStart + static_cast<size_t>(shuffledXIndexes[i] - 1)].get();
        };
        for (size_t i = 0; i < columns; ++i) {
            const int x = shuffledXIndexes[i];
            // What an element of a chunk at rest would do is nothing, so it is not even looked at.
            if (useChunks && !getChunkForCoordinates(x, y)->getShouldStep()) continue;
            // Grains lie in memory wherever they were made, and a step would spend most of its time waiting for theirs
            // and their circles': it is asked for some cells ahead, the circle's once the element's own has come.
            if (i + 2 * PREFETCH_DISTANCE < columns) {
                // The element at place 16 is asked for at place 0 and its circle at place 8, so
                // both have had time to arrive when its turn comes.
                if (const Element* far = elementAt(i + 2 * PREFETCH_DISTANCE); far != empty) far->prefetch();
            }
            if (i + PREFETCH_DISTANCE < columns) {
                if (const Element* near = elementAt(i + PREFETCH_DISTANCE); near != empty) near->prefetchCircle();
            }
            // Read anew from the cell, since the steps before it in this row may have moved other
            // elements in or out.
            cells_[rowStart + static_cast<size_t>(x - 1)]->step(*this);
        }
    }
}

void CellularMatrix::stepPhysicsElementActors() {
    // A step can reach back and change the list, which would break iterators; an index and a size
    // read each time stay valid.
    for (size_t i = 0; i < actors_.size(); ++i) actors_[i]->step(*this);
}

void CellularMatrix::destroyPhysicsElementActor(const PhysicsElementActor& actor) {
    // Compared by address. The actor is destroyed here, so the reference is dead afterwards, and
    // its body is left to the caller.
    std::erase_if(actors_, [&](const auto& held) { return held.get() == &actor; });
}

// Comes in plain order from 1 to n; the columns step from left to right until reshuffleXIndexes
// mixes them.
std::vector<int> CellularMatrix::generateShuffledIndexes(int n) const {
    std::vector<int> indexes;
    for (int x = 1; x <= n; ++x) indexes.push_back(x);
    return indexes;
}

void CellularMatrix::reshuffleXIndexes() {
    engine().random().shuffle(shuffledXIndexes);
}

void CellularMatrix::removeCircles() {
    // Every circle lies in the target's group, and removing them all from its end costs nothing to find them.
    if (Group* circles = displayGroup.parent.get()) circles->removeChildren();
}

bool CellularMatrix::clearAll() {
    // The old grains would otherwise stay on the screen, drawn where no cell holds them any more.
    removeCircles();
    // The elements go without dying, so nothing takes the boids off their lists; the plain
    // pointers there are cleared by hand below.
    generateMatrix();
    for (const auto& actor : actors_) {
        // The actors lead to the bodies, so the bodies leave the physics before the actors are
        // cleared. A body may be gone already.
        if (DisplayObject* body = actor->physicsBody.get()) physics().removeBody(*body);
    }
    actors_.clear();
    boids.clear();
    for (auto& row : chunks_) {
        for (Chunk& chunk : row) chunk.removeAllBoids();
    }
    return true;
}

}  // namespace dz
