// How a Pass records smooth edges: as bands that fade out over one pixel, which costs far less than multisampling.

#include "engine/render/gl/gpu.h"
#include "engine/render/gl/material.h"
#include "engine/render/gl/pass.h"

namespace dz::gl {
namespace {

/// Sharper corners are blunted, at this many times the band's distance from the path.
constexpr double MITER_LIMIT = 2;

struct PathPoint {
    Vec2 position;
    /// To the right of the way, and as long as it takes to be one pixel from both neighbouring edges.
    Vec2 side;
    Pixel color;
};

/// One of the parallel lines that a band is spanned between.
struct Rail {
    double offset;
    bool isSolid;
    Vec2 uv;
};

template <class ColorAt>
std::vector<PathPoint> toPixelPath(std::span<const Vec2> path, bool isClosed, const Transform& toPixels,
                                   ColorAt colorAt) {
    const auto coincide = [](Vec2 a, Vec2 b) { return (a - b).lengthSquared() < 1e-8; };
    std::vector<PathPoint> points;
    for (const Vec2 local : path) {
        const Vec2 position = toPixels.apply(local);
        if (points.empty() || !coincide(points.back().position, position))
            points.push_back({position, {}, colorAt(local)});
    }
    if (isClosed && points.size() > 1 && coincide(points.front().position, points.back().position)) points.pop_back();

    const std::size_t count = points.size();
    const auto sideAfter = [&](std::size_t i) {
        return (points[(i + 1) % count].position - points[i].position).normalized().perpendicular();
    };
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t previous = (i + count - 1) % count;
        const Vec2 before = sideAfter(isClosed || i > 0 ? previous : i);
        const Vec2 after = sideAfter(isClosed || i + 1 < count ? i : previous);
        const Vec2 halfway = (before + after).normalized();
        points[i].side = halfway / std::max(halfway.dot(after), 1 / MITER_LIMIT);
    }
    return points;
}

void addBand(Batch& batch, std::span<const PathPoint> points, bool isClosed, std::span<const Rail> rails) {
    const auto first = static_cast<unsigned>(batch.vertices.size());
    for (const PathPoint& point : points) {
        for (const Rail& rail : rails) {
            batch.vertices.push_back(
                Vertex::at(point.position + point.side * rail.offset, rail.uv, rail.isSolid ? point.color : Pixel()));
        }
    }
    const auto count = static_cast<unsigned>(points.size()), across = static_cast<unsigned>(rails.size());
    for (unsigned i = 0; i + (isClosed ? 0 : 1) < count; ++i) {
        for (unsigned rail = 0; rail + 1 < across; ++rail) {
            const unsigned here = first + i * across + rail, next = first + (i + 1) % count * across + rail;
            batch.indices.append({here, here + 1, next, next, here + 1, next + 1});
        }
    }
}

bool runsClockwise(std::span<const PathPoint> ring) {
    double doubleArea = 0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        doubleArea += ring[i].position.cross(ring[(i + 1) % ring.size()].position);
    return doubleArea > 0;
}

}  // namespace

void Pass::addFringe(Batch& batch, const std::array<Vertex, 4>& quad) {
    const auto at = [&](unsigned i) { return Vec2{quad[i % 4].x, quad[i % 4].y}; };
    const auto first = static_cast<unsigned>(batch.vertices.size());
    for (unsigned i = 0; i < 4; ++i) {
        const Vec2 outwards = (at(i) - at(i + 1)).normalized() + (at(i) - at(i + 3)).normalized();
        batch.vertices.append({quad[i], Vertex::at(at(i) + outwards, {quad[i].u, quad[i].v}, {})});
        const unsigned here = first + 2 * i, next = first + 2 * ((i + 1) % 4);
        batch.indices.append({here, here + 1, next, next, here + 1, next + 1});
    }
}

// The fringe lies wholly outside, so that shapes which share an edge show no seam.
void Pass::drawOutlined(const Triangles& triangles, const Paint& paint, const Placement& placement) {
    drawTriangles(triangles, paint, placement);
    const auto pixels = reach(triangles.bounds, paint, placement);
    if (!pixels || triangles.indices.empty() || paint.picture.texture || paint.effect) return;

    Material material(gpu_, paint, {.alpha = placement.alpha});
    const auto ring = toPixelPath(triangles.positions, true, placement.toPixels, [&](Vec2 local) {
        return material.colorAt((local - triangles.bounds.topLeft()) / triangles.bounds.size());
    });
    const Rail rails[] = {{0, true}, {runsClockwise(ring) ? -1.0 : 1.0, false}};
    addBand(batchFor(material, pixels->grown(MITER_LIMIT), false), ring, true, rails);
}

void Pass::drawStroke(std::span<const Vec2> path, bool isClosed, double width, const Paint& paint,
                      const Placement& placement) {
    const double pixelWidth = width * placement.scale();
    const double solid = std::max(pixelWidth - 1, 0.0) / 2;
    const Rect pixels = placement.toPixels.apply(Rect::enclosing(path)).grown((solid + 1) * MITER_LIMIT);
    if (path.size() < 2 || !pixels.overlaps(clip_)) return;

    // A line thinner than a pixel is drawn fainter instead.
    Material material(gpu_, paint, {.alpha = placement.alpha * std::min(pixelWidth, 1.0)});
    const auto points = toPixelPath(path, isClosed, placement.toPixels, [&](Vec2) { return material.colorAt({}); });
    if (material.state.program == &gpu_.program(Gpu::Plain::Color)) {
        // The GL sorts every triangle into each tile that it crosses, which for a long line costs far more than its
        // pixels: one strip whose kernel fades its edges takes a third of what three strips do.
        material.state.program = &gpu_.program(Gpu::Plain::Band);
        const double edge = solid + 1;
        const Rail rails[] = {{-edge, true, {-edge, solid}}, {edge, true, {edge, solid}}};
        return addBand(batchFor(material, pixels, false), points, isClosed, rails);
    }
    const Rail rails[] = {{-solid - 1, false}, {-solid, true}, {solid, true}, {solid + 1, false}};
    addBand(batchFor(material, pixels, false), points, isClosed, rails);
}

}  // namespace dz::gl
