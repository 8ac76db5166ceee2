#pragma once

#include "engine/display/mesh.h"
#include "level/destruction/digging/soil_grid.h"

namespace dz {

class GodotBezierTrack;

/// Shows what is left of a terrain in place of its own meshes, which it hides and whose paints it borrows. It is plain
/// triangles, so it is exact at any zoom and costs about as much to draw as the untouched ground. A child of the
/// terrain; its coordinates are those of the terrain's body.
class DugPicture final : public DisplayObject {
public:
    /// Cut faces are outlined as the terrain is, or else in a darker `mudColor`.
    DugPicture(GodotBezierTrack& terrain, const SoilGrid& grid, Color mudColor);

    /// Follows a cut that the grid has just had.
    void update(const SoilGrid& grid, const SoilGrid::Cut& cut);

    std::optional<Rect> localBounds() const override { return std::nullopt; }
    void draw(Painter& painter, const Placement& placement) const override;

private:
    struct Patch {
        void append(const geometry::Triangulation& triangles, const Transform& toUv);
        void appendFan(std::span<const Vec2> corners, std::span<const Vec2> cornerUvs);
        /// A band along the edge, with an outline's picture across it.
        void appendRim(const SoilGrid::Edge& edge, double width);
        void appendJoin(Vec2 center, double width);
        void draw(Painter& painter, const Paint& paint, const Placement& placement) const;

        std::vector<Vec2> positions;
        std::vector<Vec2> uvs;
        std::vector<int> indices;
        Rect bounds;
    };
    /// What is left of one triangle of a road or an outline.
    struct Scrap {
        Rect box;
        Transform toUv;
        clipping::Area area;
    };
    /// Some neighbouring scraps, drawn together.
    struct Stretch {
        void rebuild();

        Handle<Mesh> mesh;
        std::vector<Scrap> scraps{};
        Patch patch{};
    };

    class Landslip;

    void addBand(Mesh& mesh, const std::vector<Vec2>& points);
    void updateCell(const SoilGrid& grid, int index);
    void cutBands(const SoilGrid& grid, const std::vector<geometry::Ring>& cutters);

    /// Both show beside the terrain, so that they are no part of its picture.
    void dropSoil(const clipping::Area& fallen);
    void throwCrumbs(const SoilGrid& grid, const SoilGrid::Cut& cut);

    Color mudColor_;
    Handle<Mesh> ground_;
    Transform groundToUv_;
    Handle<Mesh> outline_;
    Paint rimPaint_;
    double rimWidth_ = 12;
    /// One of each for every cell of the grid.
    std::vector<Patch> soil_;
    std::vector<Patch> rims_;
    std::vector<Stretch> bands_;
};

/// A mesh's vertices in the coordinates of its terrain's body.
std::vector<Vec2> bodyPointsOf(Mesh& mesh, const GodotBezierTrack& terrain);

}  // namespace dz
