/*
 * Shows rain or snow across the screen and switches between them. The action creates the named
 * weather on its first run if the level has none yet, then goes through the weathers in
 * `ctx.weather` to show or hide them. Each weather owns a group of pictures and moves them in a
 * frame callback, which does nothing while the group is hidden. Rain replays fixed paths and adds
 * lightning, while snow wraps its flakes round a region slightly larger than the screen.
 */
#include "actions/elements/elements_table.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/particles/effect_emitter.h"
#include "engine/render/texture_cache.h"
#include "level/action/action_registry.h"
#include "level/context/level_context.h"
#include "level/loader_manager.h"

namespace dz {
namespace {

constexpr int DROP_COUNT = 200;

// The bounds lose their fractions. The result is a whole number held as a double, so that dividing
// it by 100 keeps the fraction: 37 gives 0.37.
double randomWhole(double low, double high) {
    return engine().random().integer(static_cast<int>(low), static_cast<int>(high));
}

/// One kind of weather over the whole screen. It moves while it is shown.
class Weather : public Resident {
public:
    const std::string& name() const { return name_; }
    void play(bool isOn) {
        // Hiding also stops the movement, so the pictures go on from where they were when shown
        // again.
        if (group_) group_->setVisible(isOn);
    }

protected:
    Weather(std::string name, Group& parent) : group_(parent.add<Group>()), name_(std::move(name)) {
        group_->setName(name_);
        // `update` is pure virtual here, so it is left to the frame callback and not called from
        // this constructor, when the derived parts do not exist yet.
        engine().onFrame(*this, [this] {
            if (group_ && group_->isVisible()) update();
        });
    }

    virtual void update() = 0;

    RectShape& addPicture(std::string_view path, Vec2 size, double alpha) const {
        auto& picture = group_->add<RectShape>(textures().require(image(path)), size);
        picture.setAlpha(alpha);
        return picture;
    }

    Handle<Group> group_;

private:
    void onRemove() override {
        if (group_) group_->removeSelf();
    }

    std::string name_;
};

/// Streaks of rain, with now and then a bolt of lightning and a flash of the whole sky.
class Rain final : public Weather {
public:
    Rain() : Weather("rain", stage()) {
        const Layout& screen = layout();
        for (int i = 0; i < DROP_COUNT; ++i) {
            RectShape& streak = addPicture("/scene/game/raindrop.png", {16, 150}, 0.2);
            streak.setName("rainDrop");
            streak.setRotation(SLANT);
            streak.setPosition({randomWhole(screen.L, screen.RW), randomWhole(screen.T - 100, screen.B - 100)});
            drops_.push_back({streak, streak.position()});
        }
        // The sky's share of the screen, which the flash lights.
        flash_ = addPicture("/scene/particle/flash2.png", {screen.RW, screen.RH * FLASH_SHARE}, 0);
        flash_->setPosition({screen.center().x, screen.T + screen.RH * FLASH_SHARE / 2});
        flash_->setBlendMode(BlendMode::Add);
        lightning_ = group_->add<EffectEmitter>(bolts(), Emission{.rate = 1, .duration = 1s});
        lightning_->setPosition({screen.W * 0.5, screen.H * 0.1});
        lightning_->setRotation(180);
        lightning_->start();
    }

private:
    struct Drop {
        Handle<DisplayObject> streak;
        Vec2 start;
    };

    static constexpr double SLANT = 5.22173;
    /// Units a frame.
    static constexpr Vec2 FALL{-8.75, 50.4};
    // Taken off in each frame: the 0.3 of a bolt is gone in ten frames, the strongest flash of
    // 0.75 in 25.
    static constexpr double FLASH_FADE = 0.03;
    static constexpr double FLASH_SHARE = 0.4;
    /// In each frame.
    static constexpr double BOLT_CHANCE = 1.0 / 500, FLASH_CHANCE = 1.0 / 180;

    static ParticleType bolts() {
        const auto bolt = [](int number) {
            return textures().require(image(fmt::format("/scene/particle/lightning{}.png", number)));
        };
        return {.images = {bolt(3), bolt(1), bolt(2)},
                .imageSize = {64, 128},
                .yReference = 0,
                .colorStart = {0.86, 0.86, 1},
                .blendMode = BlendMode::Add,
                .lifeTime = 3s,
                .directionVariation = 45,
                .useEmitterRotation = false,
                .scaleStart = 1.5,
                .scaleInSpeed = 0.5,
                .alphaStart = 0.5,
                .alphaVariation = 0.25,
                .fadeInSpeed = 6,
                .fadeOutSpeed = -1.25};
    }

