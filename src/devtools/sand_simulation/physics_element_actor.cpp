/*
 * Keeps a grid of elements lined up with a display object that is moved elsewhere. The constructor
 * claims the elements and fixes each one's point in the body's local coordinates. A step sums how
 * far the body has moved and turned and, past a threshold or while placements are owed, has each
 * point mapped back to a cell, where what lies there decides who gives way. When an element dies,
 * the grid takes its replacement and further placements are owed.
 */
#include "devtools/sand_simulation/physics_element_actor.h"

#include <cmath>

#include "devtools/sand_simulation/cellular_config.h"
#include "devtools/sand_simulation/cellular_matrix.h"

namespace dz {

PhysicsElementActor::PhysicsElementActor(DisplayObject& body, std::vector<std::vector<std::shared_ptr<Element>>> grid)
    : physicsBody(body),
      elements(std::move(grid)),
      elementsRows(static_cast<int>(elements.size())),
      elementsColumns(elements.empty() ? 0 : static_cast<int>(elements.front().size())) {
    for (int row = 0; row < elementsRows; ++row) {
        for (int column = 0; column < std::ssize(elements[row]); ++column) {
            Element* element = elements[row][column].get();
            if (!element) continue;
            element->owningBody = this;
            // Counted from 1, which elementDeath takes off again: the entry at row 0, column 2
            // gets x 3 and y 1.
            element->setOwningBodyCoords(column + 1, row + 1);
            // The automaton sits at the content origin unscaled, so a pixel position is a content position.
            element->displayLocalPos = body.contentToLocal(Vec2(element->pixelX, element->pixelY));
        }
    }
}

PhysicsElementActor::~PhysicsElementActor() {
    for (const auto& row : elements) {
        for (const auto& element : row) {
            // The matrix may hold the element for longer than the actor lives, so the pointer back
            // must not be left dangling.
            if (element && element->owningBody == this) element->owningBody = nullptr;
        }
    }
}

CellCoords PhysicsElementActor::getMatrixCoords(const Element& element) const {
    const Vec2 point = physicsBody ? physicsBody->localToContent(element.displayLocalPos) : Vec2{};
    return {Element::toMatrix(point.x), Element::toMatrix(point.y)};
}

void PhysicsElementActor::step(CellularMatrix& matrix) {
    DisplayObject* body = physicsBody.get();
    if (!body) return;
    // Absolute changes are summed, so movement to and fro adds up: 0.15 right and 0.15 back make
    // 0.3, which is over MOVE_THRESHOLD.
    xAccumulator += std::abs(body->x() - lastPos.x);
    yAccumulator += std::abs(body->y() - lastPos.y);
    angleAccumulator += std::abs(body->rotation() - lastAngle);
    const bool shouldPlace = shouldCalculateCount > 0 || xAccumulator > MOVE_THRESHOLD ||
                             yAccumulator > MOVE_THRESHOLD || angleAccumulator > ANGLE_THRESHOLD;
    if (shouldPlace) {
        for (const auto& row : elements) {
            for (const auto& element : row) {
                // Held here too, for a placement may drop the grid's entry.
                if (const std::shared_ptr<Element> held = element) place(matrix, *held);
            }
        }
        xAccumulator = yAccumulator = angleAccumulator = 0;
        --shouldCalculateCount;
    }
    lastAngle = body->rotation();
    lastPos = body->position();
}

void PhysicsElementActor::place(CellularMatrix& matrix, Element& element) {
    const CellCoords target = getMatrixCoords(element);
    matrix.reportToChunkActive(target.x, target.y);
    Element* occupant = matrix.get(target);
    if (occupant == &element && !element.isOutOfMatrix) return;
    if (!occupant) {
        matrix.vacate(element);
        element.isOutOfMatrix = true;
        return;
    }
    // The owner may be this actor, when the cell still holds a neighbour from the same grid. The
    // count is then set to 2 in mid-pass, step takes one off, and one more placement follows even
    // if the body rests.
    if (occupant->owningBody) occupant->owningBody->shouldCalculateCount = PLACEMENTS_AFTER_CONTACT;
    if (occupant->isEmptyCell() || occupant->owningBody == this) {
        matrix.vacate(element);
        matrix.setElementAtIndex(target.x, target.y, element);
    } else if (occupant->isMovableSolid()) {
        // Sand that a body lands on is taken away, not killed: nothing is left in its place but the body's cell.
        occupant->clearDisplayObject();
        // The cell may have held the last reference to the occupant, so it is not touched after
        // this.
        matrix.setElementAtIndex(target.x, target.y, cellularConfig().emptyCell);
        matrix.reportToChunkActive(target.x, target.y);
        matrix.vacate(element);
        matrix.setElementAtIndex(target.x, target.y, element);
    } else {
        // What is left, such as fixed stone, keeps its cell. The element stays in the grid, so a
        // later placement tries it again.
        element.clearDisplayObject();
        matrix.vacate(element);
        element.isOutOfMatrix = true;
    }
}

bool PhysicsElementActor::elementDeath(Element& element, const std::shared_ptr<Element>& replacement) {
    const int row = element.owningBodyCoords.y + yCenterOffset - 1;
    const int column = element.owningBodyCoords.x + xCenterOffset - 1;
    if (row >= 0 && row < std::ssize(elements) && column >= 0 && column < std::ssize(elements[row])) {
        const bool isGap = !replacement || replacement->isEmptyCell();
        // A gap is stored as null, which step skips; the shared empty cell must never be given an
        // owner or be placed as part of a body.
        elements[row][column] = isGap ? nullptr : replacement;
        if (!isGap) {
            // It takes the place of the one it replaces, on the body too.
            replacement->owningBody = this;
            replacement->setOwningBodyCoords2(element.owningBodyCoords);
            replacement->displayLocalPos = element.displayLocalPos;
        }
    }
    shouldRecalculateBoundaries = true;
    shouldCalculateCount = PLACEMENTS_AFTER_CONTACT;
    return true;
}

}  // namespace dz
