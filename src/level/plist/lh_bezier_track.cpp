/*
 * Turns a bezier whose "onLoad" text has a "prop" action into a road, a ground or both.
 * `detectTrack` parses the text into options, and the track's constructor samples the curves into
 * evenly spaced points. `createViewWithHole` builds meshes from those points and leaves a body
 * description in `lhFixture`, from which `createPhysicObjectForSprite` makes the body. The calls
 * must come in that order, and the points must still be there when the view is built. Mesh indices
 * count from 0 and fixture indices from 1, so they are shifted where they pass from one to the
 * other.
 */
#include "level/plist/lh_bezier_track.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <regex>

#include "config/app_config.h"
#include "engine/physics/physics.h"
#include "graphics/geometry/clipping.h"
#include "graphics/geometry/poly.h"
#include "graphics/image.h"
#include "level/godot/records/curve.h"
#include "level/level_object.h"
#include "level/plist/lh_bezier.h"
#include "level/plist/lh_helpers.h"

namespace dz {
namespace {

// Distance between sampled points when "spacing" is absent, not a number, or not above 0.
constexpr double DEFAULT_SPACING = 512;
constexpr double DEFAULT_GROUND_DEPTH = 4608;
/// Roads and grounds of one scene never collide with each other.
constexpr std::int16_t TRACK_GROUP = -11;

// The order matters: the first entry is the plain road, and `createViewWithHole` drops it to test
// for the four directional ones.
const std::vector<std::string_view> ROAD_OPTIONS{"track", "up_track", "down_track", "left_track", "right_track"};

// With ';' as separator, "a;;b;" gives "a" and "b". Limiting `end` to the text's size turns "not
// found" into the end of the last piece, and the step past it then ends the loop.
std::vector<std::string> splitSkippingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

/// Outermost brace groups become "{1}", "{2}", ...; an unclosed brace stays as it is.
std::string setBracesAside(const std::string& text, std::vector<std::string>& groups) {
    // "prop,a={x=1;y=2},b=3" becomes "prop,a={1},b=3" with "{x=1;y=2}" as the first group. The
    // separators inside braces are thus out of sight when the text is split.
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '{') {
            out += text[i++];
            continue;
        }
        // Counting the depth keeps nested braces in one group: "{a{b}c}" is taken whole. The break
        // leaves `end` on the closing brace; running out of text means that the brace was never
        // closed.
        int depth = 0;
        size_t end = i;
        for (; end < text.size(); ++end) {
            if (text[end] == '{') ++depth;
            if (text[end] == '}' && --depth == 0) break;
        }
        if (end == text.size()) {
            out += text.substr(i);
            break;
        }
        groups.push_back(text.substr(i, end - i + 1));
        // The number is the group count after the push, so placeholders start at 1.
        out += fmt::format("{{{}}}", groups.size());
        i = end + 1;
    }
    return out;
}

// Each point goes out of `from`'s space into content space and from there into `to`'s, so neither
// object has to be the parent of the other.
std::vector<Vec2> inSpaceOf(const DisplayObject& to, const DisplayObject& from, const std::vector<Vec2>& points) {
    std::vector<Vec2> converted;
    converted.reserve(points.size());
    for (const Vec2 point : points) converted.push_back(to.contentToLocal(from.localToContent(point)));
    return converted;
}

/// The curves of a bezier or a track that cuts a hole.
std::vector<BezierSegment> holeCurves(const Group& hole) {
    // A group of another kind, or one whose `lhCurves` is unset, gives no curves, and the caller
    // then skips it as a hole.
    if (const auto* bezier = dynamic_cast<const LHBezier*>(&hole)) return curveSegments(bezier->lhCurves);
    if (const auto* track = dynamic_cast<const LHBezierTrack*>(&hole)) return curveSegments(track->lhCurves);
    return {};
}

