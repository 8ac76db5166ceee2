#include "playtest/building.h"

#include <algorithm>
#include <functional>

#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/input/touches.h"
#include "foundation/storage/assets_manager.h"
#include "playtest/commands.h"
#include "playtest/finder.h"
#include "shell/logo.h"
#include "shell/scene/scene_helper.h"
#include "shell/scene/scene_manager.h"
#include "ui/popups/loading.h"

namespace dz::playtest {
namespace {

constexpr int FINGER = -2;
/// Until the curtain has faded and the palettes have rolled in.
constexpr Millis OPENING_TIME = 2s;
constexpr Millis MOVE_TIME = 200ms;
constexpr Millis REST_TIME = 400ms;
constexpr double LONGEST_SWIPE = 1000;
constexpr int MOST_SWIPES = 30;
constexpr Vec2 PULL{0, -400};
/// Less than half a cell of the grid.
constexpr double FIT_TOLERANCE = 24;

constexpr std::string_view MACHINE_CONTROLS[] = {"knob1", "knob2", "knob3", "knob4", "hold_switch", "toggle_switch"};
/// Slanted, so that it serves upright and level knobs alike.
constexpr Vec2 KNOB_PUSH{200, 200};
constexpr Millis TRY_TIME = 1500ms;
constexpr Millis PEDAL_TRY_TIME = 4s;
constexpr double BACKING_CHANCE = 0.15;
constexpr int TRIES_IN_A_ROW = 2;
/// A run is over once one of these shows.
/// A level's popups, and the editor's stickers after a test drive.
constexpr std::string_view RUN_ENDINGS[] = {"finish_popup", "fail_popup", "tab:pasters/mix"};
/// What a test drive offers to a vehicle that cannot reach its end.
constexpr std::string_view WAY_ON = "tips/arrival.png";
constexpr std::string_view MARKER = "marker_", OWN_MARKER = "marker_mainCar";

Vec2 centerOf(const DisplayObject& object) {
    return object.contentBounds().center();
}

/// Of the open palette: the card of that name, or its first. Null when there is none.
DisplayObject* findCard(std::string_view name = {}) {
    DisplayObject* palette = findInSight("palette");
    if (!palette) return nullptr;
    for (DisplayObject& card : palette->asGroup()->children()) {
        if (card.isVisible() && card.name().ends_with(name)) return &card;
    }
    return nullptr;
}

/// Whether the card lies wholly on the screen, clear of the colours and of a phone's column of tabs: as far as a child
/// need swipe it.
bool isInFullSight(const DisplayObject& card) {
    const Rect bounds = card.contentBounds();
    double left = layout().SCREEN_BOUNDS.xMin, right = layout().SCREEN_BOUNDS.xMax;
    if (const DisplayObject* colors = findInSight("color-panel")) right = std::min(right, colors->contentBounds().xMin);
    forEachObject([&](DisplayObject& object, int) {
        if (!object.name().starts_with("tab:") || !isInSight(object)) return;
        const Rect tab = object.contentBounds();
        if (tab.yMax > bounds.yMin && tab.yMin < bounds.yMax) left = std::max(left, tab.xMax);
    });
    return bounds.xMin >= left && bounds.xMax <= right;
}

/// Swipes the strip, as a child does, only until the card is in full sight, or as far as the strip goes.
void bringIntoReach(Player& player, const DisplayObject& card) {
    for (int swipe = 0; swipe < MOST_SWIPES; ++swipe) {
        const Vec2 before = centerOf(card);
        if (isInFullSight(card)) return;
        const double way = std::clamp(layout().CX - before.x, -LONGEST_SWIPE, LONGEST_SWIPE);
        player.press(FINGER, {layout().CX, before.y});
        player.move(FINGER, {layout().CX + way, before.y}, MOVE_TIME * 4);
        player.lift(FINGER);
        player.wait(REST_TIME * 4);
        if (centerOf(card).distanceTo(before) < 1 && layout().SCREEN_BOUNDS.contains(before)) return;
    }
    fail("the card {} does not come into reach", card.name());
}

/// The names of what a touch at that point is offered to, topmost first, as far as the card itself.
std::string namesOver(const DisplayObject& card, Vec2 point) {
    std::string names;
    for (const Handle<DisplayObject>& hit : Touches::hitTest(point)) {
        if (hit.get() == &card) break;
        if (hit && !hit->name().empty()) names += (names.empty() ? "" : ", ") + hit->name();
    }
    return names;
}

/// Answers the piece that the finger then holds.
Handle<DisplayObject> pullOut(Player& player, const DisplayObject& card) {
    bringIntoReach(player, card);
    const Vec2 start = centerOf(card);
    const std::string over = namesOver(card, start);
    player.press(FINGER, start);
    player.move(FINGER, start + PULL, MOVE_TIME);
    const Group& hand = *findAll("in-hand").at(0)->asGroup();
    require(hand.numChildren() > 0, "the card {} gave no piece; above it lie {}", card.name(), over);
    return hand.child(hand.numChildren() - 1);
}

void dropAt(Player& player, const DisplayObject& piece, Vec2 place) {
    // The piece snaps to the grid as it goes, so the aim is corrected, as a child's is.
    for (const double share : {1.0, 0.5, 0.5, 0.5}) {
        player.move(FINGER, *touches().fingerPosition(FINGER) + (place - centerOf(piece)) * share, MOVE_TIME * share);
    }
    player.wait(MOVE_TIME);
    player.lift(FINGER);
    player.wait(REST_TIME);
}

/// Holds a control, pushed that way, unless it is not in sight, goes away or `stop` holds.
void work(Player& player, std::string_view name, Vec2 push, Millis time, const std::function<bool()>& stop = {}) {
    const DisplayObject* control = findInSight(name);
    if (!control) return;
    const Vec2 start = touchPointOf(*control);
    player.press(FINGER, start);
    player.move(FINGER, start + push, MOVE_TIME / 4);
    player.waitUntil([&] { return !findInSight(name) || (stop && stop()); }, time);
    player.lift(FINGER);
}

void tryAnyControl(Player& player) {
    std::vector<std::string_view> shown;
    std::ranges::copy_if(MACHINE_CONTROLS, std::back_inserter(shown), findInSight);
    if (shown.empty()) return;
    const std::string_view name = player.random.chance(BACKING_CHANCE) ? "pad_back" : player.random.pick(shown);
    const Vec2 push = name.starts_with("knob") ? KNOB_PUSH * (player.random.chance(0.5) ? 1 : -1) : Vec2{};
    work(player, name, push, TRY_TIME * player.random.between(0.3, 1));
}

}  // namespace

void muddleThrough(Player& player, Millis limit) {
    const Millis end = engine().now() + limit;
    while (findInSight("pad_go")) {
        require(engine().now() < end, "still driving after {} ms", limit.count());
        work(player, "pad_go", {}, TRY_TIME);
        for (int i = 0; i < TRIES_IN_A_ROW; ++i) tryAnyControl(player);
    }
}

/// The marker of a machine that the level offers to be taken over; the child's own vehicle's does not count.
DisplayObject* offeredMachine() {
    DisplayObject* offered = nullptr;
    forEachObject([&](DisplayObject& object, int) {
        if (object.name().starts_with(MARKER) && object.name() != OWN_MARKER && isInSight(object)) offered = &object;
    });
    return offered;
}

/// The child's vehicle, when the level has just drawn a ring round it.
const DisplayObject* ringedVehicle() {
    const DisplayObject* ring = findInSight("tip");
    const DisplayObject* vehicle = findInSight("main_car");
    if (!ring || !vehicle) return nullptr;
    return vehicle->contentBounds().contains(ring->contentBounds().center()) ? vehicle : nullptr;
}

/// The control of a machine whose only control is one slider.
std::optional<std::string_view> onlyKnob() {
    std::vector<std::string_view> shown;
    std::ranges::copy_if(MACHINE_CONTROLS, std::back_inserter(shown), findInSight);
    if (shown.size() != 1 || !shown[0].starts_with("knob")) return std::nullopt;
    return shown[0];
}

void playOut(Player& player, Hands hands, Millis limit) {
    const Millis start = engine().now(), end = start + limit;
    const auto isOver = [] { return std::ranges::any_of(RUN_ENDINGS, findInSight); };
    const auto machineShown = [] { return std::ranges::any_of(MACHINE_CONTROLS, findInSight); };
    // Where the level shows the child to tap.
    const auto offeredTap = []() -> const DisplayObject* {
        if (const DisplayObject* vehicle = ringedVehicle()) return vehicle;
        return findInSight(WAY_ON);
    };
    const std::function<bool()> isTapOffered = [&] { return offeredTap() != nullptr; };
    bool isBackwards = false;
    while (!isOver()) {
        require(engine().now() < end, "the run has not ended after {} ms", limit.count());
        if (const DisplayObject* offered = offeredTap()) {
            // A vehicle on its back hops upright, and a test drive goes on to the stickers.
            player.press(FINGER, touchPointOf(*offered));
            player.lift(FINGER);
            player.wait(REST_TIME);
        } else if (findInSight("pad_go")) {
            const bool isGoOnly = hands == Hands::GoOnly;
            work(player, "pad_go", {}, isGoOnly ? end - engine().now() : TRY_TIME,
                 isGoOnly ? isTapOffered : std::function<bool()>());
            if (hands == Hands::Muddling) {
                for (int i = 0; i < TRIES_IN_A_ROW; ++i) tryAnyControl(player);
            }
        } else if (hands == Hands::Muddling && machineShown()) {
            // The controls of a machine that was taken over, without a pedal.
            tryAnyControl(player);
        } else if (const std::optional<std::string_view> knob = onlyKnob()) {
            // A ship or a lift that has one slider for a pedal, tried one way and then the other.
            work(player, *knob, KNOB_PUSH * (std::exchange(isBackwards, !isBackwards) ? -1 : 1), PEDAL_TRY_TIME);
        } else if (const DisplayObject* offered = offeredMachine()) {
            // Whoever only drives still takes what the level offers.
            player.press(FINGER, touchPointOf(*offered));
            player.lift(FINGER);
            player.wait(REST_TIME);
        } else {
            // A ride, or the level itself, has the controls for a while.
            player.wait(REST_TIME);
        }
    }
    const auto ending = std::ranges::find_if(RUN_ENDINGS, findInSight);
    fmt::print("play_out {} ended in {:.0f} ms at {}\n", hands == Hands::GoOnly ? "go" : "muddle",
               (engine().now() - start).count(), *ending);
}

void enterEditor(Player& player, const DrawSceneInfo& info) {
    const auto isReady = [&] { return player.hasStarted() && !sceneManager().isChanging(); };
    require(player.waitUntil(isReady, PATIENCE), "the app has not started");
    logo::removeAtOnce();
    loading().start();
    player.meter.noteCover();
    player.meter.charge([&] { gotoScene(scene_info::draw(info)); });
    player.wait(OPENING_TIME);
}

DrawSceneInfo newestVehicle() {
    const GalleryList gallery = GalleryList::load();
    require(!gallery.entries.empty(), "the gallery is empty");
    const std::string& name = gallery.entries.back().name;
    const std::string path = vehicleFolder(name) + "data.json";
    return {.dataPath = path, .dataInfo = DrawSceneInfo::DataInfo{name, path}};
}

DrawSceneInfo courseModel(const std::string& name) {
    for (const char* folder : {"course", "vehicles"}) {
        const std::string path = fmt::format("assets/{}/{}/data.json", folder, name);
        if (assets().exists(path)) return {.courseName = name, .dataPath = path};
    }
    fail("there is no model called {}", name);
}

void pullPiece(Player& player, const std::string& cardName, Vec2 place) {
    require(player.waitUntil([&] { return findCard(cardName); }, PATIENCE), "no card is called {}", cardName);
    dropAt(player, *pullOut(player, *findCard(cardName)), place);
}

void pullEveryPiece(Player& player, Vec2 place) {
    require(player.waitUntil([] { return findCard(); }, PATIENCE), "no palette is open");
    std::vector<std::string> names;
    for (DisplayObject& card : findInSight("palette")->asGroup()->children()) {
        if (card.isVisible()) names.push_back(card.name());
    }
    for (const std::string& name : names) dropAt(player, *pullOut(player, *findCard(name)), place);
}

void assembleCourse(Player& player) {
    while (const DisplayObject* card = findCard()) {
        const Handle<DisplayObject> piece = pullOut(player, *card);
        const DisplayObject* hint = findInSight("slot-hint");
        require(hint, "no outline blinks for {}", card->name());
        const Vec2 place = centerOf(*hint);
        dropAt(player, *piece, place);
        require(piece, "{} vanished when it was dropped on its outline", card->name());
        const double miss = centerOf(*piece).distanceTo(place);
        require(miss < FIT_TOLERANCE, "{} rests {:.0f} from its outline", card->name(), miss);
    }
}

}  // namespace dz::playtest
