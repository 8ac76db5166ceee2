#pragma once

#include "devtools/base.h"

namespace dz {

/// A block picture fitted to the editor's grid cells: its grid part stretched over whole cells and the band above
/// them, where the studs are, kept at the same scale. Shown as a mesh of the two bands at the centre, and beside it
/// as one picture of the same size at the left edge.
class TestTestBlock final : public TestBase {
public:
    /// Two cells by two, with studs above them.
    static constexpr const char* BLOCK = "blocks-block-white-7";
    static constexpr double GRID_SCALE = 2.5;
    /// A grid cell, in design units.
    static constexpr Vec2 DESIGN_CELL{40, 30};

    /// How a picture of `pictureSize` pixels fits whole cells of `cell` units.
    struct Fit {
        int rows = 0, cols = 0;
        /// Screen units for a picture pixel, up and down.
        double ratio = 0;
        /// The picture's size on screen, and the height of its band above the cells.
        double width = 0, height = 0, band = 0;
        /// Whether the picture is taller than its cells, and so needs the two-band mesh.
        bool isMesh = false;
    };
    static Fit fit(Vec2 pictureSize, Vec2 cell);
    /// One cell of the grid, in the picture's pixels.
    static Vec2 pictureCell();
    /// One cell of the grid on this screen.
    static Vec2 screenCell();

    Handle<DisplayObject> block;
    Handle<DisplayObject> picture;

private:
    void init(const std::optional<DevPageOptions>& options) override;
};

}  // namespace dz
