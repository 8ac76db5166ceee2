/*
 * Turns one fixture entry of a property list into body element descriptions at the sprite's
 * current scale. The values common to the entry are read once and copied into each description,
 * and then the shape is chosen: polygons if the first list element is itself a list, else a box,
 * else a circle. The results stay in the returned record and are also copied to the caller's list.
 */
#include "level/plist/lh_fixture.h"

#include <cmath>
#include <cstdint>

#include "engine/display/display_object.h"

namespace dz {
namespace {

/// The editors' density is scaled by 0.46875 squared.
constexpr double DENSITY_FACTOR = 0.2197265625;
/// A sprite's fixture whose mask has all bits collides with the first four categories only.
constexpr std::uint16_t EVERY_SPRITE_CATEGORY = 15;

}  // namespace

LHFixture LHFixture::fixtureWithDictionary(const LHDictionary& entry, const DisplayObject& sprite,
                                           std::vector<LHFixtureDescription>& elements) {
    LHFixture record;
    record.lhFixtureName = entry.stringForKey("Name");
    record.lhFixtureID = entry.integerForKey<int>("Tag");
    // For example, a Density of 2 becomes 0.439453125.
    const LHFixtureDescription common{.density = entry.floatForKey("Density") * DENSITY_FACTOR,
                                      .friction = entry.floatForKey("Friction"),
                                      .bounce = entry.floatForKey("Restitution"),
                                      .isSensor = entry.boolForKey("IsSensor"),
                                      .filter = lh_filterOf(entry, EVERY_SPRITE_CATEGORY)};
    const double xScale = sprite.xScale();
    const double yScale = sprite.yScale();
    // Mirroring on one axis reverses the winding of a polygon, while mirroring on both is a half
    // turn and keeps it. A scale of 0 counts as mirrored here.
    const bool mirrorsOnce = (xScale > 0) != (yScale > 0);

    const LHObject* polygons = entry.objectForKey("Fixture");
    const std::optional<LHArray> list = polygons ? polygons->arrayValue() : std::nullopt;
    if (list && list->arrayAtIndex(1)) {
        for (int i = 1; i <= list->count(); ++i) {
            const std::optional<LHArray> polygon = list->arrayAtIndex(i);
            if (!polygon) {
                lh_print(
                    "ERROR: Please update to SpriteHelper 1.8.1 and resave all your scenes. Body will be created "
                    "without a shape.");
                // Polygons made before the bad entry stay in the record and are still appended
                // below.
                break;
            }
            std::vector<Vec2> points;
            // Negating y reverses the winding, and reading the points from last to first restores
            // it.
            for (int k = polygon->count(); k >= 1; --k) {
                const Vec2 point = polygon->pointAtIndex(k);
                points.push_back({point.x * xScale, -point.y * yScale});
            }
            if (mirrorsOnce) std::ranges::reverse(points);
            LHFixtureDescription description = common;
            for (const Vec2 point : points) {
                description.shape.push_back(point.x);
                description.shape.push_back(point.y);
            }
            record.fixtureShape.push_back(std::move(description));
        }
    } else if (!entry.boolForKey("IsCircle")) {
        const double w = entry.floatForKey("LHWidth") * xScale;
        const double h = entry.floatForKey("LHHeight") * yScale;
        // With a width of 40, a height of 20, an offset of (5, 0) and scale 1, the corners are
        // (-15, 10), (-15, -10), (25, -10) and (25, 10).
        const Vec2 offset = entry.pointForKey("LHShapePositionOffset") * Vec2{xScale, yScale};
        LHFixtureDescription description = common;
        for (const Vec2 corner : {Vec2{-w / 2, h / 2}, Vec2{-w / 2, -h / 2}, Vec2{w / 2, -h / 2}, Vec2{w / 2, h / 2}}) {
            description.shape.push_back(corner.x + offset.x);
            description.shape.push_back(corner.y + offset.y);
        }
        record.fixtureShape.push_back(std::move(description));
    } else {
        // Only the width and the x scale count: a width of 30 at an x scale of -2 gives a radius
        // of 30.
        LHFixtureDescription description = common;
        // A mirrored sprite keeps the circle's size: a radius is never negative.
        description.radius = std::abs(entry.floatForKey("LHWidth") / 2 * xScale);
        record.fixtureShape.push_back(std::move(description));
    }
    // Copied rather than moved, since the record keeps its own descriptions. They go to the end in
    // one run, so an entry's elements are neighbours in the list.
    elements.insert(elements.end(), record.fixtureShape.begin(), record.fixtureShape.end());
    return record;
}

// Clears this record only: the copies in the caller's list and the two position fields stay as
// they are.
void LHFixture::removeSelf() {
    lhFixtureName.clear();
    lhFixtureID = 0;
    fixtureShape.clear();
}

}  // namespace dz
