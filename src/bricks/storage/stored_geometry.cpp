/*
 * Reads numbers, points, scales and boxes out of JSON and writes points and boxes back. The
 * readers all go through the two `readWithin` helpers, which accept a number up to a limit either
 * way; a point or a box with one unusable part is dropped whole rather than filled in.
 */
#include "bricks/storage/stored_geometry.h"

#include "bricks/tables/special_scalable_pasters.h"
#include "foundation/json/json.h"

namespace dz {
namespace {

constexpr double MAX_COORDINATE = 100'000;

std::optional<double> readWithin(const Json& value, double limit) {
    // The limit itself still passes and the sign is free: with a limit of 2, -2 is read and 2.1
    // gives nothing.
    if (!value.isNumber() || std::abs(value.number()) > limit) return std::nullopt;
    return value.number();
}

std::optional<Vec2> readWithin(const Json& x, const Json& y, Vec2 limits) {
    const auto readX = readWithin(x, limits.x), readY = readWithin(y, limits.y);
    if (!readX || !readY) return std::nullopt;
    return Vec2{*readX, *readY};
}

}  // namespace

Vec2 largestScaleOf(std::string_view pieceName) {
    // Which way a stripe stretches does not hang on the screen, so the table is read once.
    static const ScalablePasters stripes = specialScalablePasters();
    const auto stripe = stripes.find(pieceName);
    if (stripe == stripes.end()) return {MAX_SCALE_SIDE, MAX_SCALE_SIDE};
    // Each side is judged by itself: a stripe that stretches along x alone gets {16, 2}.
    const auto side = [](bool isStretched) { return isStretched ? MAX_STRETCHED_SIDE : MAX_SCALE_SIDE; };
    return {side(stripe->second.x), side(stripe->second.y)};
}

std::optional<double> readCoordinate(const Json& value) {
    return readWithin(value, MAX_COORDINATE);
}

std::optional<double> readScaleSide(const Json& value) {
    return readWithin(value, MAX_SCALE_SIDE);
}

std::optional<Vec2> readPosition(const Json& x, const Json& y) {
    return readWithin(x, y, {MAX_COORDINATE, MAX_COORDINATE});
}

std::optional<Vec2> readScale(const Json& x, const Json& y, Vec2 largest) {
    return readWithin(x, y, largest);
}

std::optional<Vec2> readPair(const Json& pair) {
    return readPosition(pair[0], pair[1]);
}

std::optional<Rect> readBounds(const Json& bounds) {
    const auto min = readPosition(bounds["xMin"], bounds["yMin"]);
    const auto max = readPosition(bounds["xMax"], bounds["yMax"]);
    if (!min || !max) return std::nullopt;
    return Rect{min->x, min->y, max->x, max->y};
}

Json toJson(Vec2 pair) {
    return Json::array({pair.x, pair.y});
}

// These four keys are the ones that `readBounds` looks up, so a change here needs the same one
// there.
Json toJson(const Rect& bounds) {
    return Json::object({{"xMin", bounds.xMin}, {"yMin", bounds.yMin}, {"xMax", bounds.xMax}, {"yMax", bounds.yMax}});
}

}  // namespace dz
