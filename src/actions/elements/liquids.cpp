/*
 * Pours liquids and sand out of level objects, fills boxes with liquid, and pauses or clears a
 * liquid by its key. Liquid actions look up a system under their key and create one if there is
 * none; it is recorded in `physicsParticleSystems`, where `findLiquid` and the control action find
 * it again. Streams are driven by a `Spout`, which sits in `physicsParticles` and calls back with
 * its object's position every few frames. Sand uses the same spout but makes a physics body for
 * each grain in place of a shared system.
 */
#include "actions/elements/liquids.h"

#include "actions/elements/elements_table.h"
#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/particles/liquid_system.h"
#include "engine/physics/physics.h"
#include "engine/render/texture_cache.h"
#include "level/action/action_registry.h"
#include "level/action/action_text.h"
#include "level/context/level_context.h"
#include "level/context/object_fields.h"

namespace dz {
namespace {

constexpr const char* PARTICLE_IMAGE = "assets/images/particles/particle.png";
constexpr Limits AMOUNT{0, 10000}, STRENGTH{0, 1000}, SPEED{-100000, 100000}, COUNT{1, 10000}, SECONDS{0, 100000};
constexpr Limits COLOR_LENGTH{0, 20};

/// A liquid system of the level. One with an empty key belongs to a single action.
class Liquid final : public Resident {
public:
    Liquid(std::string key, LiquidSystem& system) : key(std::move(key)), system(system) {}

    const std::string key;
    const Handle<LiquidSystem> system;

private:
    void onRemove() override {
        if (system) system->removeSelf();
    }
};

Liquid* findRecord(const LevelContext& ctx, std::string_view key) {
    Liquid* found = nullptr;
    // An empty key matches nothing, so each action without a key makes a system of its own. A
    // record whose system is gone is passed over as well, which lets `systemBeneath` make a new
    // one; callers may therefore use the `system` of a found record without a test.
    ctx.physicsParticleSystems.forEach<Liquid>([&](Liquid& liquid) {
        if (!key.empty() && liquid.key == key && liquid.system) found = &liquid;
    });
    return found;
}

/// Lets something out of an object every so many frames, while the object is within a screen's length of the view.
class Spout final : public Resident {
public:
    Spout(DisplayObject& source, double interval, std::function<void(Vec2)> emit) : Resident(source) {
        // Three times the screen about its centre: with a width of 1000 that runs from -1000 to
        // 2000, one screen's width to either side.
        const Rect reach = Rect::around(layout().center(), layout().size() * 3);
        engine().onFrame(*this, [=, this, frames = 0]() mutable {
            // The counter comes last in the test, so frames spent out of reach do not count. With
            // an interval of 2 the first frame stops at 1 and the second emits; 2.5 emits on every
            // third.
            if (!target() || !target()->contentBounds().overlaps(reach) || ++frames < interval) return;
            frames = 0;
            emit(target()->position());
        });
    }
};

// `Pour` calls this once, so its whole stream leans to one side; `Sand` calls it for each grain,
// which scatters them to both.
Vec2 launchVelocity() {
    return {engine().random().chance(0.5) ? -10.0 : 10.0, 124};
}

void insertBeneath(DisplayObject& object, DisplayObject& above) {
    above.parent()->insert(above.parent()->indexOf(above), object);
}

CollisionFilter readFilter(std::string_view text) {
    auto numbers = action_text::decodeNumbers(text);
    numbers.resize(3);
    const auto bits = [&](int index, int fallback) {
        // Absent numbers take the fallback, here 1, 65535 and 0. The clamp covers both the signed
        // and the unsigned 16-bit range, and the casts below then wrap: -1 becomes 65535 in the
        // first two places, and 65535 becomes -1 in the last.
        return static_cast<int>(std::clamp(numbers[index].value_or(fallback), -32768.0, 65535.0));
    };
    return {static_cast<std::uint16_t>(bits(0, 1)), static_cast<std::uint16_t>(bits(1, 65535)),
            static_cast<std::int16_t>(bits(2, 0))};
}

LiquidFlags readFlags(std::string_view text, bool isFiltered) {
    const auto names = action_text::listItems(text);
    const auto has = [&](std::string_view name) { return std::ranges::find(names, name) != names.end(); };
    return {has("tensile"), has("powder"), has("viscous"), isFiltered || has("fixtureContactFilter"),
            has("fixtureContactListener")};
}

/// What `particle` and `waterpool` share. The first action to use a key settles that system's properties.
class LiquidAction : public ObjectAction {
protected:
    // Subclasses fill this by position, so the order of the fields matters: `Pour` passes 5, 11, 1
    // and 300.
    struct Defaults {
        double radius;
        double imageRadius;
        double gravityScale;
        double lifetime;
    };

    LiquidAction(const ActionSource& source, const Defaults& defaults)
        : ObjectAction(source),
          lifetime_(number("lifetime", defaults.lifetime, SECONDS)),
          imageRadius_(number("imageRadius", defaults.imageRadius, AMOUNT)),
          settings_{.radius = number("radius", defaults.radius, AMOUNT),
                    .gravityScale = number("gravityScale", defaults.gravityScale, AMOUNT)} {
        // Accepted, without effect: the liquid does not push bodies, and every spout has the same speed.
        number("density", 1, AMOUNT);
        for (const char* key : {"vx", "vy"}) number(key, 0, SPEED);
    }

