/*
 * Builds a bezier node from a scene dictionary in one pass: the constructor reads the look, then
 * the curves are read once and shared by drawing, path and body, so the three agree. The look has
 * to come first, because the later steps depend on its line, path and visibility flags. Path
 * points go out through a shared pointer to an unchanging list, so a follower's copy does not
 * depend on the node's life.
 */
#include "level/plist/lh_bezier.h"

#include "engine/display/outline_shapes.h"
#include "engine/physics/physics.h"
#include "level/level_object.h"
#include "level/plist/lh_helpers.h"

namespace dz {
namespace {

/// Steps of t along each curve.
constexpr int SEGMENTS = 25;

}  // namespace

// The four weights add up to 1 for any `t`. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so the
// control points pull the middle of the curve but never touch its ends.
Vec2 LHBezier::pointOnCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

LHBezier* LHBezier::bezierWithDictionary(Group& parent, const LHDictionary& node,
                                         const std::optional<TrackOptions>& options) {
    const std::optional<LHDictionary> texture = node.dictForKey("TextureProperties");
    if (!texture) return nullptr;
    auto& bezier = parent.add<LHBezier>(*texture);
    // Only a bezier with options keeps its raw curves. The ground builder cuts holes from
    // `lhCurves`, so a bezier made without options cuts nothing.
    if (options) {
        bezier.lhProp = options;
        bezier.lhCurves = texture->arrayForKey("Curves");
    }
    bezier.lhBezierDict = texture;
    if (auto custom = customClassOfNode(node)) {
        bezier.lhUserClassName = custom->className();
        LevelObject& fields = bezier.ensure<LevelObject>();
        fields.lhUserCustomInfo = custom->properties();
        // The move comes last because the class name and the properties are still read from
        // `custom` above.
        bezier.lhUserCustomInfo = std::move(custom);
    }
    bezier.ensure<LevelObject>().lhUniqueName = bezier.lhUniqueName;
    const std::vector<Piece> curves = bezier.pieces(*texture);
    bezier.draw(curves);
    if (!texture->boolForKey("IsDrawable")) bezier.setPosition(texture->pointForKey("Position"));
    bezier.makePathPoints(curves);
    // The body gets the outer node, as "PhysicsProperties" lies beside "TextureProperties" and not
    // inside it.
    bezier.makeBody(node, curves);
    return &bezier;
}

LHBezier::LHBezier(const LHDictionary& texture) {
    readTextureProperties(texture, *this);
}

std::vector<LHBezier::Piece> LHBezier::pieces(const LHDictionary& texture) const {
    std::vector<Piece> curves;
    const std::optional<LHArray> list = texture.objectForKey("Curves") ? texture.arrayForKey("Curves") : std::nullopt;
    if (!list) return curves;
    // List positions count from 1. An entry that is no dictionary is skipped, so there can be
    // fewer pieces than entries.
    for (int i = 1; i <= list->count(); ++i) {
        const std::optional<LHDictionary> curve = list->dictAtIndex(i);
        if (!curve) continue;
        curves.push_back({curve->pointForKey("StartPoint"), curve->pointForKey("StartControlPoint"),
                          curve->pointForKey("EndControlPoint"), curve->pointForKey("EndPoint")});
    }
    return curves;
}

std::vector<Vec2> LHBezier::samples(const Piece& piece) const {
    if (lhIsLine) return {piece.start, piece.end};
    std::vector<Vec2> points;
    // The upper bound is included: k = 0 gives t = 0 and k = 25 gives exactly t = 1, so the
    // samples meet both ends.
    for (int k = 0; k <= SEGMENTS; ++k) {
        points.push_back(pointOnCurve(piece.start, piece.startControl, piece.endControl, piece.end,
                                      static_cast<double>(k) / SEGMENTS));
    }
    return points;
}

void LHBezier::draw(const std::vector<Piece>& curves) {
    // Visibility was set from "IsDrawable" in the constructor, so a hidden bezier gets no line
    // children at all.
    if (!isVisible()) return;
    const Color color{lhLineColor.origin.x, lhLineColor.origin.y, lhLineColor.size.x, 1};
    for (const Piece& piece : curves) {
        const std::vector<Vec2> points = samples(piece);
        for (size_t k = 0; k + 1 < points.size(); ++k) {
            auto& line = add<LineShape>(points[k], points[k + 1]);
            line.setStrokeWidth(lhLineWidth);
            line.setStrokeColor(color);
        }
    }
}

// Two curves give 50 points, the last of them at t = 24/25 of the second. Three simple lines give
// their three starts plus the last end, 4 points. Without the path flag the list stays as it was,
// empty.
void LHBezier::makePathPoints(const std::vector<Piece>& curves) {
    if (!lhIsPath) return;
    auto points = std::make_shared<std::vector<Vec2>>();
    for (const Piece& piece : curves) {
        std::vector<Vec2> sampled = samples(piece);
        // A curve leaves out its end point; simple lines keep only their start points, and the very last end.
        points->insert(points->end(), sampled.begin(), sampled.end() - 1);
    }
    if (lhIsLine && !curves.empty()) points->push_back(curves.back().end);
    lhPathPoints = std::move(points);
}

// Tile polygons take precedence: the curves become edges only when there are no tiles. Each edge
// is its own two-point chain, so one curve gives 25 fixtures and a simple line gives one.
void LHBezier::makeBody(const LHDictionary& node, const std::vector<Piece>& curves) {
    const std::optional<LHDictionary> properties = node.dictForKey("PhysicsProperties");
    if (!properties) return;
    const std::optional<BodyType> kind = lh_bodyType(properties->intForKey("Type"));
    if (!kind) return;
    const Fixture common{.density = properties->floatForKey("Density"),
                         .friction = properties->floatForKey("Friction"),
                         .bounce = properties->floatForKey("Restitution"),
                         .filter = lh_filterOf(*properties)};
    std::vector<Fixture> fixtures;
    const LHObject* tiles = properties->objectForKey("TileVertices");
    const std::optional<LHArray> tileList = tiles ? tiles->arrayValue() : std::nullopt;
    if (tileList && tileList->count() > 0) {
        for (int i = 1; i <= tileList->count(); ++i) {
            const std::optional<LHArray> tile = tileList->arrayAtIndex(i);
            if (!tile) continue;
            FixturePolygon polygon;
            for (int k = 1; k <= tile->count(); ++k) polygon.points.push_back(tile->pointAtIndex(k));
            // Each fixture starts as a copy of `common`, so all of them share density, friction,
            // bounce and filter and differ in shape alone.
            Fixture fixture = common;
            fixture.shape = std::move(polygon);
            fixtures.push_back(std::move(fixture));
        }
    } else {
        for (const Piece& piece : curves) {
            const std::vector<Vec2> points = samples(piece);
            for (size_t k = 0; k + 1 < points.size(); ++k) {
                Fixture fixture = common;
                fixture.shape = FixtureChain{.points = {points[k], points[k + 1]}};
                fixtures.push_back(std::move(fixture));
            }
        }
    }
    // Tiles that are not arrays, or a list without curves, can leave nothing to build from; then
    // no body is made.
    if (fixtures.empty()) return;
    Body& body = physics().addBody(*this, *kind, fixtures);
    body.setFixedRotation(properties->boolForKey("FixedRot"));
    if (properties->boolForKey("IsSensor")) body.setSensor(true);
}

void LHBezier::removeSelf() {
    // Assigning through the base resets just the look fields to their defaults.
    static_cast<LHBezierLook&>(*this) = {};
    // This drops the node's own hold on the points and leaves the pointer null, not an empty list
    // as before.
    lhPathPoints.reset();
    lhNodeType.clear();
    Group::removeSelf();
}

}  // namespace dz
