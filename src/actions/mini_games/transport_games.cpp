// The mini-games that carry the vehicle or its cargo through a stretch of a level.
#include "actions/mini_games/transport_games.h"

#include "actions/mini_games/game_steps.h"
#include "config/layout.h"
#include "engine/physics/body.h"
#include "foundation/log.h"
#include "foundation/math/angles.h"
#include "foundation/math/numbers.h"
#include "level/action/helper.h"
#include "level/context/level_context.h"
#include "level/context/object_fields.h"
#include "level/host/game_sound_manager.h"
#include "level/level_object.h"
#include "shell/sound/sound_loader.h"

namespace dz {
namespace {

using game_steps::CAMERA_RELEASE;
using game_steps::fireEnd;
using game_steps::holdContext;
using game_steps::run;
using game_steps::watchDeparture;

constexpr Millis TICK = 20ms;
constexpr Millis TRUCK_STEP = 100ms;
// Matches the delay=200 that openDriven() gives the truck's body, so body and wheels turn static
// together.
constexpr Millis WHEEL_HOLD = 200ms;
// The same figure as the int#300000 in the action texts below. The slider sends it as a number
// with each update, so keep both in step.
constexpr double MOTOR_TORQUE = 300000;
// A gravity scale below zero makes the box fall upwards, here with twice its weight. Whoever sets
// it has to see that the scale gets back to 1.
constexpr double BOX_RISE = -2;
constexpr double MAGNET_REACH = .85;  // of the magnet's height, below it
constexpr double MAGNET_WIDTH = .25;  // of the box's width, either side
// Angles as stickAngle() gives them. A motor speed of -100 takes the driven stick to STICK_CLOSED,
// and 100 brings it back to STICK_OPEN.
constexpr double STICK_CLOSED = 100.5;
constexpr double STICK_OPEN = -1.5;
// The towed stick opens with motor speed -100, not 100, and therefore has a resting angle of its
// own.
constexpr double STICK_TOWING_OPEN = -20;
/// The stick swings a hundred degrees a second; one that something holds back gives up after this, so that the game
/// goes on and nobody is stuck.
constexpr Millis STICK_PATIENCE = 3000ms;
constexpr const char* BOAT_SOUND = "car_mini_boatmove";
constexpr const char* TRUCK_LEAVING = "car_magnetbox_truck_moving";
constexpr const char* TRUCK_ENGINE = "truck_moving1";

/// The body of the NPC vehicle that level data made of the "truck_body" object.
Handle<DisplayObject> truckTailOf(const MiniGameSetup& setup) {
    // Runs in the constructors' initializer lists, so a level whose truck_body is not an npc_car
    // fails while the game is being built and not at departure.
    DisplayObject& truck = setup.requiredPart("truck_body");
    DisplayObject* body = helper::getNpcCarBodyByTarget(setup.ctx, truck);
    require(body, "mini-game of {}: its truck_body {} is no npc_car", setup.where, levelObject(truck).lhUniqueName);
    return body->handle();
}

// Level data may override either default through ext_typename and ext_ui. CarTransportBox reads
// ui_type and ui instead and does not come through here.
Control::Tool toolOf(const MiniGameSetup& setup, std::string_view type, std::string_view ui) {
    return {.type = setup.option("ext_typename", type), .ui = setup.option("ext_ui", ui)};
}

}  // namespace

BoatTransportCar::BoatTransportCar(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : Control(loader, ctx, setup, toolOf(setup, "controller_steer", "steering_wheel")),
      boat_(setup.requiredPart("1")),
      messenger_(setup.requiredPart("MESSENGER")),
      block_(setup.requiredPart("block")),
      maxSpeed_(setup.numberOption("ext_speed").value_or(500)) {
    sigRegisterOnce("REGISTER_STOP_NPC", *this, [this](const Properties& event) { stopOnContact(event); });
}

// Does not stop the game itself: it arms a one-off collision listener on the messenger, and the
// contact then runs mini_game_stop. An event without a target object arms nothing.
void BoatTransportCar::stopOnContact(const Properties& event) {
    DisplayObject* partner = event["target"].object();
    if (!partner || !messenger_) return;
    // The partner goes along as an object under ext_with, while the action text says only
    // REGISTERED.
    helper::runAction(ctx(), "collide_began,with=REGISTERED,repeatable=false,listener={mini_game_stop}",
                      ActionTarget(*messenger_), {{"ext_with", *partner}});
}

// The wheel's value scales the top speed: 0.5 with the default 500 gives a moveSpeed of 250. An
// event that carries no value changes nothing, but a value of 0 counts and sends speed 0. The end
// of a touch silences the boat and still passes its last value on.
void BoatTransportCar::onControlUpdate(DisplayObject& target, const ControlEvent* event) {
    if (!event || !event->value) return;
    if (event->phase == TouchPhase::Ended || event->phase == TouchPhase::Cancelled) {
        endSound();
    } else if (!isRunning_) {
        // The sound loops without end, so this flag lets only the first update of a run start it.
        // endSound() clears it, and the next touch can start the sound again.
        isRunning_ = true;
        soundLoader().play(BOAT_SOUND, {.loops = -1});
    }
    tell(target, {.moveSpeed = maxSpeed_ * *event->value});
}

void BoatTransportCar::endSound() {
    isRunning_ = false;
    soundLoader().stop(BOAT_SOUND);
}

// Both the level and the messenger's contact can ask for the stop, so the second call returns at
// once. The boat turns static with delay 100 and is unbound with delay 500, which means it already
// stands still when its load is let go. The block becomes solid as well as static.
void BoatTransportCar::stop() {
    if (std::exchange(isStopped_, true)) return;
    controller().onStop();
    if (boat_) run(ctx(), *boat_, "physic_to_static,delay=100");
    if (block_) run(ctx(), *block_, "physic_to_static;prop,sensor=false");
    endSound();
    if (boat_) run(ctx(), *boat_, fmt::format("unbind,delay=500;{}", CAMERA_RELEASE));
    Control::stop();
}

CarTransportBox::CarTransportBox(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : Control(loader, ctx, setup,
              Tool{.type = setup.option("ui_type", "controller_base"), .ui = setup.option("ui", "slider_stick")}),
      truckTail_(truckTailOf(setup)),
      magnet_(setup.requiredPart("magnet")),
      lightGreen_(setup.requiredPart("light_green")),
      lightYellow_(setup.requiredPart("light_yellow")) {
    // boxes_ and states_ run in parallel: the state of box i is states_[i]. Neither list changes
    // its length after this, and state() depends on that.
    for (DisplayObject* box : setup.parts("box")) boxes_.push_back(box->handle());
    states_.resize(boxes_.size());
    // Centred across, and half its own height above the bottom edge: a controller 200 high sits at
    // B - 100.
    controller().setShownPosition({layout().CX, layout().B - controller().contentHeight() / 2});
    if (!gameEndObject) logger().info(fmt::format("mini-game of {} has no end object", where()));

    sigRegisterOnce(START, *this, [this](const Properties&) { depart(); });
    sigRegisterOnce("controller_hide", *this, [this](const Properties&) { controller().hide(); });
    // tick() sends this signal itself while the magnet is open and a box is in reach.
    sigRegister("attract", *this, [this](const Properties&) { attract(); });
    sigRegister("release", *this, [this](const Properties&) { release(); });
}

// Finds the box by identity and returns a reference into states_, so callers change the stored
// state. A box that is not in boxes_ is an error, not a new entry.
CarTransportBox::BoxState& CarTransportBox::state(const DisplayObject& box) {
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i] == &box) return states_[i];
    }
    fail("the box is not this game's");
}

