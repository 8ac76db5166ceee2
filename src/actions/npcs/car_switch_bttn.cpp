// The overview as a choice of what to drive: a marker bobs above each vehicle and machine, and tapping either hands
// it the controls and the camera. It is also the only way back from the overview.
#include <algorithm>
#include <cmath>

#include "actions/npcs/npc_machine.h"
#include "actions/npcs/npcs_table.h"
#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "graphics/image.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/camera/camera_manager.h"
#include "level/context/root_context.h"
#include "level/host/controller_view.h"
#include "level/host/game.h"
#include "level/host/vehicle.h"
#include "level/trigger/parser.h"
#include "ui/components/button.h"

namespace dz {
namespace {

constexpr double MARKER_LIFT = 50;
constexpr double BOB_HEIGHT = 40;
constexpr double BOB_RATE = 0.002;  // radians a millisecond
/// The side of the square, at the top left, that is the pause button's.
constexpr double PAUSE_CORNER = 400;
/// Not quite none, so that the camera always zooms before it turns.
constexpr double LEAST_ZOOM = 0.00001;

/// The markers of all switch scripts of a level; an attachment of its context.
struct NpcHints {
    struct Hint {
        Handle<DisplayObject> body, marker, touchObject;
    };
    std::vector<Hint> hints;
};

/// One thing to choose: a vehicle or a machine.
struct Choice {
    /// What the camera's statements run on.
    ActionTarget key;
    Handle<Vehicle> vehicle = {};
    Handle<NpcMachine> machine = {};
};

/// Offers the NPCs of its key `npcs`. Showing the markers is left to the level's CarSwitchBttn.
class AddNpcSwtichBttn : public LevelScript {
public:
    AddNpcSwtichBttn(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        requiredKey("npcs");
        for (const std::string& name : names("npcs")) {
            DisplayObject& key = params.object(name);
            Npc* npc = helper::getNpcByTarget(ctx, key);
            const Choice choice{key, npc ? npc->train() : nullptr, dynamic_cast<NpcMachine*>(npc)};
            require(choice.vehicle || choice.machine, "{} is no vehicle or machine to switch to", name);
            offer(choice, name);
        }
    }

protected:
    void offer(const Choice& choice, const std::string& name) {
        DisplayObject& body = choice.vehicle ? choice.vehicle->getBodyView() : choice.machine->getBodyView();
        DisplayObject& touchObject = choice.vehicle ? *choice.vehicle : body;
        const std::string actionInfo = "select " + name;

        auto& marker = images().newImageRect(*ctx_.ui->uiGroup, image("/scene/game/target.png"));
        marker.setName("marker_" + name);
        marker.setVisible(false);
        marker.attach<ActionInfo>(actionInfo);
        component::add<Button>(marker, {.overScale = 1}).onRelease.connect(*this, [this, choice](const TouchEvent&) {
            select(choice);
        });
        touchObject.tapSignal().connect(*this, [this, choice, actionInfo](const TapEvent&) {
            if (!isChoosing()) return false;
            appConfig().pushAction(actionInfo);
            select(choice);
            return true;
        });
        markers_.emplace_back(marker);
        hints().push_back({body, marker, touchObject});
    }

    bool isChoosing() const { return ctx_.camera && ctx_.camera->isInPanOrPanoramicView(); }
    std::vector<NpcHints::Hint>& hints() const { return ctx_.ensure<NpcHints>().hints; }

private:
    void select(const Choice& choice) {
        if (!isChoosing() || !(choice.vehicle || choice.machine)) return;
        ctx_.camera->stopPanView();
        switchCar(choice);
        setCameraOffset(choice);
        cancelAllHintTouchEvent();
    }

    void switchCar(const Choice& choice) {
        ControllerView& controller = *ctx_.ui->controllerView;
        if (NpcMachine* machine = choice.machine.get()) {
            return controller.updateCtrl(machine->getCtrlType(), machine->getCtrlButtonsInfo(), machine->isFlipX());
        }
        Vehicle& car = *choice.vehicle;
        if (ctx_.car) ctx_.car->clearCollisionCallBack();
        ctx_.parser()->addCarCollisionTrigger(car);
        ctx_.setCar(car);
        controller.updateCtrl(car.getMachineCtrlType(), car.getMachineCtrlButtonsInfo(), car.isFlipX());
    }

