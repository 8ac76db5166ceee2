#include "actions/elements/elements_table.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "engine/particles/effect_emitter.h"
#include "engine/render/texture_cache.h"
#include "level/action/action_registry.h"
#include "level/context/level_context.h"
#include "level/host/vehicle.h"
#include "level/loader_manager.h"

namespace dz {
namespace {

/// A spray that stands on an object, and runs while it is switched on and the object is on screen.
class Fountain final : public Resident {
public:
    explicit Fountain(DisplayObject& basin)
        : Resident(basin), emitter_(basin.parent()->add<EffectEmitter>(droplets(), Emission{.rate = 10})) {
        emitter_->setName("fountain");
        emitter_->setPosition(basin.position() - Vec2{0, basin.height() / 2});
        emitter_->setParticleScale(0.9);
        engine().onFrame(*this, [this] { update(); });
    }

    void play(bool isOn) {
        isOn_ = isOn;
        update();
    }

private:
    static ParticleType droplets() {
        return {.images = {textures().require(image("/scene/particle/water_ps1.png"))},
                .imageSize = {128, 128},
                .yReference = 0,
                .lifeTime = 6s,
                .velocityStart = 250,
                .velocityVariation = 5,
                .weight = 0.3,
                .rotationVariation = 25,
                .scaleStart = 0.1,
                .scaleVariation = 0.15,
                .scaleInSpeed = 0.39,
                .alphaStart = 0,
                .alphaVariation = 0.25,
                .alphaMax = 0.6,
                .fadeInSpeed = 3,
                .fadeOutSpeed = -1,
                .fadeOutDelay = 1200ms};
    }

    void update() {
        if (!target() || !emitter_) return;
        const bool shouldRun = isOn_ && target()->contentBounds().overlaps(layout().SCREEN_BOUNDS);
        if (shouldRun != emitter_->isEmitting()) shouldRun ? emitter_->start() : emitter_->stop();
    }

    void onRemove() override {
        if (emitter_) emitter_->removeSelf();
    }

    Handle<EffectEmitter> emitter_;
    bool isOn_ = false;
};

class FountainAction final : public ObjectAction {
    using ObjectAction::ObjectAction;

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        Handle<Fountain>& fountain = object.ensure<Handle<Fountain>>();
        if (!fountain) fountain = ctx.particles.add<Fountain>(object);
        fountain->play(play_);
    }

    bool play_ = flag("play", false);
};

struct DustKind {
    Color color;
    /// How far below the vehicle's middle it rises, as a share of the vehicle's height.
    double drop;
};

constexpr DustKind DESERT_DUST{{1, 0.78, 0.39}, 0}, SNOW_DUST{{1, 1, 1}, 0.5};

/// The cloud that the vehicle raises, thicker the faster it goes. It keeps to the place on screen where the vehicle
/// was. A dozen or so thick puffs make it: each is blended over all that lies beneath it, so that faint ones by the
/// hundred, laid over one another, cost several times the screen's pixels for the same cloud.
class Dust final : public Resident {
public:
    Dust(const DustKind& kind, LevelContext& ctx) : ctx_(ctx), focus_(ctx.car->getFocusObject()) {
        screenPoint_ = focus_->localToContent() + Vec2{0, kind.drop * focus_->contentHeight() - LIFT};
        emitter_ =
            ctx.levelLoader->layer(LevelLayer::Grounds).add<EffectEmitter>(puffs(kind.color), Emission{.rate = 0});
        emitter_->setName("dust");
        emitter_->setParticleScale(2.5);
        engine().onFrame(*this, [this] { update(); });
    }

    void enable(bool isOn) {
        if (emitter_ && isOn != emitter_->isEmitting()) isOn ? emitter_->start() : emitter_->stop();
    }

private:
    static constexpr double LIFT = 128;
    static constexpr double PUFF_SIZE = 294;
    static constexpr double FADE_IN_SPEED = 2;
    static constexpr double MAX_PUFFS_A_SECOND = 14;
    /// The vehicle's speed at which the cloud is at its fullest.
    static constexpr double FULL_SPEED = 2000;

    static ParticleType puffs(Color color) {
        return {.images = {textures().require(image("/scene/particle/smoke3.png"))},
                .colorStart = color,
                .blendMode = BlendMode::Screen,
                .lifeTime = 1500ms,
                .directionVariation = 30,
                .weight = -0.25,
                .rotationVariation = 360,
                .scaleStart = 0.2,
                .scaleInSpeed = 1.2,
                .scaleMax = 2,
                .alphaStart = 0,
                .fadeOutSpeed = -2,
                .fadeOutDelay = 600ms};
    }

    void update() {
        if (!emitter_ || !emitter_->isEmitting() || !ctx_.car || !focus_) return;
        const Vehicle& car = *ctx_.car;
        const double speed = std::abs(car.getSpeed()),
                     fullness = std::min(std::abs(car.getLinearSpeed()) / FULL_SPEED, 1.0);
        ParticleType& type = emitter_->editType();
        type.imageSize = Vec2{1, 1} * (ppi(PUFF_SIZE) + speed * 0.23) * fullness;
        type.fadeInSpeed = FADE_IN_SPEED * fullness;
        emitter_->setRate(car.isInTheAir() ? 0 : std::min(speed * 0.15, MAX_PUFFS_A_SECOND));
        emitter_->setRotation(focus_->rotation() - 90);
        emitter_->setPosition(emitter_->parent()->contentToLocal(screenPoint_));
    }

    void onRemove() override {
        if (!emitter_) return;
        emitter_->clearParticles();
        emitter_->removeSelf();
    }

    LevelContext& ctx_;
    Handle<DisplayObject> focus_;
    Vec2 screenPoint_;
    Handle<EffectEmitter> emitter_;
};

/// A level has one cloud of each kind.
template <const DustKind& KIND>
class DustAction final : public LevelAction {
    using LevelAction::LevelAction;
    struct Cloud {
        Handle<Dust> dust;
    };

    void run(LevelContext& ctx) override {
        Handle<Dust>& dust = ctx.ensure<Cloud>().dust;
        if (!dust && ctx.car && ctx.levelLoader) dust = ctx.particles.add<Dust>(KIND, ctx);
        if (dust) dust->enable(enable_ == 1);
    }

    double enable_ = number("enable", 0, {0, 1});
};

}  // namespace

void addSprayActions(ActionRegistry& registry) {
    registry.addAction<FountainAction>("fountain");
    registry.addAction<DustAction<DESERT_DUST>>("desert_dust");
    registry.addAction<DustAction<SNOW_DUST>>("snow_dust");
}

}  // namespace dz
