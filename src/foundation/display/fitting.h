#pragma once

#include "engine/core/vec2.h"

namespace dz {

class DisplayObject;

enum class ZoomMode {
    LetterBox,    ///< As large as fits.
    ZoomEven,     ///< As small as covers.
    ZoomStretch,  ///< Exactly the size, distorted if need be.
    // As LetterBox, ZoomToWidth and ZoomToHeight, but never enlarging.
    Clamp,
    ClampToWidth,
    ClampToHeight,
    ZoomToWidth,
    ZoomToHeight,
};

struct ZoomFactors {
    Vec2 scale{1, 1};
    bool changes = false;
};

/// What to multiply the object's scale by to fit its content size to `size`. Nothing fits an object without a size.
ZoomFactors getObjectScaleValue(const DisplayObject& object, Vec2 size, ZoomMode mode = ZoomMode::LetterBox);
void zoomObject(DisplayObject& object, Vec2 size, ZoomMode mode = ZoomMode::LetterBox);

}  // namespace dz
