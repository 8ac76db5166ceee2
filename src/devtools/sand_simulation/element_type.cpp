#include "devtools/sand_simulation/element_type.h"

#include "devtools/sand_simulation/solids.h"

namespace dz {

std::string_view elementTypeName(ElementType type) {
    switch (type) {
        case ElementType::EmptyCell: return "EMPTYCELL";
        case ElementType::Stone: return "STONE";
        case ElementType::RigidStone: return "RIGIDSTONE";
        case ElementType::Sand: return "SAND";
    }
    return "";
}

std::optional<ElementType> elementTypeNamed(std::string_view name) {
    for (const ElementType type : ELEMENT_TYPES) {
        if (elementTypeName(type) == name) return type;
    }
    return std::nullopt;
}

std::shared_ptr<Element> createElementByMatrix(ElementType type, int x, int y, const DisplayTarget& target) {
    switch (type) {
        case ElementType::EmptyCell: return EmptyCell::getInstance();
        case ElementType::Stone: return std::make_shared<Stone>(x, y, target);
        case ElementType::RigidStone: return std::make_shared<RigidStone>(x, y, target);
        case ElementType::Sand: return std::make_shared<Sand>(x, y, target);
    }
    return EmptyCell::getInstance();
}

}  // namespace dz
