/*
 * Places objects by computing the coordinate of one edge and then moving the anchor so that the
 * object's own edge lands there. Two coordinate systems are in play: relative to a parent or
 * reference, 0 is the middle and edges lie at half the size; otherwise edges come from cached
 * screen metrics. The four edge methods each write a single coordinate, and the corner and centred
 * methods are built from them. Text-driven calls go through a name table to the same methods.
 */
#include "graphics/layout/magnet.h"

#include <cmath>

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/engine.h"
#include "foundation/log.h"

namespace dz {

Magnet::Magnet() {
    const Screen& screen = engine().screen();
    screenSize_ = screen.actualSize();
    screenOrigin_ = screen.origin();
}

// The edge methods and the percentages work from these cached copies, so a turn of the screen
// shows in them only after this call. Objects already placed are not moved.
void Magnet::updateCurrentOrientation() {
    const Screen& screen = engine().screen();
    screenSize_ = screen.actualSize();
    screenOrigin_ = screen.origin();
    logger().info("system.orientation");
}

// An object without a parent counts as placed on the screen, like a child of the stage. While no
// scene view is known, view is null, so a parent other than the stage counts as relative.
bool Magnet::isRelativeToParent(const DisplayObject& object) const {
    const Group* parent = object.parent();
    if (!parent || parent == &engine().stage()) return false;
    // The check is needed because calling an empty std::function throws.
    const Group* view = sceneView ? sceneView() : nullptr;
    return parent != view;
}

// A reference makes the placement relative even for an object directly on the stage.
bool Magnet::isRelative(const DisplayObject& object, const DisplayObject* reference) const {
    return reference || isRelativeToParent(object);
}

// Only the reference's size is used, not its position, so the edges are measured around 0 in the
// coordinates of the object's own parent. The edge methods ask isRelative first, so they never
// reach the fallback for an object with neither.
Vec2 Magnet::frameOf(const DisplayObject& object, const DisplayObject* reference) const {
    if (reference) return reference->size();
    return object.parent() ? object.parent()->size() : Vec2{};
}

// The anchor term turns the edge into a position. In a parent 400 high, an object 100 high with
// anchor 0.5 and margin 20 gets y = -200 + 20 + 50 = -130, so its top lies at -180, 20 inside the
// parent. The height is read now; a later resize needs a new call.
void Magnet::top(DisplayObject& object, double margin, const DisplayObject* reference) const {
    const double y = isRelative(object, reference) ? -frameOf(object, reference).y / 2 : screenOrigin_.y;
    object.setY(y + margin + object.anchor().y * object.height());
}

void Magnet::bottom(DisplayObject& object, double margin, const DisplayObject* reference) const {
    // On the screen, a negative origin is the part that lies before 0. With an origin of -40 and a
    // size of 560, the top edge is at -40 and the bottom edge at 520.
    const double y =
        isRelative(object, reference) ? frameOf(object, reference).y / 2 : screenSize_.y - std::abs(screenOrigin_.y);
    // The mirror of top: the part of the object beyond its anchor is taken off, along with the
    // margin, so a larger margin moves the object up.
    object.setY(y - margin - (1 - object.anchor().y) * object.height());
}

void Magnet::left(DisplayObject& object, double margin, const DisplayObject* reference) const {
    const double x = isRelative(object, reference) ? -frameOf(object, reference).x / 2 : screenOrigin_.x;
    object.setX(x + margin + object.anchor().x * object.width());
}

void Magnet::right(DisplayObject& object, double margin, const DisplayObject* reference) const {
    const double x =
        isRelative(object, reference) ? frameOf(object, reference).x / 2 : screenSize_.x - std::abs(screenOrigin_.x);
    object.setX(x - margin - (1 - object.anchor().x) * object.width());
}

// This puts the anchor point, not the middle of the object, on the centre; the two agree only at
// anchor 0.5. The relative middle is 0 because a frame's coordinates start at its middle.
void Magnet::center(DisplayObject& object, double dx, double dy, const DisplayObject* reference) const {
    const Vec2 middle = isRelative(object, reference) ? Vec2{} : layout().center();
    object.setPosition(middle + Vec2{dx, dy});
}

// One call writes x and the other y, so their order does not matter here or in the other corner
// methods.
void Magnet::topLeft(DisplayObject& object, double marginX, double marginY, const DisplayObject* reference) const {
    left(object, marginX, reference);
    top(object, marginY, reference);
}

void Magnet::topRight(DisplayObject& object, double marginX, double marginY, const DisplayObject* reference) const {
    right(object, marginX, reference);
    top(object, marginY, reference);
}

void Magnet::bottomLeft(DisplayObject& object, double marginX, double marginY, const DisplayObject* reference) const {
    left(object, marginX, reference);
    bottom(object, marginY, reference);
}

void Magnet::bottomRight(DisplayObject& object, double marginX, double marginY, const DisplayObject* reference) const {
    right(object, marginX, reference);
    bottom(object, marginY, reference);
}

// The order matters: center writes both coordinates, and top then replaces y. The other way round,
// the margin would be lost.
void Magnet::topCenter(DisplayObject& object, double dx, double marginY, const DisplayObject* reference) const {
    center(object, dx, 0, reference);
    top(object, marginY, reference);
}

void Magnet::bottomCenter(DisplayObject& object, double dx, double marginY, const DisplayObject* reference) const {
    center(object, dx, 0, reference);
    bottom(object, marginY, reference);
}

// As above with the axes exchanged: center supplies y through dy, and left overwrites the x it
// wrote.
void Magnet::centerLeft(DisplayObject& object, double marginX, double dy, const DisplayObject* reference) const {
    center(object, 0, dy, reference);
    left(object, marginX, reference);
}

void Magnet::centerRight(DisplayObject& object, double marginX, double dy, const DisplayObject* reference) const {
    center(object, 0, dy, reference);
    right(object, marginX, reference);
}

void Magnet::snapToParent(DisplayObject& object, double top, double right, double bottom, double left,
                          const DisplayObject* reference) const {
    // The size is taken from the parent or the screen even when a reference is given; the
    // reference only affects the placing afterwards.
    const Vec2 whole = isRelativeToParent(object) ? object.parent()->size() : screenSize_;
    // The size must be set before topLeft, which reads width and height for the anchor. In a
    // parent of 400 by 300 with margins top 10, right 20, bottom 30 and left 40, the object
    // becomes 340 by 260, and at anchor 0.5 stands at (10, -10).
    object.setSize({whole.x - left - right, whole.y - top - bottom});
    topLeft(object, left, top, reference);
}

// The meaning of a, b and c depends on the operation: an edge uses only a, while the two-number
// methods take a and b in their own parameter order, such as dx and then marginY for topCenter.
bool Magnet::alignTo(std::string_view operation, DisplayObject& object, double a, double b, double c,
                     const DisplayObject* reference) const {
    using Edge = void (Magnet::*)(DisplayObject&, double, const DisplayObject*) const;
    using Corner = void (Magnet::*)(DisplayObject&, double, double, const DisplayObject*) const;
    // Default arguments do not apply through member pointers, so each call below passes every
    // argument. A new method needs an entry here to be reachable by name.
    static const std::pair<std::string_view, Edge> edges[] = {
        {"top", &Magnet::top}, {"bottom", &Magnet::bottom}, {"left", &Magnet::left}, {"right", &Magnet::right}};
    static const std::pair<std::string_view, Corner> corners[] = {{"center", &Magnet::center},
                                                                  {"topLeft", &Magnet::topLeft},
                                                                  {"topRight", &Magnet::topRight},
                                                                  {"bottomLeft", &Magnet::bottomLeft},
                                                                  {"bottomRight", &Magnet::bottomRight},
                                                                  {"topCenter", &Magnet::topCenter},
                                                                  {"bottomCenter", &Magnet::bottomCenter},
                                                                  {"centerLeft", &Magnet::centerLeft},
                                                                  {"centerRight", &Magnet::centerRight}};
    for (const auto& [name, edge] : edges) {
        // The comma runs the void call first and then returns true.
        if (name == operation) return (this->*edge)(object, a, reference), true;
    }
    for (const auto& [name, corner] : corners) {
        if (name == operation) return (this->*corner)(object, a, b, reference), true;
    }
    if (operation == "snapToParent") {
        // Three numbers cover top, right and bottom; the left margin is 0 by this route.
        snapToParent(object, a, b, c, 0, reference);
        return true;
    }
    return false;
}

Magnet& magnet() {
    return engine().service<Magnet>();
}

}  // namespace dz
