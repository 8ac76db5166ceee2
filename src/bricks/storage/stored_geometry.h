#pragma once

#include <optional>

#include "engine/core/rect.h"

// Points, scales and boxes as the vehicle files store them. These files also come from other devices, so each reader
// answers nothing for a value of the wrong shape or of a size that no editor can have written.
namespace dz {

class Json;

/// One coordinate of a point, or one side of a scale.
std::optional<double> readCoordinate(const Json& value);
std::optional<double> readScaleSide(const Json& value);
std::optional<Vec2> readPosition(const Json& x, const Json& y);
std::optional<Vec2> readScale(const Json& x, const Json& y);
/// `[x, y]`
std::optional<Vec2> readPair(const Json& pair);
/// `{xMin, yMin, xMax, yMax}`
std::optional<Rect> readBounds(const Json& bounds);

Json toJson(Vec2 pair);
Json toJson(const Rect& bounds);

}  // namespace dz
