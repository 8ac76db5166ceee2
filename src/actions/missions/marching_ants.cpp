/*
 * Outlines an object with dashes that travel along each side of a box. Each draw works out the
 * dashes from the engine's clock, so no movement state is stored. The tip is a sibling that copies
 * the object's position and scaled size once, and does not follow later changes.
 */
#include "actions/missions/marching_ants.h"

#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/render/painter.h"

namespace dz {
namespace {

class MarchingAnts final : public DisplayObject {
public:
    explicit MarchingAnts(Vec2 size) : box_(Rect::around({}, size)) { paint_.color = {0, 0, 0, 1}; }

    std::optional<Rect> localBounds() const override { return box_; }

    void draw(Painter& painter, const Placement& placement) const override {
        const auto corners = box_.corners();
        // The offset runs from 0 up to one pitch, then wraps: 750 ms is 1.5 steps, so 0.5 * 64 =
        // 32.
        const double phase = std::fmod(engine().now() / STEP_TIME, 1) * PITCH;
        for (size_t side = 0; side < corners.size(); ++side) {
            const Vec2 from = corners[side], along = corners[(side + 1) % corners.size()] - from;
            const auto at = [&](double distance) {
                return from + along.normalized() * std::clamp(distance, 0.0, along.length());
            };
            // Starting one pitch early lets a dash emerge from the corner: at phase 48 the first
            // spans -16 to 16, clamped to 0 to 16.
            for (double start = phase - PITCH; start < along.length(); start += PITCH) {
                const std::array dash{at(start), at(start + PITCH / 2)};
                if (dash[0] != dash[1]) painter.drawStroke(dash, false, WIDTH, paint_, placement);
            }
        }
    }

private:
    static constexpr double WIDTH = 16;
    static constexpr double PITCH = 64;
    static constexpr Millis STEP_TIME = 500ms;

    Rect box_;
    Paint paint_;
};

}  // namespace

DisplayObject& createMarchingAntsTip(const DisplayObject& object) {
    auto& tip = object.parent()->add<MarchingAnts>(object.size() * object.scaleXY());
    tip.setPosition(object.position());
    return tip;
}

}  // namespace dz