LHGroundMesh& addGround(LHBezierTrack& track, MeshGeometry geometry, const std::string& texture) {
    auto& mesh = track.add<LHGroundMesh>(std::move(geometry));
    // The tiling values must be set before `changeMaterial`, which reads them to work out the
    // fill. If the image's size is not known, the mesh stays without this texture but is still
    // returned.
    mesh.tilingScaleX = track.groundTilingScaleX;
    mesh.tilingScaleY = track.groundTilingScaleY;
    mesh.tilingRotation = track.groundRotation;
    if (const std::optional<Vec2> size = images().getImageInfo(texture)) mesh.changeMaterial({texture, *size});
    return mesh;
}

// Triangulation indices start at 0, while `LHTrackFixture` wants them from 1.
std::vector<int> fromOne(const std::vector<int>& indices) {
    std::vector<int> shifted;
    shifted.reserve(indices.size());
    for (const int index : indices) shifted.push_back(index + 1);
    return shifted;
}

}  // namespace

// "prop, track = a, isClosed = 1; x" gives "prop" with track "a" and isClosed "1", and "x" with no
// settings. White space goes first, inside values too, and brace groups go aside before any
// splitting.
std::map<std::string, OnLoadAction, std::less<>> parseOnLoadActions(std::string_view text) {
    std::string bare;
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) bare += c;
    }
    std::vector<std::string> groups;
    const std::string plain = setBracesAside(bare, groups);
    static const std::regex PLACEHOLDER(R"(\{(\d+)\})");

    std::map<std::string, OnLoadAction, std::less<>> actions;
    for (const std::string& action : splitSkippingEmpty(plain, ';')) {
        const std::vector<std::string> pieces = splitSkippingEmpty(action, ',');
        if (pieces.empty()) continue;
        OnLoadAction settings;
        for (size_t i = 1; i < pieces.size(); ++i) {
            // The last "=" parts key from value, so "a=b=1" has the key "a=b". A piece without one
            // is ignored.
            const size_t equals = pieces[i].rfind('=');
            if (equals == std::string::npos) continue;
            std::string value = pieces[i].substr(equals + 1);
            std::smatch found;
            // A value with a placeholder is replaced as a whole by its group, braces included.
            if (std::regex_search(value, found, PLACEHOLDER)) {
                const size_t n = std::stoul(found[1].str());
                // Text after an unclosed brace can look like a placeholder: the value "{{5}" holds
                // "{5}" though no group was set aside. The range check leaves such a value as it
                // is.
                if (n >= 1 && n <= groups.size()) value = groups[n - 1];
            }
            settings.insert_or_assign(pieces[i].substr(0, equals), std::move(value));
        }
        actions.insert_or_assign(pieces.front(), std::move(settings));
    }
    return actions;
}

bool TrackOptions::isOne(std::string_view key) const {
    // "true" or "01" do not count, unlike with `has`, which accepts any value.
    return text(key) == "1";
}

const std::string& TrackOptions::text(std::string_view key) const {
    // A shared empty string lets the method return a reference even for an absent key.
    static const std::string NONE;
    const auto found = values.find(key);
    return found == values.end() ? NONE : found->second;
}

std::optional<double> TrackOptions::number(std::string_view key) const {
    return has(key) ? lh_numberValue(text(key)) : std::nullopt;
}

std::optional<TrackOptions> detectTrack(const LHDictionary& node) {
    const std::optional<LHCustomClass> custom = customClassOfNode(node);
    if (!custom) return std::nullopt;
    const std::string& onLoad = onLoadText(custom->properties());
    if (onLoad.empty()) return std::nullopt;
    auto actions = parseOnLoadActions(onLoad);
    const auto prop = actions.find("prop");
    // Options come back even when no road or ground is named. `isBezierTrack` is then false and
    // tells such a shape from a track.
    if (prop == actions.end()) return std::nullopt;
    TrackOptions options{std::move(prop->second)};
    options.isBezierTrack = options.has("ground") ||
                            std::ranges::any_of(ROAD_OPTIONS, [&](std::string_view key) { return options.has(key); });
    return options;
}

