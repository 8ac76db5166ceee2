#pragma once

#include <optional>
#include <string_view>

#include "engine/core/rect.h"

// Points, scales and boxes as the vehicle files store them. These files also come from other devices, so each reader
// answers nothing for a value of the wrong shape or of a size that no editor can have written.
namespace dz {

class Json;

/// The largest side of a scale that a piece or a carriage of a train is read with, either way: twice the most that the
/// app writes. The editor's slider takes a sticker to 1 at the most, and any other piece less far; the train page sizes
/// its carriages at 0.8 and less. Within it every vehicle drives about as quickly as at its own size; far beyond, a
/// train of carriages stretched to 50 across took 17.6 s of the clock for 2 s of a level.
inline constexpr double MAX_SCALE_SIDE = 2;
/// The largest side along which a stripe stretches. The slider stretches the longest to 5.7 on a tablet, and on a phone
/// the further the wider its screen: to 9.1 on one of 2.17 by 1, to 15.8 on one of 3.6 by 1. A stripe is only drawn, in
/// the body's picture, and none of the vehicle's bodies takes its size.
inline constexpr double MAX_STRETCHED_SIDE = 16;

/// The largest sides of a scale that the piece of that name is read with.
Vec2 largestScaleOf(std::string_view pieceName);

/// One coordinate of a point, or one side of a scale up to `MAX_SCALE_SIDE`.
std::optional<double> readCoordinate(const Json& value);
std::optional<double> readScaleSide(const Json& value);
std::optional<Vec2> readPosition(const Json& x, const Json& y);
std::optional<Vec2> readScale(const Json& x, const Json& y, Vec2 largest = {MAX_SCALE_SIDE, MAX_SCALE_SIDE});
/// `[x, y]`
std::optional<Vec2> readPair(const Json& pair);
/// `{xMin, yMin, xMax, yMax}`
std::optional<Rect> readBounds(const Json& bounds);

Json toJson(Vec2 pair);
Json toJson(const Rect& bounds);

}  // namespace dz
