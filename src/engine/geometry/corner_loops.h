#pragma once

#include "engine/geometry/ring.h"

#include <span>
#include <vector>

namespace dz::geometry {

/// A polygon with holes, rewritten as hole-free loops of linked corners: what the triangulator cuts its ears from.
/// Rings that touch are joined where they touch, and every other hole is joined to the outside by a slit. Several
/// corners may then stand on one point, but the wedges of area that they enclose never overlap.
class CornerLoops {
public:
    static constexpr int NONE = -1;

    struct Corner {
        Vec2 position;
        int point = 0;  ///< index into points(); corners on one spot share it
        int previous = NONE;
        int next = NONE;
        bool isRemoved = false;
    };

    CornerLoops(std::span<const Vec2> outer, std::span<const Ring> holes);

    /// The outer ring's points, then those of the holes.
    const std::vector<Vec2>& points() const { return points_; }
    /// One corner of each loop. Loops run clockwise.
    const std::vector<int>& outlines() const { return outlines_; }

    const Corner& operator[](int corner) const { return corners_[corner]; }
    std::vector<int> cornersOf(int start) const;
    /// Positive at a convex corner.
    double turnAt(int corner) const;

    void remove(int corner);
    /// Removes straight corners and spikes from a loop. Returns a corner that is left, or NONE when it has no area.
    int dropFlatCorners(int corner);
    /// The same, when only `corner` and the one after it have changed.
    int dropFlatCornersAround(int corner);

private:
    void addRing(std::span<const Vec2> ring, bool isHole);
    int addCorner(Vec2 position, int point);
    void link(int from, int to);
    bool isBefore(int a, int b) const;
    std::vector<int> leftToRight() const;

    void splitEdgesAtTouches();
    void joinAtTouches();
    void joinAt(std::span<const int> sameSpot);
    void openHoles();
    void openHole(int hole, std::vector<int>& outside);
    bool faces(int corner, Vec2 target) const;
    bool isBlocked(Vec2 from, Vec2 to) const;
    int dropFlat(int corner, int last);

    std::vector<Vec2> points_;
    std::vector<Corner> corners_;
    std::vector<int> outlines_;
};

}  // namespace dz::geometry
