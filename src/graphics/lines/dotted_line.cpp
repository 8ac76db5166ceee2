/*
 * Builds a dashed line from separate segments, and a second kind that can be shortened without
 * rebuilding them. The plain line lays its dashes in the coordinates of the two given points, then
 * recentres itself around them. The variable one builds such a line, moves it into a canvas and
 * shows that through a rectangle; shortening shifts the rectangle and the line in opposite
 * directions, so that the canvas edge cuts the dashes off.
 */
#include "graphics/lines/dotted_line.h"

#include <cmath>

#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "foundation/debug/overlays.h"
#include "foundation/log.h"

namespace dz {
namespace {

/// Far more than a line across the screen has at a period of 1; each dash is a display object of its own.
constexpr int MOST_DASHES = 10'000;

}  // namespace

DottedLine::DottedLine(Vec2 from, Vec2 to, const DashStyle& style) : lineLength_(from.distanceTo(to)) {
    const double period = style.dash + style.gap;
    // Written as a negation so that NaN is refused too.
    if (!(period > 0)) {
        logger().error(fmt::format("a dotted line needs a dash and gap of more than 0, not {}", period));
        return;
    }
    // Rounds to the nearest whole number of periods. For length 50, dash 15 and gap 5 that is
    // floor(2.5 + 0.5) = 3, and the last dash runs from 40 to 55. A line shorter than half a
    // period gets no dashes.
    const double periods = std::floor(lineLength_ / period + 0.5);
    // This must come before the cast to int, which is undefined for NaN or a value out of range.
    if (!(periods <= MOST_DASHES)) {
        logger().error(fmt::format("a dotted line of {} long in periods of {} would have more than {} dashes",
                                   lineLength_, period, MOST_DASHES));
        return;
    }
    const Color color = Color::fromHex(style.color);
    const auto at = [&](double distance) {
        return lineLength_ > 0 ? from + (to - from) * (distance / lineLength_) : from;
    };
    const int count = static_cast<int>(periods);
    for (int i = 0; i < count; ++i) {
        auto& dash = add<LineShape>(at(i * period), at(i * period + style.dash));
        dash.setStrokeWidth(style.strokeWidth);
        dash.setStrokeColor(color);
    }
    if (const auto bounds = localBounds()) {
        const Vec2 centre = bounds->center();
        // The dashes move back by the centre and the group forward by it, so they stay where they
        // were while the group's origin becomes their middle.
        for (DisplayObject& dash : children()) dash.translate(-centre);
        translate(centre);
    }
}

VariableDottedLine::VariableDottedLine(Vec2 from, Vec2 to, const DashStyle& style) : isVertical_(from.x == to.x) {
    auto& line = add<DottedLine>(from, to, style);
    line_ = &line;
    lineLength_ = line.lineLength();
    // The line's position has to be taken over before it is reset below for drawing at the
    // canvas's origin.
    setPosition(line.position());
    // Widened by the stroke, so that a level line has a height and no dash loses its ends.
    const Vec2 size = line.size() + Vec2{style.strokeWidth, style.strokeWidth};
    canvas_ = Canvas::create(size);
    line.setPosition({});
    canvas_->draw(line);
    canvas_->invalidate();
    container_ = &add<RectShape>(canvas_, size);
    engine().onSystemEvent.connect(*this, [this](SystemEvent event) { onSystemEvent(event); });
}

// For a level line of length 200 and p = 0.25, the window moves to -150 and the line to 150 inside
// it. The dashes stay in place, but only the leftmost 50 are still within the window.
void VariableDottedLine::shrink(double p) {
    percent_ = p;
    const double offset = (1 - p) * lineLength_;
    const Vec2 along = isVertical_ ? Vec2{0, offset} : Vec2{-offset, 0};
    container_->setPosition(along);
    line_->setPosition(-along);
    canvas_->invalidateCache();
}

void VariableDottedLine::onSystemEvent(SystemEvent event) {
    if (event != SystemEvent::Resume || isRemoved()) return;
    logOnScreen("VariableDottedLine resume");
    canvas_->invalidateCache();
}

}  // namespace dz
