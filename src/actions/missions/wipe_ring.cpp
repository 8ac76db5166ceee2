/*
 * Draws the ring with a shader effect on a square, whose size and band can change later without
 * disturbing the wipe's start or feather.
 */
#include "actions/missions/wipe_ring.h"

#include "graphics/shader.h"

namespace dz {

WipeRing::WipeRing(double side, Color color, double strokeWidth, double feather, double thickness)
    : RectShape(Vec2{side, side}, color) {
    constexpr double START = PI;
    setEffect(shader::filters::RADIAL_WIPE_RING)->set("ring", {thickness, strokeWidth, START, feather});
    // Needs the effect set above, since reshape reads its last two ring values back.
    reshape(side, thickness, strokeWidth);
    setProgress(1);
    setXScale(-1);
}

void WipeRing::reshape(double side, double thickness, double strokeWidth) {
    resize({side, side});
    const EffectValue ring = effect()->get("ring");
    effect()->set("wh_tiling", {side, side, 1, 1}).set("ring", {thickness, strokeWidth, ring[2], ring[3]});
}

}  // namespace dz