std::string CarTransportBox::magnetName() const {
    return magnet_ ? levelObject(*magnet_).lhUniqueName : std::string();
}

// A second start keeps the running timer; two of them would do the magnet's work twice in each
// interval.
void CarTransportBox::start() {
    Control::start();
    if (!tick_.isActive()) tick_ = timerMgr.setInterval(TICK, [this](const TimerEvent&) { tick(); });
}

// Works in two passes. The first finds out which boxes are in reach; only then is it known whether
// the magnet catches, which decides the light and, in the second pass, what is bound or let go.
// Boxes that are gone or marked isDead are passed over in both.
void CarTransportBox::tick() {
    if (!magnet_) return;
    const Rect magnet = magnet_->contentBounds();
    const double mx = magnet_->localToContent().x;
    const bool open = helper::getVariable(ctx(), "$open").is("true");
    bool inRange = false;
    for (const Handle<DisplayObject>& box : boxes_) {
        if (!box || objectField(*box, "isDead").isSet()) continue;
        const Rect bounds = box->contentBounds();
        BoxState& boxState = state(*box);
        // In reach means close below and nearly centred. With a magnet 100 high, the box's top
        // must be less than 85 below the magnet's bottom; with a box 200 wide, the two centres
        // must be less than 50 apart. An overlap gives a negative gap and passes the first test.
        boxState.standby = bounds.yMin - magnet.yMax < MAGNET_REACH * magnet.height() &&
                           std::abs(mx - box->localToContent().x) < MAGNET_WIDTH * bounds.width();
        if (boxState.standby) {
            inRange = true;
            // attract() answers this and lifts the boxes on standby, not this one alone.
            if (open) sigEmit("attract", {});
        } else if (box->body()) {
            // Undoes BOX_RISE: without this a box that slipped out of reach would go on rising.
            box->body()->setGravityScale(1);
        }
    }

    const Value getBox = helper::getVariable(ctx(), "$get_box");
    // "true" in $get_box holds whether or not the magnet is open, while "ready" holds only when
    // $open is "true" too. The answer is one for all boxes: with one box in reach, another that is
    // already bound stays bound.
    const bool catches = inRange && (getBox.is("true") || (getBox.is("ready") && open));
    // Three pictures of one state, of which one is shown: green when the magnet catches, yellow
    // when a box is merely in reach, the plain magnet otherwise.
    for (DisplayObject* light : {magnet_.get(), lightGreen_.get(), lightYellow_.get()}) {
        if (light) light->setVisible(false);
    }
    if (catches) {
        if (lightGreen_) lightGreen_->setVisible(true);
    } else {
        DisplayObject* shown = inRange ? lightYellow_.get() : magnet_.get();
        if (shown) shown->setVisible(true);
    }
    for (const Handle<DisplayObject>& box : boxes_) {
        if (!box || objectField(*box, "isDead").isSet()) continue;
        BoxState& boxState = state(*box);
        // isBound lets the catch happen once per box; otherwise the sound and the bind would
        // repeat every 20 ms. The weight returns to normal because the binding now carries the
        // box.
        if (catches && boxState.standby && !boxState.isBound) {
            boxState.isBound = true;
            if (box->body()) box->body()->setGravityScale(1);
            soundLoader().play("car_magnetbox_control_catch");
            run(ctx(), *box, fmt::format("bind,frequency=30,obj2={}", magnetName()));
        } else if (!catches && boxState.isBound) {
            boxState.isBound = false;
            run(ctx(), *box, fmt::format("unbind,obj2={}", magnetName()));
        }
    }
}

