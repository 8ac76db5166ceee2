// How level data talks to the game of a level or piece.
#include "actions/loading/loading_table.h"
#include "level/action/action_registry.h"
#include "level/context/root_context.h"
#include "level/godot/godot_loader.h"
#include "level/host/game.h"
#include "level/host/vehicle.h"

namespace dz {
namespace {

/// Addresses the game of the acting context, whatever `id` says.
class MiniGameAction : public LevelAction {
public:
    using LevelAction::LevelAction;

private:
    virtual void tell(Game& game) = 0;

    void run(LevelContext& ctx) final {
        if (ctx.game) tell(*ctx.game);
    }

    std::string id_ = text("id");
};

class MiniGamePlay final : public MiniGameAction {
    using MiniGameAction::MiniGameAction;
    void tell(Game& game) override { game.start(); }
};

class MiniGameStop final : public MiniGameAction {
    using MiniGameAction::MiniGameAction;
    void tell(Game& game) override { game.stop(); }
};

class MiniGameExcute final : public MiniGameAction {
    using MiniGameAction::MiniGameAction;
    /// Its other properties go with the signal.
    void describeExtension(ActionSchema& schema) const override { schema.takesAnyKey = true; }
    std::string signal_ = text("signal", "", {0, 100});

    void tell(Game& game) override { game.sigEmit(signal_.empty() ? game.defaultSignal() : signal_, extension()); }
};

/// Lets a piece name its mini-game and that game's options, in place of any named before.
class SetLevelProps final : public LevelAction {
    using LevelAction::LevelAction;
    /// Its other properties are the game's options.
    void describeExtension(ActionSchema& schema) const override { schema.takesAnyKey = true; }
    std::string script_ = text("script", "base");
    std::string ui_ = text("ui");
    std::string uiType_ = text("ui_type");

    void run(LevelContext&) override {
        if (!target().loader) return;
        Properties properties = extension();
        properties.set("script", script_);
        if (!uiType_.empty()) properties.set("ui_type", uiType_);
        if (!ui_.empty()) properties.set("ui", ui_);
        target().loader->ensure<LoadedLevel>().extension = std::move(properties);
    }
};

/// Passes the child's vehicle between the host and another game, when `role` and `game` name others than the host's.
class VehicleSwap : public LevelAction {
public:
    using LevelAction::LevelAction;

private:
    virtual void swap(LevelContext& ctx, RootContext& root, HostGame& host) = 0;

    void run(LevelContext& ctx) final {
        RootContext& root = ctx.root();
        HostGame* host = root.hostGame();
        if (ctx.isRoot() || !role() || !game() || !root.car || !host) return;
        if (role() != root.car.get() && game() != host) swap(ctx, root, *host);
    }

    std::string order_ = text("order");
};

class GetIn final : public VehicleSwap {
    using VehicleSwap::VehicleSwap;

    void swap(LevelContext& ctx, RootContext& root, HostGame& host) override {
        host.beforeGetin(root);
        game()->getin(root, *root.car);
        host.afterGetin(root);
        root.enteredContext = ctx;
    }
};

class GetOut final : public VehicleSwap {
    using VehicleSwap::VehicleSwap;

    void swap(LevelContext& ctx, RootContext& root, HostGame& host) override {
        host.beforeGetout(root);
        game()->getout(root, *root.car);
        host.afterGetout(ctx);
        root.enteredContext.reset();
    }
};

}  // namespace

void addMiniGameActions(ActionRegistry& registry) {
    registry.addAction<MiniGamePlay>("mini_game_play");
    registry.addAction<MiniGameStop>("mini_game_stop");
    registry.addAction<MiniGameExcute>("mini_game_excute");
    registry.addAction<SetLevelProps>("set_level_props");
    registry.addAction<GetIn>("get_in");
    registry.addAction<GetOut>("get_out");
}

}  // namespace dz
