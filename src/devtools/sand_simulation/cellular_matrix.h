#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "devtools/sand_simulation/cellular_config.h"
#include "devtools/sand_simulation/chunk.h"
#include "devtools/sand_simulation/element.h"

namespace dz {

class Boid;
class CellularAutomaton;
class PhysicsElementActor;

/// How a brush covers the cells around its centre.
enum class BrushType { Square, Circle };

/// The grid of the falling sand: rows of cells of 8 x 8 content units, each holding one element, grouped into chunks
/// of 32 x 32 cells. Columns count from 1 at the left, rows from 1 at the top; cell (x, y) is drawn at (8 x, 8 y).
/// Its automaton owns it and steps it once a frame.
class CellularMatrix {
public:
    /// Needs more than 32 rows and columns, since the chunk lookup never uses the last chunk row or column, and
    /// refuses fewer; at most 16,384 of each.
    CellularMatrix(DisplayTarget displayGroup, double width, double height, int pixelSizeModifier);
    ~CellularMatrix();
    CellularMatrix(const CellularMatrix&) = delete;
    CellularMatrix& operator=(const CellularMatrix&) = delete;

    /// Null outside the matrix, which the elements take for the edge of the world.
    Element* get(int x, int y) const { return isWithinBounds(x, y) ? cells_[index(x, y)].get() : nullptr; }
    Element* get(CellCoords cell) const { return get(cell.x, cell.y); }
    /// The row's elements, from the left.
    std::vector<Element*> getRow(int y) const;
    bool isWithinBounds(int x, int y) const { return x >= 1 && x <= innerArraySize && y >= 1 && y <= outerArraySize; }
    bool isWithinBounds(CellCoords cell) const { return isWithinBounds(cell.x, cell.y); }
    bool isWithinXBounds(int x) const { return x >= 0 && x < innerArraySize; }
    bool isWithinYBounds(int y) const { return y >= 0 && y < outerArraySize; }
    /// Content units to cells.
    int toMatrix(double v) const;
    double rectDrawWidth(int n) const { return n * pixelSizeModifier + pixelSizeModifier; }

    /// Stores the element in a cell inside the matrix, gives it the cell and moves its circle.
    bool setElementAtIndex(int x, int y, std::shared_ptr<Element> element);
    bool setElementAtIndex(int x, int y, Element& element) {
        return setElementAtIndex(x, y, element.shared_from_this());
    }
    /// Swaps the elements of two cells inside the matrix, as storing each in the other's cell does, without holding
    /// either anew.
    void swapElements(CellCoords a, CellCoords b);
    /// Lets the element fill one more cell.
    bool setElementAtSecondLocation(int x, int y, Element& element);
    /// Empties the cell when it still holds that element, which an element out of the matrix no longer does.
    void vacate(const Element& element);

    /// The new element, or null when the cell is outside or already holds the type.
    Element* spawnElementByPixel(double px, double py, ElementType type);
    Element* spawnElementByMatrix(int x, int y, ElementType type);
    /// Fills the cells between two content corners with the type and ties them to the body, which the matrix then
    /// follows. The corners lie at least a cell apart on both axes.
    PhysicsElementActor& spawnRect(Vec2 corner1, Vec2 corner2, ElementType type, DisplayObject& body);

    // Brushes and strokes; a stroke's points are content points.
    void spawnElementByPixelWithBrush(double px, double py, ElementType type, int brushSize, BrushType brushType);
    void spawnElementByMatrixWithBrush(int x, int y, ElementType type, int brushSize, BrushType brushType);
    void spawnElementBetweenTwoPoints(Vec2 p1, Vec2 p2, ElementType type, int brushSize, BrushType brushType);
    void applyHeatByBrush(int x, int y, int brushSize, BrushType brushType);
    void applyHeatBetweenTwoPoints(Vec2 p1, Vec2 p2, int brushSize, BrushType brushType);
    /// Applies the brush at every cell of the line from p1's cell to p2's, the first one left out.
    void iterateAndApplyMethodBetweenTwoPoints(Vec2 p1, Vec2 p2, const std::function<void(int, int)>& brush);
    /// Runs the brush on every cell that a brush of that size and type covers around a centre.
    void forEachCellOfBrush(int x, int y, int brushSize, BrushType brushType,
                            const std::function<void(int, int)>& visit) const;
    /// A particle of the type, in one of the type's colours, in each free cell that the brush covers, flying off at
    /// a random velocity.
    void spawnParticleByPixelWithBrush(double px, double py, ElementType type, int brushSize, BrushType brushType);
    void spawnParticleByMatrixWithBrush(int x, int y, ElementType type, int brushSize, BrushType brushType);
    void spawnParticleBetweenTwoPoints(Vec2 p1, Vec2 p2, ElementType type, int brushSize, BrushType brushType);
    /// The new particle, or null when the cell is outside or not free.
    Element* spawnParticleByMatrix(int x, int y, ElementType type, Vec2 velocity);
    /// Every grain that the brush covers flies off as a particle of itself at a random velocity.
    void particalizeByPixelWithBrush(double px, double py, int brushSize, BrushType brushType);
    void particalizeByMatrixWithBrush(int x, int y, int brushSize, BrushType brushType);
    void particalizeBetweenTwoPoints(Vec2 p1, Vec2 p2, int brushSize, BrushType brushType);
    /// The particle that a grain in the cell became, or null when the cell holds no grain.
    Element* particalizeByMatrix(int x, int y, Vec2 velocity);
    /// Each axis a whole number from `low` to `high`.
    Vec2 generateRandomVelocityWithBounds(int low, int high) const;
    Vec2 generateRandomVelocityWithBounds(int xLow, int xHigh, int yLow, int yHigh) const;