void CarTransportBox::attract() {
    for (const Handle<DisplayObject>& box : boxes_) {
        if (box && state(*box).standby && box->body()) box->body()->setGravityScale(BOX_RISE);
    }
}

// Takes in every box, bound or not, and drops the flags along with the bindings. If a box is still
// in reach and $get_box still says to hold, the next tick() binds it again.
void CarTransportBox::release() {
    for (const Handle<DisplayObject>& box : boxes_) {
        if (!box) continue;
        if (box->body()) box->body()->setGravityScale(1);
        state(*box).isBound = false;
        run(ctx(), *box, fmt::format("unbind,obj2={}", magnetName()));
    }
}

// Works once, however often the signal comes. The engine sound loops until the departure watch
// reports that the truck has gone; then the camera is released, the end is fired, and the boxes
// are hidden and made sensors so that nothing bumps into them.
void CarTransportBox::depart() {
    if (std::exchange(hasDeparted_, true)) return;
    controller().hide();
    soundLoader().play(TRUCK_LEAVING, {.loops = -1});
    watch_ = watchDeparture(*this, truckTail_, [this] {
        soundLoader().stop(TRUCK_LEAVING);
        if (truckTail_) run(ctx(), *truckTail_, CAMERA_RELEASE);
        Control::fireEnd();
        for (const Handle<DisplayObject>& box : boxes_) {
            if (box) run(ctx(), *box, "prop,visible=false,sensor=true");
        }
        clear({"$open", "$get_box"});
    });
}

