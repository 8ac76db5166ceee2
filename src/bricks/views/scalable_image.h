#pragma once

#include "bricks/views/outlined_piece.h"
#include "engine/core/color.h"
#include "engine/platform/directories.h"

namespace dz {

struct ScalableImageOptions {
    bool x = false;  ///< Stretches across.
    bool y = false;  ///< Stretches down.
    std::optional<ScaleRange> range;
    std::optional<SliceOffsets> offset;  ///< Edges that keep their size; without, the picture repeats.
    std::optional<double> scale;         ///< Of the picture at creation; the layout scale when absent.
    std::string filename;                ///< The picture; that of the brick name when empty.
    std::optional<Vec2> size;            ///< The picture's size; the listed one when absent.
    Directory baseDir = Directory::Resource;
    bool noOutline = false;

    /// The options of a stretchable sticker.
    static ScalableImageOptions of(const ScalablePasterInfo& info, bool noOutline = false);
};

/// The view of a stripe or band, and of any panel that stretches along one axis: its `scale` stretches only that axis.
/// To scale it evenly, as a plain group, use `setScaleXY`.
class ScalableImage : public OutlinedPiece {
public:
    ScalableImage(std::string name, ScalableImageOptions options);

    const ScalableImageOptions& options() const { return options_; }
    bool isMesh() const { return options_.offset.has_value(); }

    /// Scales evenly, and takes the result as the unstretched look. Whoever makes a piece calls it once.
    void normalScale(double x, double y);
    void scale(double x, double y) override;
    /// Tints the picture, not the outline.
    void setFillColor(Color color);

    void scaleTo(Vec2 scale) override;
    void scaleOutline() override;
    double getScale() const override { return scaleValue_; }
    std::optional<ScaleRange> getScaleRange() const override { return options_.range; }

private:
    void fit(Shape& shape) const;

    ScalableImageOptions options_;
    Shape* picture_ = nullptr;
    double scaleValue_ = 1;
};

}  // namespace dz
