#include "playtest/monkey.h"

#include <span>

#include "config/alert_text.h"
#include "engine/dialogs/alert.h"
#include "engine/input/touches.h"
#include "engine/render/renderer.h"
#include "playtest/finder.h"
#include "playtest/way_home.h"
#include "shell/scene/scene_manager.h"

namespace dz::playtest {
namespace {

/// For each finger that is up, in each frame. The first does most of the work, as a child's does.
constexpr double PRESS_CHANCES[] = {0.2, 0.015, 0.005};
constexpr double AIMED_SHARE = 0.85;
constexpr double TAP_SHARE = 0.55;
constexpr double HOLD_SHARE = 0.3;
constexpr double CANCEL_SHARE = 0.03;
constexpr int LONGEST_TAP_FRAMES = 6;
constexpr int LONGEST_TOUCH_FRAMES = 120;
// Left to chance alone, it would leave every scene before it had got far into it.
constexpr double LEAVING_SHARE = 0.2;
constexpr double ADVANCING_SHARE = 0.2;
constexpr std::string_view WAYS_ON[] = {"home/ui1-star.png", "ui1-hualang-logo.png", "common/next.png",
                                        "ui3-sure-1.png",    "choice_play",          "ui4-continue.png",
                                        "close.png"};
/// Of the aimed touches: these go to the topmost few things, which is where a popup's buttons are.
constexpr double TOPMOST_SHARE = 0.3;
constexpr int TOPMOST_COUNT = 6;
constexpr double BUILDING_SHARE = 0.35;
constexpr int LONGEST_PULL_FRAMES = 30;
constexpr Rect BUILDING_SITE{800, 600, 2000, 1350};
constexpr double DRIVING_SHARE = 0.12;
constexpr int LONGEST_DRIVE_FRAMES = 300;
constexpr int INSPECTION_FRAMES = 300;
// In each frame.
constexpr double BACK_KEY_CHANCE = 0.001;
constexpr double SUSPEND_CHANCE = 0.0005;
constexpr std::string_view DEVELOPERS_TOOLS[] = {"road_texture_toggle"};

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
    if (std::ssize(targets) > TOPMOST_COUNT && random.chance(TOPMOST_SHARE))
        targets.erase(targets.begin(), targets.end() - TOPMOST_COUNT);
    return pointIn(targets.empty() ? screen : random.pick(targets), random);
}

bool isNear(Vec2 point, std::string_view name) {
    // A button may be touched some way outside its picture.
    return std::ranges::any_of(findAll(name), [point](const DisplayObject* button) {
        return button->contentBounds().grown(button->contentWidth() / 2).contains(point);
    });
}

bool couldQuit(Vec2 point) {
    if (sceneManager().currentName() != scene_name::HOME && !Alert::topmost()) return false;
    return isNear(point, "ui1-exit.png") || isNear(point, "alert/" + language_helper::translate(alert_text::YES));
}

/// Whether a touch there would reach something of one of those names.
bool reaches(Vec2 point, std::span<const std::string_view> names) {
    return std::ranges::any_of(Touches::hitTest(point), [names](const Handle<DisplayObject>& object) {
        return std::ranges::any_of(names, [&](std::string_view name) { return isCalled(*object, name); });
    });
}

bool couldLeave(Vec2 point) {
    return reaches(point, WAYS_OUT);
}

/// A developer build shows tools over the game that a child's build has not, such as the road tool's faint toggle,
/// whose pickers then lie over the level's own controls. The monkey leaves them alone, so that it plays the same
/// game in every build.
bool isDevelopersTool(Vec2 point) {
    return reaches(point, DEVELOPERS_TOOLS);
}

/// Any card, to about where a vehicle is built.
Gesture pullFrom(const DisplayObject& palette, Random& random) {
    const Vec2 from = pointIn(palette.contentBounds().intersected(engine().screen().bounds()), random);
    const int frames = random.integer(LONGEST_TAP_FRAMES, LONGEST_PULL_FRAMES);
    return {from, (pointIn(BUILDING_SITE, random) - from) / frames, frames};
}

Gesture chooseGesture(Random& random, bool staysInScene) {
    if (const DisplayObject* pedal = random.chance(DRIVING_SHARE) ? findInSight("pad_go") : nullptr)
        return {touchPointOf(*pedal), {}, random.integer(1, LONGEST_DRIVE_FRAMES)};
    const bool advances = !staysInScene && random.chance(ADVANCING_SHARE);
    if (const DisplayObject* button = advances ? findInSight(random.pick(WAYS_ON)) : nullptr)
        return {touchPointOf(*button), {}, random.integer(1, LONGEST_TAP_FRAMES)};
    if (const DisplayObject* palette = random.chance(BUILDING_SHARE) ? findInSight("palette") : nullptr)
        return pullFrom(*palette, random);
    const Vec2 from = choosePoint(random);
    if (random.chance(TAP_SHARE)) return {from, {}, random.integer(1, LONGEST_TAP_FRAMES)};
    const int frames = random.integer(4, LONGEST_TOUCH_FRAMES);
    return {from, random.chance(HOLD_SHARE) ? Vec2{} : (choosePoint(random) - from) / frames, frames};
}

void moveFinger(int finger, Gesture& gesture, Random& random, bool staysInScene) {
    if (gesture.framesLeft > 0) {
        touches().move(finger, gesture.position += gesture.stride);
        if (--gesture.framesLeft > 0) return;
        const bool isCancelled = random.chance(CANCEL_SHARE) || couldQuit(gesture.position) ||
                                 (staysInScene && couldLeave(gesture.position));
        isCancelled ? touches().cancel(finger) : touches().release(finger);
    } else if (random.chance(PRESS_CHANCES[finger])) {
        const Gesture next = chooseGesture(random, staysInScene);
        if (couldQuit(next.position) || isDevelopersTool(next.position)) return;
        if (couldLeave(next.position) && (staysInScene || !random.chance(LEAVING_SHARE))) return;
        touches().press(finger, (gesture = next).position);
    }
}

void postSystemEvents(Player& player, bool staysInScene) {
    // Either would open the pause popup.
    if (staysInScene) return;
    if (player.random.chance(BACK_KEY_CHANCE)) engine().post(SystemEvent::BackKey);
    if (!player.random.chance(SUSPEND_CHANCE)) return;
    engine().post(SystemEvent::Suspend);
    player.step();
    engine().post(SystemEvent::Resume);
}

/// Some faults raise no error until they are drawn, and a number that is none never does.
void inspect() {
    forEachObject([](DisplayObject& object, int) {
        const double sum = object.x() + object.y() + object.rotation() + object.xScale() + object.yScale();
        require(std::isfinite(sum), "\"{}\" is nowhere", object.name());
    });
    renderer().drawFrame();
}

}  // namespace

void runMonkey(Player& player, int frames, bool staysInScene) {
    Gesture gestures[std::size(PRESS_CHANCES)];
    std::map<std::string, int> framesByScene;
    for (int frame = 1; frame < frames; ++frame) {
        for (int finger = 0; finger < std::ssize(gestures); ++finger)
            moveFinger(finger, gestures[finger], player.random, staysInScene);
        postSystemEvents(player, staysInScene);
        player.step();
        if (frame % INSPECTION_FRAMES == 0) inspect();
        ++framesByScene[sceneManager().currentName()];
    }
    touches().cancelAll();
    player.step();
    expectPlayable(player);
    framesByScene.erase("");
    for (const auto& [scene, count] : framesByScene) fmt::print("monkey {} {}\n", scene, count);
}

}  // namespace dz::playtest
