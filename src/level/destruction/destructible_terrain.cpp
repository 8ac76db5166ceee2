/*
 * Digs the outline of an eraser out of a terrain. `makeDestructibleTerrain` marks the terrain and
 * stores its mud colour; the first `cutTerrain` that gets past the checks attaches an Excavation,
 * which builds a soil grid from the ground or the road. A cut goes to the grid first, and its
 * result then updates the picture and the body. If any cell changed, `terrainCutEvent` tells the
 * listeners.
 */
#include "level/destruction/destructible_terrain.h"

#include "level/context/object_fields.h"
#include "level/destruction/digging/dug_body.h"
#include "level/destruction/digging/dug_picture.h"
#include "level/godot/godot_bezier_track.h"

namespace dz {
namespace {

using geometry::Ring;

/// A ground's outer ring less its holes.
clipping::Area groundArea(const std::vector<Vec2>& points, const std::vector<int>& ringEnds) {
    std::vector<Ring> rings;
    int start = 0;
    for (const int end : ringEnds) {
        // Ends of 4 and 7 give the points 0 to 3 and 4 to 6. An end that does not advance, or lies
        // past the points, is skipped and leaves `start` alone.
        if (end <= start || end > std::ssize(points)) continue;
        rings.emplace_back(points.begin() + start, points.begin() + end);
        start = end;
    }
    // Without a usable end, all the points form one ring.
    if (rings.empty()) rings.push_back(points);
    return clipping::subtract(clipping::Area{{rings.front()}}, std::span(rings).subspan(1));
}

/// All that can be dug: the ground or, where there is none, the road.
clipping::Area soilOf(GodotBezierTrack& terrain) {
    if (GroundMesh* ground = terrain.ground()) {
        return groundArea(bodyPointsOf(*ground, terrain), terrain.godotData().ground->holesIndex);
    }
    std::vector<Ring> triangles;
    for (TiledMesh* piece : terrain.trackPieces()) {
        const geometry::Triangulation mesh{bodyPointsOf(*piece, terrain), piece->indices()};
        for (const geometry::Triangle& corners : mesh.triangles())
            triangles.emplace_back(corners.begin(), corners.end());
    }
    return clipping::unite(triangles);
}

struct DestructibleTerrain {
    Color mudColor;
};

struct CutListeners {
    Signal<const Rect&> onCut;
};

/// Attached to a terrain from its first cut on.
class Excavation {
public:
    Excavation(GodotBezierTrack& terrain, Color mudColor)
        : grid_(soilOf(terrain)), picture_(terrain.add<DugPicture>(terrain, grid_, mudColor)) {
        // A terrain without physics properties is dug in its picture alone.
        if (terrain.physicProperties) body_.emplace(terrain);
    }

    bool cut(const Ring& cutter) {
        const SoilGrid::Cut cut = grid_.cut(cutter);
        if (picture_) picture_->update(grid_, cut);
        if (body_) body_->update(grid_, cut);
        return !cut.changedCells.empty();
    }

private:
    // Must stay declared before `picture_`, whose initializer reads it.
    SoilGrid grid_;
    Handle<DugPicture> picture_;
    std::optional<DugBody> body_;
};

}  // namespace

void makeDestructibleTerrain(GodotBezierTrack& terrain, Color mudColor) {
    terrain.ensure<DestructibleTerrain>().mudColor = mudColor;
    setInteractType(terrain, InteractType::DestructibleTerrain);
}

bool cutTerrain(DisplayObject& terrain, const DisplayObject& eraser) {
    const Eraser* shape = eraser.find<Eraser>();
    if (!shape || !terrain.has<DestructibleTerrain>() || terrain.isRemoved()) return false;
    const std::optional<Transform> toTerrain = terrain.contentTransform().inverse();
    // The scales are divisors below, and without an inverse the eraser cannot be mapped into the
    // terrain.
    if (!toTerrain || eraser.xScale() == 0 || eraser.yScale() == 0) return false;

    const Transform eraserToTerrain = *toTerrain * eraser.contentTransform();
    Ring cutter = shape->shapeVertices;
    // The vertices already include the eraser's scale, so it is divided out before the transform:
    // 20 at a scale of 2 goes in as 10. The cutter ends up in the terrain's coordinates multiplied
    // by the terrain's scale.
    for (Vec2& point : cutter) point = eraserToTerrain.apply(point / eraser.scaleXY()) * terrain.scaleXY();
    // The cast holds because DestructibleTerrain is attached only by `makeDestructibleTerrain`,
    // which takes a GodotBezierTrack.
    if (!terrain.has<Excavation>()) terrain.attach<Excavation>(*terrain.as<GodotBezierTrack>(), mudColor(terrain));
    if (!terrain.find<Excavation>()->cut(cutter)) return false;

    // Undoes the terrain's scale and moves the outline to the stage for the listeners. It
    // overwrites the cutter, so it has to follow the cut.
    for (Vec2& point : cutter) point = terrain.localToContent(point / terrain.scaleXY());
    terrainCutEvent(terrain).emit(Rect::enclosing(cutter));
    return true;
}

Signal<const Rect&>& terrainCutEvent(DisplayObject& terrain) {
    return terrain.ensure<CutListeners>().onCut;
}

Color mudColor(const DisplayObject& terrain) {
    const DestructibleTerrain* diggable = terrain.find<DestructibleTerrain>();
    return diggable ? diggable->mudColor : Color{};
}

}  // namespace dz
