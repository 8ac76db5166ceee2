#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/display/shape.h"
#include "engine/platform/directories.h"
#include "engine/render/texture.h"
#include "foundation/display/node.h"
#include "graphics/road/road_body.h"

namespace dz {

/// A placeable road piece drawn from one picture, with a box for a body. The JSON file beside the picture (same
/// path, ".json" for ".png") describes it: `offsetX`, `offsetY`, `width`, `height`, the body's `bodyType`, `density`,
/// `friction`, `bounce` and `filter`, and `meshY`, rows from the picture's top down. With rows, the piece is a mesh
/// whose lowest band moves down to make it as high as asked, the band above it stretching to follow; without, a plain
/// picture.
class ImageMeshRoad : public Node {
public:
    struct Options {
        Directory baseDir = Directory::Resource;
        /// The whole height of the mesh; its drawn height when absent.
        std::optional<double> height;
        /// The part of the picture that the mesh shows: left u, top v, right u, bottom v.
        std::array<double, 4> uvRange{0, 0, 1, 1};
        /// Shown in place of the picture.
        TextureRef fill;
    };

    struct BoxPhysics : RoadBody {
        FixtureBox box;
    };

    /// How far the box and the snapping point sit above the picture's middle.
    static constexpr double LIFT = 18.824;
    /// How far more the snapping point sits above the picture's top.
    static constexpr double SNAP_MARGIN = 64;

    /// Throws, naming the file, when the description is missing or broken, or no size can be found for the picture.
    ImageMeshRoad(const std::string& imagePath, Options options);
    explicit ImageMeshRoad(const std::string& imagePath) : ImageMeshRoad(imagePath, Options{}) {}

    void setFillColor(Color color);
    void createGroundPhysics();
    /// The snapping point, in content coordinates.
    Vec2 getLeftTop() const;

    Vec2 offset() const { return offset_; }
    Shape& view() const { return *view_; }
    bool isImageMesh() const { return true; }
    const std::optional<BoxPhysics>& boxPhysics() const { return lhFixture_; }
    /// In the view's own coordinates.
    Vec2 leftTop() const { return leftTop_; }

private:
    Vec2 offset_;
    Handle<Shape> view_;
    Vec2 leftTop_;
    std::optional<BoxPhysics> lhFixture_;
};

}  // namespace dz
