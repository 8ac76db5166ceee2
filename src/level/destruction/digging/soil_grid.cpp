/*
 * Holds soil as polygons clipped to square cells and takes cuts away from them. The constructor
 * remembers each cell's first outline, from which cutEdges() later tells old edges from new ones,
 * and findFootings() picks out the undersides that bear the rest. A cut goes in stages that depend
 * on their order: subtract the cutter and shave teeth in each cell, then remove crumbs, then drop
 * what no longer reaches a footing, and only then triangulate the changed cells. Links between
 * cells are not stored but found by looking up a point just outside an edge.
 */
#include "level/destruction/digging/soil_grid.h"

namespace dz {
namespace {

using geometry::Polygon;
using geometry::Ring;

constexpr double CELL_SIZE = 256;
/// A cut that takes less than this from a cell leaves it alone.
constexpr double LEAST_BITE = 1;
/// A corner that is smaller than both of these is shaved off.
constexpr double TOOTH_AREA = 150;
constexpr double TOOTH_WIDTH = 80;
/// An island smaller than this goes.
constexpr double CRUMB_AREA = 2500;
/// Tidying reaches this far beyond the cutter's box.
constexpr double TIDY_REACH = 2;
/// Well above the rounding of the clipping, and well below what can be seen.
constexpr double HAIR = 0.05;
/// An edge is an underside when it faces down by at least this share.
constexpr double LEAST_FOOTING = 0.1;

Ring ringOf(const Rect& box) {
    const auto corners = box.corners();
    return {corners.begin(), corners.end()};
}

// Visits each ring's closing edge too. justOutside() treats outer rings and holes alike, so it
// counts on holes being wound the opposite way.
template <class Visit>
void forEachEdge(const Polygon& polygon, Visit visit) {
    const auto walk = [&](const Ring& ring) {
        for (size_t i = 0; i < ring.size(); ++i) visit(SoilGrid::Edge{ring[i], ring[(i + 1) % ring.size()]});
    };
    walk(polygon.outer);
    for (const Ring& hole : polygon.holes) walk(hole);
}

/// The point a hair outside the soil, that share of the way along the edge.
Vec2 justOutside(const SoilGrid::Edge& edge, double share) {
    return lerp(edge.from, edge.to, share) - (edge.to - edge.from).normalized().perpendicular() * HAIR;
}

bool liesOn(const SoilGrid::Edge& edge, Vec2 point) {
    const Vec2 along = edge.to - edge.from;
    const double share = std::clamp((point - edge.from).dot(along) / along.lengthSquared(), 0.0, 1.0);
    return point.distanceTo(edge.from + along * share) < HAIR;
}

// In a box from 0 to 256 an edge whose middle is at x = 256 lies on the side, because the shrunken
// box ends at 255.95.
bool liesOnSide(const SoilGrid::Edge& edge, const Rect& box) {
    return !box.grown(-HAIR).contains(lerp(edge.from, edge.to, 0.5));
}

/// Takes small convex corners off a ring. Only those within `reach` go, which keeps clear of the cell's sides.
void shaveTeeth(Ring& ring, const Rect& reach, std::vector<Ring>& shavings) {
    for (size_t i = 0; i < ring.size() && ring.size() > 3; ++i) {
        const Vec2 before = ring[(i + ring.size() - 1) % ring.size()], after = ring[(i + 1) % ring.size()];
        const Vec2 corner = ring[i];
        // Twice the signed area, hence the doubled limit; a negative value is a hollow corner,
        // which stays. A tooth 40 wide and 6 high gives 240 and goes, while one 8 high gives 320
        // and stays.
        const double doubledArea = geometry::turn(before, corner, after);
        if (!reach.contains(corner) || doubledArea < 0 || doubledArea > 2 * TOOTH_AREA) continue;
        if (before.distanceTo(after) > TOOTH_WIDTH) continue;
        // Another point of the ring inside the triangle would end up outside the new edge, and the
        // ring would cross itself.
        const auto wouldBeCutOff = [&](Vec2 p) {
            return p != before && p != corner && p != after && geometry::inTriangle(p, before, corner, after);
        };
        if (std::ranges::any_of(ring, wouldBeCutOff)) continue;
        shavings.push_back({before, corner, after});
        ring.erase(ring.begin() + std::ptrdiff_t(i));
    }
}

}  // namespace

double totalArea(const clipping::Area& area) {
    double total = 0;
    for (const Polygon& polygon : area) total += geometry::area(polygon);
    return total;
}

SoilGrid::SoilGrid(const clipping::Area& soil) {
    if (soil.empty()) return;
    Rect box = Rect::enclosing(soil.front().outer);
    for (const Polygon& polygon : soil) box = box.united(Rect::enclosing(polygon.outer));
    // The margin of at least one unit keeps the soil off the grid's left and top sides, and the +
    // 1 below does so on the right and bottom. Soil from x = 0 to 600 gets its origin at -1 and
    // int(601 / 256) + 1 = 3 columns.
    origin_ = {std::floor(box.xMin) - 1, std::floor(box.yMin) - 1};
    columns_ = int((box.xMax - origin_.x) / CELL_SIZE) + 1;
    rows_ = int((box.yMax - origin_.y) / CELL_SIZE) + 1;

    for (int column = 0; column < columns_; ++column) {
        const Vec2 top = origin_ + Vec2{column * CELL_SIZE, 0};
        // Each cell is clipped from its column's strip rather than from all the soil. Cells are
        // stored column by column, so a cell's index is column * rows_ + row, which cellsOver()
        // and stands() rely on.
        const clipping::Area strip = clipping::intersect(soil, ringOf(Rect::at(top, {CELL_SIZE, rows_ * CELL_SIZE})));
        for (int row = 0; row < rows_; ++row) {
            const Rect square = Rect::at(top + Vec2{0, row * CELL_SIZE}, {CELL_SIZE, CELL_SIZE});
            Cell& cell = cells_.emplace_back(Cell{square, clipping::intersect(strip, ringOf(square))});
            cell.triangles = geometry::triangulate(cell.soil);
            for (const Polygon& polygon : cell.soil) {
                forEachEdge(polygon, [&](const Edge& edge) { cell.firstEdges.push_back(edge); });
            }
        }
    }
    findFootings();
}

void SoilGrid::findFootings() {
    for (Cell& cell : cells_) {
        for (const Edge& edge : cell.firstEdges) {
            const Vec2 outside = justOutside(edge, 0.5);
            // Y grows downwards. Seams between cells face down as well, but they have soil beyond
            // them and so are no footings. That lookup needs the neighbours, which is why all
            // cells are made first.
            const bool facesDown = outside.y - lerp(edge.from, edge.to, 0.5).y > HAIR * LEAST_FOOTING;
            if (facesDown && !contains(outside)) cell.footings.push_back(edge);
        }
    }
}

std::vector<int> SoilGrid::cellsOver(const Rect& box) const {
    // Clamping to one step beyond either end makes a box wholly outside give an empty range: to
    // the left it runs from 0 to -1, to the right from columns_ to columns_ - 1.
    const auto index = [](double offset, int count) {
        return int(std::clamp(std::floor(offset / CELL_SIZE), -1.0, double(count)));
    };
    const Rect at = box.translated(-origin_);
    std::vector<int> found;
    for (int c = std::max(index(at.xMin, columns_), 0); c <= std::min(index(at.xMax, columns_), columns_ - 1); ++c) {
        for (int r = std::max(index(at.yMin, rows_), 0); r <= std::min(index(at.yMax, rows_), rows_ - 1); ++r) {
            found.push_back(c * rows_ + r);
        }
    }
    return found;
}

std::optional<SoilGrid::Piece> SoilGrid::pieceAt(Vec2 point) const {
    for (const int index : cellsOver(Rect::at(point))) {
        for (const Polygon& polygon : cells_[index].soil) {
            if (geometry::contains(polygon, point)) return Piece{index, &polygon};
        }
    }
    return std::nullopt;
}

const Polygon* SoilGrid::polygonAt(Vec2 point) const {
    const std::optional<Piece> piece = pieceAt(point);
    return piece ? piece->polygon : nullptr;
}

// Spreads from piece to piece across the cells' sides. False means that the whole connected group
// was walked, so all of `joined` is loose. True may come before that, but whatever was gathered by
// then hangs on the same support. Either way the caller can give one verdict to the whole set.
bool SoilGrid::stands(Piece first, const std::set<Piece>& standing, std::set<Piece>& joined) const {
    joined = {first};
    for (std::vector open{first}; !open.empty();) {
        // The lowest first, which usually leads straight to a footing.
        const auto lowest = std::ranges::max_element(open, {}, [&](const Piece& piece) { return piece.cell % rows_; });
        const Piece piece = *lowest;
        open.erase(lowest);
        const Cell& cell = cells_[piece.cell];
        bool isHeld = standing.contains(piece);
        forEachEdge(*piece.polygon, [&](const Edge& edge) {
            const auto isUnderfoot = [&](const Edge& footing) {
                return liesOn(footing, lerp(edge.from, edge.to, 0.5));
            };
            isHeld = isHeld || std::ranges::any_of(cell.footings, isUnderfoot);
            if (isHeld || !liesOnSide(edge, cell.box)) return;
            const std::optional<Piece> next = pieceAt(justOutside(edge, 0.5));
            // Only a piece's first insertion opens it, so the search ends even where pieces form a
            // loop.
            if (next && joined.insert(*next).second) open.push_back(*next);
        });
        if (isHeld) return true;
    }
    return false;
}

// Sorts all pieces near the cut before it removes any, because a Piece is known by its polygon's
// address and erasing from a cell's soil shifts those addresses.
void SoilGrid::dropLooseSoil(const Rect& near, Cut& cut) {
    std::set<Piece> standing, loose, joined;
    for (const int index : cellsOver(near)) {
        for (const Polygon& polygon : cells_[index].soil) {
            const Piece piece{index, &polygon};
            if (standing.contains(piece) || loose.contains(piece)) continue;
            (stands(piece, standing, joined) ? standing : loose).merge(joined);
        }
    }
    // From the back, so that no piece has moved before its turn.
    for (auto piece = loose.rbegin(); piece != loose.rend(); ++piece) {
        clipping::Area& soil = cells_[piece->cell].soil;
        cut.fallen.push_back(*piece->polygon);
        cut.removed.push_back(piece->polygon->outer);
        soil.erase(soil.begin() + (piece->polygon - soil.data()));
        if (std::ranges::count(cut.changedCells, piece->cell) == 0) cut.changedCells.push_back(piece->cell);
    }
}

/// Small, and not merely the corner of something larger in the next cell.
bool SoilGrid::isCrumb(const Polygon& polygon) const {
    if (geometry::area(polygon) >= CRUMB_AREA) return false;
    bool isHeld = false;
    forEachEdge(polygon, [&](const Edge& edge) {
        const Polygon* neighbour = polygonAt(justOutside(edge, 0.5));
        isHeld = isHeld || (neighbour && geometry::area(*neighbour) >= CRUMB_AREA);
    });
    return !isHeld;
}

std::vector<SoilGrid::Edge> SoilGrid::cutEdges(const Cell& cell) const {
    std::vector<Edge> edges;
    for (const Polygon& polygon : cell.soil) {
        forEachEdge(polygon, [&](const Edge& edge) {
            // Goes by the middle, so an old edge that a cut has merely shortened still counts as
            // old.
            const Vec2 middle = lerp(edge.from, edge.to, 0.5);
            const auto wasThere = [&](const Edge& first) { return liesOn(first, middle); };
            if (std::ranges::none_of(cell.firstEdges, wasThere)) edges.push_back(edge);
        });
    }
    return edges;
}

SoilGrid::Cut SoilGrid::cut(const Ring& cutter) {
    const Rect reach = Rect::enclosing(cutter).grown(TIDY_REACH);
    // The cutter stays first in the list, where DugPicture looks for the face that crumbs fly
    // from.
    Cut result{.changedCells = {}, .removed = {cutter}};
    for (const int index : cellsOver(reach)) {
        Cell& cell = cells_[index];
        if (cell.soil.empty()) continue;
        clipping::Area left = clipping::subtract(cell.soil, cutter);
        // The cell keeps its old polygons then, so a cutter that barely grazes it adds no new
        // corners.
        if (totalArea(cell.soil) - totalArea(left) < LEAST_BITE) continue;
        for (Polygon& polygon : left)
            shaveTeeth(polygon.outer, reach.intersected(cell.box.grown(-HAIR)), result.removed);
        cell.soil = std::move(left);
        result.changedCells.push_back(index);
    }
    if (result.changedCells.empty()) return result;

    // A crumb may lie across a cell's side, so this waits until every cell is cut.
    for (const int index : cellsOver(reach.grown(std::sqrt(CRUMB_AREA)))) {
        clipping::Area& soil = cells_[index].soil;
        for (size_t i = soil.size(); i-- > 0;) {
            if (!isCrumb(soil[i])) continue;
            result.removed.push_back(soil[i].outer);
            soil.erase(soil.begin() + std::ptrdiff_t(i));
            if (std::ranges::count(result.changedCells, index) == 0) result.changedCells.push_back(index);
        }
    }
    // Comes after the crumbs, since removing one can take away the last link to a footing, and
    // before the triangles, since it may add changed cells.
    dropLooseSoil(reach, result);
    for (const int index : result.changedCells) cells_[index].triangles = geometry::triangulate(cells_[index].soil);
    return result;
}

}  // namespace dz
