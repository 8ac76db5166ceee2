// The controller tools, each a way of turning the child's finger into control reports, and their table.
#include <algorithm>

#include "actions/mini_games/control.h"
#include "actions/mini_games/tools/tools_table.h"
#include "config/layout.h"
#include "engine/core/error.h"
#include "engine/core/millis.h"
#include "foundation/time/entrances.h"
#include "level/context/level_context.h"
#include "level/context/object_fields.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_sprite.h"
#include "level/host/game_sound_manager.h"
#include "ui/components/button.h"
#include "ui/controls/rotary.h"
#include "ui/controls/slider.h"

namespace dz {
namespace {

/// Two moves within one millisecond are timed as one frame apart.
constexpr Millis SHORTEST_STEP = 17ms;
constexpr double SHOWN_SHARE = .65;
constexpr double HIDDEN_SHARE = .85;

double perSecond(double distance, Millis elapsed) {
    // 3 units in 20 ms are 150 per second; with no time between them, 3 * 1000 / 17, about 176.
    // The fallback also keeps this from dividing by zero.
    return distance * 1000 / (elapsed > 0ms ? elapsed : SHORTEST_STEP).count();
}

// A null event is passed on as it is: the notched slider and the steering wheel use it to say that
// the hand has come to rest. A slave may vanish during an earlier one's update, so each is tested
// in turn.
void tellAll(Control& game, const std::vector<Handle<DisplayObject>>& slaves, const ControlEvent* event) {
    for (const Handle<DisplayObject>& slave : slaves) {
        if (slave) game.onControlUpdate(*slave, event);
    }
}

/// Buttons for the others, and a slider on the handle whose `ext_id` is "1".
class ControllerConsole final : public ControllerBase {
public:
    using ControllerBase::ControllerBase;

private:
    void initControl(DisplayObject& handle, const std::vector<Handle<DisplayObject>>& slaves) override {
        // All other handles keep the plain button forwarding of the base.
        if (extIdOf(handle) != "1") return ControllerBase::initControl(handle, slaves);
        // Not one of the components that a stop disables: by then the controller is out of sight.
        component::add<Slider>(handle, {.region = sliderTrack(handle)})
            .onControl.connect(*this, [this, &handle, slaves](const SliderEvent& moved) {
                // The player triggers go out before the first report, so a slave has been
                // triggered by the time that it is told to move.
                fireOnce(handle, slaves);
                // One speed serves for both moving and turning, as the slider cannot tell which of
                // them a slave does.
                const double speed = perSecond(moved.deltaDistance, moved.deltaTime);
                const ControlEvent event{
                    .moveSpeed = speed, .rotateSpeed = speed, .value = moved.value, .phase = moved.phase};
                tellAll(game_, slaves, &event);
                settle(handle, [this, slaves] {
                    // The speeds are explicit zeros, while `value` stays empty: the report stops
                    // the slave without naming a position.
                    const ControlEvent still{.moveSpeed = 0, .rotateSpeed = 0};
                    tellAll(game_, slaves, &still);
                });
            });
    }

    void initPosition() override { setShownPosition({layout().CX, layout().B - SHOWN_SHARE * contentHeight()}); }
};

/// A crank: the handle is dragged round the base, and the body turns with it.
class ControllerJoystick : public ControllerBase {
public:
    // Without a name the level "joystick" is used, so the base's check for an empty name cannot
    // fail here.
    ControllerJoystick(Control& game, std::vector<Handle<DisplayObject>> targets, std::string ui)
        : ControllerBase(game, std::move(targets), ui.empty() ? "joystick" : std::move(ui)) {}

