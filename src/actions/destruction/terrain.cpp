/*
 * Lets a level's terrain be dug away or pressed down, and tells the level when a cut has reached a
 * given place. Two of the classes are actions that change a GodotBezierTrack when they run. The
 * third is a script that listens from its construction to a terrain's cut event. They share no
 * state of their own and meet through the terrain object.
 */
#include "actions/destruction/destruction_table.h"
#include "level/action/action_registry.h"
#include "level/action/level_script.h"
#include "level/destruction/compression.h"
#include "level/destruction/destructible_terrain.h"
#include "level/godot/godot_bezier_track.h"
#include "level/loader_manager.h"

namespace dz {
namespace {

class DestructibleTerrain final : public ObjectAction {
    using ObjectAction::ObjectAction;
    std::string layer_ = text("layer");
    std::string color_ = text("color", "#59361f", {0, 20});

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        auto* terrain = object.as<GodotBezierTrack>();
        // A target of another kind is an error that names the level and the object, whereas
        // CompressedTerrian quietly returns.
        require(terrain, "destructible_terrain needs a terrain in {} (!{})", target().levelName, target().name);
        const std::string& layerName = layer_.empty() ? object.parent()->name() : layer_;
        // With no loader, or no layer of that name, the object stays in its present group and
        // still becomes destructible.
        if (Group* layer = ctx.levelLoader ? ctx.levelLoader->getLayer(object, layerName) : nullptr)
            layer->insert(object);
        makeDestructibleTerrain(*terrain, Color::fromHex(color_));
    }
};

class CompressedTerrian final : public ObjectAction {
    using ObjectAction::ObjectAction;
    double amplitude_ = number("amplitude", 64, {-100000, 100000});
    double step_ = number("step", 64, {0, 100000});
    // Just an exact -1 sets the direction flag passed to makeCompressible; -0.5 counts the same as
    // 1.
    double dir_ = number("dir", 1, {-1, 1});
    std::string agent_ = text("agent", {}, {-1, 100});

    void runOn(DisplayObject& terrain, LevelContext& ctx) override {
        if (!terrain.as<GodotBezierTrack>()) return;
        makeCompressible(*terrain.as<GodotBezierTrack>(), ctx,
                         {amplitude_, step_, dir_ == -1, agent_.empty() ? nullptr : &object(agent_)});
    }
};

/// Runs `onComplete` once, when a cut into `terrain` reaches the target's box. A machine's parts set off no vehicle
/// triggers, so this is how a level learns where the bucket has been.
class CheckDug final : public LevelScript {
public:
    CheckDug(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        DisplayObject& terrain = params.object(requiredKey("terrain").toText());
        watch_ = terrainCutEvent(terrain).connect(*this, [this](const Rect& bite) {
            if (!target() || !target()->contentBounds().overlaps(bite)) return;
            // Cancelled before completing, so that a cut made by the actions that follow cannot
            // complete the script a second time.
            watch_.cancel();
            this->params().onActionComplete();
        });
    }

private:
    Ticket watch_;
};

}  // namespace

void addTerrainActions(ActionRegistry& registry) {
    registry.addAction<DestructibleTerrain>("destructible_terrain");
    registry.addAction<CompressedTerrian>("compressed_terrian");
    registry.addScript<CheckDug>("check_dug");
}

}  // namespace dz
