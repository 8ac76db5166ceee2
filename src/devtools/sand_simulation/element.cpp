/*
 * Implements what the sand's elements share: turning velocity into a walk over cells, trading
 * places in the matrix, taking damage, and dying. takeTurn and isChunkAwake tell whether an
 * element may move, walkForThisStep gives its path, and the swap and move methods carry out the
 * result. Deaths pass through replaceBy, which puts a successor in the cell and informs the owning
 * body. The shared configuration supplies the frame number, the cell size and the one empty cell.
 * Elements with a circle keep it in step through their display methods.
 */
#include "devtools/sand_simulation/element.h"

#include <cmath>

#include "devtools/sand_simulation/cellular_config.h"
#include "devtools/sand_simulation/cellular_matrix.h"
#include "devtools/sand_simulation/color_constants.h"
#include "devtools/sand_simulation/physics_element_actor.h"
#include "engine/display/outline_shapes.h"
#include "engine/engine.h"
#include "foundation/debug/overlays.h"

namespace dz {
namespace {

constexpr int CORROSION_DAMAGE = 170;
// Staining and cleaning go ahead when the draw is at most this.
constexpr double STAIN_CHANCE = 0.2;

// A destroyed element turns into a spark when the draw lies above this, and dies without one
// otherwise.
constexpr double SPARK_CHANCE = 0.3;
// Infection succeeds when the draw lies above this: 0.96 infects, 0.95 does not.
constexpr double INFECTION_CHANCE = 0.95;
constexpr double CIRCLE_RADIUS_IN_CELLS = 1;

double unit() {
    return engine().random().unit();
}

/// Whole cells to move along one axis in this step; parts of a cell build up in `threshold` until one is whole, and
/// what lies beyond that whole cell is dropped.
int wholeCells(double distance, double& threshold) {
    // At 0.4 cells a step the threshold runs 0.4, 0.8, 1.2: the third step moves one cell and
    // drops the 0.2. At 2.7 the element moves 2 cells at once. Distances come in without a sign.
    if (distance < 1) {
        threshold += distance;
        const int count = static_cast<int>(std::floor(threshold));
        if (count != 0) threshold = 0;
        return count;
    }
    threshold = 0;
    return static_cast<int>(std::floor(distance));
}

}  // namespace

LineWalk::LineWalk(CellCoords from, int dx, int dy)
    : start(from),
      length(std::max(std::abs(dx), std::abs(dy))),
      sx_(dx < 0 ? -1 : 1),
      sy_(dy < 0 ? -1 : 1),
      xLeads_(std::abs(dx) > std::abs(dy)) {
    const int shortest = std::min(std::abs(dx), std::abs(dy));
    // The added ones spread the side steps and still end on the target. For dx 5 and dy 2 the
    // slope is 3 / 6, and at(1) to at(5) give side steps 0, 1, 1, 2, 2.
    slope_ = shortest == 0 || length == 0 ? 0 : double(shortest + 1) / double(length + 1);
}

CellCoords LineWalk::at(int i) const {
    const int along = static_cast<int>(std::floor(i * slope_));
    return {start.x + (xLeads_ ? i : along) * sx_, start.y + (xLeads_ ? along : i) * sy_};
}

CellularConfig& cellularConfig() {
    return engine().service<CellularConfig>();
}

Element::Element(ElementType type, int x, int y, const DisplayTarget& target) : elementType_(type) {
    // Marks the current frame as used, so takeTurn refuses a new element until the next one.
    stepped = cellularConfig().frame;
    // Called here, the element's own setters are not yet its subclass's; the empty cell never gets this far.
    Element::setCoordinatesByMatrix(x, y);
    logOnScreen(std::string(elementTypeName(type)));
    color = getColorForElementType(type);
    displayGroupInfo = target;
}

Element::Element(ElementType type) : elementType_(type) {
    stepped = cellularConfig().frame;
    color = getColorForElementType(type);
}

ElementType Element::getEnumType() const {
    logOnScreen(std::string(elementTypeName(elementType_)));
    return elementType_;
}

void Element::setCoordinatesByMatrix(double x, double y) {
    setXByMatrix(x);
    setYByMatrix(y);
}

void Element::setXByMatrix(double x) {
    setMatrixX(static_cast<int>(std::floor(x)));
    // Derived from the whole cell, not from `x`: with cells of 8 units, 3.7 becomes column 3 and
    // pixel 24. The display offset is added only when the circle is placed.
    pixelX = toPixel(matrixX);
}

void Element::setYByMatrix(double y) {
    setMatrixY(static_cast<int>(std::floor(y)));
    pixelY = toPixel(matrixY);
}

void Element::setSecondaryCoordinatesByMatrix(double x, double y) {
    // Just notes the cell; storing the element in the matrix is a separate step.
    secondaryMatrixCoords.push_back({static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))});
}

