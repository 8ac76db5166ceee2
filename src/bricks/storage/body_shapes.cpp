/*
 * Turns a group of pieces into triangles for physics. findBody first picks the solid pieces and
 * the bounds, outlineOf gives a piece's contour, and the triangle corners end up rounded around
 * the centre of the bounds. The united form merges the contours before cutting them into
 * triangles; the other cuts each piece alone, so overlaps stay. The reported box comes from
 * findBody too, which keeps it aligned with the shapes.
 */
#include "bricks/storage/body_shapes.h"

#include "bricks/catalogue/config.h"
#include "bricks/views/piece.h"
#include "config/layout.h"
#include "engine/geometry/triangulate.h"
#include "foundation/math/numbers.h"
#include "graphics/geometry/clipping.h"
#include "graphics/geometry/poly.h"
#include "graphics/image.h"

namespace dz {
namespace {

/// Closes the hairline gaps between neighbours.
constexpr double FUSING_GROWTH = 1.025;
constexpr double OUTLINE_COARSENESS = 16;
/// A smaller piece counts as its box.
constexpr Vec2 MIN_TRACED_SIZE{133, 114};

struct BodyPieces {
    std::vector<const Piece*> solidPieces;
    Rect bounds;
};

// Bounds also take in stickers that are not solid, so their centre can differ from that of the
// solid pieces. With nothing to count, they are a default Rect.
BodyPieces findBody(const Group& group) {
    BodyPieces body;
    std::optional<Rect> bounds;
    for (const Piece* piece : piecesOf(group)) {
        if (piece->isWheel() || pasterIsMachine(piece->name()) || piece->isPinned()) continue;
        const Rect box = piece->transform().apply(piece->localBounds().value_or(Rect{}));
        bounds = bounds ? bounds->united(box) : box;
        if (piece->isBlock() || catalogue().pasterHasPhysics(piece->name())) body.solidPieces.push_back(piece);
    }
    body.bounds = bounds.value_or(Rect{});
    return body;
}

/// In the piece's own coordinates.
geometry::Ring outlineOf(const Piece& piece, const std::string& path, double growth) {
    const Vec2 pictureSize = images().getImageInfo(path).value_or(piece.size());
    // A block's picture is fitted to the piece's width: 272 pixels for a width of 136 and a growth
    // of 1.025 give 0.5125.
    const double scale = growth * (piece.isBlock() ? piece.width() / pictureSize.x : layout().IPAD_PRO);
    const Vec2 shownSize = piece.transform().apply(piece.localBounds().value_or(Rect{})).size();
    // Both sides must reach the minimum, measured after the piece's own transform: 200 by 100
    // falls back to the box.
    const bool isLarge = shownSize.x >= MIN_TRACED_SIZE.x && shownSize.y >= MIN_TRACED_SIZE.y;
    if (isLarge && catalogue().checkPolygonalBlock(piece.name())) {
        return Poly::genOutlineByImage(path, OUTLINE_COARSENESS, scale).vertices;
    }
    return Poly::createByWH(pictureSize.x, pictureSize.y, nullptr, scale).vertices();
}

Vec2 inBodyFrame(Vec2 point, const BodyPieces& body) {
    const Vec2 center = body.bounds.center();
    return {roundHalfUp(point.x - center.x), roundHalfUp(point.y - center.y)};
}

}  // namespace

BodyShapes unitedBodyShapes(const Group& pieces) {
    const BodyPieces body = findBody(pieces);
    std::map<std::string, geometry::Ring> outlineByPicture;
    std::vector<geometry::Ring> rings;
    for (const Piece* piece : body.solidPieces) {
        const std::string path = catalogue().getBlockPath2(piece->name()).path;
        // Outlines are kept before any transform, so pieces with the same picture can share one;
        // each then moves its own copy.
        if (!outlineByPicture.contains(path)) outlineByPicture[path] = outlineOf(*piece, path, FUSING_GROWTH);
        for (Vec2& point : rings.emplace_back(outlineByPicture[path])) point = piece->transform().apply(point);
    }

    const geometry::Triangulation mesh = geometry::triangulate(clipping::unite(rings));
    BodyShapes shapes;
    for (const Vec2 vertex : mesh.vertices) shapes.vertices.push_back(inBodyFrame(vertex, body));
    // Rounding can flatten a thin triangle, or turn it over.
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const int i = mesh.indices[first], j = mesh.indices[first + 1], k = mesh.indices[first + 2];
        // A turn of zero adds nothing; a negative one reverses the order, so 0, 1, 2 becomes 2, 1,
        // 0.
        const double turn = geometry::turn(shapes.vertices[i], shapes.vertices[j], shapes.vertices[k]);
        if (turn > 0) shapes.indices.insert(shapes.indices.end(), {i, j, k});
        if (turn < 0) shapes.indices.insert(shapes.indices.end(), {k, j, i});
    }
    return shapes;
}

BodyShapes perPieceBodyShapes(const Group& pieces) {
    const BodyPieces body = findBody(pieces);
    BodyShapes shapes;
    for (const Piece* piece : body.solidPieces) {
        const geometry::Ring outline = outlineOf(*piece, catalogue().getBlockPath2(piece->name()).path, 1);
        for (const geometry::Triangle& triangle : geometry::triangulate(outline).triangles()) {
            for (const Vec2 corner : triangle) {
                // The index is taken before the push, so it names the corner added next; corners
                // are not shared, and two triangles make six vertices.
                shapes.indices.push_back(static_cast<int>(shapes.vertices.size()));
                shapes.vertices.push_back(inBodyFrame(piece->transform().apply(corner), body));
            }
        }
    }
    return shapes;
}

Rect bodyShapesBounds(const Group& pieces) {
    return findBody(pieces).bounds;
}

}  // namespace dz
