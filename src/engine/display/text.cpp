/*
 * Lays text out once for each change of its options and draws it from a cached bitmap. A new
 * layout drops the bitmap, and the next visible draw makes another. The bitmap is also replaced
 * when the text is shown noticeably larger than it was rasterized for, but kept when it shrinks.
 */
#include "engine/display/text.h"

#include "engine/engine.h"
#include "engine/render/painter.h"

namespace dz {
namespace {

constexpr double OVERHANG_IN_EMS = 0.25;
constexpr double MAX_RASTER_SIDE = 4096;
/// Text that grows is rasterized this much finer than needed, so that it is not redone on every frame.
constexpr double GROWTH_HEADROOM = 1.5;

}  // namespace

Text::Text(TextOptions options) : Shape({}), options_(std::move(options)), layout_(options_) {
    resize(layout_.size());
}

void Text::setText(std::string text) {
    if (text == options_.text) return;
    options_.text = std::move(text);
    layOut();
}

void Text::setFontSize(double size) {
    options_.fontSize = size;
    layOut();
}

void Text::layOut() {
    layout_ = TextLayout(options_);
    glyphs_.reset();
    resize(layout_.size());
}

Rect Text::inkArea() const {
    Rect area = Rect::at({}, layout_.size()).grown(std::max(options_.fontSize, 1.0) * OVERHANG_IN_EMS);
    // A stated height cuts off the overhang at the bottom; the other sides keep theirs.
    if (options_.height > 0) area.yMax = options_.height;
    return area;
}

void Text::rasterize(double pixelsPerUnit) const {
    glyphScale_ = pixelsPerUnit;
    const Vec2 pixels = inkArea().size() * pixelsPerUnit;
    // The cast cuts off the fraction, so adding 1 first leaves no side short: 100.3 becomes 101.
    const auto side = [](double length) { return static_cast<int>(std::fmin(length + 1, MAX_RASTER_SIDE)); };
    glyphs_ = Texture::fromBitmap(layout_.rasterize(inkArea(), {side(pixels.x), side(pixels.y)}));
}

void Text::draw(Painter& painter, const Placement& placement) const {
    const Vec2 natural = layout_.size();
    if (!hasFill() || text().empty() || natural.x <= 0 || natural.y <= 0) return;
    // Resizing the shape does not lay the text out again. A box set to 200 over a natural width of
    // 100 stretches it by 2.
    const Transform stretch = Transform::from(box().topLeft(), 0, size() / natural);
    const Placement stretched{placement.toPixels * stretch, placement.alpha};
    if (!painter.shows(inkArea(), stretched)) return;

    const double needed = stretched.scale();
    if (!glyphs_) rasterize(std::max(needed, engine().screen().pixelsPerUnit()));
    // Text that needs 2 pixels a unit is redone at 3, which then serves until just past 3.
    if (needed > glyphScale_ * 1.01) rasterize(needed * GROWTH_HEADROOM);
    painter.drawBox(inkArea(), {.color = fillColor(), .blendMode = blendMode(), .picture = {glyphs_}}, stretched);
}

}  // namespace dz