// maxSpeed_ has two meanings. Driven, it is the wheel motor's speed from ext_speed, -200 by
// default; towed, it is a factor from ext_speed_scale, 1 by default. The parts are optional here,
// so code that uses them asks hasParts() first.
CarTransportCar::CarTransportCar(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup, Kind kind)
    : Control(loader, ctx, setup, toolOf(setup, "controller_slider_stick", "slider_stick")),
      kind_(kind),
      stick_(setup.part("stick")),
      truckBody_(setup.part("truck_body")),
      triggerObj_(setup.part("1")),
      maxSpeed_(kind == Kind::Driven ? setup.numberOption("ext_speed").value_or(-200)
                                     : setup.numberOption("ext_speed_scale").value_or(1)),
      initAngle_(stick_ ? objectField(*stick_, "ext_angle").number().value_or(0) : 0) {
    for (DisplayObject* wheel : setup.parts("wheel")) wheels_.push_back(wheel->handle());
    if (!hasParts())
        logger().info(fmt::format("mini-game of {} lacks a stick, truck_body or 1: it only steers", where()));
}

std::string CarTransportCar::truckName() const {
    return truckBody_ ? levelObject(*truckBody_).lhUniqueName : std::string();
}

// With ext_angle 30 and a rotation of 170 the sum is 200, which folds to -160. A stick that is
// gone reads as 0.
double CarTransportCar::stickAngle() const {
    return stick_ ? angleTranslate(stick_->rotation() + initAngle_) : 0;
}

// Looks at the stick every TICK and calls then when it has arrived, when it no longer exists, or
// when patience runs out, so the caller must check the parts again. There is one watch at a time:
// a new one cancels the last, and a stop during closing thus drops what was to follow the closing.
void CarTransportCar::whenStickAt(double angle, Callback then) {
    stickWatch_.cancel();
    stickWatch_ = timerMgr.peroidCheck(
        TICK,
        [this, angle, waited = Millis{}]() mutable {
            // The stick moves about 2 degrees between two looks, so an exact match could be jumped
            // over. At 60 frames a second the tolerance is 1.83 degrees either side, a window
            // wider than one step.
            if (!stick_ || equalToZero(stickAngle() - angle, 110.0 / FRAMES_PER_SECOND)) return true;
            // Each look adds 20 ms, so the 150th one reaches 3000 ms and gives up.
            if ((waited += TICK) < STICK_PATIENCE) return false;
            logger().info(fmt::format("mini-game of {}: its stick stopped at {:.1f} degrees, short of {}", where(),
                                      stickAngle(), angle));
            return true;
        },
        std::move(then));
}

// Without its parts the game begins at once. With them, Control::start() waits until the closing
// steps have run.
void CarTransportCar::start() {
    if (!hasParts()) return Control::start();
    kind_ == Kind::Driven ? closeDriven() : closeTowed();
}

// Swings the stick shut by motor, welds it to the truck, and 100 ms later frees the truck and
// starts the control. The order matters: the weld has to hold before the truck can move.
void CarTransportCar::closeDriven() {
    // A joint motor cannot turn a static body, so the stick becomes dynamic before its motor is
    // switched on.
    run(ctx(), *stick_,
        "physic_to_dynamic;lh_joint_ctrl,pattern=stick_joint,isMotorEnabled=bool#true,maxMotorTorque=int#300000,"
        "motorSpeed=float#-100");
    if (ctx().sndMgr) ctx().sndMgr->play("truck_close1");
    whenStickAt(STICK_CLOSED, [this] {
        // The parts may have gone during the wait, and the handles are dereferenced just below.
        if (!hasParts()) return;
        run(ctx(), *stick_,
            "lh_joint_ctrl,pattern=stick_joint,isMotorEnabled=bool#false,maxMotorTorque=int#300000,"
            "motorSpeed=float#0");
        run(ctx(), *stick_, fmt::format("lh_create_joint,name=weld,other={}", truckName()));
        timerMgr.setTimeout(TRUCK_STEP, [this] {
            if (!hasParts()) return;
            run(ctx(), *truckBody_, "physic_to_dynamic");
            auto wheels = helper::createAction(ctx(),
                                               "lh_joint_ctrl,pattern=wheel_joint,isMotorEnabled=bool#false,"
                                               "maxMotorTorque=int#300000,motorSpeed=float#0",
                                               ActionTarget(*triggerObj_));
            wheels->execute();
            // Replaces the whole list under this key, so the player's trigger now runs the wheel
            // action and nothing that stood there before.
            triggerObj_->ensure<ObjectActions>().byKey["onPlayerTrigger"] = {wheels};
            Control::start();
        });
    });
}