// At the leftmost point the outline turns the way it runs as a whole, so the sign of one cross
// product settles the direction.
void orientOutline(std::vector<Vec2>& points, bool reverse) {
    if (points.size() < 3) return;
    const auto leftmost = std::ranges::min_element(points, {}, &Vec2::x);
    const Vec2 p = *leftmost;
    const size_t at = static_cast<size_t>(leftmost - points.begin());
    const size_t n = points.size();
    // A closed line often repeats its first point last: the neighbours are the nearest points that differ.
    std::optional<Vec2> before, after;
    // Walks backwards round the ring; adding `n` before subtracting `k` keeps the unsigned index
    // from wrapping below 0.
    for (size_t k = 1; k < n && !before; ++k) {
        if (points[(at + n - k) % n] != p) before = points[(at + n - k) % n];
    }
    for (size_t k = 1; k < n && !after; ++k) {
        if (points[(at + k) % n] != p) after = points[(at + k) % n];
    }
    // All points coincide, so there is no direction to judge.
    if (!before || !after) return;
    const Vec2 a = p - *before;
    const Vec2 b = *after - *before;
    // With y pointing down, the square (0,0), (10,0), (10,10), (0,10) has p = (0,0), a = (0,-10)
    // and b = (10,-10). The product is 0 + 100, so it runs clockwise and is reversed only if
    // `reverse` is set. A product of 0 counts as clockwise.
    const bool isClockwise = a.x * b.y - a.y * b.x >= 0;
    if (isClockwise == reverse) std::ranges::reverse(points);
}

std::vector<BezierSegment> curveSegments(const std::optional<LHArray>& curves) {
    std::vector<BezierSegment> segments;
    // An absent list gives no segments. Positions count from 1, and entries that are no
    // dictionaries are skipped.
    for (int i = 1; curves && i <= curves->count(); ++i) {
        const std::optional<LHDictionary> curve = curves->dictAtIndex(i);
        if (!curve) continue;
        segments.push_back({curve->pointForKey("StartPoint"), curve->pointForKey("StartControlPoint"),
                            curve->pointForKey("EndControlPoint"), curve->pointForKey("EndPoint")});
    }
    return segments;
}

void LHGroundMesh::changeMaterial(const MeshMaterial& material) {
    // Asking for the texture already in place does nothing, so new tiling values have no effect
    // through such a call.
    if (material.filename == textureName()) return;
    TiledMesh::changeMaterial(material);
    const std::optional<Rect> box = localBounds();
    if (!box || material.size.x <= 0 || material.size.y <= 0) return;
    // This is the number of repeats across the box. A box 1024 wide with a 256 wide texture and a
    // "gTilingScaleX" of 2 has `tilingScaleX` 0.5, which gives 0.5 * 1024 / 256 = 2 repeats of 512
    // each. The fill scale is the inverse, the share of the box that one repeat takes, here 0.5.
    const double sx = tilingScaleX * box->width() / material.size.x;
    const double sy = tilingScaleY * box->height() / material.size.y;
    if (sx > 0 && sy > 0) setFillScale({1 / sx, 1 / sy});
    setFillRotation(tilingRotation);
}

LHBezierTrack& LHBezierTrack::bezierWithDictionary(Group& parent, const LHDictionary& node, TrackOptions options) {
    return parent.add<LHBezierTrack>(node, std::move(options));
}

