#pragma once

#include <optional>
#include <string>
#include <vector>

#include "actions/mini_games/mini_game_setup.h"
#include "actions/mini_games/tools/controller_base.h"
#include "level/host/mini_game_base.h"

namespace dz {

class LevelAction;
struct ControlUpdate;

/// A mini-game that the child steers with an on-screen controller. The controller reports each move, and the game hands
/// it to the actions that the driven object carries under "onPlayerTrigger": motion and joint actions, which change
/// their motor speeds. Made by `level_insert_game`; the transport games derive from it too.
class Control : public MiniGameBase {
public:
    /// Which controller, and its interface level.
    struct Tool {
        std::string type;
        std::string ui;
    };

    /// `radius` is what a subclass gives the joysticks, unless the option `stickRadius` says otherwise.
    Control(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup, std::optional<double> radius = {});
    /// With a tool of the subclass's choosing.
    Control(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup, const Tool& tool);

    void show() override;
    void hide() override;
    void start() override;
    void stop() override;
    void pause() override;
    void resume() override;

    /// A report of the controller about a driven object; without an event, the late report of a slider or wheel.
    virtual void onControlUpdate(DisplayObject& target, const ControlEvent* event);

    std::optional<double> stickRadius;
    /// While set, the joystick drops speeds of the other sign.
    std::optional<int> direction;
    ControllerBase& controller() const { return *controller_; }
    const std::string& where() const { return where_; }

protected:
    void onRemove() override;

    /// The actions of the object under "onPlayerTrigger", in list order.
    static std::vector<std::shared_ptr<LevelAction>> controlActions(const DisplayObject& target);
    static void tell(const DisplayObject& target, const ControlUpdate& update);
    void runOn(DisplayObject& target, std::string_view list) const;
    /// Fires the end object's player trigger; a piece without one only says so.
    void fireEnd();

    Handle<DisplayObject> gameEndObject;
    std::vector<Handle<DisplayObject>> lhObjects;

private:
    void makeController(const MiniGameSetup& setup, const Tool& tool);

    std::string where_;
    Handle<ControllerBase> controller_;
};

}  // namespace dz
