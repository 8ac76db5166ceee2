/*
 * Breaks an object into a grid of rectangular pieces that each show their part of its picture. A
 * Cut gathers what the grid needs: the box, the picture that spans it, the size of a cell and a
 * test for cells worth keeping. Shapes supply their own picture, while other objects are first
 * drawn upright into a canvas that the group holds on to. cutIntoPieces() then walks the rows and
 * hands the group each piece and each row that has any.
 */
#include "level/destruction/grid_cut.h"

#include "engine/geometry/outline_tracer.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas.h"
#include "graphics/geometry/poly.h"
#include "level/destruction/destructible_group.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_node.h"
#include "level/godot/godot_sprite.h"

namespace dz {
namespace {

constexpr double OUTLINE_COARSENESS = 16;
/// Pieces are shown this much larger on every side, so that no seams show.
constexpr double OVERLAP = 0.5;

/// How one kind of object is cut. All is in the object's own coordinates.
struct Cut {
    Rect box;
    TextureRegion picture;
    Color tint{};
    /// The edge that a cell should have.
    Vec2 unit;
    // Rounds the cells down to whole units, and shows exactly the cell's part of the picture on
    // the slightly larger piece.
    bool hasWholeCells = false;
    std::function<bool(const Rect& cell)> isSolid = [](const Rect&) { return true; };
};

Vec2 absScale(const DisplayObject& object) {
    return {std::abs(object.xScale()), std::abs(object.yScale())};
}

/// Where a box within `whole` lies in the picture that spans it.
Rect uvOf(const Rect& part, const Rect& whole, const Rect& wholeUv) {
    // Goes back to the unit square and on to the UVs: x from 25 to 50 in a box of 0 to 100 with
    // UVs 0.5 to 1 gives 0.625 to 0.75. `whole` must have an area.
    return (Transform::onto(wholeUv) * *Transform::onto(whole).inverse()).apply(part);
}

geometry::Ring traceRegion(const TextureRegion& region, const Rect& box) {
    const Bitmap bitmap = region.texture->bitmap();
    const Rect all{0, 0, double(bitmap.width()), double(bitmap.height())};
    const Rect pixels = Transform::onto(all).apply(region.uv).intersected(all);
    if (pixels.width() < 1 || pixels.height() < 1) return {};
    // Traces the alpha channel only. The region is a window in a larger bitmap, so the row stride
    // is the whole bitmap's width and not the region's.
    geometry::Ring ring = geometry::traceOutline({.topLeft = &bitmap.at(int(pixels.xMin), int(pixels.yMin)).a,
                                                  .width = int(pixels.width()),
                                                  .height = int(pixels.height()),
                                                  .pixelStride = sizeof(Pixel),
                                                  .rowStride = sizeof(Pixel) * bitmap.width()},
                                                 OUTLINE_COARSENESS);
    for (Vec2& point : ring) point = box.topLeft() + point / pixels.size() * box.size();
    return ring;
}

/// Empty for a shape that fills its box.
geometry::Ring outlineOf(Shape& shape) {
    if (!shape.texture()) return {};
    const auto* sprite = shape.as<GodotSprite>();
    // A sprite with a region or an animation need not show its whole file, so the picture that it
    // has now is traced instead.
    if (!sprite || sprite->godotData().region || sprite->godotData().animation) {
        return traceRegion(shape.fill().picture, *shape.localBounds());
    }
    return Poly::createByImage2(sprite->godotData().resPath, OUTLINE_COARSENESS, {}, 1, 1, shape.size()).vertices();
}

Cut spriteCut(Shape& sprite, double gridW) {
    // The cell's edge in the sprite's own units: a grid of 50 at scale 0.8 gives 62.5, so 62.
    const double unit = std::floor(gridW / std::abs(sprite.xScale()));
    Cut cut{*sprite.localBounds(), sprite.fill().picture, sprite.fillColor(), {unit, unit}, true};
    // Fewer than three points enclose nothing, and then the default test keeps every cell.
    if (geometry::Ring outline = outlineOf(sprite); outline.size() >= 3) {
        cut.isSolid = [outline = std::move(outline)](const Rect& cell) {
            const auto isInside = [&](Vec2 point) { return geometry::contains(outline, point); };
            return isInside(cell.center()) || std::ranges::any_of(cell.corners(), isInside);
        };
    }
    return cut;
}

bool covers(const FixtureShape& shape, Vec2 point) {
    if (const auto* polygon = std::get_if<FixturePolygon>(&shape)) {
        const std::vector<Vec2>& p = polygon->points;
        return p.size() == 3 ? geometry::inTriangle(point, p[0], p[1], p[2]) : geometry::contains(p, point);
    }
    if (const auto* circle = std::get_if<FixtureCircle>(&shape)) {
        return circle->center == Vec2{} && point.length() <= circle->radius;
    }
    const auto* box = std::get_if<FixtureBox>(&shape);
    return box && Rect::around(box->center, {2 * box->halfWidth, 2 * box->halfHeight}).contains(point);
}

std::vector<FixtureShape> shapesOf(const GodotBezierTrack& terrain) {
    std::vector<FixtureShape> shapes;
    for (const TerrainFixture& fixture : terrain.lhFixture()) {
        std::vector<Vec2> points = terrain.bodyPoints(fixture);
        // Body points include the terrain's scale, but cells are in its own coordinates, so the
        // scale is taken out again.
        for (Vec2& point : points) point = point / terrain.scaleXY();
        const std::vector<int>& corners = fixture.indices;
        if (corners.empty()) shapes.push_back(FixturePolygon{points});
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            shapes.push_back(FixturePolygon{{points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]}});
        }
    }
    return shapes;
}

