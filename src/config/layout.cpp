#include "config/layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "config/platform.h"
#include "engine/display/group.h"
#include "engine/engine.h"

namespace dz {
namespace {

/// Enough to find a length to a millionth of the radius.
constexpr int BISECTIONS = 20;
/// Closer than this, in content units, a box touches an edge or a corner's circle.
constexpr double TOUCHING = 1e-6;
/// The corners of the area, as the directions into it: the first is the top left.
constexpr Vec2 CORNERS[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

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
    return clearanceAcross(fromSide, margins_.x, margins_.y);
}

double Layout::cornerClearanceFromEdge(double fromEdge) const {
    return clearanceAcross(fromEdge, margins_.y, margins_.x);
}

double Layout::clearanceAcross(double from, double nearMargin, double farMargin) const {
    // The corner's circle touches the screen's edges, which lie the margins outside the area's.
    const double across = cornerRadius_ - nearMargin - from;
    if (across <= 0) return 0;
    return std::max(0.0, cornerRadius_ - farMargin - std::sqrt(cornerRadius_ * cornerRadius_ - across * across));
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

Layout::CornerGap Layout::gapAt(const Rect& box, Vec2 corner) const {
    return {corner.x > 0 ? box.xMin - L : R - box.xMax, corner.y > 0 ? box.yMin - T : B - box.yMax};
}

bool Layout::isClear(const Rect& box) const {
    const bool isInside =
        box.xMin >= L - TOUCHING && box.xMax <= R + TOUCHING && box.yMin >= T - TOUCHING && box.yMax <= B + TOUCHING;
    return isInside && std::ranges::all_of(CORNERS, [&](Vec2 corner) {
               const CornerGap gap = gapAt(box, corner);
               return gap.fromEdge >= cornerClearance(gap.fromSide) - TOUCHING;
           });
}

Vec2 Layout::moveToFit(const Rect& box) const {
    if (box.width() > RW || box.height() > RH) return {};
    const Vec2 inArea{std::max(0.0, L - box.xMin) - std::max(0.0, box.xMax - R),
                      std::max(0.0, T - box.yMin) - std::max(0.0, box.yMax - B)};
    const Rect inside = box.translated(inArea);
    if (isClear(inside)) return inArea;
    // Each corner that it reaches has a move of its own; and the move away from an edge or a side clears both of its
    // corners. Of these, the least that leaves every corner clear.
    std::vector<Vec2> moves;
    double fromTop = 0, fromBottom = 0, fromLeft = 0, fromRight = 0;
    const double inset = cornerInset();
    for (const Vec2 corner : CORNERS) {
        const auto [fromSide, fromEdge] = gapAt(inside, corner);
        const double edgeNeeds = cornerClearance(fromSide) - fromEdge;
        if (edgeNeeds <= TOUCHING) continue;
        const double sideNeeds = cornerClearanceFromEdge(fromEdge) - fromSide;
        const Vec2 own = fromSide >= inset   ? Vec2{0, edgeNeeds}
                         : fromEdge >= inset ? Vec2{sideNeeds, 0}
                                             : Vec2{inset - fromSide, inset - fromEdge};
        moves.push_back(own * corner);
        double& edge = corner.y > 0 ? fromTop : fromBottom;
        double& side = corner.x > 0 ? fromLeft : fromRight;
        edge = std::max(edge, edgeNeeds);
        side = std::max(side, sideNeeds);
    }
    moves.insert(moves.end(), {{0, fromTop}, {0, -fromBottom}, {fromLeft, 0}, {-fromRight, 0}});
    std::optional<Vec2> least;
    for (const Vec2 move : moves) {
        if (isClear(inside.translated(move)) && (!least || move.length() < least->length())) least = move;
    }
    return inArea + least.value_or(Vec2{});
}

Vec2 Layout::parentMoveToFit(const DisplayObject& object, std::optional<Rect> box) const {
    const Vec2 move = moveToFit(box.value_or(object.contentBounds()));
    const Group* parent = object.parent();
    return parent ? parent->contentToLocal(parent->localToContent() + move) : move;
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
