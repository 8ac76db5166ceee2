#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/attachments.h"
#include "foundation/signals/signal_registry.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "level/action/value.h"
#include "level/context/resident.h"

namespace dz {

class Backdrop;
class CameraManager;
class ControllerView;
class Game;
class GameSoundManager;
class GodotLoader;
class Group;
class LoaderManager;
class MiniGameBase;
class Parser;
class RootContext;
class SceneLoader;
class SkyBackdrop;
class TriggerRegistry;
class Vehicle;

/// The host's display groups, bottom to top. A host leaves out those it has no use for.
struct LevelUi {
    /// Holds all the others.
    Handle<Group> view;
    Handle<Group> bkgGroup;
    Handle<Group> playGroup;
    Handle<Group> frontGroup;
    Handle<Group> miniGameGroup;
    Handle<Group> uiGroup;
    Handle<ControllerView> controllerView;
};

/// What the host sets on its root context. A sub-level starts with a copy of its source's, so what the host sets later
/// reaches it only by being copied in again.
struct LevelServices {
    Handle<Game> game;
    /// The vehicle that the child controls now, and the child's own.
    Handle<Vehicle> car;
    Handle<Vehicle> mainCar;
    Handle<CameraManager> camera;
    Handle<LoaderManager> levelLoader;
    Handle<Backdrop> bgLoader;
    Handle<SkyBackdrop> bgCloudLoader;
    std::shared_ptr<LevelUi> ui = std::make_shared<LevelUi>();
    std::shared_ptr<GameSoundManager> sndMgr;
    /// Without physics, levels are placed without bodies and joints.
    bool hasPhysics = false;
    /// The folder of the driven vehicle's saved files, ending in "/".
    std::string savedDir;
};

/// Everything that a running level reaches, and the owner of everything it starts. Contexts form a chain: the host's
/// RootContext, then one for each loaded level and inserted game, which the root owns. State that one kind of action
/// keeps for a level is an attachment.
class LevelContext : public Owner, public Attachments, public LevelServices {
public:
    ~LevelContext() override;

    /// The root's root is itself.
    RootContext& root() const { return root_; }
    bool isRoot() const;
    /// The neighbours in the chain; null at its ends.
    LevelContext* next() const;
    LevelContext* parent() const;
    /// Appends a context, with a parser, at the end of the chain. It shares this one's services and triggers. `id` is
    /// the object whose action asked for it.
    LevelContext& newSubLevel(DisplayObject* id = nullptr);
    DisplayObject* id() const { return id_.get(); }

    /// Null on the root.
    Parser* parser() const { return parser_.get(); }
    TriggerRegistry& customSignal() const { return *customSignal_; }

    template <class T, class Loader, class... Args>
    T& addMiniGame(Loader& loader, Args&&... args) {
        return static_cast<T&>(
            *miniGames.emplace_back(std::make_unique<T>(loader, *this, std::forward<Args>(args)...)));
    }

    /// The two phases of giving way to another level, which is built between them. The first takes the physics and
    /// triggers of every loaded level; the second takes their display, and ends this context.
    void onClearBefore();
    void clear();

    /// Hands the child's controls to that vehicle, in this level and at the root, and tells `carChanged`.
    void setCar(Vehicle& vehicle);

    virtual void onPause();
    virtual void onResume();
    /// For platforms that lose textures in the background.
    void onSystemResume() { texturesLost.emit(); }

    TimerManager timerMgr;
    TransitionManager transMgr;
    /// Between the actions of this level, such as "enable_drag".
    SignalRegistry<> actionSignal;
    /// By name, without the "$".
    Properties variables;
    Handle<SceneLoader> currentLoader;

    /// The teardown lists, in the order in which they are emptied.
    Residents<> physicsJoints;
    Residents<> spineObjects;
    Residents<> counters;
    Residents<> enterFrames;
    Residents<> scripts;
    Residents<> allWater;
    Residents<> weather;
    Residents<Npc> npcs;
    Residents<> particles;
    std::vector<std::unique_ptr<MiniGameBase>> miniGames;
    std::vector<std::unique_ptr<MiniGameBase>> insertedGames;
    Residents<> physicsParticles;
    Residents<> physicsParticleSystems;

    /// Whoever keeps a canvas texture in this level redraws it at this signal.
    Signal<> texturesLost;
    /// After `setCar`.
    Signal<> carChanged;

protected:
    explicit LevelContext(RootContext& root);

private:
    friend class RootContext;

    /// Ends all that the level's actions have started, and forgets its triggers.
    void tearDown();
    void clearLists();

    RootContext& root_;
    Handle<DisplayObject> id_;
    std::unique_ptr<Parser> parser_;
    std::shared_ptr<TriggerRegistry> customSignal_;
    bool clearedBefore_ = false;
};

/// Attached to the loader of a level or piece by the action that built it.
struct LoadedLevel {
    Handle<LevelContext> ctx;
    std::string levelUniqueName;
    /// The node that an inserted piece was built from; `miniGameID` too when the piece has a game of its own.
    Handle<DisplayObject> insertedTarget;
    Handle<DisplayObject> miniGameID;
    /// What `set_level_props` stored.
    Properties extension;
};

}  // namespace dz