// Nothing swings here: the stick is bound to the truck where it stands, and then the player is
// bound to the truck. At 100 ms for each step, the control starts 200 ms after the call.
void CarTransportCar::closeTowed() {
    timerMgr.setTimeout(TRUCK_STEP, [this] {
        if (!hasParts()) return;
        run(ctx(), *stick_,
            "lh_joint_ctrl,pattern=stick_joint,isMotorEnabled=bool#false,maxMotorTorque=int#300000,"
            "motorSpeed=float#0");
        run(ctx(), *stick_, fmt::format("bind,obj2={}", truckName()));
        timerMgr.setTimeout(TRUCK_STEP, [this] {
            if (!hasParts()) return;
            run(ctx(), *triggerObj_, fmt::format("bind,obj1=_PLAYER_,obj2={}", truckName()));
            Control::start();
        });
    });
}

// Towed, half the slider gives a speedScale of 0.5 at the default factor. Driven, it gives a motor
// speed of 0.5 * -200 = -100. The engine sound follows positive values only; at zero or below it
// stops.
void CarTransportCar::onControlUpdate(DisplayObject& target, const ControlEvent* event) {
    if (!event || !event->value) return;
    const double value = *event->value;
    if (kind_ == Kind::Towed) return tell(target, {.speedScale = value * maxSpeed_});

    tell(target, {.isMotorEnabled = true, .maxMotorTorque = MOTOR_TORQUE, .motorSpeed = value * maxSpeed_});
    GameSoundManager* sound = ctx().sndMgr.get();
    if (!sound) return;
    if (value > 0) {
        sound->truckMove(TRUCK_ENGINE);
        sound->setTruckMoveSpeed(TRUCK_ENGINE, value);
    } else {
        sound->truckStop(TRUCK_ENGINE);
    }
}

// Runs once. The engine sound is stopped before the parts are checked, since it may be running in
// a game that only steers. With all parts present, Control::stop() is left to the end of the
// opening.
void CarTransportCar::stop() {
    if (std::exchange(isStopped_, true)) return;
    if (kind_ == Kind::Driven && ctx().sndMgr) ctx().sndMgr->truckStop(TRUCK_ENGINE);
    if (!hasParts()) return Control::stop();
    kind_ == Kind::Driven ? openDriven() : openTowed();
}

void CarTransportCar::openDriven() {
    // The weld from closeDriven() would hold the stick against its motor, so this comes before the
    // motor is turned on.
    helper::clearTargetJoint(ctx(), *stick_);
    run(ctx(), *triggerObj_, "lh_joint_ctrl,pattern=wheel_joint,isMotorEnabled=bool#false,motorSpeed=float#0");
    // As a sensor the stick swings through the vehicle without pushing it.
    run(ctx(), *stick_,
        "prop,sensor=true;lh_joint_ctrl,pattern=stick_joint,isMotorEnabled=bool#true,maxMotorTorque=int#300000,"
        "motorSpeed=float#100");
    run(ctx(), *truckBody_, "physic_to_static,delay=200");
    controller().onStop();
    timerMgr.setTimeout(WHEEL_HOLD, [this] {
        for (const Handle<DisplayObject>& wheel : wheels_) {
            if (wheel) run(ctx(), *wheel, "physic_to_static");
        }
    });
    whenStickAt(STICK_OPEN, [this] {
        // Even without its parts the game has to end, or the level would wait for it.
        if (!hasParts()) return Control::stop();
        run(ctx(), *triggerObj_, "lh_joint_ctrl,pattern=wheel_joint,isMotorEnabled=bool#false,motorSpeed=float#0");
        run(ctx(), *stick_,
            "physic_to_static;prop,sensor=false;lh_joint_ctrl,pattern=stick_joint,"
            "isMotorEnabled=bool#false,motorSpeed=float#0");
        run(ctx(), *triggerObj_, CAMERA_RELEASE);
        Control::stop();
    });
}

