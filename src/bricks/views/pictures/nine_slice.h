#pragma once

#include "bricks/tables/special_scalable_pasters.h"
#include "engine/display/mesh.h"

namespace dz {

/// A picture in nine slices, whose borders can be kept at their size on screen while a parent stretches it.
class NineSlice : public Mesh {
public:
    /// The borders are `offsets` times `sliceFactor` wide; a side that is not above 0 counts as 2.
    NineSlice(TextureRef texture, Vec2 size, SliceOffsets offsets, double sliceFactor);

    /// Multiplies the size that the borders keep.
    void scaleSlices(Vec2 factor);
    /// Moves the inner edges so that the borders keep their size under a parent of this scale.
    void scaleHorizontal(double scale);
    void scaleVertical(double scale);

private:
    NineSlice(Vec2 size, SliceOffsets slices);

    Vec2 size_;
    SliceOffsets slices_;
};

}  // namespace dz