    LiquidSystem& systemBeneath(DisplayObject& object, LevelContext& ctx, const std::string& image) {
        LiquidSystem* system = findLiquid(ctx, key_);
        if (!system) {
            settings_.filter = readFilter(filter_);
            system = &object.parent()->add<LiquidSystem>(settings_, textures().require(image), imageRadius_);
            system->setName("liquid-" + key_);
            ctx.physicsParticleSystems.add<Liquid>(key_, *system);
        }
        // Done for a system that was found as well as for a new one, so a shared system ends up
        // beneath the last object to use it.
        insertBeneath(*system, object);
        return *system;
    }

    LiquidParticle patternAt(const DisplayObject& object) const {
        return {.position = object.position(),
                .flags = readFlags(flags_, !filter_.empty()),
                .color = Color::fromHex(color_)};
    }

    // Half the scaled size, so 200 by 100 at a scale of 0.5 gives 50 by 25.
    static Vec2 halfSizeOf(const DisplayObject& object) { return object.size() * object.scaleXY() / 2; }

    std::string filename_ = text("filename", PARTICLE_IMAGE);
    std::string color_ = text("color", "#2d7cc8ff", COLOR_LENGTH);
    double dFrame_ = number("dFrame", 1, COUNT);
    double lifetime_;

private:
    double imageRadius_;
    LiquidSettings settings_;
    std::string flags_ = text("flags", "{tensile}");
    std::string key_ = text("key", "all");
    std::string filter_ = text("filter");
};

/// A stream of liquid, in single particles or in gushes.
class Pour final : public LiquidAction {
public:
    explicit Pour(const ActionSource& source) : LiquidAction(source, {5, 11, 1, 300}) {
        for (const char* key : {"viscousStrength", "powderStrength", "dampingStrength", "pressureStrength"})
            number(key, 0, STRENGTH);
    }

private:
    static constexpr double GUSH_RADIUS = 32;

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        if (!isFirstRun()) return;
        const Handle system = systemBeneath(object, ctx, filename_);
        LiquidParticle drop = patternAt(object);
        drop.lifetime = lifetime_;
        // `group` first fills the object's box, before the launch velocity is set, and then sends
        // out gushes. `single` sends out particles only, and any other type gushes without the
        // box.
        if (type_ == "group") system->createBoxGroup(drop, halfSizeOf(object));

        drop.velocity = launchVelocity();
        ctx.physicsParticles.add<Spout>(
            object, dFrame_,
            [system, drop, isSingle = type_ == "single", count = numParticles_](Vec2 position) mutable {
                // The system is held by handle, since `particle_ctrl` may clear it while the spout
                // lives on.
                if (!system || !system->isFlowing()) return;
                drop.position = position;
                if (!isSingle) return system->createCircleGroup(drop, GUSH_RADIUS);
                for (int i = 1; i <= count; ++i) system->createParticle(drop);
            });
    }

    double numParticles_ = number("numParticles", 1, COUNT);
    std::string type_ = text("type", "group");
};

/// Fills the target's box with liquid that lasts, and notes its colour for a drill that opens it.
class Waterpool final : public LiquidAction {
public:
    explicit Waterpool(const ActionSource& source) : LiquidAction(source, {8, 12, 0.289, 36000}) {}

private:
    void runOn(DisplayObject& object, LevelContext& ctx) override {
        if (!isFirstRun()) return;
        setObjectField(object, "liquidColor", color_);
        systemBeneath(object, ctx, PARTICLE_IMAGE).createBoxGroup(patternAt(object), halfSizeOf(object));
    }
};

class ParticleControl final : public LevelAction {
    using LevelAction::LevelAction;

    void run(LevelContext& ctx) override {
        Liquid* liquid = findRecord(ctx, key_);
        // Clearing removes the record, whose `onRemove` takes the system along, so the next new
        // action with this key starts afresh. Any status other than `clear` and `pause` lets the
        // liquid run again.
        if (liquid) status_ == "clear" ? liquid->removeSelf() : liquid->system->setPaused(status_ == "pause");
    }

    std::string key_ = text("key", "all");
    std::string status_ = text("status", "pause");
};

/// A trickle of grains, each a body of its own.
class Sand final : public ObjectAction {
    using ObjectAction::ObjectAction;
    static constexpr Vec2 GRAIN_SIZE{8, 8};

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        if (!isFirstRun()) return;
        const Handle grains = object.parent()->add<Group>();
        insertBeneath(*grains, object);
        ctx.physicsParticles.add<Spout>(object, dFrame_, [grains, color = Color::fromHex(color_)](Vec2 position) {
            // While physics is paused, new grains would gather unmoving at the spout.
            if (!grains || physics().isPaused()) return;
            auto& grain = grains->add<RectShape>(GRAIN_SIZE, color);
            grain.setPosition(position);
            // 2 by 2 against a picture of 8 by 8: the body is smaller than what is drawn, so
            // grains in a heap overlap on screen.
            const Fixture core{.shape = FixtureBox{GRAIN_SIZE.x / 4, GRAIN_SIZE.y / 4}, .friction = 0.9};
            physics().addBody(grain, BodyType::Dynamic, core).setLinearVelocity(launchVelocity());
        });
    }

    std::string color_ = text("color", "#50392e", COLOR_LENGTH);
    double dFrame_ = number("dFrame", 2, COUNT);
};

}  // namespace

LiquidSystem* findLiquid(const LevelContext& ctx, std::string_view key) {
    const Liquid* liquid = findRecord(ctx, key);
    return liquid ? liquid->system.get() : nullptr;
}

void addLiquidActions(ActionRegistry& registry) {
    registry.addAction<Pour>("particle");
    registry.addAction<Waterpool>("waterpool");
    registry.addAction<ParticleControl>("particle_ctrl");
    registry.addAction<Sand>("sand");
}

}  // namespace dz
