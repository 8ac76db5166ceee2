#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "devtools/sand_simulation/display_target.h"

namespace dz {

class Element;

/// What a cell of the falling sand can hold.
enum class ElementType { EmptyCell, Stone, RigidStone, Sand };

inline constexpr std::array ELEMENT_TYPES{ElementType::EmptyCell, ElementType::Stone, ElementType::RigidStone,
                                          ElementType::Sand};

/// "EMPTYCELL", "STONE", "RIGIDSTONE" or "SAND".
std::string_view elementTypeName(ElementType type);
std::optional<ElementType> elementTypeNamed(std::string_view name);

/// A new element of the type for cell (x, y); the empty type gives the one shared empty cell, which keeps no cell.
std::shared_ptr<Element> createElementByMatrix(ElementType type, int x, int y, const DisplayTarget& target);

}  // namespace dz