    /// Lets every crank fire its player triggers again, and enables them.
    void reset() {
        // Forgetting the moved handles is what lets `fireOnce` fire again; enabling undoes the
        // `disableAll` of a stop.
        moved_.clear();
        enableAll();
    }

protected:
    void initControl(DisplayObject& handle, const std::vector<Handle<DisplayObject>>& slaves) override {
        DisplayObject& base = uiObject(objectField(handle, "joystick_base").toText(), "joystick_base");
        DisplayObject& body = uiObject(objectField(handle, "joystick_body").toText(), "joystick_body");
        Group& parent = *base.parent();
        // Body and handle are put into one new group with its origin on the base, so that turning
        // the group swings both round the base.
        Group& turning = parent.add<Group>();
        for (DisplayObject* moving : {&body, &handle}) {
            // The place on screen is taken before the insert, because the same local position
            // means another point under the new parent.
            const Vec2 onScreen = moving->localToContent();
            turning.insert(*moving);
            moving->setPosition(turning.contentToLocal(onScreen));
        }
        // Moves the group's origin without moving what is seen: with the base at (100, 50) and the
        // group at (0, 0), the group goes to (100, 50) and its children by (-100, -50).
        const Vec2 offset = base.position() - turning.position();
        turning.setPosition(base.position());
        for (DisplayObject* moving : {&body, &handle}) moving->translate(-offset);
        // Set last, as the shift before it holds only for an unrotated group. A missing angle
        // means 0.
        turning.setRotation(objectField(handle, "joystick_angle").number().value_or(0));

        // The game's own radius wins over the one in the level, and 20 stands in when neither is
        // given.
        const double radius = game_.stickRadius.value_or(objectField(handle, "joystick_radius").number().value_or(20));
        // Caps the speed of units and degrees alike: a radius of 20 allows at most 200 per second
        // either way.
        const double limit = 10 * radius;
        auto& crank = component::add<Joystick>(turning, {.touchRegion = &handle, .base = &base, .radius = radius});
        crank.onControl.connect(*this, [this, &handle, slaves, limit](const JoystickEvent& turned) {
            fireOnce(handle, slaves);
            // The delta is taken as the work of one frame and scaled up to a second. The clamp
            // keeps a sudden jerk of the finger from flinging the slave.
            ControlEvent event{.moveSpeed = std::clamp(turned.deltaArcLength * FRAMES_PER_SECOND, -limit, limit),
                               .rotateSpeed = std::clamp(turned.deltaAngle * FRAMES_PER_SECOND, -limit, limit),
                               .phase = turned.phase};
            crankSound();
            // Where the game allows one way only, a speed of the opposite sign becomes 0: with
            // direction 1, -120 is sent as 0. The report still goes out, so the slave stops and
            // does not keep its last speed.
            if (const std::optional<int> only = game_.direction) {
                if (*event.moveSpeed * *only < 0) event.moveSpeed = 0;
                if (*event.rotateSpeed * *only < 0) event.rotateSpeed = 0;
            }
            tellAll(game_, slaves, &event);
            settle(handle, [this, slaves] {
                const ControlEvent still{.moveSpeed = 0, .rotateSpeed = 0};
                tellAll(game_, slaves, &still);
            });
        });
        // A stop disables the crank through this list, and `reset` enables it again.
        keepComponent(crank);
    }

    void initPosition() override {
        // The middle stands a full width in from the right edge, which leaves half a width free
        // beside the crank.
        setShownPosition({layout().R - contentWidth(), layout().B - SHOWN_SHARE * contentHeight()});
    }

private:
    /// A sound that is playing ends first, and only the latest request waits behind it.
    void crankSound() {
        LevelContext& ctx = game_.ctx();
        if (!ctx.sndMgr) return;
        // The crank reports far more often than the sound can play, so requests during a sound
        // melt into one: ten of them give one repeat.
        if (isCranking_) {
            isPending_ = true;
            return;
        }
        isCranking_ = true;
        // The sound may outlast the controller, so the callback tests a handle before it touches
        // any member.
        const SoundHandle sound = ctx.sndMgr->play("handauge1", [this, alive = handle()] {
            if (!alive) return;
            isCranking_ = false;
            // The flag is cleared as it is read; left standing, it would start the sound again
            // without end after the crank has stopped.
            if (std::exchange(isPending_, false)) crankSound();
        });
        // When no sound has started there may be no end to wait for, and the flag would block
        // every later request.
        if (!sound) isCranking_ = false;
    }