// Keeps the whole node dictionary, because `createTrackFixture` reads "PhysicsProperties" from it
// later. Without "TextureProperties" the track is still made, from an empty dictionary, where
// `LHBezier` would return null.
LHBezierTrack::LHBezierTrack(const LHDictionary& node, TrackOptions options)
    : lhFullProperties(node), lhProp(std::move(options)) {
    const LHDictionary texture = node.dictForKey("TextureProperties").value_or(LHDictionary{});
    readTextureProperties(texture, *this);
    setAlpha(texture.objectForKey("Opacity") ? texture.floatForKey("Opacity") : 1);

    setName(lhUniqueName);
    LevelObject& fields = ensure<LevelObject>();
    fields.lhUniqueName = lhUniqueName;
    if (auto custom = customClassOfNode(node)) {
        lhUserClassName = custom->className();
        fields.lhUserCustomInfo = custom->properties();
        lhUserCustomInfo = std::move(custom);
    }

    groundRotation = lhProp.number("gTilingRotation").value_or(0);
    // Stored as the inverse of the editor's factor, since `changeMaterial` multiplies the number
    // of repeats by it: a larger factor means fewer, larger repeats.
    groundTilingScaleX = 1 / lhProp.number("gTilingScaleX").value_or(1);
    groundTilingScaleY = 1 / lhProp.number("gTilingScaleY").value_or(1);
    // A spacing of 0 or less would never get along the curve.
    const std::optional<double> given = lhProp.number("spacing");
    spacing = given && *given > 0 ? *given : DEFAULT_SPACING;

    // The raw curves stay on the track so that it can itself serve as a hole in another ground.
    lhCurves = texture.objectForKey("Curves") ? texture.arrayForKey("Curves") : std::nullopt;
    const std::vector<BezierSegment> segments = curveSegments(lhCurves);
    std::vector<Vec2> points = segments.empty() ? std::vector<Vec2>{} : calculateEvenlySpacedPoints(segments, spacing);
    // Open lines keep the direction in which they were drawn. "reverse" counts by its presence,
    // whatever its value.
    if (lhProp.isOne("isClosed")) orientOutline(points, lhProp.has("reverse"));
    lhBezierEvenlyPoints = std::move(points);
}

// Builds the ground before the road, so that the road lies above it. Once the points have been
// dropped, or with fewer than two, it only prints a line and leaves the view as it was.
void LHBezierTrack::createViewWithHole() {
    const bool closed = lhProp.isOne("isClosed");
    const bool edge = lhProp.isOne("isEdge");
    const std::string& folder = appConfig().game.roadAssetsDir;
    // A step below 1 would never get along the outline.
    const std::optional<double> givenStep = lhProp.number("step");
    const int step = givenStep && *givenStep >= 1 ? lh_integer<int>(*givenStep, "step") : 1;
    const std::vector<Vec2> points = lhBezierEvenlyPoints.value_or(std::vector<Vec2>{});
    if (points.size() < 2) {
        lh_print(fmt::format("ERROR: the road or ground {} has too few points to be drawn", lhUniqueName));
        return;
    }

    if (lhProp.has("ground")) {
        const std::string path = folder + "ground/" + lhProp.text("ground");
        const double depth = lhProp.number("groundHeightOffset").value_or(DEFAULT_GROUND_DEPTH);
        // The list itself may be null, not just empty, when nothing cuts this ground.
        ground_ = holes && !holes->empty() ? createGroundMeshWithHoles(*this, points, path, step, depth, closed, edge)
                                           : createGroundMesh(*this, points, path, step, depth, closed, edge);
        if (ground_ && lhProp.has("color")) {
            if (const std::optional<Color> color = Color::parseHex(lhProp.text("color"))) ground_->setFillColor(*color);
        }
    }

    const bool hasRoad = std::ranges::any_of(ROAD_OPTIONS, [&](std::string_view key) { return lhProp.has(key); });
    if (hasRoad) {
        const std::optional<double> height = lhProp.number("trackH");
        const bool isDirectional = std::ranges::any_of(ROAD_OPTIONS | std::views::drop(1),
                                                       [&](std::string_view key) { return lhProp.has(key); });
        if (!isDirectional) {
            RoadMesh& road = createRoadMesh(*this, points, folder + "track/" + lhProp.text("track"), height, closed);
            // Only the plain road takes the look's colour; its alpha stays what the mesh already
            // had.
            road.setFillColor({lhColor.origin.x, lhColor.origin.y, lhColor.size.x, road.fillColor().a});
            track_ = &road;
        } else {
            PerFacing<std::string> textures;
            // A key's place here is also its index in `textures`, so this order is tied to that of
            // `PerFacing`. A facing without an option keeps an empty name.
            const std::array<std::string_view, 4> keys{"down_track", "left_track", "right_track", "up_track"};
            for (size_t i = 0; i < keys.size(); ++i) {
                if (lhProp.has(keys[i])) textures[i] = folder + "track/" + lhProp.text(keys[i]);
            }
            track_ = &createDirectionalRoadMeshes(*this, points, textures, height, closed);
        }
        // The ground builders have already set `lhFixture`, and a fixture from the road would
        // replace the ground's. With a ground option the road therefore adds nothing to the body,
        // even if the holes left no ground.
        if (!lhProp.has("ground")) lhFixture = createTrackFixture(*this, *track_, points);
    }
}

