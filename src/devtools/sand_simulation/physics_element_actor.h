#pragma once

#include <memory>
#include <vector>

#include "devtools/sand_simulation/element.h"
#include "engine/display/display_object.h"

namespace dz {

/// Ties a rectangle of cells to a rigid body: every element keeps a fixed point on the body, and whenever the body has
/// moved or turned enough, each is placed again in the cell under its point. Sand where a cell arrives is taken away,
/// stone in the way pushes the element out of the matrix. It reads the body and never moves it. The matrix owns it.
class PhysicsElementActor {
public:
    /// Movement in content units, and turning in degrees, that the body gathers before its cells are placed again.
    static constexpr double MOVE_THRESHOLD = 0.2;
    static constexpr double ANGLE_THRESHOLD = 0.7;
    /// Placements owed at the start, and after a contact with a body's element.
    static constexpr int INITIAL_PLACEMENTS = 3;
    static constexpr int PLACEMENTS_AFTER_CONTACT = 2;

    /// `elements` holds rows of columns, the top-left cell first; an entry may be missing.
    PhysicsElementActor(DisplayObject& body, std::vector<std::vector<std::shared_ptr<Element>>> elements);
    ~PhysicsElementActor();
    PhysicsElementActor(const PhysicsElementActor&) = delete;
    PhysicsElementActor& operator=(const PhysicsElementActor&) = delete;

    void step(CellularMatrix& matrix);
    /// The cell under the element's fixed point.
    CellCoords getMatrixCoords(const Element& element) const;
    /// A dying element leaves its replacement in the grid, or a gap for the empty cell.
    bool elementDeath(Element& element, const std::shared_ptr<Element>& replacement);

    Handle<DisplayObject> physicsBody;
    std::vector<std::vector<std::shared_ptr<Element>>> elements;
    int elementsRows;
    int elementsColumns;
    Vec2 lastPos;
    double xAccumulator = 0;
    double yAccumulator = 0;
    double angleAccumulator = 0;
    double lastAngle = 0;
    int shouldCalculateCount = INITIAL_PLACEMENTS;
    int xCenterOffset = 0;
    int yCenterOffset = 0;
    bool shouldRecalculateBoundaries = false;

private:
    void place(CellularMatrix& matrix, Element& element);
};

}  // namespace dz