std::vector<FixtureShape> shapesOf(const GodotPhysicGroup& group) {
    std::vector<FixtureShape> shapes;
    for (const Fixture& fixture : group.lhFixture()) shapes.push_back(fixture.shape);
    return shapes;
}

auto hasCornerIn(std::vector<FixtureShape> shapes) {
    return [shapes = std::move(shapes)](const Rect& cell) {
        return std::ranges::any_of(cell.grown(OVERLAP).corners(), [&](Vec2 corner) {
            return std::ranges::any_of(shapes, [&](const FixtureShape& shape) { return covers(shape, corner); });
        });
    };
}

/// Moves the object into the canvas, upright and centred. Its own placement, and so its body, stays as it is.
void drawUpright(DisplayObject& object, Canvas& canvas) {
    // Three nested groups undo the object's placement from the inside out: the innermost brings
    // its origin to zero, the next turns it back, and this one removes mirroring and centres its
    // box. A scale of (-2, 3) gets (-1, 1) here, so the object shows at (2, 3).
    auto& centred = canvas.cache().add<Group>();
    centred.setScaleXY(absScale(object) / object.scaleXY());
    centred.setPosition(-object.localBounds()->center() * absScale(object));
    auto& upright = centred.add<Group>();
    upright.setRotation(-object.rotation());
    auto& atOrigin = upright.add<Group>();
    atOrigin.setPosition(-object.transform().apply(Vec2{}));
    atOrigin.insert(object);
    object.setVisible(true);
    canvas.invalidateCache();
}

Cut canvasCut(DisplayObject& object, double gridW, DestructibleGroup& group) {
    const Vec2 scale = absScale(object);
    const CanvasRef canvas = Canvas::create(object.size() * scale);
    group.setTexture(canvas);
    Cut cut{.box = *object.localBounds(), .picture = {canvas}, .unit = Vec2{gridW, gridW} / scale.x};

    DisplayObject* shown = &object;
    if (const auto* terrain = object.as<GodotBezierTrack>()) {
        cut.isSolid = hasCornerIn(shapesOf(*terrain));
        // A second track without physics is drawn in the terrain's stead, so the terrain itself is
        // not moved into the canvas. Only the scale is copied, as drawUpright() would undo the
        // rest.
        shown = &canvas->cache().add<GodotBezierTrack>(terrain->godotData(), TerrainOptions{.nophysic = true});
        shown->setScaleXY(object.scaleXY());
    } else if (const auto* part = object.as<GodotPhysicGroup>()) {
        cut.isSolid = hasCornerIn(shapesOf(*part));
    } else {
        cut.unit.y = gridW / scale.y;
    }
    drawUpright(*shown, *canvas);
    return cut;
}

DisplayObject& addPiece(const DisplayObject& object, const Cut& cut, const Rect& cell, DestructibleGroup& group) {
    auto& piece = group.add<RectShape>(cell.grown(OVERLAP).size(), cut.tint);
    const Rect shown = cut.hasWholeCells ? cell : cell.grown(OVERLAP);
    piece.setFill(TextureRegion{cut.picture.texture, uvOf(shown, cut.box, cut.picture.uv)});
    piece.setPosition(object.transform().apply(cell.center()));
    piece.setScaleXY(object.scaleXY());
    piece.setRotation(object.rotation());
    // The group is told the cell's size without the overlap, so that neighbours are larger only to
    // the eye.
    group.addPiece(piece, cell.size() * absScale(object));
    return piece;
}

}  // namespace

void cutIntoPieces(DisplayObject& object, double gridW, DestructibleGroup& group) {
    const Vec2 shownSize = object.size() * absScale(object);
    if (shownSize.x < 1 || shownSize.y < 1) return;
    Shape* sprite = object.as<Shape>();
    const Cut cut = sprite ? spriteCut(*sprite, gridW) : canvasCut(object, gridW, group);

    // Raising the unit to at least 1 avoids a division by zero: a grid of 10 on a sprite scaled by
    // 20 floors to a unit of 0.
    const int columns = int(cut.box.width() / std::max(cut.unit.x, 1.0));
    const int rows = int(cut.box.height() / std::max(cut.unit.y, 1.0));
    if (columns == 0 || rows == 0) return;
    // Far finer than any level cuts, and the physics would bear no more.
    constexpr int MOST_PIECES = 4'000;
    require(double(columns) * rows <= MOST_PIECES, "a grid of {} by {} would break it into more than {} pieces",
            columns, rows, MOST_PIECES);
    // Stretches the cells to fill the box: 100 wide with a unit of 30 makes 3 columns of 33.3.
    // Whole cells come down to 33, which leaves a strip of 1 uncovered.
    Vec2 size = cut.box.size() / Vec2{double(columns), double(rows)};
    if (cut.hasWholeCells) size = {std::floor(size.x), std::floor(size.y)};

    for (int r = 0; r < rows; ++r) {
        // Has a place for every column, so a piece's index is its column even where cells beside
        // it are left out.
        DestructibleGroup::Row row(columns);
        const int piecesBefore = group.numChildren();
        for (int c = 0; c < columns; ++c) {
            const Rect cell = Rect::at(cut.box.topLeft() + size * Vec2{double(c), double(r)}, size);
            if (cut.isSolid(cell)) row[c] = addPiece(object, cut, cell, group);
        }
        if (group.numChildren() > piecesBefore) group.addRow(std::move(row));
    }
}

}  // namespace dz