    void update() override {
        for (const auto& [streak, start] : drops_) {
            // Each streak repeats its own path. With `RH` at 1000, one at 979 still falls, to
            // 1029.4, and the next frame puts it back at its start.
            streak->setPosition(streak->y() < layout().RH - 20 ? streak->position() + FALL : start);
        }
        Random& random = engine().random();
        if (lightning_ && random.chance(BOLT_CHANCE)) {
            lightning_->setPosition({randomWhole(1, layout().W), randomWhole(0, 30)});
            lightning_->editType().scaleStart = random.between(1, 1.5);
            lightning_->burst();
            flash_->setAlpha(0.3);
        }
        // Comes after the bolt, so when both fall in one frame this value replaces the bolt's 0.3.
        if (random.chance(FLASH_CHANCE)) flash_->setAlpha(random.between(0, 0.75));
        // All the way to 0: a trace left over would cost a full-screen layer in every frame.
        flash_->setAlpha(flash_->alpha() - FLASH_FADE);
    }

    std::vector<Drop> drops_;
    Handle<RectShape> flash_;
    Handle<EffectEmitter> lightning_;
};

/// Flakes that sink down the screen, drift with the level as the camera moves, and come round again at the other side.
class Snow final : public Weather {
public:
    explicit Snow(Group& parent) : Weather("snow", parent) {
        for (int i = 0; i < DROP_COUNT; ++i) {
            RectShape& flake = addPicture("/scene/game/snowflake.png", Vec2{1, 1} * randomWhole(4, 20), 0.8);
            const Vec2 share{randomWhole(1, 100) / 100, randomWhole(1, 100) / 100};
            // Chosen on the screen and turned into the group's space, as the parent may be a layer
            // that the camera has moved.
            flake.setPosition(group_->contentToLocal(region_.topLeft() + share * region_.size()));
            flakes_.push_back({flake, randomWhole(50, 100) * 0.04});
        }
    }

private:
    struct Flake {
        Handle<DisplayObject> picture;
        /// Units a frame.
        double speed;
    };

    // The shift that brings a box which has wholly left one side of the region in at the other, or
    // 0. From -100 to 1100 the span is 1200 - 4 = 1196, so a flake whose near edge is at 1101
    // comes back at -95, a little inside.
    static double wrapShift(double low, double high, double regionLow, double regionHigh) {
        const double span = regionHigh - regionLow - 4;
        return low > regionHigh ? -span : high < regionLow ? span : 0;
    }

    void update() override {
        const Transform toScreen = group_->contentTransform();
        const auto toGroup = toScreen.inverse();
        // A transform that cannot be inverted leaves the flakes where they are for this frame.
        if (!toGroup) return;
        for (const auto& [picture, speed] : flakes_) {
            // The fall is added in screen units, so the layer's scale and rotation do not bend it,
            // while the layer's own movement carries the flakes along.
            const Rect box = toScreen.apply(Rect::around(picture->position(), picture->size())).translated({0, speed});
            const Vec2 shift{wrapShift(box.xMin, box.xMax, region_.xMin, region_.xMax),
                             wrapShift(box.yMin, box.yMax, region_.yMin, region_.yMax)};
            picture->setPosition(toGroup->apply(box.center() + shift));
        }
    }

    // Initialised before the constructor's body, which spreads the flakes over it. The margin
    // keeps the jump from one side to the other out of sight.
    Rect region_ = layout().SCREEN_BOUNDS.grown(100);
    std::vector<Flake> flakes_;
};

class WeatherAction final : public LevelAction {
    using LevelAction::LevelAction;

    void run(LevelContext& ctx) override {
        if (isFirstRun()) create(ctx);
        // An action with a name hides the other weathers on its first run only; one without a name
        // hides all of them on every run.
        ctx.weather.forEach<Weather>([this](Weather& weather) {
            if (weather.name() == name_) {
                weather.play(play_);
            } else if (name_.empty() || isFirstRun()) {
                weather.play(false);
            }
        });
    }

    void create(LevelContext& ctx) const {
        // Without a name there is nothing to create.
        bool isThere = name_.empty();
        ctx.weather.forEach<Weather>([&](const Weather& weather) { isThere |= weather.name() == name_; });
        if (isThere) return;
        if (name_ == "rain") {
            ctx.weather.add<Rain>();
        } else {
            require(name_ == "snow", "weather name {} not exist!", name_);
            ctx.weather.add<Snow>(ctx.levelLoader ? ctx.levelLoader->layer(LevelLayer::FrontCover) : stage());
        }
    }

    std::string name_ = text("name");
    bool play_ = flag("play", false);
};

}  // namespace

void addWeatherActions(ActionRegistry& registry) {
    registry.addAction<WeatherAction>("weather");
}

}  // namespace dz
