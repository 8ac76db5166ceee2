#include "actions/missions/mission_script.h"
#include "actions/missions/missions_table.h"
#include "actions/missions/wipe_ring.h"
#include "actions/setup/goal_hint.h"
#include "engine/engine.h"
#include "foundation/display/display_ext.h"
#include "foundation/display/world.h"
#include "foundation/math/angles.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/host/controller_view.h"
#include "level/host/vehicle.h"
#include "level/loader_manager.h"

namespace dz {
namespace {

bool isShownWithin(const DisplayObject& object, const Group& ancestor) {
    for (const DisplayObject* each = &object; each && each != &ancestor; each = each->parent()) {
        if (!each->isVisible() || each->alpha() <= 0) return false;
    }
    return true;
}

/// How a ring looks: by default as the jobs' rings do, whose band grows and shrinks with the zoom.
struct RingLook {
    Color color = Color::rgb(0xf64d2b, 0.8);
    /// The band's thickness on the screen, which then holds at any zoom.
    std::optional<double> band;
    /// The line along the band's edges, on the screen, and its colour; without one the band's own.
    double stroke = 3;
    std::optional<Color> edge;
};

/// Draws rings round things, to show without words what the child should look at.
class TipScript : public MissionScript {
protected:
    using MissionScript::MissionScript;
    using Tip = Handle<WipeRing>;

    /// A hidden ring round something of that size and place on the stage, in the level's front layer.
    Tip createTip(Vec2 center, Vec2 size, const RingLook& look = {}) const {
        if (!ctx_.levelLoader) return {};
        return createTip(ctx_.levelLoader->layer(LevelLayer::Front3), center, size, look);
    }
    Tip createTip(Group& layer, Vec2 center, Vec2 size, const RingLook& look = {}) const {
        constexpr double FEATHER = 0.25;
        const double inner = innerSide(layer, size);
        auto& tip = layer.add<WipeRing>(inner, look.color, look.stroke, FEATHER);
        fitTip(tip, inner, look);
        if (look.edge) tip.effect()->set("outlineColor", *look.edge);
        tip.setName("tip");
        tip.setPosition(layer.contentToLocal(center));
        tip.setVisible(false);
        return tip;
    }
    Tip createTip(const DisplayObject& object) const {
        return createTip(object.localToContent(), object.contentSize());
    }

    /// The side within a ring's band round something of that size on the stage, in the layer's units.
    static double innerSide(const Group& layer, Vec2 size) {
        constexpr double MARGIN = 100;
        const Vec2 scale = display::absGetWorldScale(layer);
        return std::max(size.x / scale.x, size.y / scale.y) + MARGIN;
    }

    /// Sizes the ring for its layer's zoom now. A band given on the screen lies outside the inner side, where it leaves
    /// the thing as much room as a thin one, and holds on the screen only as long as the ring is fitted again at each
    /// zoom.
    static void fitTip(WipeRing& tip, double inner, const RingLook& look) {
        const double scale = display::absGetWorldScale(*tip.parent()).x;
        const double band = look.band ? *look.band / scale : 0;
        tip.reshape(inner + 2 * band, look.band ? band : WipeRing::THICKNESS, look.stroke / scale);
    }

    /// Round the control of that name, such as "knob3" or "toggle_switch", over the controls. None while the vehicle
    /// has no such control in sight.
    Tip createTipForControl(std::string_view name) const {
        Group* controls = ctx_.ui->controllerView.get();
        if (!controls || !controls->isVisible()) return {};
        DisplayObject* control = nullptr;
        allChildren(*controls, [&](DisplayObject& each) {
            if (!control && each.name() == name && isShownWithin(each, *controls)) control = &each;
        });
        if (!control) return {};
        return createTip(*controls, control->localToContent(), control->contentSize());
    }

    Tip createTipForCar(const Vehicle* vehicle, const RingLook& look = {}) const {
        if (!vehicle) return {};
        const Rect box = vehicle->getContentBoundsWithoutTransparent();
        return createTip(box.center(), box.size(), look);
    }

    /// The ring draws itself closed. Without a ring, `done` comes at once.
    void drawTip(const Tip& tip, Callback done) {
        if (!tip) return done();
        tip->setVisible(true);
        tip->setAlpha(1);
        tip->setProgress(1);
        transMgr_.add(*tip, {.time = 1000ms,
                             .channels = {tip->effectChannel("progress", 0)},
                             .transition = easing::outCubic,
                             .onComplete = std::move(done)});
    }

    void onRemove() override { transMgr_.cancelAll(); }

    TransitionManager transMgr_;
};

class ShowTip final : public TipScript {
public:
    ShowTip(LevelContext& ctx, LevelAction& params) : TipScript(ctx, params), tip_(chooseTip()) {}

private:
    Tip chooseTip() const {
        if (key("isCar").isSet()) return createTipForCar(ctx_.car.get());
        if (const std::string* control = key("control").text()) return createTipForControl(*control);
        const DisplayObject* object = target();
        if (!object) return {};
        if (const Npc* npc = helper::getNpcByTarget(ctx_, *object)) return createTipForCar(npc->train());
        const GoalHint* hint = object->find<GoalHint>();
        return createTip(hint && hint->ghost && !object->isVisible() ? *hint->ghost : *object);
    }

    void run(LevelAction&) override {
        if (!tip_) return params().onActionComplete();
        drawTip(tip_, [this] {
            transMgr_.add(*tip_, {.time = 300ms, .alpha = 0, .onComplete = [this] { params().onActionComplete(); }});
        });
    }

