#include "playtest/way_home.h"

#include "engine/dialogs/alert.h"
#include "playtest/finder.h"
#include "shell/scene/scene_manager.h"

namespace dz::playtest {
namespace {

constexpr int FINGER = -3;
constexpr Millis TAP_TIME = 50ms;
/// Lets a popup close or a button slide in.
constexpr Millis LOOK_TIME = 700ms;
constexpr Millis SEARCH_TIME = 120s;
/// Of the taps that go anywhere, for what closes at a touch beside it.
constexpr double STRAY_SHARE = 0.1;
/// While a matching game is on, the controls give way to the strip from which its pieces are dragged; these are the
/// strips' backgrounds, of cards and of bricks.
constexpr std::string_view PIECE_STRIPS[] = {"match/diban.png", "mini_game/math_picker_base.png"};

bool isIn(std::string_view scene) {
    return sceneManager().currentName() == scene && !sceneManager().isChanging();
}

Vec2 choosePoint(Random& random, std::span<const std::string_view> names) {
    // The first button is "no" wherever there is a choice.
    if (const Alert* alert = Alert::topmost()) {
        if (const DisplayObject* button = findInSight("alert/" + alert->options().buttons.at(0)))
            return touchPointOf(*button);
    }
    std::vector<Vec2> points;
    for (const std::string_view name : names) {
        if (const DisplayObject* button = findInSight(name)) points.push_back(touchPointOf(*button));
    }
    const Rect screen = engine().screen().bounds();
    const Vec2 stray{random.between(screen.xMin, screen.xMax), random.between(screen.center().y, screen.yMax)};
    return points.empty() || random.chance(STRAY_SHARE) ? stray : random.pick(points);
}

void tap(Player& player, Vec2 point) {
    player.press(FINGER, point);
    player.wait(TAP_TIME);
    player.lift(FINGER);
}

/// Whether a child could carry on from here without leaving.
bool isPlayable() {
    const auto isAnyInSight = [](std::initializer_list<std::string_view> names) {
        return std::ranges::any_of(names, findInSight);
    };
    if (Alert::topmost()) return true;
    if (isIn(scene_name::GAME))
        return isAnyInSight({"pad_go", "fail_popup", "finish_popup"}) || std::ranges::any_of(PIECE_STRIPS, findInSight);
    if (!isIn(scene_name::DRAW)) return !sceneManager().isChanging();
    return findAll("in-hand>").empty() && isAnyInSight({"palette", "pad_go", "common/next.png"});
}

void reach(Player& player, std::string_view scene) {
    std::vector<std::string_view> fromHome(std::begin(WAYS_OUT), std::end(WAYS_OUT));
    fromHome.push_back("home/ui1-star.png");
    for (const Millis end = engine().now() + SEARCH_TIME; !isIn(scene);) {
        require(engine().now() < end, "no touch leads from {} to {}", sceneManager().currentName(), scene);
        tap(player, choosePoint(player.random, fromHome));
        player.waitUntil([scene] { return isIn(scene); }, LOOK_TIME);
    }
}

}  // namespace

void expectPlayable(Player& player) {
    for (const Millis end = engine().now() + SEARCH_TIME; !player.waitUntil(isPlayable, LOOK_TIME * 3);) {
        require(engine().now() < end, "there is no way to play on in {}", sceneManager().currentName());
        // These end a pause, and an overview.
        for (const std::string_view name : {"ui4-continue.png", "marker_mainCar", "main_car"}) {
            if (const DisplayObject* object = findInSight(name)) tap(player, touchPointOf(*object));
        }
    }
}

void goHome(Player& player) {
    for (const std::string_view scene : {scene_name::HOME, scene_name::SELECT, scene_name::HOME}) reach(player, scene);
    player.wait(2 * LOOK_TIME);
}

}  // namespace dz::playtest
