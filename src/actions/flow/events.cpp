/*
 * Lets level data send and receive named events through the game, and lets it end the game. The
 * dispatcher and the register build names with the same function, so they meet only when event and
 * id resolve to one string, and the dispatcher's properties arrive as the listener's parameters.
 * Without a game both do nothing. The goal action works on the host game instead, and finishes it
 * only from the vehicle's stop callback.
 */
#include "actions/flow/flow_table.h"
#include "engine/input/touches.h"
#include "foundation/text/string_ext.h"
#include "level/action/action_registry.h"
#include "level/camera/camera_manager.h"
#include "level/context/root_context.h"
#include "level/godot/godot_loader.h"
#include "level/host/game.h"
#include "level/host/game_sound_manager.h"
#include "level/host/vehicle.h"

namespace dz {
namespace {

constexpr Limits NAME_LENGTH{0, 100};

/// The name of the node that the target's piece was built from.
std::string insertedTargetName(const ActionTarget& target) {
    const LoadedLevel* piece = target.loader ? target.loader->find<LoadedLevel>() : nullptr;
    require(piece && piece->insertedTarget, "{} is in no inserted piece of {}", target.name, target.levelName);
    return levelObject(*piece->insertedTarget).lhUniqueName;
}

// For event "open" on target "door", an empty id gives "open", "self" gives "open-door" and "lamp"
// gives "open-lamp". INSERTED_TARGET adds the name of the piece's node, and requires the target to
// lie in an inserted piece.
std::string eventName(const std::string& event, const std::string& id, const ActionTarget& target) {
    if (id.empty()) return event;
    if (id == "self") return event + "-" + target.name;
    return event + "-" + (id == "INSERTED_TARGET" ? insertedTargetName(target) : id);
}

class EventDispatcher final : public LevelAction {
    using LevelAction::LevelAction;
    /// Its other properties go with the event.
    void describeExtension(ActionSchema& schema) const override { schema.takesAnyKey = true; }
    std::string id_ = text("id", "", NAME_LENGTH);
    std::string event_ = text("event", "", NAME_LENGTH);

    void run(LevelContext&) override {
        if (!game()) return;
        game()->sigEmit(eventName(event_.empty() ? game()->defaultSignal() : event_, id_, target()), extension());
    }
};

/// Listens until its level ends. `listener` is a braced list, "game:<method>", or a function from code.
class EventRegister final : public LevelAction {
    using LevelAction::LevelAction;
    void describeExtension(ActionSchema& schema) const override { schema.lists.emplace("listener"); }
    std::string id_ = text("id");
    bool once_ = flag("once", false);
    std::string event_ = text("event", "", NAME_LENGTH);

    // The forms are tried in order: a function is used as it is, a missing or empty text gives an
    // empty listener, and "game:jump" calls the game's method "jump" with the event's parameters.
    // Other text runs the listener list, which does not receive those parameters.
    Game::Listener handler() {
        const Value& listener = extension()["listener"];
        if (listener.function()) return *listener.function();
        if (!listener.text() || listener.is("")) return {};
        if (listener.text()->starts_with("game:")) {
            return [game = game(), method = string_ext::replaceAll(*listener.text(), "game:", "")](
                       const Properties& params) { game->callMethod(method, params); };
        }
        return [runListener = keep([this] { onActionComplete("listener"); })](const Properties&) { runListener(); };
    }

    void run(LevelContext& ctx) override {
        // An empty event registers nothing here, while the dispatcher falls back to the game's
        // default signal.
        if (!game() || event_.empty()) return;
        const std::string name = eventName(event_, id_, target());
        once_ ? game()->sigRegisterOnce(name, ctx, handler()) : game()->sigRegister(name, ctx, handler());
    }
};

/// The goal: takes the controls, stops the vehicle, and finishes the game once that stands.
class GameEnd final : public LevelAction {
    using LevelAction::LevelAction;

    void run(LevelContext& ctx) override {
        HostGame* host = ctx.root().hostGame();
        if (!host) return;
        host->gameFinished = true;
        host->setCarControllable(false);
        if (ctx.sndMgr) ctx.sndMgr->carMoveStop();
        if (!ctx.car) return;

        // The callback can run after this method has returned, so it holds the host through a
        // Handle and tests it again before finishing.
        ctx.car->stop(keep([&ctx, host = Handle(host)] {
            touches().releaseAllFocus();
            if (ctx.camera) ctx.camera->pause();
            if (host) host->finish();
        }));
    }
};

}  // namespace

void addEventActions(ActionRegistry& registry) {
    registry.addAction<EventDispatcher>("event_dispatcher");
    registry.addAction<EventRegister>("event_register");
    registry.addAction<GameEnd>("game_end");
}

}  // namespace dz
