#include "ui/components/endless_moving.h"

#include <algorithm>

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/engine.h"
#include "foundation/display/world.h"
#include "ui/box_in_parent.h"

namespace dz {
namespace {

/// How far from the strip's end a recycled child lands, in gaps.
constexpr double RECYCLED_GAPS = 1.5;
constexpr int MOST_MOVES_A_FRAME = 64;

/// A stretch along x, measured in the direction `way`.
struct Span {
    Span(const Rect& box, double way) : from(way > 0 ? box.xMin : -box.xMax), to(from + box.width()) {}

    double from;
    double to;
};

Group& asStrip(DisplayObject& target) {
    require(target.asGroup(), "EndlessMoving component must be add to a displayGroupObject");
    require(target.asGroup()->numChildren() >= 2, "the endless strip {} needs at least two pieces", target.name());
    return *target.asGroup();
}

}  // namespace

EndlessMoving::EndlessMoving(DisplayObject& target, EndlessMovingOptions options)
    : Component(target), window(layout().SCREEN_BOUNDS), strip_(asStrip(target)), options_(std::move(options)) {
    for (DisplayObject& child : strip_.children()) {
        if (Group* group = child.asGroup()) display::resetGroupCenter(*group);
    }
    gap_ = ui::boxInParent(strip_.child(1)).xMin - ui::boxInParent(strip_.child(0)).xMax;
}

void EndlessMoving::enable() {
    frameListener_ = engine().onFrame(strip_, [this] { enterFrame(); });
    // After every frame listener, since one of them may be a camera that moves the strip.
    recycler_ = engine().onPhase(Phase::Canvases).connect(strip_, [this] {
        for (const double way : {1.0, -1.0}) {
            for (int moves = 0; moves < MOST_MOVES_A_FRAME && recycle(way);) ++moves;
        }
    });
}

void EndlessMoving::disable() {
    frameListener_.cancel();
    recycler_.cancel();
}

void EndlessMoving::enterFrame() {
    if (const Group* parent = strip_.parent(); parent && options_.speed != 0) {
        const double step = std::abs(options_.speed) * options_.direction;
        strip_.translate({parent->contentToLocal({step, 0}).x - parent->contentToLocal({}).x, 0});
    }
    if (options_.onUpdate) options_.onUpdate();
}

/// Moves the hindmost child to the front end, if it is out of sight and the front has less in reserve than the back.
bool EndlessMoving::recycle(double way) {
    const std::optional<Rect> bounds = strip_.localBounds();
    if (!bounds) return false;
    DisplayObject* hindmost = &strip_.child(0);
    for (DisplayObject& child : strip_.children()) {
        if (Span(ui::boxInParent(child), way).to < Span(ui::boxInParent(*hindmost), way).to) hindmost = &child;
    }

    const Rect seen =
        Rect::at(strip_.contentToLocal(window.topLeft())).including(strip_.contentToLocal(window.bottomRight()));
    const Span screen(seen, way), strip(*bounds, way), piece(ui::boxInParent(*hindmost), way);
    const double reserveBehind = screen.from - (piece.to + gap_);
    if (reserveBehind <= std::max(strip.to - screen.to, 0.0)) return false;
    hindmost->translate({way * (strip.to + RECYCLED_GAPS * gap_ - piece.from), 0});
    return true;
}

}  // namespace dz
