#include "playtest/monkey.h"

#include "engine/input/touches.h"
#include "playtest/finder.h"

namespace dz::playtest {
namespace {

/// For each finger that is up, in each frame. The first does most of the work, as a child's does.
constexpr double PRESS_CHANCES[] = {0.2, 0.015, 0.005};
constexpr double AIMED_SHARE = 0.85;
constexpr double TAP_SHARE = 0.55;
constexpr double HOLD_SHARE = 0.3;
constexpr double CANCEL_SHARE = 0.03;
constexpr int LONGEST_TOUCH_FRAMES = 120;
/// Buttons that quit the app, by the end of their picture's path.
constexpr std::string_view EXIT_BUTTONS[] = {"ui1-exit.png"};

struct Gesture {
    Vec2 position;
    Vec2 stride;
    int framesLeft = 0;
};

Vec2 pointIn(const Rect& box, Random& random) {
    return {random.between(box.xMin, box.xMax), random.between(box.yMin, box.yMax)};
}

Vec2 choosePoint(Random& random) {
    const Rect screen = engine().screen().bounds();
    std::vector<Rect> targets;
    if (random.chance(AIMED_SHARE)) {
        forEachObject([&](DisplayObject& object, int) {
            if (object.isTouchable() && isInSight(object))
                targets.push_back(object.contentBounds().intersected(screen));
        });
    }
    return pointIn(targets.empty() ? screen : random.pick(targets), random);
}

bool couldQuit(Vec2 point) {
    for (const std::string_view name : EXIT_BUTTONS) {
        for (const DisplayObject* button : findAll(name)) {
            // A button may be touched some way outside its picture.
            if (button->contentBounds().grown(button->contentWidth() / 2).contains(point)) return true;
        }
    }
    return false;
}

Gesture chooseGesture(Random& random) {
    const Vec2 from = choosePoint(random);
    if (random.chance(TAP_SHARE)) return {from, {}, random.integer(1, 6)};
    const int frames = random.integer(4, LONGEST_TOUCH_FRAMES);
    return {from, random.chance(HOLD_SHARE) ? Vec2{} : (choosePoint(random) - from) / frames, frames};
}

}  // namespace

void runMonkey(Player& player, int frames) {
    Random& random = player.random;
    Gesture gestures[std::size(PRESS_CHANCES)];
    for (int frame = 1; frame < frames; ++frame) {
        for (int finger = 0; finger < std::ssize(gestures); ++finger) {
            Gesture& gesture = gestures[finger];
            if (gesture.framesLeft > 0) {
                touches().move(finger, gesture.position += gesture.stride);
                if (--gesture.framesLeft > 0) continue;
                const bool isCancelled = random.chance(CANCEL_SHARE) || couldQuit(gesture.position);
                isCancelled ? touches().cancel(finger) : touches().release(finger);
            } else if (random.chance(PRESS_CHANCES[finger])) {
                const Gesture next = chooseGesture(random);
                if (!couldQuit(next.position)) touches().press(finger, (gesture = next).position);
            }
        }
        player.step();
    }
    touches().cancelAll();
    player.step();
}

}  // namespace dz::playtest
