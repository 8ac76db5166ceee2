/*
 * Knows the level themes by name: the export that each one loads and, for some, the function that
 * brings it to life. newLevelBackground() passes that function to the Background, which runs it
 * while it is being built, before the strips start to move. A theme leaves its work behind in
 * three ways: as a layer's step for each frame, as listeners on path followers, or as timers and
 * transitions on the clocks it is given. Those clocks are used long after the setup has returned.
 */
#include "level/backgrounds/themes.h"

#include <algorithm>

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "engine/engine.h"
#include "foundation/display/display_ext.h"
#include "foundation/text/number_text.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "level/backgrounds/scenery_sprites.h"
#include "level/godot/godot_path_follow.h"
#include "level/level_object.h"
#include "skeleton/view/spine_animation.h"

namespace dz {
namespace {

using Layers = std::vector<SceneryLayer>;

constexpr std::string_view DEFAULT_THEME = "new_city";
constexpr std::string_view ANIMATED = "has_animation";

constexpr double DEFAULT_SWAY_SPEED = 5;  // degrees of phase a frame
// The largest turn in one frame; the whole swing is the sum of many such turns.
constexpr double SWAY_STEP = 0.5;         // degrees
constexpr int FLASH_INTERVAL = 90;        // frames
constexpr int FLASH_JITTER = 60;
constexpr double SPIN_STEP = 0.1;  // degrees a frame, times the object's place in its piece
constexpr Millis PAUSE_AFTER_TURNING = 50ms;

// The first marked layer wins. The pointer leads into the vector, so it holds only while no layer
// is added or removed.
SceneryLayer* getGroupThatHasAnimation(Layers& layers) {
    const auto found = std::ranges::find_if(layers, [](const auto& layer) { return layer.custom.contains(ANIMATED); });
    return found == layers.end() ? nullptr : &*found;
}

/// What each of the layer's pieces holds.
std::vector<std::vector<Handle<DisplayObject>>> objectsByPiece(const SceneryLayer& layer) {
    std::vector<std::vector<Handle<DisplayObject>>> pieces;
    for (DisplayObject& piece : layer.strip->children()) {
        // A piece that is no group is left out, so an index here need not be the piece's index in
        // the strip.
        if (const Group* group = piece.asGroup()) pieces.push_back(group->childHandles());
    }
    return pieces;
}

const std::string& settingsOf(const DisplayObject& object) {
    return onLoadText(levelObject(object).lhUserCustomInfo);
}

/// Plants sway about their feet.
void initDesert(Layers& layers, SceneryClocks) {
    SceneryLayer* layer = getGroupThatHasAnimation(layers);
    if (!layer) return;
    std::vector<std::pair<Handle<DisplayObject>, double>> plants;
    for (const auto& piece : objectsByPiece(*layer)) {
        for (const auto& plant : piece) {
            // Custom info marks an object as a plant; a text that is no number gives it the
            // default speed.
            if (levelObject(*plant).lhUserCustomInfo.empty()) continue;
            plant->setAnchorY(1);
            plant->translate({0, plant->contentHeight()});
            plants.emplace_back(plant, toNumber(settingsOf(*plant)).value_or(DEFAULT_SWAY_SPEED));
        }
    }
    // The frame count is shared, so plants of equal speed sway in step. The handles are tested at
    // every frame because a plant may go before its layer does.
    layer->onUpdate = [plants, frame = 0]() mutable {
        for (const auto& [plant, speed] : plants) {
            if (plant) plant->rotate(SWAY_STEP * std::sin(toRadians(frame * speed)));
        }
        ++frame;
    };
}

/// Hides the layer's frame sprites, and answers the step that now and then plays one of each piece.
Callback flashSprites(const SceneryLayer& layer, int jitter) {
    std::vector<std::vector<Handle<Sprite>>> pieces;
    for (const auto& objects : objectsByPiece(layer)) {
        auto& sprites = pieces.emplace_back();
        for (const auto& object : objects) {
            Sprite* sprite = object->as<Sprite>();
            // Other kinds of objects, skeletons among them, stay visible and are never picked.
            if (!sprite) continue;
            sprite->setVisible(false);
            // A sprite shows for one run of its sequence and hides itself at the end.
            sprite->onSprite.connect(*sprite, [sprite](SpriteEvent event) {
                if (event == SpriteEvent::Ended) sprite->setVisible(false);
            });
            sprites.push_back(sprite);
        }
    }
    return [pieces, jitter, framesLeft = FLASH_INTERVAL]() mutable {
        // The first flash comes at the 90th call. With a jitter of 60 the next one follows after
        // 91 to 150 calls, and without jitter after 90 again.
        if (--framesLeft > 0) return;
        framesLeft = FLASH_INTERVAL + (jitter > 0 ? engine().random().integer(1, jitter) : 0);
        for (auto& sprites : pieces) {
            // A piece without sprites has nothing to pick from, and a picked sprite may be gone.
            Sprite* sprite = sprites.empty() ? nullptr : engine().random().pick(sprites).get();
            if (!sprite) continue;
            sprite->setVisible(true);
            // The last run left the sprite at its end, so it goes back to the first frame before
            // it plays.
            sprite->setFrame(0);
            sprite->play();
        }
    };
}

void initWater(Layers& layers, SceneryClocks) {
    if (SceneryLayer* layer = getGroupThatHasAnimation(layers)) layer->onUpdate = flashSprites(*layer, 0);
}

// The walker stands still while the turning animation plays, waits a moment, and then takes up its
// path with the walk for the new direction. The direction is read once, so that the turn and the
// walk that follows agree.
void turnRound(ScenerySkeleton& walker, GodotPathFollow& follower, TimerManager& timerMgr) {
    follower.stopPathMovement();
    const bool isForward = follower.currentDir() == 1;
    const auto walkOn = [&walker, isForward] {
        startPathMovement(walker);
        walker.spine.play(0, isForward ? "animation" : "animation2", {.loop = true});
    };
    // These callbacks run after this function has returned, so they hold walkOn by copy. The timer
    // manager is held by reference and must still be there when the turn ends.
    walker.spine.play(0, isForward ? "turn2" : "turn", {.onComplete = [&walker, &timerMgr, walkOn](TrackEntry&) {
                          timerMgr.setTimeout(walker, PAUSE_AFTER_TURNING, walkOn);
                      }});
}

/// Skeletons that walk to and fro stop to turn round at each end of their path.
void dealWithPath(Layers& layers, SceneryClocks clocks) {
    // Goes through all layers, marked or not, since what counts is a skeleton with a path of its
    // own.
    for (const SceneryLayer& layer : layers) {
        allChildren(*layer.strip, [clocks](DisplayObject& object) {
            auto* walker = object.as<ScenerySkeleton>();
            auto* follower = object.find<GodotPathFollow>();
            if (!walker || !follower) return;
            follower->onRestartAtOtherEnd.connect(*walker, [=] { turnRound(*walker, *follower, clocks.timerMgr); });
        });
    }
}

// The two do not get in each other's way: flashing takes a layer's onUpdate, while turning works
// through the followers' signals.
void initSea(Layers& layers, SceneryClocks clocks) {
    initWater(layers, clocks);
    dealWithPath(layers, clocks);
}

/// Stars twinkle in one layer and planets spin in another.
void initSpace(Layers& layers, SceneryClocks) {
    SceneryLayer* twinkling = nullptr;
    SceneryLayer* spinning = nullptr;
    for (SceneryLayer& layer : layers) {
        const auto entry = layer.custom.find(ANIMATED);
        // An entry named "sprite" twinkles, and any other spins, also one without a name. Of
        // several layers of one kind the last is taken.
        if (entry != layer.custom.end()) (entry->second["name"] == "sprite" ? twinkling : spinning) = &layer;
    }
    if (twinkling) twinkling->onUpdate = flashSprites(*twinkling, FLASH_JITTER);
    if (!spinning) return;
    spinning->onUpdate = [pieces = objectsByPiece(*spinning)] {
        for (const auto& planets : pieces) {
            // Later objects turn faster: the third by 0.3 degrees a frame, a full turn in 1200
            // frames. One that has gone still counts, so the others keep their speed.
            for (size_t i = 0; i < planets.size(); ++i) {
                if (planets[i]) planets[i]->rotate(SPIN_STEP * static_cast<double>(i + 1));
            }
        }
    };
}

// Each arrival starts the way back with the ends exchanged, so the movement goes on without end.
// The random parts are drawn anew for every trip: 800 to 4000 ms are added to the time, after a
// pause of 500 to 1000 ms, which keeps the decorations out of step.
void drift(DisplayObject& object, Vec2 from, Vec2 to, Millis time, TransitionManager& transMgr) {
    Random& random = engine().random();
    transMgr.add(object, {.time = time + 800ms * random.integer(1, 5),
                          .delay = 100ms * random.integer(5, 10),
                          .x = to.x,
                          .y = to.y,
                          .onComplete = [=, &object, &transMgr] { drift(object, to, from, time, transMgr); }});
}

/// Decorations drift to a hidden sibling and back.
void initSky(Layers& layers, SceneryClocks clocks) {
    const SceneryLayer* layer = getGroupThatHasAnimation(layers);
    if (!layer) return;
    for (const auto& piece : objectsByPiece(*layer)) {
        for (const auto& object : piece) {
            if (!settingsOf(*object).starts_with("transition,")) continue;
            SceneryEntry settings = decodeCustomInfo(settingsOf(*object))["transition"];
            // The sibling serves as a mark for the far end, so it is hidden. A name that is not
            // found among the siblings stops the loading with a message.
            const Handle<DisplayObject> mark =
                findChild(*object->parent(), [&](DisplayObject& sibling) { return sibling.name() == settings["to"]; });
            require(mark, "{} drifts to {}, which is not beside it", object->name(), settings["to"]);
            mark->setVisible(false);
            // Positions are read later, because the pieces have yet to be centred.
            clocks.timerMgr.setTimeout(*object, 10ms, [=, time = Millis{numberIn(settings, "time", 0)}] {
                // The mark may have gone in the meantime. Without a "time" setting a trip lasts
                // just its random part.
                if (mark) drift(*object, object->position(), mark->position(), time, clocks.transMgr);
            });
        }
    }
}

struct Theme {
    std::string_view name;
    std::string_view file;
    // Null for a theme whose layers need no more than their usual movement.
    void (*init)(Layers&, SceneryClocks) = nullptr;
};

constexpr Theme THEMES[] = {
    {"desert", "desert.json", initDesert},
    {"new1_desert", "new1_desert.json"},
    {"new1_jungle", "new1_jungle.json"},
    {"new1_sea", "new1_sea.json", initSea},
    {"new1_snow", "new1_snow.json", dealWithPath},
    {"new_city", "new_city/new_city.json"},
    {"new_desert", "new_desert/new_desert.json"},
    {"new_spring", "new_spring/new_spring.json"},
    {"new_winter", "new_winter/new_winter.json"},
    {"sky", "sky.json", initSky},
    {"space", "space.json", initSpace},
    {"water", "water.json", initWater},
    {"winter", "winter.json"},
};

// The answer points into a constant table, so the function that themeInit() returns can keep it.
const Theme* findTheme(std::string_view name) {
    const auto* found = std::ranges::find(THEMES, name, &Theme::name);
    return found == std::end(THEMES) ? nullptr : found;
}

}  // namespace

ThemeInit themeInit(std::string_view name, SceneryClocks clocks) {
    const Theme* theme = findTheme(name);
    // An empty function tells the Background that there is nothing to add.
    if (!theme || !theme->init) return {};
    return [theme, clocks](Layers& layers) { theme->init(layers, clocks); };
}

std::unique_ptr<Background> newLevelBackground(Group& parent, std::string_view name, SceneryClocks clocks, bool blur) {
    // Replaced before both lookups, so that the file and the animation come from the same theme.
    if (name.empty()) name = DEFAULT_THEME;
    const Theme* theme = findTheme(name);
    // A name outside the table is taken as an export of its own, without animation: "bg_home"
    // loads "bg_home.json".
    return std::make_unique<Background>(parent, theme ? std::string(theme->file) : fmt::format("{}.json", name),
                                        BackgroundOptions{blur, themeInit(name, clocks)});
}

}  // namespace dz
