#include "bricks/storage/stored_geometry.h"

#include "foundation/json/json.h"

namespace dz {
namespace {

constexpr double MAX_COORDINATE = 100'000;
constexpr double MAX_SCALE = 100;

std::optional<double> readWithin(const Json& value, double limit) {
    if (!value.isNumber() || std::abs(value.number()) > limit) return std::nullopt;
    return value.number();
}

std::optional<Vec2> readWithin(const Json& x, const Json& y, double limit) {
    const auto readX = readWithin(x, limit), readY = readWithin(y, limit);
    if (!readX || !readY) return std::nullopt;
    return Vec2{*readX, *readY};
}

}  // namespace

std::optional<double> readCoordinate(const Json& value) {
    return readWithin(value, MAX_COORDINATE);
}

std::optional<double> readScaleSide(const Json& value) {
    return readWithin(value, MAX_SCALE);
}

std::optional<Vec2> readPosition(const Json& x, const Json& y) {
    return readWithin(x, y, MAX_COORDINATE);
}

std::optional<Vec2> readScale(const Json& x, const Json& y) {
    return readWithin(x, y, MAX_SCALE);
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

Json toJson(const Rect& bounds) {
    return Json::object({{"xMin", bounds.xMin}, {"yMin", bounds.yMin}, {"xMax", bounds.xMax}, {"yMax", bounds.yMax}});
}

}  // namespace dz
