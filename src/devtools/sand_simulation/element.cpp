#include "devtools/sand_simulation/element.h"

#include <cmath>

#include "devtools/sand_simulation/cellular_config.h"
#include "devtools/sand_simulation/cellular_matrix.h"
#include "devtools/sand_simulation/color_constants.h"
#include "devtools/sand_simulation/physics_element_actor.h"
#include "engine/engine.h"
#include "foundation/debug/overlays.h"

namespace dz {
namespace {

constexpr int CORROSION_DAMAGE = 170;
constexpr double STAIN_CHANCE = 0.2;

double unit() {
    return engine().random().unit();
}

}  // namespace

CellularConfig& cellularConfig() {
    return engine().service<CellularConfig>();
}

Element::Element(ElementType type, int x, int y, const DisplayTarget& target) : elementType_(type) {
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
    pixelX = toPixel(matrixX);
}

void Element::setYByMatrix(double y) {
    setMatrixY(static_cast<int>(std::floor(y)));
    pixelY = toPixel(matrixY);
}

void Element::setSecondaryCoordinatesByMatrix(double x, double y) {
    secondaryMatrixCoords.push_back({static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))});
}

void Element::setOwningBodyCoords(double x, double y) {
    owningBodyCoords = {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

int Element::toMatrix(double v) {
    return static_cast<int>(std::floor(v / cellularConfig().pixelSizeModifier));
}

int Element::toPixel(double n) {
    return static_cast<int>(std::floor(n * cellularConfig().pixelSizeModifier));
}

void Element::die(CellularMatrix& matrix, ElementType type) {
    const auto self = shared_from_this();
    isDead_ = true;
    clearDisplayObject();
    auto replacement = createElementByMatrix(type, matrixX, matrixY, displayGroupInfo);
    if (!isOutOfMatrix && matrix.get(matrixX, matrixY) == this) {
        matrix.setElementAtIndex(matrixX, matrixY, replacement);
        matrix.reportToChunkActive(matrixX, matrixY);
    }
    if (owningBody) {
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
    const auto self = shared_from_this();
    matrix.setElementAtIndex(matrixX, matrixY, other);
    matrix.setElementAtIndex(x, y, self);
}

void Element::moveToLastValid(CellularMatrix& matrix, CellCoords cell) {
    if (cell == this->cell()) return;
    if (Element* there = matrix.get(cell)) swapPositions(matrix, *there, cell.x, cell.y);
}

void Element::moveToLastValidAndSwap(CellularMatrix& matrix, Element& other, int otherX, int otherY, CellCoords cell) {
    Element* there = matrix.get(cell);
    if (!there) return;
    if (there == this || there == &other) {
        swapPositions(matrix, other, otherX, otherY);
    } else if (this == &other) {
        swapPositions(matrix, *there, cell.x, cell.y);
    } else {
        const auto self = shared_from_this();
        const auto held = other.shared_from_this();
        const auto last = there->shared_from_this();
        matrix.setElementAtIndex(matrixX, matrixY, last);
        matrix.setElementAtIndex(otherX, otherY, self);
        matrix.setElementAtIndex(cell.x, cell.y, held);
    }
}

void Element::moveToLastValidDieAndReplace(CellularMatrix& matrix, CellCoords cell) {
    if (!matrix.isWithinBounds(cell)) return;
    matrix.setElementAtIndex(cell.x, cell.y, createElementByMatrix(elementType_, cell.x, cell.y, displayGroupInfo));
    die(matrix);
}

bool Element::receiveHeat(CellularMatrix&, int amount) {
    if (isIgnited) return false;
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
    if (isIgnited) modifyColor();
}

void Element::takeFireDamage(CellularMatrix& matrix) {
    health -= fireDamage;
    // Outside the matrix counts as covered.
    bool isSurrounded = true;
    for (const CellCoords side : {CellCoords{matrixX, matrixY + 1}, CellCoords{matrixX + 1, matrixY},
                                  CellCoords{matrixX - 1, matrixY}, CellCoords{matrixX, matrixY - 1}}) {
        if (const Element* there = matrix.get(side); there && there->isEmptyCell()) isSurrounded = false;
    }
    if (isSurrounded) flammabilityResistance = resetFlammabilityResistance;
    checkIfIgnited();
}

bool Element::corrode(CellularMatrix& matrix) {
    health -= CORROSION_DAMAGE;
    if (health <= 0) die(matrix);
    return true;
}

void Element::magmatize(CellularMatrix& matrix, int damage) {
    health -= damage;
    if (health <= 0) die(matrix);
}

void Element::darkenColor(double factor) {
    color = {color.r * factor, color.g * factor, color.b * factor, color.a};
    discolored = true;
}

bool Element::stain(Color stainColor) {
    if (isIgnited || unit() > STAIN_CHANCE) return false;
    color = stainColor;
    discolored = true;
    return true;
}

bool Element::stain2(double dr, double dg, double db, double da) {
    if (isIgnited || unit() > STAIN_CHANCE) return false;
    const auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    color = {clamp(color.r + dr), clamp(color.g + dg), clamp(color.b + db), clamp(color.a + da)};
    discolored = true;
    return true;
}

bool Element::cleanColor() {
    if (!discolored || unit() > STAIN_CHANCE) return false;
    color = getColorForElementType(elementType_);
    discolored = false;
    return true;
}

void Element::checkLifeSpan(CellularMatrix& matrix) {
    if (!lifeSpan) return;
    if (--*lifeSpan <= 0) die(matrix);
}

int Element::getRandomInt(int n) {
    return static_cast<int>(std::floor(unit() * n));
}

std::shared_ptr<EmptyCell> EmptyCell::getInstance() {
    auto& config = cellularConfig();
    if (!config.emptyCell) config.emptyCell = std::make_shared<EmptyCell>();
    return config.emptyCell;
}

}  // namespace dz
