#include "config/layout.h"

#include <cmath>

#include "config/platform.h"
#include "engine/engine.h"

namespace dz {
namespace {

/// Enough to find a length to a millionth of the radius.
constexpr int BISECTIONS = 20;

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
    margins_ = margins();
    cornerRadius_ = screen.cornerRadius();

    const Vec2 ratios = pixelRatios();
    RATIO = std::min(ratios.x, ratios.y);
    RATIO_MAX = std::max(ratios.x, ratios.y);
    IPAD_PRO = IPAD_PRO_RATIO = IPAD_SCALE = W / UPRIGHT_DESIGN.x;
    pixelsPerUnit = getPixelsPerUnit();
}

double Layout::cornerClearance(double fromSide) const {
    // The corner's circle touches the screen's edges, which lie `margins_` outside the area's.
    const double across = cornerRadius_ - margins_.x - fromSide;
    if (across <= 0) return 0;
    return std::max(0.0, cornerRadius_ - margins_.y - std::sqrt(cornerRadius_ * cornerRadius_ - across * across));
}

double Layout::cornerInset() const {
    // The clearance falls as the box stands further in: halve the range in which it equals the inset.
    double low = 0, high = cornerRadius_;
    for (int step = 0; step < BISECTIONS; ++step) {
        const double middle = (low + high) / 2;
        (cornerClearance(middle) > middle ? low : high) = middle;
    }
    return high;
}

Vec2 Layout::fit(const Rect& box) const {
    // A box larger than the area stays where it is along that side.
    if (box.width() > RW || box.height() > RH) return {};
    Vec2 move{std::max(0.0, L - box.xMin) - std::max(0.0, box.xMax - R),
              std::max(0.0, T - box.yMin) - std::max(0.0, box.yMax - B)};
    const Rect inside = box.translated(move);
    const bool isLeft = inside.center().x < CX, isTop = inside.center().y < CY;
    const double fromSide = isLeft ? inside.xMin - L : R - inside.xMax;
    const double fromEdge = isTop ? inside.yMin - T : B - inside.yMax;
    if (fromEdge >= cornerClearance(fromSide)) return move;
    const double inset = std::max(fromSide, cornerInset());
    move.x += (isLeft ? 1 : -1) * (inset - fromSide);
    move.y += (isTop ? 1 : -1) * (std::max(fromEdge, cornerClearance(inset)) - fromEdge);
    return move;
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
