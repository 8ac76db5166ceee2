#pragma once

#include "engine/core/rect.h"
#include "engine/platform/device.h"

namespace dz {

/// The design space that everything is placed in.
inline constexpr Vec2 CONTENT_SIZE{2732, 2048};

/// How the design space lies in the window: as large as fits, centred, with the spare area drawn too.
struct Screen {
    /// The window's size as it is held, in pixels.
    int width = 1024;
    int height = 768;
    Insets pixelInsets;
    double pixelCornerRadius = 0;

    double pixelsPerUnit() const { return std::min(width / CONTENT_SIZE.x, height / CONTENT_SIZE.y); }
    /// All that the window shows, in content units: at least the design space.
    Rect bounds() const { return Rect::around(CONTENT_SIZE / 2, Vec2(width, height) / pixelsPerUnit()); }
    Vec2 origin() const { return bounds().topLeft(); }
    Vec2 actualSize() const { return bounds().size(); }
    /// In content units.
    Insets safeInsets() const {
        const double k = pixelsPerUnit();
        return {pixelInsets.top / k, pixelInsets.left / k, pixelInsets.bottom / k, pixelInsets.right / k};
    }

    /// In content units.
    double cornerRadius() const { return pixelCornerRadius / pixelsPerUnit(); }

    Vec2 toContent(Vec2 pixel) const { return origin() + pixel / pixelsPerUnit(); }
    Vec2 toPixel(Vec2 point) const { return (point - origin()) * pixelsPerUnit(); }
};

}  // namespace dz