    bool isCranking_ = false;
    bool isPending_ = false;
};

/// Three cranks in a row, in the middle.
class ControllerJoystickThree final : public ControllerJoystick {
public:
    using ControllerJoystick::ControllerJoystick;

private:
    void initPosition() override { setShownPosition({layout().CX, layout().B - SHOWN_SHARE * contentHeight()}); }
};

/// A slider with notches, which reports only a change of notch.
class ControllerSliderStick final : public ControllerBase {
public:
    using ControllerBase::ControllerBase;

private:
    static constexpr double BOTTOM_ROOM = 70;

    void initControl(DisplayObject& handle, const std::vector<Handle<DisplayObject>>& slaves) override {
        // A missing count means one step, a fraction is cut off (4.7 gives 4), and anything below
        // 1 is raised to 1.
        const int steps = static_cast<int>(objectField(handle, "slider_level").number().value_or(1));
        auto& slider =
            component::add<SliderStick>(handle, {.level = std::max(1, steps), .region = sliderTrack(handle)});
        slider.onControl.connect(*this, [this, &handle, slaves](const SliderEvent& moved) {
            fireOnce(handle, slaves);
            const double speed = perSecond(moved.deltaDistance, moved.deltaTime);
            // The slider reports only a change of notch, so this clicks once for each notch and
            // not for each move of the finger.
            if (game_.ctx().sndMgr) game_.ctx().sndMgr->play("slider_stick1");
            const ControlEvent event{
                .moveSpeed = speed, .rotateSpeed = speed, .value = moved.value, .phase = moved.phase};
            tellAll(game_, slaves, &event);
            // Unlike the console's slider, the stop is a null event and not a report of zero
            // speeds.
            settle(handle, [this, slaves] { tellAll(game_, slaves, nullptr); });
        });
        keepComponent(slider);
    }

    void initPosition() override {
        // Set first for the fit to measure from; the correction is then added, and the sum is kept
        // as the shown position.
        setPosition({layout().CX, layout().B - BOTTOM_ROOM});
        // The knob stands out of the track, and must not be cut off by the bottom edge or a rounded corner.
        setShownPosition(position() + layout().parentMoveToFit(*this));
    }
};

/// A steering wheel, which springs back upright when it is let go.
class ControllerSteer final : public ControllerBase {
public:
    using ControllerBase::ControllerBase;

private:
    static constexpr double BOTTOM_ROOM = 20;

    // The wheel sends a value and a direction but no speeds, so its slaves must work from where it
    // stands. The null event after 50 ms tells them that it is at rest.
    void initControl(DisplayObject& handle, const std::vector<Handle<DisplayObject>>& slaves) override {
        auto& wheel = component::add<Steer>(handle);
        wheel.onControl.connect(*this, [this, &handle, slaves](const SteerEvent& turned) {
            fireOnce(handle, slaves);
            const ControlEvent event{.value = turned.value, .direction = turned.direction, .phase = turned.phase};
            tellAll(game_, slaves, &event);
            settle(handle, [this, slaves] { tellAll(game_, slaves, nullptr); });
        });
        keepComponent(wheel);
    }

    // The middle is only 20 above the bottom edge, so most of the lower half is out of sight: 130
    // units of a wheel 300 high.
    void initPosition() override { setShownPosition({layout().CX, layout().B - BOTTOM_ROOM}); }
};

/// A button at the top right, which slides out upwards.
class OkButton final : public ControllerBase {
public:
    using ControllerBase::ControllerBase;

    void hide() override {
        // The base would slide it down across the whole screen. Here the middle ends .85 of the
        // height above the top edge, which takes the lower edge .35 clear of it.
        objectTransOut(*this, {.y = layout().T - HIDDEN_SHARE * contentHeight(), .transMgr = &game_.transMgr});
    }

private:
    void initPosition() override {
        setShownPosition({layout().R - SHOWN_SHARE * contentWidth(), layout().T + SHOWN_SHARE * contentHeight()});
    }
};

/// Shows each controlled object's own picture in its interface object, as a button that fires its player trigger.
class Selector final : public ControllerBase {
public:
    using ControllerBase::ControllerBase;

private:
    static constexpr double PADDING = 16;

