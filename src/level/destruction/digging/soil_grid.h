#pragma once

#include <optional>
#include <set>

#include "engine/core/rect.h"
#include "engine/geometry/triangulate.h"
#include "graphics/geometry/clipping.h"

namespace dz {

/// What is left of a piece of ground, kept in square cells so that a cut costs the same however much has been dug
/// elsewhere. The picture and the body are both made from it. It only ever loses area.
class SoilGrid {
public:
    struct Edge {
        Vec2 from, to;
    };
    struct Cell {
        Rect box;
        clipping::Area soil;
        geometry::Triangulation triangles{};
        /// The outline that it had before any cut.
        std::vector<Edge> firstEdges{};
        /// The parts of that outline that were the ground's underside, on which all the rest stands.
        std::vector<Edge> footings{};
    };
    struct Cut {
        /// Indices into `cells`.
        std::vector<int> changedCells;
        /// The cutter, and the splinters and crumbs that went with it.
        std::vector<geometry::Ring> removed;
        /// What was left hanging in the air, and went too.
        clipping::Area fallen{};
    };

    explicit SoilGrid(const clipping::Area& soil);

    const std::vector<Cell>& cells() const { return cells_; }
    bool contains(Vec2 point) const { return polygonAt(point) != nullptr; }
    /// The parts of a cell's outline that cuts have laid bare.
    std::vector<Edge> cutEdges(const Cell& cell) const;

    /// Also takes away the teeth and crumbs that the cutter leaves, on which a wheel would catch, and whatever
    /// no longer stands on anything.
    Cut cut(const geometry::Ring& cutter);

private:
    std::vector<int> cellsOver(const Rect& box) const;
    const geometry::Polygon* polygonAt(Vec2 point) const;
    bool isCrumb(const geometry::Polygon& polygon) const;

    /// One polygon of one cell.
    struct Piece {
        int cell;
        const geometry::Polygon* polygon;
        auto operator<=>(const Piece&) const = default;
    };
    std::optional<Piece> pieceAt(Vec2 point) const;
    void findFootings();
    /// Adds to `joined` what hangs together with the piece, until that proves to stand on a footing or on `standing`.
    bool stands(Piece first, const std::set<Piece>& standing, std::set<Piece>& joined) const;
    void dropLooseSoil(const Rect& near, Cut& cut);

    Vec2 origin_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
};

/// The sum of its polygons' areas.
double totalArea(const clipping::Area& area);

}  // namespace dz