void Element::setOwningBodyCoords(double x, double y) {
    owningBodyCoords = {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

int Element::toMatrix(double v) {
    // Rounds down, also below zero: with cells of 8 units, 23 gives 2 and -1 gives -1, so a point
    // just outside does not fall into cell 0.
    return static_cast<int>(std::floor(v / cellularConfig().pixelSizeModifier));
}

int Element::toPixel(double n) {
    return static_cast<int>(std::floor(n * cellularConfig().pixelSizeModifier));
}

// Parts of a cell build up without a sign and the direction is put back afterwards, so a change of
// direction keeps what has built up.
LineWalk Element::walkForThisStep() {
    const int xCount = wholeCells(std::abs(vel.x) / STEPS_PER_SECOND, xThreshold);
    const int yCount = wholeCells(std::abs(vel.y) / STEPS_PER_SECOND, yThreshold);
    return LineWalk(cell(), vel.x < 0 ? -xCount : xCount, vel.y < 0 ? -yCount : yCount);
}

// An element that moves ahead of the pass is met again in the same frame; the frame number keeps
// it from moving twice.
bool Element::takeTurn(const CellularMatrix& matrix) {
    const std::int64_t frame = matrix.config().frame;
    if (stepped == frame) return false;
    stepped = frame;
    return true;
}

bool Element::isChunkAwake(CellularMatrix& matrix) const {
    return !matrix.useChunks || matrix.shouldElementInChunkStep(*this);
}

void Element::die(CellularMatrix& matrix, ElementType type) {
    replaceBy(matrix, createElementByMatrix(type, matrixX, matrixY, displayGroupInfo));
}

// The particle takes over the element's type, colour and burning state, so it looks like what it
// came from.
void Element::dieAndReplaceWithParticle(CellularMatrix& matrix, Vec2 velocity) {
    replaceBy(matrix,
              createParticleByMatrix(elementType_, matrixX, matrixY, displayGroupInfo, velocity, color, isIgnited));
}

void Element::replaceBy(CellularMatrix& matrix, const std::shared_ptr<Element>& replacement) {
    // Storing the replacement may drop the cell's reference to this element, whose members are
    // still read below.
    const auto self = shared_from_this();
    isDead_ = true;
    clearDisplayObject();
    onDeath(matrix);
    // An element that has already lost its cell must not overwrite whoever holds it now.
    if (!isOutOfMatrix && matrix.get(matrixX, matrixY) == this) {
        matrix.setElementAtIndex(matrixX, matrixY, replacement);
        replacement->joinMatrix(matrix);
        matrix.reportToChunkActive(matrixX, matrixY);
    }
    if (owningBody) {
        // The body hears of the death even when the replacement found no place in the matrix.
        owningBody->elementDeath(*this, replacement);
        for (const CellCoords second : secondaryMatrixCoords) {
            if (matrix.get(second) == this) matrix.setElementAtIndex(second.x, second.y, cellularConfig().emptyCell);
        }
    }
}

bool Element::actOnNeighboringElement(Element&, int, int, CellularMatrix&, bool, bool, CellCoords&, int) {
    return false;
}

void Element::swapPositions(CellularMatrix& matrix, Element& other, int x, int y) {
    if (x == matrixX && y == matrixY) return;
    // When both elements are where they claim to be, the cells can be exchanged without new
    // references. Otherwise each is stored in turn, with `self` keeping this one alive while its
    // cell is overwritten.
    if (matrix.get(x, y) == &other && matrix.get(matrixX, matrixY) == this) {
        matrix.swapElements(cell(), {x, y});
        return;
    }
    const auto self = shared_from_this();
    matrix.setElementAtIndex(matrixX, matrixY, other);
    matrix.setElementAtIndex(x, y, self);
}

void Element::moveToLastValid(CellularMatrix& matrix, CellCoords cell) {
    if (cell == this->cell()) return;
    if (Element* there = matrix.get(cell)) swapPositions(matrix, *there, cell.x, cell.y);
}

// Rotates three elements: this one goes to the other's cell, the other to `cell`, and the one
// found there to this one's old cell. Nothing happens when `cell` is outside.
void Element::moveToLastValidAndSwap(CellularMatrix& matrix, Element& other, int otherX, int otherY, CellCoords cell) {
    Element* there = matrix.get(cell);
    if (!there) return;
    // With two distinct elements a plain swap is enough. This also covers two free cells, as both
    // hold the same empty element.
    if (there == this || there == &other) {
        swapPositions(matrix, other, otherX, otherY);
    } else if (this == &other) {
        swapPositions(matrix, *there, cell.x, cell.y);
    } else {
        const auto self = shared_from_this();
        const auto held = other.shared_from_this();
        const auto last = there->shared_from_this();
        // This element's old cell is written first, because storing `self` changes matrixX and
        // matrixY.
        matrix.setElementAtIndex(matrixX, matrixY, last);
        matrix.setElementAtIndex(otherX, otherY, self);
        matrix.setElementAtIndex(cell.x, cell.y, held);
    }
}

void Element::moveToLastValidDieAndReplace(CellularMatrix& matrix, CellCoords cell) {
    if (!matrix.isWithinBounds(cell)) return;
    // The copy is built from the type alone, so velocity, health and colour are not carried over.
    // With a cell outside the matrix the element simply stays as it is.
    const auto copy = createElementByMatrix(elementType_, cell.x, cell.y, displayGroupInfo);
    matrix.setElementAtIndex(cell.x, cell.y, copy);
    copy->joinMatrix(matrix);
    die(matrix);
}

bool Element::receiveHeat(CellularMatrix&, int amount) {
    if (isIgnited) return false;
    // Only a random share of the heat counts: a draw of 0.5 on 500 takes off 250. A resistance of
    // 100 then falls to -150 and the element burns; cooling by 200 brings it to 50 and puts it
    // out.
    flammabilityResistance -= static_cast<int>(std::floor(unit() * amount));
    checkIfIgnited();
    return true;
}

bool Element::receiveCooling(CellularMatrix&, int amount) {
    if (!isIgnited) return false;
    flammabilityResistance += amount;
    checkIfIgnited();
    return true;
}

void Element::checkIfIgnited() {
    isIgnited = flammabilityResistance <= 0;
    // Runs at every check while the element burns; going out does not restore the colour.
    if (isIgnited) modifyColor();
}

void Element::takeFireDamage(CellularMatrix& matrix) {
    // Lowers health without testing for death.
    health -= fireDamage;
    // Outside the matrix counts as covered.
    bool isSurrounded = true;
    for (const CellCoords side : {CellCoords{matrixX, matrixY + 1}, CellCoords{matrixX + 1, matrixY},
                                  CellCoords{matrixX - 1, matrixY}, CellCoords{matrixX, matrixY - 1}}) {
        if (const Element* there = matrix.get(side); there && there->isEmptyCell()) isSurrounded = false;
    }
    // Without a free cell on any of the four sides the fire is smothered, provided the reset value
    // is above 0.
    if (isSurrounded) flammabilityResistance = resetFlammabilityResistance;
    checkIfIgnited();
}

bool Element::corrode(CellularMatrix& matrix) {
    // A health of 500 falls to 330, 160 and -10, so the third call kills.
    health -= CORROSION_DAMAGE;
    if (health <= 0) die(matrix);
    return true;
}

void Element::magmatize(CellularMatrix& matrix, int damage) {
    health -= damage;
    if (health <= 0) die(matrix);
}

bool Element::explode(CellularMatrix& matrix, int strength) {
    // A resistance equal to the strength still withstands the blast and leaves the element
    // darkened.
    if (explosionResistance < strength) {
        if (unit() > SPARK_CHANCE) {
            dieAndReplace(matrix, ElementType::ExplosionSpark);
        } else {
            die(matrix);
        }
        return true;
    }
    darkenColor();
    updateDisplayObject();
    return false;
}

bool Element::infect(CellularMatrix& matrix) {
    if (unit() <= INFECTION_CHANCE) return false;
    dieAndReplace(matrix, ElementType::SlimeMold);
    return true;
}

void Element::darkenColor(double factor) {
    // Repeated calls compound: a factor of 0.5 applied twice leaves a quarter of the brightness.
    // Alpha is kept.
    setColor({color.r * factor, color.g * factor, color.b * factor, color.a});
    discolored = true;
}

bool Element::stain(Color stainColor) {
    if (isIgnited || unit() > STAIN_CHANCE) return false;
    setColor(stainColor);
    discolored = true;
    return true;
}

bool Element::stain2(double dr, double dg, double db, double da) {
    if (isIgnited || unit() > STAIN_CHANCE) return false;
    const auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    // Shifts the present colour instead of replacing it; 0.9 plus 0.3 stops at 1.
    setColor({clamp(color.r + dr), clamp(color.g + dg), clamp(color.b + db), clamp(color.a + da)});
    discolored = true;
    return true;
}

bool Element::cleanColor() {
    if (!discolored || unit() > STAIN_CHANCE) return false;
    // Draws from the palette again, so the element may end up in another tone than it had at
    // first.
    setColor(getColorForElementType(elementType_));
    discolored = false;
    return true;
}

void Element::checkLifeSpan(CellularMatrix& matrix) {
    if (!lifeSpan) return;
    // A span of 3 ends at the third call. An element without a span does not age.
    if (--*lifeSpan <= 0) die(matrix);
}

int Element::getRandomInt(int n) {
    return static_cast<int>(std::floor(unit() * n));
}

std::shared_ptr<EmptyCell> EmptyCell::getInstance() {
    // Created at the first call and kept in the configuration, where replaceBy reads it directly.
    auto& config = cellularConfig();
    if (!config.emptyCell) config.emptyCell = std::make_shared<EmptyCell>();
    return config.emptyCell;
}

void CircledElement::createDisplayObject(const DisplayTarget& target) {
    // Kept even without a group to draw in, since replacements inherit it.
    displayGroupInfo = target;
    if (!target.parent) return;
    auto& circle = target.parent->add<CircleShape>(CIRCLE_RADIUS_IN_CELLS * cellularConfig().pixelSizeModifier);
    circle.setPosition(Vec2(pixelX, pixelY) + target.offset);
    circle.setFillColor(color);
    isColorShown = true;
    displayObject = circle;
    circleMemory = &circle;
}

void CircledElement::updateDisplayObject() {
    // Once the circle is gone there is nothing to update, and isColorShown stays as it was.
    CircleShape* circle = displayObject.get();
    if (!circle) return;
    circle->setPosition(Vec2(pixelX, pixelY) + displayGroupInfo.offset);
    // Filling it again with the same colour would cost another line of the circle's memory at every move.
    if (!isColorShown) circle->setFillColor(color);
    isColorShown = true;
}

void CircledElement::clearDisplayObject() {
    // The circle leaves its group before the handle to it is dropped. Calling this without a
    // circle does no harm.
    if (CircleShape* circle = displayObject.get()) circle->removeSelf();
    displayObject.reset();
    circleMemory = nullptr;
}

DisplayObject* CircledElement::getDisplayObject() const {
    return displayObject.get();
}

}  // namespace dz
