/*
 * Triangulates polygons, from chosen awkward ones to random scribbles, and checks the triangles by
 * their areas. Valid polygons go through one shared check of coverage. Scribbles may cross
 * themselves and so have no dependable area to compare with; for them it is enough that the call
 * returns and that no triangle is flat or reversed.
 */
#include "engine/geometry/triangulate.h"

#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace dz::geometry {
namespace {

Ring box(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// The sum alone would pass if a triangle inside a hole made up for a gap elsewhere, so each centre
// must lie in the polygon too. A polygon without area must give no triangles, as any would need a
// positive area.
void expectCovers(const Polygon& polygon) {
    double covered = 0;
    for (const Triangle& triangle : triangulate(polygon).triangles()) {
        EXPECT_GT(signedArea(triangle), 0);
        EXPECT_TRUE(contains(polygon, (triangle[0] + triangle[1] + triangle[2]) / 3));
        covered += signedArea(triangle);
    }
    EXPECT_NEAR(covered, area(polygon), 1e-6);
}

TEST(Triangulate, CoversAwkwardPolygonsExactly) {
    // The holes are wound the same way as the outer ring. The diamond that touches all round
    // leaves four separate corners of 8 each, 64 - 32 in all.
    const std::pair<const char*, Polygon> cases[] = {
        {"anticlockwise L", {{{0, 0}, {0, 9}, {9, 9}, {9, 6}, {3, 6}, {3, 0}}}},
        {"repeats and straight corners", {{{0, 0}, {0, 0}, {4, 0}, {8, 0}, {8, 8}, {8, 8}, {0, 8}, {0, 0}}}},
        {"spike", {{{0, 0}, {8, 0}, {20, 0}, {8, 0}, {8, 8}, {0, 8}}}},
        {"two squares that share a corner", {{{0, 0}, {4, 0}, {4, 4}, {8, 4}, {8, 8}, {4, 8}, {4, 4}, {0, 4}}}},
        {"holes in a row", {box(0, 0, 20, 6), {box(14, 2, 16, 4), box(2, 2, 4, 4), box(8, 2, 10, 4)}}},
        {"holes that share a corner", {box(0, 0, 9, 9), {box(2, 2, 4, 4), box(4, 4, 6, 6)}}},
        {"holes that share an edge", {box(0, 0, 9, 9), {box(2, 2, 4, 6), box(4, 3, 6, 5)}}},
        {"hole along the outside", {box(0, 0, 9, 9), {box(0, 2, 4, 4)}}},
        {"hole that touches all round", {box(0, 0, 8, 8), {{{4, 0}, {8, 4}, {4, 8}, {0, 4}}}}},
        {"no area", {{{0, 0}, {5, 5}, {9, 9}}}},
        {"nothing", {}},
    };
    for (const auto& [name, polygon] : cases) {
        SCOPED_TRACE(name);
        expectCovers(polygon);
    }
}

TEST(Triangulate, CoversBoardsWithRandomSquaresMissing) {
    Random random;
    for (int round = 0; round < 300; ++round) {
        Polygon board{box(0, 0, 7, 7)};
        for (int cell = 0; cell < 49; ++cell) {
            // Neighbouring holes share edges and corners, and those at the rim open the board's
            // outline, so it can fall into several pieces.
            if (random.chance(0.3)) board.holes.push_back(box(cell % 7, cell / 7, cell % 7 + 1, cell / 7 + 1));
        }
        SCOPED_TRACE(round);
        expectCovers(board);
    }
}

TEST(Triangulate, LeavesNoNeedlesAlongGentleGround) {
    Ring ground{{2000, 300}, {0, 300}};
    for (double x = 0; x <= 2000; x += 20) ground.push_back({x, 30 * std::sin(x / 300)});
    double smallest = 1e9;
    for (const Triangle& triangle : triangulate(ground).triangles())
        smallest = std::min(smallest, signedArea(triangle));
    // Three neighbouring ground points span at most about 20 * 0.13 / 2 = 1.3, so one triangle cut
    // along the surface would fail this.
    EXPECT_GT(smallest, 32);
}

TEST(Triangulate, EndsOnAnyScribble) {
    Random random;
    for (int round = 0; round < 2000; ++round) {
        Polygon scribble{Ring(random.integer(0, 14)), {Ring(random.integer(0, 6))}};
        for (Ring* ring : {&scribble.outer, &scribble.holes[0]}) {
            // Few grid points make for many repeats and crossings. Even rounds scale by 0.1, which
            // binary cannot hold exactly, to bring in rounding.
            for (Vec2& point : *ring) point = Vec2(random.integer(0, 5), random.integer(0, 5)) * (round % 2 ? 1 : 0.1);
        }
        for (const Triangle& triangle : triangulate(scribble).triangles()) ASSERT_GT(signedArea(triangle), 0);
    }
}

}  // namespace
}  // namespace dz::geometry
