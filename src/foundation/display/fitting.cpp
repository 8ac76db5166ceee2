/*
 * Turns the ratio of a wanted size to an object's content size into scale factors by the rule of
 * the zoom mode, then multiplies the object's scale by them.
 */
#include "foundation/display/fitting.h"

#include "engine/display/display_object.h"

namespace dz {
namespace {

ZoomFactors even(double factor) {
    return {{factor, factor}, true};
}

ZoomFactors factorsFor(Vec2 fit, ZoomMode mode) {
    const double smaller = std::min(fit.x, fit.y);
    switch (mode) {
        case ZoomMode::LetterBox: return even(smaller);
        case ZoomMode::ZoomEven: return even(std::max(fit.x, fit.y));
        case ZoomMode::ZoomStretch: return {fit, true};
        // With a content size of 200 by 100 and a space of 100 by 100, `fit` is (0.5, 1) and both
        // axes shrink by 0.5.
        case ZoomMode::Clamp: return smaller < 1 ? even(smaller) : ZoomFactors();
        case ZoomMode::ClampToWidth: return even(std::min(1.0, fit.x));
        case ZoomMode::ClampToHeight: return even(std::min(1.0, fit.y));
        case ZoomMode::ZoomToWidth: return even(fit.x);
        case ZoomMode::ZoomToHeight: return even(fit.y);
    }
    return {};
}

}  // namespace

ZoomFactors getObjectScaleValue(const DisplayObject& object, Vec2 size, ZoomMode mode) {
    const ZoomFactors factors = factorsFor(size / object.contentSize(), mode);
    // An infinite or NaN factor, as division by a zero content size can give, becomes a request
    // for no change.
    return factors.scale.isFinite() ? factors : ZoomFactors();
}

void zoomObject(DisplayObject& object, Vec2 size, ZoomMode mode) {
    const ZoomFactors factors = getObjectScaleValue(object, size, mode);
    if (factors.changes) object.scale(factors.scale.x, factors.scale.y);
}

}  // namespace dz
