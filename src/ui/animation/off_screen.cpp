/*
 * Sends objects off the screen and back by way of a position recorded on each object. Both ways
 * out write that record, and both ways in go through moveInComplex, which passes over objects
 * without one.
 */
#include "ui/animation/off_screen.h"

#include "config/layout.h"
#include "foundation/math/angles.h"
#include "foundation/time/entrances.h"

namespace dz::ui {
namespace {

constexpr std::array<Vec2, 4> DIRECTIONS{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

struct RecordedPosition {
    Vec2 position;
};

}  // namespace

void moveOut(const ObjectList& objects) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]) continue;
        DisplayObject& object = *objects[i];
        const Vec2 from = object.position();
        // On a screen of 1000 by 600, the third object moves left from (300, 200) to (-700, 200).
        // Empty handles still use up their direction.
        const Vec2 to = from + DIRECTIONS[i % DIRECTIONS.size()] * layout().size();
        // When the move is refused, the record stays as it is; otherwise an off-screen place could
        // replace the true one.
        if (!objectTransOut(object, {.time = 0ms, .x = to.x, .y = to.y})) continue;
        object.ensure<RecordedPosition>().position = from;
        // At once, so that it is not seen in place for a frame.
        object.setPosition(to);
    }
}

void moveIn(const ObjectList& objects) {
    moveInComplex(objects, TransOptions().time);
}

void moveOutComplex(Vec2 centre, const ObjectList& objects, Millis time, Callback onDone) {
    for (const auto& object : objects) {
        if (!object) continue;
        // Kept from the first time, unlike in moveOut, which records the place anew on each
        // accepted move.
        if (!object->has<RecordedPosition>()) object->ensure<RecordedPosition>().position = object->position();
        const Vec2 to =
            object->position() + Vec2{layout().RW, 0}.rotatedDegrees(angleOf(centre, object->localToContent()));
        // The exchange gives the callback to the first existing object and leaves the later ones
        // an empty one.
        objectTransOut(*object, {.time = time, .x = to.x, .y = to.y, .onComplete = std::exchange(onDone, {})});
    }
}

void moveInComplex(const ObjectList& objects, Millis time, Callback onDone) {
    for (const auto& object : objects) {
        const auto* record = object ? object->find<RecordedPosition>() : nullptr;
        if (!record) continue;
        const Vec2 to = record->position;
        objectTransIn(*object, {.time = time, .x = to.x, .y = to.y, .onComplete = std::exchange(onDone, {})});
    }
}

}  // namespace dz::ui
