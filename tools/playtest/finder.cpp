/*
 * Finds objects on the stage by name and tells where to touch them. Every search walks the whole
 * display tree afresh through forEachObject and tests each object with isCalled, so nothing is
 * cached. The pointers handed out belong to the stage and should be looked up again once the game
 * has moved on. Being in sight means shown and overlapping the screen; whether something else
 * covers the object is not considered.
 */
#include "playtest/finder.h"

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "engine/engine.h"

namespace dz::playtest {
namespace {

void walk(DisplayObject& object, int depth, const std::function<void(DisplayObject&, int)>& visit) {
    visit(object, depth);
    if (Group* group = object.asGroup()) {
        for (DisplayObject& child : group->children()) walk(child, depth + 1, visit);
    }
}

std::string_view picturePathOf(DisplayObject& object) {
    const Shape* shape = object.as<Shape>();
    return shape && shape->texture() ? std::string_view(shape->texture()->path()) : std::string_view();
}

}  // namespace

bool isCalled(DisplayObject& object, std::string_view name) {
    const std::size_t split = name.rfind('>');
    // Without a ">" the split is npos, and npos + 1 wraps to 0, so the whole name is compared.
    const std::string_view own = name.substr(split + 1);
    if (!object.name().ends_with(own) && !picturePathOf(object).ends_with(own)) return false;
    if (split == std::string_view::npos) return true;
    // For "a>b>c" an object called c needs an ancestor called "a>b", which in turn needs an a
    // further out. Levels in between may be skipped, and a nearer b without an a does not end the
    // search.
    for (Group* outer = object.parent(); outer; outer = outer->parent()) {
        if (isCalled(*outer, name.substr(0, split))) return true;
    }
    return false;
}

void forEachObject(const std::function<void(DisplayObject&, int)>& visit) {
    for (DisplayObject& object : stage().children()) walk(object, 0, visit);
}

bool isShown(const DisplayObject& object) {
    return object.isVisible() && object.alpha() > 0 && (!object.parent() || isShown(*object.parent()));
}

bool isInSight(const DisplayObject& object) {
    return isShown(object) && object.contentBounds().overlaps(engine().screen().bounds());
}

std::vector<DisplayObject*> findAll(std::string_view name) {
    std::vector<DisplayObject*> found;
    forEachObject([&](DisplayObject& object, int) {
        if (isCalled(object, name)) found.push_back(&object);
    });
    // The walk meets parents before children and back before front, so reversing it puts the
    // topmost first.
    std::ranges::reverse(found);
    return found;
}

DisplayObject* findInSight(std::string_view name) {
    for (DisplayObject* object : findAll(name)) {
        if (isInSight(*object)) return object;
    }
    return nullptr;
}

std::string_view labelOf(DisplayObject& object) {
    const std::string_view own = object.name().empty() ? picturePathOf(object) : object.name();
    if (!own.empty()) return own;
    if (Group* group = object.asGroup()) {
        for (DisplayObject& child : group->children()) {
            if (const std::string_view inner = labelOf(child); !inner.empty()) return inner;
        }
    }
    return {};
}

Vec2 touchPointOf(const DisplayObject& object) {
    // Clipping keeps the point on the screen: with a left edge at 0, an object from -100 to 60 is
    // touched at 30, not at its own middle, -20.
    return object.contentBounds().intersected(engine().screen().bounds()).center();
}

void printTree() {
    forEachObject([](DisplayObject& object, int depth) {
        const std::string_view name = object.name().empty() ? picturePathOf(object) : object.name();
        if (name.empty() || !isInSight(object)) return;
        const Rect box = object.contentBounds();
        // The empty string is padded to the depth, which indents by one space a level. Unnamed
        // ancestors print no line but still count towards the indent.
        fmt::print("{:{}}{} at {:.0f} {:.0f} size {:.0f} {:.0f}{}\n", "", depth, name, box.center().x, box.center().y,
                   box.width(), box.height(), object.isTouchable() ? " touchable" : "");
    });
}

}  // namespace dz::playtest