    /// Brings the camera to the chosen thing, and then gives the controls back.
    void setCameraOffset(const Choice& choice) {
        const CameraOffset offset =
            choice.machine ? choice.machine->getCameraOffset() : choice.vehicle->getCameraOffset();
        ctx_.ui->controllerView->setVisible(false);
        helper::runActions(ctx_,
                           fmt::format("disable_ctrl;camera_move,reset=true,x={:f},y={:f};camera,lockx=true,locky=true;"
                                       "camera,lockx=false,locky=false,delay=20",
                                       offset.x, offset.y),
                           choice.key);
        const auto onComplete = [script = Handle{this}, choice] {
            if (script) script->handOver(choice);
        };
        helper::runAction(ctx_,
                          fmt::format("camera_transform,scale={:f},scale_speed=0.06,auto_scale=false{},delay=40",
                                      offset.scale == 0 ? LEAST_ZOOM : offset.scale,
                                      choice.machine ? ",target=" + choice.key.name : ""),
                          choice.key, {{"onComplete", onComplete}});
    }

    void handOver(const Choice& choice) {
        if (choice.machine) choice.machine->hintBloom();
        if (choice.vehicle) choice.vehicle->hintBloom();
        ctx_.ui->controllerView->setVisible(true);
        helper::runAction(ctx_, "enable_ctrl", choice.key);
    }

    void cancelAllHintTouchEvent() {
        for (const auto& hint : hints()) {
            if (hint.marker) hint.marker->setVisible(false);
            if (hint.touchObject) touches().releaseFocus(*hint.touchObject);
        }
    }

    void onRemove() override {
        for (const auto& marker : markers_) {
            if (marker) marker->removeSelf();
        }
    }

    std::vector<Handle<DisplayObject>> markers_;
};

/// Offers the child's own vehicle as well, and keeps all markers and the overview button up to date.
class CarSwitchBttn final : public AddNpcSwtichBttn {
public:
    CarSwitchBttn(LevelContext& ctx, LevelAction& params) : AddNpcSwtichBttn(ctx, params) {
        offer({params.target(), ctx.car}, "mainCar");
        ownMarker_ = hints().back().marker;
        engine().onFrame(*this, [this] { enterFrame(); });
    }

private:
    void enterFrame() {
        HostGame* host = ctx_.root().hostGame();
        if (isChoosing()) {
            if (host) host->setViewSwitchBttnVisibility(false);
            for (const auto& hint : hints()) hang(hint);
            if (ownMarker_) keepInReach(*ownMarker_);
        } else if (host && ctx_.camera && ctx_.camera->isInNormalModeView()) {
            host->setViewSwitchBttnVisibility(true);
        }
    }

    static void hang(const NpcHints::Hint& hint) {
        if (!hint.marker) return;
        hint.marker->setVisible(static_cast<bool>(hint.body));
        if (!hint.body) return;
        const double bob = BOB_HEIGHT * std::cos(engine().now().count() * BOB_RATE);
        hint.marker->setPosition({hint.body->localToContent().x,
                                  hint.body->contentBounds().yMin - hint.marker->height() / 2 - MARKER_LIFT + bob});
    }

    /// A child who has panned the vehicle off the screen would otherwise see no way back to it.
    static void keepInReach(DisplayObject& marker) {
        const Rect room = layout().SCREEN_BOUNDS.grown(-marker.height() / 2);
        const double x = std::clamp(marker.x(), room.xMin, room.xMax);
        const double top = room.yMin + (x < room.xMin + PAUSE_CORNER ? PAUSE_CORNER : 0);
        marker.setPosition({x, std::clamp(marker.y(), top, room.yMax)});
    }

    Handle<DisplayObject> ownMarker_;
};

}  // namespace

void addSwitchScripts(ActionRegistry& registry) {
    registry.addScript<CarSwitchBttn>("car_switch_bttn");
    registry.addScript<AddNpcSwtichBttn>("add_npc_swtich_bttn");
}

}  // namespace dz
