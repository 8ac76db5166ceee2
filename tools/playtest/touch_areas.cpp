#include "playtest/touch_areas.h"

#include <map>

#include "config/layout.h"
#include "engine/display/container.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "playtest/finder.h"
#include "ui/components/button.h"
#include "ui/components/focus_button.h"
#include "ui/controls/draggable.h"
#include "ui/controls/rotary.h"
#include "ui/controls/slider.h"
#include "ui/controls/slider_stick_plus.h"
#include "ui/lists/tap.h"
#include "ui/touch_area.h"

namespace dz::playtest {
namespace {

/// A touch area is tried at this many points a side.
constexpr int SAMPLES = 16;
/// Less than this, in content units, is rounding.
constexpr double ROUNDING = 0.5;

bool isControl(DisplayObject& object) {
    using namespace component;
    return object.isTouchable() &&
           (get<Button>(object) || get<FocusButton>(object) || get<Tap>(object) || get<Draggable>(object) ||
            get<Slider>(object) || get<SliderStick>(object) || get<SliderStickPlus>(object) || get<Joystick>(object) ||
            get<Steer>(object) || object.has<ui::TouchControl>());
}

/// Whether the hit test looks into it, as `Touches::hitTest` does.
bool isHittable(const DisplayObject& object) {
    return object.isHitTestable() || (object.isVisible() && object.alpha() > 0);
}

void uniteHittable(DisplayObject& object, std::optional<Rect>& area) {
    if (!isHittable(object)) return;
    if (Group* group = object.asGroup()) {
        for (DisplayObject& child : group->children()) uniteHittable(child, area);
    } else {
        area = area ? area->united(object.contentBounds()) : object.contentBounds();
    }
}

/// The box round all that a touch can reach it through, cut by the containers that clip it.
std::optional<Rect> touchBox(DisplayObject& control) {
    std::optional<Rect> area;
    uniteHittable(control, area);
    for (Group* outer = control.parent(); outer && area; outer = outer->parent()) {
        if (!outer->as<Container>()) continue;
        area = area->intersected(outer->contentBounds());
        if (area->width() <= 0 || area->height() <= 0) area.reset();
    }
    return area;
}

bool isWithin(const DisplayObject* inner, const DisplayObject* outer) {
    for (const DisplayObject* up = inner; up; up = up->parent()) {
        if (up == outer) return true;
    }
    return false;
}

std::string quoted(DisplayObject& object) {
    return fmt::format("\"{}\"", labelOf(object));
}

/// How far the box reaches past the usable area's edges and into the screen's rounded corners.
void addEdgeFaults(DisplayObject& control, const Rect& box, std::string& faults) {
    const Rect usable = layout().SCREEN_BOUNDS;
    const std::pair<std::string_view, double> overhangs[] = {{"left", usable.xMin - box.xMin},
                                                             {"top", usable.yMin - box.yMin},
                                                             {"right", box.xMax - usable.xMax},
                                                             {"bottom", box.yMax - usable.yMax}};
    bool isInside = true;
    for (const auto& [edge, overhang] : overhangs) {
        if (overhang <= ROUNDING) continue;
        faults += fmt::format("{} reaches {:.0f} past the {} edge\n", quoted(control), overhang, edge);
        isInside = false;
    }
    const Rect screen = engine().screen().bounds();
    const double radius = engine().screen().cornerRadius();
    if (!isInside || radius <= 0) return;
    for (const Vec2 corner : box.corners()) {
        const Vec2 middle{std::clamp(corner.x, screen.xMin + radius, screen.xMax - radius),
                          std::clamp(corner.y, screen.yMin + radius, screen.yMax - radius)};
        const double cut = corner.distanceTo(middle) - radius;
        if (cut > ROUNDING) faults += fmt::format("{} reaches {:.0f} into a rounded corner\n", quoted(control), cut);
    }
}

/// The innermost control that the object is part of, besides those that hold the one being tried.
DisplayObject* ownerOf(DisplayObject* object, DisplayObject& tried, const std::vector<DisplayObject*>& controls) {
    // Found back to front, the inner ones come after the outer.
    for (auto other = controls.rbegin(); other != controls.rend(); ++other) {
        if (isWithin(object, *other) && !isWithin(&tried, *other)) return *other;
    }
    return nullptr;
}

/// Which other control, if any, a touch at the point goes to before this one. Other objects that listen to touches
/// may let them through, and are passed over; but one that lies over all of the control, such as a popup's backing,
/// hides it: then the control is answered.
DisplayObject* takerAt(Vec2 point, DisplayObject& control, const Rect& box,
                       const std::vector<DisplayObject*>& controls) {
    for (const Handle<DisplayObject>& hit : Touches::hitTest(point)) {
        if (!hit || !hit->isTouchable()) continue;
        if (isWithin(hit.get(), &control) || isWithin(&control, hit.get())) return nullptr;
        if (DisplayObject* owner = ownerOf(hit.get(), control, controls)) return owner;
        const Rect cover = hit->contentBounds().grown(ROUNDING);
        if (cover.contains(box.topLeft()) && cover.contains(box.bottomRight())) return &control;
    }
    return nullptr;
}

/// How much of the control's touch area goes to each other control.
void addOverlapFaults(DisplayObject& control, const Rect& box, const std::vector<DisplayObject*>& controls,
                      std::string& faults) {
    int reached = 0;
    std::map<DisplayObject*, int> takers;
    for (int i = 0; i < SAMPLES; ++i) {
        for (int j = 0; j < SAMPLES; ++j) {
            const Vec2 point = box.topLeft() + box.size() * Vec2{i + 0.5, j + 0.5} / SAMPLES;
            const auto hits = Touches::hitTest(point);
            if (std::ranges::none_of(hits, [&](const auto& hit) { return hit.get() == &control; })) continue;
            ++reached;
            DisplayObject* taker = takerAt(point, control, box, controls);
            // Out of reach behind a cover, as a whole, as it should be.
            if (taker == &control) return;
            if (taker) ++takers[taker];
        }
    }
    for (const auto& [taker, count] : takers) {
        faults += fmt::format("{} lies {:.1f}% under {}\n", quoted(control), 100.0 * count / reached, quoted(*taker));
    }
}

}  // namespace

std::string touchAreaFaults(const std::vector<std::string>& hanging) {
    std::vector<DisplayObject*> controls;
    forEachObject([&](DisplayObject& object, int) {
        if (isControl(object) && isInSight(object)) controls.push_back(&object);
    });
    std::string faults;
    for (DisplayObject* control : controls) {
        const std::optional<Rect> box = touchBox(*control);
        // What has been put away beyond the usable area's edge is out of reach, as it should be.
        const Rect shown = box ? box->intersected(layout().SCREEN_BOUNDS) : Rect{};
        if (shown.width() <= ROUNDING || shown.height() <= ROUNDING) continue;
        const bool hangs =
            std::ranges::any_of(hanging, [&](const std::string& name) { return isCalled(*control, name); });
        if (!hangs) addEdgeFaults(*control, *box, faults);
        addOverlapFaults(*control, *box, controls, faults);
    }
    return faults;
}

}  // namespace dz::playtest
