#include "config/layout.h"

#include "config/platform.h"
#include "engine/engine.h"

namespace dz {
namespace {

/// The design's short and long side.
constexpr Vec2 UPRIGHT_DESIGN{CONTENT_SIZE.y, CONTENT_SIZE.x};

/// What is kept free at each side and at the top and bottom. A host gives the app a view that is safe already.
Vec2 margins() {
    if (pf().isHarmonyOS() || pf().isAndroidCard()) return {};
    const Insets insets = engine().screen().safeInsets();
    return {std::max(insets.left, insets.right), insets.top};
}

Vec2 pixelRatios() {
    const Vec2 pixels(engine().device().pixelWidth, engine().device().pixelHeight);
    const bool isReportedOnItsSide = pf().isHarmonyOS() && pf().isNotArchived();
    return pixels / (isReportedOnItsSide ? CONTENT_SIZE : UPRIGHT_DESIGN);
}

}  // namespace

Layout::Layout() {
    const Screen& screen = engine().screen();
    SCREEN_BOUNDS = Rect::at(screen.origin() + margins(), screen.actualSize() - margins() * 2);
    W = CONTENT_SIZE.x;
    H = CONTENT_SIZE.y;
    L = SCREEN_BOUNDS.xMin;
    R = SCREEN_BOUNDS.xMax;
    T = SCREEN_BOUNDS.yMin;
    B = SCREEN_BOUNDS.yMax;
    AW = RW = R - L;
    AH = RH = B - T;
    CX = W / 2;
    CY = H / 2;

    const Vec2 ratios = pixelRatios();
    RATIO = std::min(ratios.x, ratios.y);
    RATIO_MAX = std::max(ratios.x, ratios.y);
    IPAD_PRO = IPAD_PRO_RATIO = IPAD_SCALE = W / UPRIGHT_DESIGN.x;
    pixelsPerUnit = getPixelsPerUnit();
}

const Layout& layout() {
    return engine().service<Layout>();
}

double ppi(double length) {
    return layout().IPAD_SCALE * length;
}

double getPixelsPerUnit() {
    return engine().screen().pixelsPerUnit();
}

Vec2 pixelPerfectClamp(Vec2 point) {
    const double scale = layout().pixelsPerUnit;
    return Vec2{std::floor(point.x * scale + 0.5), std::floor(point.y * scale + 0.5)} / scale;
}

}  // namespace dz