void LHBezierTrack::createPhysicObjectForSprite() {
    // The mesh that the vertices refer to may have been removed since; without it they cannot be
    // placed.
    if (!lhFixture || !lhFixture->coordinate) return;
    const LHTrackFixture& data = *lhFixture;
    const auto element = [&](FixtureShape shape) {
        return Fixture{std::move(shape), data.density, data.friction, data.bounce, data.isSensor, data.filter};
    };
    std::vector<Fixture> fixtures;
    const Rect box = contentBounds();
    // Box and circle are sized from the track's content and ignore the stored vertices. The circle
    // takes half the width as its radius, whatever the height.
    if (data.shapeType == LHTrackFixture::Shape::Box) {
        fixtures.push_back(element(FixtureBox{box.width() / 2, box.height() / 2}));
    } else if (data.shapeType == LHTrackFixture::Shape::Circle) {
        fixtures.push_back(element(FixtureCircle{box.width() / 2}));
    } else {
        // The vertices are stored in the mesh's space, but the body belongs to the track, so they
        // are converted now, with both nodes where they currently stand.
        const std::vector<Vec2> corners = inSpaceOf(*this, *data.coordinate, data.vertices);
        if (data.indices.empty()) {
            fixtures.push_back(element(FixtureChain{corners, false}));
        } else {
            // Indices {1, 2, 3, 1, 3, 4} give two triangles, from corners 0, 1, 2 and 0, 2, 3. One
            // or two left over at the end are ignored, and `at` throws if an index lies outside
            // the corners.
            for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
                FixturePolygon triangle;
                for (size_t k = 0; k < 3; ++k) triangle.points.push_back(corners.at(size_t(data.indices[i + k] - 1)));
                fixtures.push_back(element(std::move(triangle)));
            }
        }
    }
    if (body()) physics().removeBody(*this);
    physics().addBody(*this, data.type, fixtures);
}

void LHBezierTrack::removeSelf() {
    lhUniqueName.clear();
    lhNodeType.clear();
    // With the points and the fixture gone, later calls to build the view or the body find nothing
    // to work from.
    lhBezierEvenlyPoints.reset();
    lhFixture.reset();
    Group::removeSelf();
}

// Copies what the body needs out of the dictionary without making the body.
std::optional<LHTrackFixture> createTrackFixture(const LHBezierTrack& track, const DisplayObject& coordinate,
                                                 const std::vector<Vec2>& points, std::vector<int> indices) {
    if (track.lhProp.has("nophysic")) return std::nullopt;
    const std::optional<LHDictionary> physicsInfo = track.lhFullProperties.dictForKey("PhysicsProperties");
    const LHDictionary info = physicsInfo.value_or(LHDictionary{});
    const std::optional<BodyType> type = lh_bodyType(info.intForKey("Type"));
    if (!type) return std::nullopt;

    LHTrackFixture data{.coordinate = const_cast<DisplayObject*>(&coordinate), .type = *type};
    data.density = info.floatForKey("Density");
    data.bounce = info.floatForKey("Restitution");
    data.isSensor = info.boolForKey("IsSensor");
    data.filter = lh_filterOf(info);
    // Only an unset group is replaced; one chosen in the editor stays and may collide with other
    // tracks.
    if (data.filter.groupIndex == 0) data.filter.groupIndex = TRACK_GROUP;
    data.vertices = inSpaceOf(coordinate, track, points);
    data.indices = std::move(indices);
    // "isRect" wins when both options are present.
    data.shapeType = track.lhProp.has("isRect")     ? LHTrackFixture::Shape::Box
                     : track.lhProp.has("isCircle") ? LHTrackFixture::Shape::Circle
                                                    : LHTrackFixture::Shape::Shapes;
    return data;
}

