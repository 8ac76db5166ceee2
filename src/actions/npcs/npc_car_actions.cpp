// Actions that put other vehicles into a level and command them.
#include <ranges>

#include "actions/npcs/npc_car.h"
#include "actions/npcs/npcs_table.h"
#include "engine/engine.h"
#include "foundation/math/numbers.h"
#include "foundation/storage/assets_manager.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/godot/godot_loader.h"
#include "level/godot/godot_sprite.h"
#include "level/host/game_sound_manager.h"
#include "level/host/mini_game_base.h"
#include "level/loader_manager.h"

namespace dz {
namespace {

/// Ready-made vehicles by number, from 1: [{"name": folder, "scale": factor}, ...].
constexpr const char* PREFAB_TABLE = "assets/prefab_info.json";
constexpr Limits NAME_LENGTH{0, 100};

/// Gives each NPC a negative collision group of its own, so that only its own bodies pass through each other.
class NpcGroups {
public:
    std::int16_t next() {
        // The first call gives -1001, the next -1002. After -32768, the least a 16-bit group can
        // hold, it begins again at -1001.
        last_ = last_ == std::numeric_limits<std::int16_t>::min() ? START - 1 : last_ - 1;
        return static_cast<std::int16_t>(last_);
    }

private:
    static constexpr int START = -1000;
    int last_ = START;
};

std::string picturePath(DisplayObject& placeholder) {
    const auto* sprite = placeholder.as<GodotSprite>();
    // An object that is no `GodotSprite` has no picture path and yields an empty string.
    return sprite ? sprite->godotData().resPath : std::string();
}

/// Builds a vehicle in place of its target the first time, and commands it every time.
class NpcCarAction final : public ObjectAction {
    using ObjectAction::ObjectAction;
    std::string status_ = text("status", "add", NAME_LENGTH);
    std::optional<double> id_ = optionalNumber("id", {0, 100});
    // Counts only for a vehicle from the prefab table, as does `flipX_`. One built from a picture
    // takes its size and direction from the placeholder.
    double scale_ = number("scale", 1, {0, 10});
    std::string sound_ = text("sound", "", NAME_LENGTH);
    double speedScale_ = number("speedScale", 1, {0, 10});
    // -1 stands for "not given". From 0 upwards it takes the place of `speedScale_` in the
    // `control` command.
    double speed_ = number("speed", -1, {-1, 100000});
    bool flipX_ = flag("flipX", false);
    std::optional<double> category_ = optionalNumber("category", {0, 32768});
    std::optional<double> mask_ = optionalNumber("mask", {0, 65535});
    std::optional<double> groupIndex_ = optionalNumber("groupIndex");
    std::string goal_ = text("goal", "", NAME_LENGTH);
    // The vehicle of the latest run, kept so that control updates can reach it. It is empty before
    // the first run.
    Handle<NpcCar> npc_;

    void runOn(DisplayObject& placeholder, LevelContext& ctx) override {
        placeholder.setVisible(false);
        Npc* known = ctx.npcs.find(placeholder);
        // The placeholder is the key: `build` runs only if nothing is filed under it yet, so
        // repeated actions command the same vehicle. If an NPC of another kind is filed there, the
        // cast gives null and the action ends without a command.
        npc_ = known ? dynamic_cast<NpcCar*>(known) : &ctx.npcs.add<NpcCar>(placeholder, build(placeholder, ctx));
        if (!npc_ || !npc_->train()) return;
        // Set before the command, so that a `start` already has its goal. Without `goal`, the one
        // from an earlier action stays in force.
        if (!goal_.empty()) npc_->setGoal(findObject(goal_));
        command(*npc_);
    }

    // The default `add` matches no branch, so it builds the vehicle and leaves it unstarted.
    void command(NpcCar& npc) const {
        if (status_ == "start") {
            npc.start();
        } else if (status_ == "stop") {
            npc.stop();
        } else if (status_ == "static") {
            npc.makeStatic();
        } else if (status_ == "hide") {
            npc.hide();
        } else if (status_ == "pause") {
            npc.pause();
        } else if (status_ == "control") {
            // `start` does nothing for a vehicle that is already started, so after a `pause` this
            // changes the speed but does not set it going again.
            npc.start();
            speed_ >= 0 ? npc.train()->speedUp(speed_, false) : npc.train()->setSpeedScale(speedScale_);
        }
    }

    void onControlUpdate(const ControlUpdate& update) override {
        if (!update.speedScale || !npc_ || !npc_->train()) return;
        // A scale of 0 also pauses the vehicle, which makes its head static. Any other scale calls
        // `resume` and not `start`, because `start` would ignore a vehicle that was started before
        // the pause.
        npc_->train()->setSpeedScale(*update.speedScale);
        *update.speedScale == 0 ? npc_->pause() : npc_->resume();
    }

