#include "actions/missions/wipe_ring.h"

#include "graphics/shader.h"

namespace dz {

WipeRing::WipeRing(double side, Color color, double strokeWidth, double feather, double thickness)
    : RectShape(Vec2{side, side}, color) {
    constexpr double START = PI;
    setEffect(shader::filters::RADIAL_WIPE_RING)
        ->set("wh_tiling", {side, side, 1, 1})
        .set("ring", {thickness, strokeWidth, START, feather});
    setProgress(1);
    setXScale(-1);
}

}  // namespace dz