std::vector<Vec2> createGroundOutline(const std::vector<Vec2>& points, int step, double depth, bool isClosed) {
    std::vector<Vec2> outline;
    // Also guards the subtraction below, which would wrap for an empty list.
    if (points.empty()) return outline;
    const size_t stride = static_cast<size_t>(std::max(step, 1));
    for (size_t i = 0; i < points.size(); i += stride) outline.push_back(points[i]);
    // With 6 points and a step of 2, points 0, 2 and 4 are taken and 5 is added here. With 5
    // points the loop has already reached the last one.
    if ((points.size() - 1) % stride != 0) outline.push_back(points.back());
    if (!isClosed) {
        // y grows downwards, so the largest y is the lowest point: at 300 with a depth of 4608,
        // the bottom lies at 4908. The bottom corners run from the last x back to the first, so
        // the outline goes round without crossing itself there.
        const double bottom = std::ranges::max(points, {}, &Vec2::y).y + depth;
        outline.insert(outline.end(), {{points.back().x, bottom}, {points.front().x, bottom}});
    }
    return outline;
}

LHGroundMesh* createGroundMesh(LHBezierTrack& track, const std::vector<Vec2>& points, const std::string& texture,
                               int step, double depth, bool isClosed, bool isEdge) {
    const IndexedTriangles triangles =
        Poly(createGroundOutline(points, step, depth, isClosed), nullptr).convertToMesh();
    MeshGeometry geometry{.vertices = triangles.vertices};
    // `convertToMesh` counts from 1, which the fixture below takes as it is; the mesh needs
    // indices from 0.
    for (const int index : triangles.indices) geometry.indices.push_back(index - 1);
    LHGroundMesh& mesh = addGround(track, std::move(geometry), texture);
    // An edge body follows the full line of points, not the outline, so neither `step` nor the
    // added bottom affects it.
    track.lhFixture = isEdge ? createTrackFixture(track, mesh, points)
                             : createTrackFixture(track, mesh, triangles.vertices, triangles.indices);
    return &mesh;
}

LHGroundMesh* createGroundMeshWithHoles(LHBezierTrack& track, const std::vector<Vec2>& points,
                                        const std::string& texture, int step, double depth, bool isClosed,
                                        bool isEdge) {
    clipping::Area region{geometry::Polygon{createGroundOutline(points, step, depth, isClosed)}};
    // A null list is read as no holes, and a hole that has since been removed is passed over.
    for (const Handle<Group>& hole : track.holes ? *track.holes : std::vector<Handle<Group>>{}) {
        if (!hole) continue;
        const std::vector<BezierSegment> curves = holeCurves(*hole);
        if (curves.empty()) continue;
        // Holes are cut one after another from what is left, each sampled at this track's spacing
        // rather than its own.
        region = clipping::subtract(region, calculateEvenlySpacedPoints(curves, track.spacing));
    }
    // Cleared before the early return, so that a fixture from an earlier view does not outlive its
    // ground.
    track.lhFixture.reset();
    if (region.empty()) {
        lh_print(fmt::format("ERROR: the holes of {} leave no ground", track.lhUniqueName));
        return nullptr;
    }
    const geometry::Triangulation triangles = geometry::triangulate(region);
    LHGroundMesh& mesh = addGround(track, {.vertices = triangles.vertices, .indices = triangles.indices}, texture);
    // The single chain along the line is used only while the region is one polygon. Once the holes
    // split it, the body is made of triangles even for an edge.
    track.lhFixture = isEdge && region.size() == 1
                          ? createTrackFixture(track, mesh, points)
                          : createTrackFixture(track, mesh, triangles.vertices, fromOne(triangles.indices));
    return &mesh;
}

}  // namespace dz