    Train& build(DisplayObject& placeholder, LevelContext& ctx) const {
        const std::string picture = picturePath(placeholder);
        // A picture from an `/npcs` folder outranks `id`: the vehicle is then built from the
        // folder of that picture, and the prefab table is not read.
        const bool isPrefab = id_ && picture.find("/npcs") == std::string::npos;
        const TrainSource source = isPrefab ? prefab() : pictured(placeholder, picture);
        NpcTraits traits;
        // A vehicle with its own engine sound gets a separate sound manager derived from the
        // level's. Otherwise the traits keep their defaults.
        if (!sound_.empty() && ctx.sndMgr) {
            traits.sndMgr = std::make_shared<GameSoundManager>(ctx.sndMgr->withEngine(sound_));
        }
        Group& parent = *placeholder.parent();
        Train* train = Train::create(parent, ctx, source, traits);
        require(train, "npc_car: there is no vehicle in \"{}\" for {}", source.dataDir, target().name);

        train->start(filter());
        const Vec2 half = placeholder.size() * placeholder.scaleXY() / 2;
        // Moves a prefab from the placeholder's centre into its lower left corner, as y grows
        // downwards. For a placeholder of 200 by 100 and a body of 160 by 80 the shift is (80 -
        // 100, 50 - 40) = (-20, 10). `abs` keeps this right for a mirrored placeholder, whose
        // scale is negative. A pictured vehicle is not shifted.
        const Vec2 intoCorner{train->bodyW() / 2 - std::abs(half.x), std::abs(half.y) - train->bodyH() / 2};
        train->placeAt(placeholder.position() + (isPrefab ? intoCorner : Vec2{}));
        // Takes the placeholder's index in the parent, so that the vehicle keeps its place in the
        // drawing order.
        parent.insert(parent.indexOf(placeholder), *train);
        train->setSpeedScale(speedScale_);
        return *train;
    }

    /// The vehicle whose picture the placeholder shows, at that size.
    static TrainSource pictured(const DisplayObject& placeholder, const std::string& picture) {
        // The folder of the picture holds the vehicle: `a/npcs/van/body.png` gives `a/npcs/van`.
        // Only the horizontal scale is used, so -0.5 becomes (-0.5, 0.5), mirrored but upright.
        return {.dataDir = picture.substr(0, picture.rfind('/')),
                .baseDir = Directory::Resource,
                .scale = {placeholder.xScale(), std::abs(placeholder.xScale())}};
    }

    TrainSource prefab() const {
        // Numbers count from 1 and rows from 0: an `id` of 3, or of 2.6 after rounding, reads row
        // 2.
        const JsonReader row = readPackagedJson(PREFAB_TABLE)[static_cast<size_t>(roundToInt(*id_) - 1)];
        const double scale = row["scale"].number() * scale_ * Train::calcTrainScale();
        return {
            .dataDir = row["name"].text(), .baseDir = Directory::Resource, .scale = {flipX_ ? -scale : scale, scale}};
    }

    CollisionFilter filter() const {
        CollisionFilter filter;
        if (category_) filter.categoryBits = static_cast<std::uint16_t>(*category_);
        if (mask_) filter.maskBits = static_cast<std::uint16_t>(*mask_);
        // A given group is clamped to 16 bits before the cast, so 40000 becomes 32767 and does not
        // wrap to a negative group. Without one, the vehicle gets a fresh group from the shared
        // `NpcGroups`.
        filter.groupIndex = groupIndex_ ? static_cast<std::int16_t>(clamp(*groupIndex_, INT16_MIN, INT16_MAX))
                                        : engine().service<NpcGroups>().next();
        return filter;
    }
};

/// Stops the mini-game that was inserted at the object `id`: now, or when its vehicle meets this action's target.
class StopNpcCar final : public LevelAction {
    using LevelAction::LevelAction;
    std::string id_ = requiredText("id", NAME_LENGTH);
    std::string trigger_ = text("trigger", "car", NAME_LENGTH);

    // Finds the mini-game in two steps: the context inserted at `id_`, then the loader whose level
    // names that same placeholder object. It returns null if either is lacking, and `run` then
    // does nothing.
    MiniGameBase* miniGameIn(const LevelContext& ctx) const {
        const DisplayObject* placeholder = findObject(id_);
        const LevelContext* inserted = helper::findContext(ctx, id_, target().loader.get());
        if (!placeholder || !inserted || !ctx.levelLoader) return nullptr;
        // Searched from the back, so that of several loaders for one placeholder the last in the
        // list wins.
        for (const auto& loader : std::views::reverse(ctx.levelLoader->loaders())) {
            const auto* level = loader->find<LoadedLevel>();
            if (level && level->miniGameID == placeholder)
                return helper::findMiniGameByLoaderID(*inserted, loader.get());
        }
        return nullptr;
    }

    void run(LevelContext& ctx) override {
        MiniGameBase* miniGame = miniGameIn(ctx);
        if (!miniGame) return;
        if (trigger_ == "car") return miniGame->stop();
        // With another trigger nothing stops yet: the mini-game is only handed this action's
        // target by signal.
        miniGame->sigEmit("REGISTER_STOP_NPC", {{"target", target().object}});
    }
};

}  // namespace

void addNpcCarActions(ActionRegistry& registry) {
    registry.addAction<NpcCarAction>("npc_car");
    registry.addAction<StopNpcCar>("stop_npc_car");
}

}  // namespace dz