    // Does not call the base, so the frame itself forwards no presses; the buttons sit on the
    // pictures. Slaves with the same `ext_id` all get their picture in this one frame.
    void initControl(DisplayObject& handle, const std::vector<Handle<DisplayObject>>& slaves) override {
        for (const Handle<DisplayObject>& slave : slaves) {
            if (slave) picture(handle, *slave);
        }
    }

    void picture(DisplayObject& frame, DisplayObject& target) {
        // The copy goes beside the frame, under the same parent, so that the frame's position can
        // be used for it unchanged.
        Group& parent = *frame.parent();
        DisplayObject* copy = nullptr;
        // The picture is built anew from the target's own data, and the target is not touched.
        // Only sprites and terrain can be shown; for anything else the frame stays empty.
        if (auto* sprite = target.as<GodotSprite>()) copy = &parent.add<GodotSprite>(sprite->godotData());
        if (auto* terrain = target.as<GodotBezierTrack>()) {
            copy = &parent.add<GodotBezierTrack>(terrain->godotData(),
                                                 TerrainOptions{.nophysic = true, .groundHeightOffset = 256});
        }
        if (!copy) return;
        const Vec2 room = frame.contentSize() - Vec2{PADDING, PADDING};
        const Vec2 size = copy->contentSize();
        // The smaller ratio keeps the proportions and fits both sides: a frame of 116 by 96 leaves
        // 100 by 80, and a target of 200 by 100 is scaled by min(.5, .8) = .5. A picture without
        // size is left alone, to avoid dividing by zero.
        if (size.x > 0 && size.y > 0) copy->setScale(copy->xScale() * std::min(room.x / size.x, room.y / size.y));
        copy->setRotation(0);
        copy->setPosition(frame.position());
        // The copy must show even if the data describes a hidden object.
        copy->setVisible(true);
        // The target is held by handle, as the level may remove it while its picture can still be
        // pressed.
        component::add<Button>(*copy).onRelease.connect(*this, [this, target = target.handle()](const TouchEvent&) {
            if (target) game_.playerTrigger(*target);
        });
    }
};

// Gives every tool the same plain function signature, since the table cannot point at
// constructors.
template <class T>
std::unique_ptr<ControllerBase> make(Control& game, std::vector<Handle<DisplayObject>> targets, std::string ui) {
    return std::make_unique<T>(game, std::move(targets), std::move(ui));
}

using ToolMaker = std::unique_ptr<ControllerBase> (*)(Control&, std::vector<Handle<DisplayObject>>, std::string);

struct ToolRow {
    std::string_view type;
    ToolMaker make;
};

// The names are matched exactly against the type that is asked for. A new tool can be made by name
// only once it has a row here.
constexpr ToolRow TOOLS[] = {
    {"controller_base", make<ControllerBase>},
    {"controller_console", make<ControllerConsole>},
    {"controller_joystick", make<ControllerJoystick>},
    {"controller_joystick_three", make<ControllerJoystickThree>},
    {"controller_slider_stick", make<ControllerSliderStick>},
    {"controller_steer", make<ControllerSteer>},
    {"ok_button", make<OkButton>},
    {"selector", make<Selector>},
};

}  // namespace

std::unique_ptr<ControllerBase> makeTool(std::string_view type, Control& game,
                                         std::vector<Handle<DisplayObject>> targets, std::string ui) {
    // An unknown type gives null, which the caller has to handle. The targets are moved only once
    // a row has been found.
    const auto* row = std::ranges::find(TOOLS, type, &ToolRow::type);
    return row == std::end(TOOLS) ? nullptr : row->make(game, std::move(targets), std::move(ui));
}

}  // namespace dz
