#pragma once

#include "engine/core/color.h"
#include "engine/core/owner.h"
#include "engine/physics/fixture.h"
#include "graphics/geometry/simple_polygon.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dz {

class DisplayObject;
class Group;
struct TouchArea;

/// An outline, with the size of the picture that it was taken from.
struct SizedOutline {
    geometry::Ring vertices;
    Vec2 wh;
};

/// The outline of a picture, in the coordinates of the object that shows it (its target): for hit tests, physics
/// shapes and meshes. A plain value that holds its target weakly; without one, its space is the stage's.
class Poly {
public:
    using Target = Handle<DisplayObject>;
    static constexpr Color DEBUG_COLOR{1, 0, 0, 0.2};

    struct Crossing {
        Vec2 point;  ///< in the target's coordinates
        /// The crossed edge's two vertices, counted from 0.
        int from = 0;
        int to = 0;
    };

    Poly(geometry::Ring vertices, Target target, std::optional<Vec2> wh = {}, std::string filePath = {});

    /// Outlines of pictures and boxes are centred. `coarseness` is how many pixels a traced one may stray. Where
    /// nothing can be traced, the picture's path file or else its box serves. An unlisted picture throws its path.
    static Poly createByImage(const std::string& path, double coarseness, Target target, double scaleX = 1,
                              std::optional<double> scaleY = {});
    /// Starts tracing the picture for `createByImage` in the background, if it is listed.
    static void prepareByImage(const std::string& path, double coarseness);
    /// For a picture that is shown at `size`, and need not be listed.
    static Poly createByImage2(const std::string& path, double coarseness, Target target, double scaleX, double scaleY,
                               Vec2 size);
    /// From the first frame of an animation.
    static Poly createBySprite(const std::string& path, double coarseness, Target target, double scale = 1);
    /// From a file of Bezier paths, which is not centred.
    static Poly createByPSD(const std::string& path, Target target, double scale = 1);
    /// The box of a listed picture, or else of an animation's first frame.
    static Poly createByBox(const std::string& path, Target target, double scale = 1);
    static Poly createByWH(double width, double height, Target target, double scale = 1);
    /// One for each polygon of a text file such as "0,0;9,0;9,9|20,0;29,0;29,9".
    static std::vector<Poly> createOffset(const std::string& path, Target target, double scale = 1);
    /// `poly` and a band along each of its main edges: inwards for a positive distance.
    static TouchArea createExtraTouchArea(const Poly& poly, Target target, double distance);

    static SizedOutline genOutlineByImage(const std::string& path, double coarseness, double scale = 1);
    static SizedOutline genOutlineBySprite(const std::string& path, double coarseness);
    static geometry::Ring genOutlineByPSD(const std::string& path, double scale = 1);

    const SimplePolygon& polygon() const { return polygon_; }
    /// As they were given; `getPolygonVertices` has them tidied.
    const geometry::Ring& vertices() const { return vertices_; }
    const geometry::Ring& getPolygonVertices() const { return polygon_.vertices(); }
    std::optional<Vec2> getCenter() const { return polygon_.centroid(); }
    Rect getBounds() const { return polygon_.bounds(); }
    const std::optional<Vec2>& wh() const { return wh_; }
    const std::string& filePath() const { return filePath_; }

    const Target& target() const { return target_; }
    void attachTo(Target target) { target_ = std::move(target); }

    // These take points on the stage.
    bool contains(Vec2 point) const { return polygon_.contains(toLocal(point)); }
    /// Whether all of `other`'s vertices, scaled, lie in this one.
    bool containsPolygon(const Poly& other, double scale = 1) const;
    /// Whether more than nine in ten of this one's vertices, scaled, lie in one of the others.
    bool containsByPolygons(std::span<const Poly> others, double scale = 1) const;
    /// The first edge that the segment meets, starting with the closing one.
    std::optional<Crossing> findIntersection(Vec2 from, Vec2 to) const;
    std::optional<Vec2> detectIntersect(Vec2 from, Vec2 to) const;
    /// Whether the two outlines overlap rather than touch: the area they share is on average wider than `tolerance`
    /// content units, measured as twice its area over its perimeter.
    bool intersectWith(const Poly& other, double tolerance = 1) const;

    // These throw "Cannot triangulate polygon" when the outline crosses itself.
    std::vector<geometry::Triangle> triangulate() const { return polygon_.triangulate(); }
    /// Anticlockwise triangles in the coordinates of `space`; or a copy of `material` for each.
    std::vector<geometry::Triangle> toTriangles(const DisplayObject& space) const;
    std::vector<Fixture> toTriangles(const DisplayObject& space, const Fixture& material) const;
    /// The same, but only shifted from the target's position to that of `space`.
    std::vector<geometry::Triangle> toTriangles2(const DisplayObject& space) const;
    std::vector<Fixture> toTriangles2(const DisplayObject& space, const Fixture& material) const;
    /// In the target's coordinates. Appends to `uvs` each vertex as a fraction of the visible screen.
    IndexedTriangles convertToMesh(std::vector<Vec2>* uvs = nullptr) const;

    /// A dot on each given vertex, placed through `parent` (the stage by default).
    static void debugDrawVertices(const Poly& poly, Group* parent = nullptr, Color color = DEBUG_COLOR);
    /// Dots that appear one after another in `parent`: on the given vertices, and on the tidied ones. They and their
    /// timers go with the parent.
    void debugDraw(Group& parent, Color color = DEBUG_COLOR) const;
    void debugDraw2(Group& parent, Color color = DEBUG_COLOR) const;
    /// Shows the triangles for five seconds.
    void debugDrawMesh(Color color = {1, 0, 0, 0.3}) const;

private:
    Vec2 toLocal(Vec2 point) const;
    Vec2 toContent(Vec2 point) const;

    geometry::Ring vertices_;
    SimplePolygon polygon_;
    Target target_;
    std::optional<Vec2> wh_;
    std::string filePath_;
};

/// Several outlines that answer touches as one.
struct TouchArea {
    std::vector<Poly> arrays;

    bool contains(Vec2 point) const;
};

}  // namespace dz
