#pragma once

#include <string>
#include <string_view>

#include "foundation/signals/signals_manager.h"
#include "level/action/value.h"

namespace dz {

class LevelContext;
class Vehicle;

/// The game of a level context, as actions see it: the host itself, or the mini-game of a loaded level or piece. Its
/// signals are the events of `event_dispatcher`, which carry `target` and the statement's extra properties.
class Game : public Owner, public SignalsManager<const Properties&> {
public:
    /// Set once `disable_ctrl` has addressed this game.
    bool touchable = false;

    /// Gives the child the controls, or takes them away.
    virtual void setCarControllable(bool controllable) = 0;
    virtual void start() {}
    virtual void stop() {}
    /// The event that a statement means when it names none.
    virtual std::string defaultSignal() const { return {}; }
    /// Serves a `listener=game:<method>`. An unknown method does nothing.
    virtual void callMethod(std::string_view method, const Properties& params);

    /// The child's vehicle is handed over to this game, and taken back.
    virtual void getin(LevelContext& /*root*/, Vehicle& /*car*/) {}
    virtual void getout(LevelContext& /*root*/, Vehicle& /*car*/) {}
    /// The first phase of its context's teardown.
    virtual void onClearBefore() {}
};

/// The game of a root context: the driving game, the editor's test drive or the home backdrop. A host overrides what
/// its levels use; the rest does nothing.
class HostGame : public Game {
public:
    /// Set when the goal is reached, before the vehicle has come to rest.
    bool gameFinished = false;

    /// The vehicle stands at the goal: time for the finish popup.
    virtual void finish() {}
    virtual void gameFailed() {}

    virtual void setViewSwitchBttnVisibility(bool /*visible*/) {}
    /// The level's opening is over, and the child may look around.
    virtual void onGuideOnComplete() {}
    /// The rectangle that confines the pan view; null until the level is revealed.
    virtual DisplayObject* viewRange() const { return nullptr; }
    virtual void toPanoramicView() {}
    virtual void resumeFromPanoramicView(Vehicle& /*car*/) {}

    /// Around another game's `getin` and `getout`.
    virtual void beforeGetin(LevelContext&) {}
    virtual void afterGetin(LevelContext&) {}
    virtual void beforeGetout(LevelContext&) {}
    virtual void afterGetout(LevelContext&) {}
};

}  // namespace dz