    /// A boid at a random velocity in every cell that the brush covers.
    void spawnBoidsWithBrush(int x, int y, int brushSize, BrushType brushType);
    /// The new boid, or null when the cell is outside or holds a boid already.
    Boid* spawnBoid(int x, int y, Vec2 velocity);
    void addBoid(Boid& boid);
    /// Lists the boid in the chunk of its cell, and no longer in `previousChunk` when that is another; gives the
    /// boid's chunk.
    Chunk* addBoidToChunk(Boid& boid, Chunk* previousChunk);
    void removeBoidFromChunk(Boid& boid);
    /// The boids near the cell, those of its own chunk first, as many as a boid heeds.
    std::vector<Boid*> getBoidNeighbors(int x, int y) { return getChunkBoidNeighbors(x, y); }
    /// Every boid within a boid's neighbour distance of the cell, however many.
    std::vector<Boid*> getAllBoidNeighbors(int x, int y) const;
    std::vector<Boid*> getChunkBoidNeighbors(int x, int y);

    /// Wakes the cell's chunk for the next frame, and the chunk across an edge that the cell lies on.
    void reportToChunkActive(int x, int y);
    void reportToChunkActive2(const Element& element) { reportToChunkActive(element.matrixX, element.matrixY); }
    Chunk* getChunkForCoordinates(int x, int y);
    Chunk* getChunkForElement(const Element& element) {
        return getChunkForCoordinates(element.matrixX, element.matrixY);
    }
    bool shouldElementInChunkStep(const Element& element);
    void resetChunks();
    /// Outlines the chunks that step in this frame into the automaton's chunk group.
    void drawChunks(CellularAutomaton& automaton) const;
    /// Draws every visible element that no body carries as a square of its cell into the automaton's canvas.
    void drawElements(CellularAutomaton& automaton) const;

    /// The element pass: rows from the top, each in the column order.
    void stepAll();
    void stepAndDrawAll(CellularAutomaton& /*automaton*/) { stepAll(); }
    void stepPhysicsElementActors();
    /// Forgets the actor; its cells and its body stay.
    void destroyPhysicsElementActor(const PhysicsElementActor& actor);

    std::vector<int> generateShuffledIndexes(int n) const;
    const std::vector<int>& getShuffledXIndexes() const { return shuffledXIndexes; }
    void reshuffleXIndexes();

    /// Empties every cell, taking the circles off the screen, removes every actor's body and forgets the boids.
    bool clearAll();

    CellularConfig& config() const { return config_; }
    const std::vector<std::unique_ptr<PhysicsElementActor>>& physicsElementActors() const { return actors_; }
    const std::vector<std::vector<Chunk>>& chunks() const { return chunks_; }

    DisplayTarget displayGroup;
    int pixelSizeModifier;
    bool useChunks = true;
    int innerArraySize;  ///< columns
    int outerArraySize;  ///< rows
    /// The order in which the columns of a row are visited.
    std::vector<int> shuffledXIndexes;
    /// Every boid, in the order they came.
    std::vector<Boid*> boids;
    /// One less than the number of chunk rows and columns: the lookup never reaches the last of either.
    int chunkRows = 0;
    int chunkColumns = 0;

private:
    size_t index(int x, int y) const { return static_cast<size_t>((y - 1) * innerArraySize + (x - 1)); }
    void generateMatrix();
    void generateChunks();
    void removeCircles();

    CellularConfig& config_;
    std::vector<std::shared_ptr<Element>> cells_;
    std::vector<std::vector<Chunk>> chunks_;
    std::vector<std::unique_ptr<PhysicsElementActor>> actors_;
};

}  // namespace dz