    Tip tip_;
};

/// Rings each target and then its goal, one pair after the other.
class ShowMissionTips final : public TipScript {
public:
    ShowMissionTips(LevelContext& ctx, LevelAction& params) : TipScript(ctx, params) {
        std::vector<Tip> goals;
        for (const std::string& name : names("goals")) goals.push_back(createTip(goalNamed(name)));
        require(!goals.empty(), "show_mission_tips needs goals (!{})", params.target().name);
        for (const auto& object : namedTargets()) {
            const size_t index = tipsPairs_.size();
            tipsPairs_.push_back({createTip(*object), goals[index < goals.size() ? index : 0]});
        }
    }

private:
    static constexpr Millis PAIR_INTERVAL = 2300ms;

    struct Pair {
        Tip target, goal;
    };

    void run(LevelAction&) override {
        if (tipsPairs_.empty()) return params().onActionComplete();
        showPair(tipsPairs_.front());
        for (size_t i = 1; i < tipsPairs_.size(); ++i) {
            ctx_.timerMgr.setTimeout(*this, PAIR_INTERVAL * double(i), [this, i] { showPair(tipsPairs_[i]); });
        }
    }

    void showPair(const Pair& pair) {
        drawTip(pair.target, [this, &pair] { drawTip(pair.goal, [this, &pair] { endPair(pair); }); });
    }

    void endPair(const Pair& pair) {
        for (const Tip& tip : {pair.target, pair.goal}) {
            if (tip) tip->setVisible(false);
        }
        if (&pair == &tipsPairs_.back()) params().onActionComplete();
    }

    std::vector<Pair> tipsPairs_;
};

/// Rings the child's vehicle once it cannot drive on for a while, for a level where a tap on it rights it: once it has
/// lain on its back, or stood on its end without moving, where one that climbs a steep slope moves. The
/// ring offers the rescue as plainly as a job's arrow shows the job: thick, edged and whole at any zoom, also one
/// that the overview brings while it shows, it stays with the vehicle for as long as that lies there. It watches for as
/// long as the level lasts.
class TipWhenOverturned final : public TipScript {
public:
    using TipScript::TipScript;

private:
    static constexpr Millis CHECK_INTERVAL = 250ms;
    /// Stuck before the ring.
    static constexpr Millis PATIENCE = 2500ms;
    /// Degrees from upright: on its back, and on its end. Once ringed, a vehicle keeps the ring until it leans less
    /// than on its end, so that a vehicle that rocks there is not ringed again and again.
    static constexpr double OVERTURNED = 100, ON_ITS_END = 55;
    /// Content units a second, below which a vehicle on its end stands still: a twentieth of the full drive speed.
    static constexpr double STILL = 40;
    /// As bold on the screen as a job's arrow, and edged as that is.
    static constexpr RingLook PLAIN{
        .color = Color::rgb(0xf64d2b), .band = 36, .stroke = 7, .edge = Color::rgb(0x8c2614)};
    static constexpr Millis FADING = 300ms;

    void run(LevelAction&) override {
        ctx_.timerMgr.setInterval(*this, CHECK_INTERVAL, [this](const TimerEvent&) { check(); });
        engine().onFrame(*this, [this] { follow(); });
    }

    /// Degrees from upright, which is upside down while gravity is turned round.
    static double tiltOf(const Vehicle& car) {
        const DisplayObject& chassis = car.getChassis();
        const bool isFalling = chassis.body() && chassis.body()->gravityScale() < 0;
        return std::abs(angleTranslate(chassis.rotation() - (isFalling ? 180 : 0)));
    }

    static bool isStill(const Vehicle& car) {
        const Body* body = car.getChassis().body();
        return !body || body->linearVelocity().length() < STILL;
    }

    void check() {
        const Vehicle* car = ctx_.car.get();
        const double tilt = car ? tiltOf(*car) : 0;
        if (tilt <= ON_ITS_END) {
            stuckFor_ = {};
            return letGo();
        }
        if (ring_) return;
        const bool isStuck = tilt > OVERTURNED || isStill(*car);
        stuckFor_ = isStuck ? stuckFor_ + CHECK_INTERVAL : Millis{};
        if (stuckFor_ < PATIENCE) return;
        ring_ = createTipForCar(car, PLAIN);
        if (ring_) inner_ = innerSide(*ring_->parent(), car->getContentBoundsWithoutTransparent().size());
        drawTip(ring_, [] {});
    }

    /// A vehicle can slide on its back, and the view can zoom, at every frame.
    void follow() const {
        const Vehicle* car = ctx_.car.get();
        if (!ring_ || !car) return;
        fitTip(*ring_, inner_, PLAIN);
        ring_->setPosition(ring_->parent()->contentToLocal(car->getContentBoundsWithoutTransparent().center()));
    }

    void letGo() {
        if (!ring_) return;
        transMgr_.add(*ring_, {.time = FADING, .alpha = 0, .onComplete = [ring = ring_] {
                                   if (ring) ring->removeSelf();
                               }});
        ring_ = {};
    }

    Millis stuckFor_{};
    Tip ring_;
    /// The ring's side within its band, in its layer, which a zoom leaves as it was.
    double inner_ = 0;
};

}  // namespace

void addTipScripts(ActionRegistry& registry) {
    registry.addScript<ShowTip>("show_tip");
    registry.addScript<ShowMissionTips>("show_mission_tips");
    registry.addScript<TipWhenOverturned>("tip_when_overturned");
}

}  // namespace dz