void CarTransportCar::openTowed() {
    // The binding goes at delay 100 and the motor starts at 200, so the stick is free before it is
    // turned.
    run(ctx(), *stick_, fmt::format("unbind,obj2={},delay=100", truckName()));
    run(ctx(), *stick_,
        "prop,sensor=true;lh_joint_ctrl,pattern=stick_joint,isMotorEnabled=bool#true,"
        "maxMotorTorque=int#300000,motorSpeed=float#-100,delay=200");
    run(ctx(), *truckBody_, "npc_car,status=pause");
    controller().onStop();
    whenStickAt(STICK_TOWING_OPEN, [this] {
        if (!hasParts()) return Control::stop();
        run(ctx(), *stick_,
            "physic_to_static;prop,sensor=false;lh_joint_ctrl,pattern=stick_joint,"
            "isMotorEnabled=bool#false,motorSpeed=float#0");
        run(ctx(), *triggerObj_, CAMERA_RELEASE);
        // The player stays bound to the truck until the stick has opened, and then is let go a
        // little later.
        run(ctx(), *triggerObj_, fmt::format("unbind,obj1=_PLAYER_,obj2={},delay=100", truckName()));
        Control::stop();
        run(ctx(), *truckBody_, "npc_car,status=stop");
    });
}

Cannon::Cannon(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : MiniGameBase(loader, ctx),
      bomb_(setup.requiredPart("bomb")),
      bombBounds_(setup.requiredPart("bomb_bounds")),
      gameEndObject_(setup.endObject) {}

// The ball leaves the child's hand first, then turns static, hidden and a sensor, and only then is
// the bounds object triggered. If the ball is gone, nothing fires.
void Cannon::start() {
    sigRegister(defaultSignal(), *this, [this](const Properties&) {
        if (!bomb_) return;
        run(ctx(), *bomb_, "disable_drag");
        run(ctx(), *bomb_, "physic_to_static;prop,visible=false,sensor=true");
        if (bombBounds_) playerTrigger(*bombBounds_);
    });
}

// The context is held here and given back in resume(), so the two must stay paired.
void Cannon::pause() {
    MiniGameBase::pause();
    holdContext(*this, true);
}

void Cannon::resume() {
    MiniGameBase::resume();
    holdContext(*this, false);
}

TransportObjects::TransportObjects(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : MiniGameBase(loader, ctx), truckTail_(truckTailOf(setup)), gameEndObject_(setup.endObject), where_(setup.where) {
    // Dragging is enabled at construction, so the child can load the lorry before start() is
    // called.
    for (DisplayObject* object : setup.parts("object")) {
        objects_.push_back(object->handle());
        run(ctx, *object, "draggable");
    }
    if (!gameEndObject_) logger().info(fmt::format("mini-game of {} has no end object", where_));
    // Once for the game, however often it is started.
    sigRegisterOnce(START, *this, [this](const Properties&) { depart(); });
}

// Runs once. The end is fired before the cargo is hidden, and both wait until the lorry has driven
// off.
void TransportObjects::depart() {
    if (std::exchange(hasDeparted_, true)) return;
    watch_ = watchDeparture(*this, truckTail_, [this] {
        if (truckTail_) run(ctx(), *truckTail_, CAMERA_RELEASE);
        fireEnd(*this, gameEndObject_, where_);
        for (const Handle<DisplayObject>& object : objects_) {
            if (object) run(ctx(), *object, "prop,visible=false,sensor=true");
        }
    });
}

void TransportObjects::pause() {
    MiniGameBase::pause();
    holdContext(*this, true);
}

void TransportObjects::resume() {
    MiniGameBase::resume();
    holdContext(*this, false);
}

}  // namespace dz
