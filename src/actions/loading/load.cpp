#include "actions/loading/default_game.h"
#include "actions/loading/level_building.h"
#include "actions/loading/loading_table.h"
#include "config/app_config.h"
#include "engine/display/display_object.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/context/root_context.h"
#include "level/load_level.h"
#include "level/load_level2.h"
#include "level/loader_manager.h"
#include "level/plist/lh_helpers.h"
#include "level/trigger/parser.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

constexpr Limits OFFSET_LIMITS{-10000, 10000};
/// How long the curtain is given to cover the old level, and how long it stays over the new one.
constexpr Millis CURTAIN_LEAD = 100ms;
constexpr Millis CURTAIN_STAY = 500ms;
constexpr const char* PROPERTY_LIST_LEVELS = "assets/levels";

void takeMarks(LoaderManager& manager, const SceneLoader& loader) {
    takeStartAndGoal(manager, loader);
    const MarkerTags& tags = manager.lhTag;
    if (DisplayObject* test = appConfig().testMode ? loader.anySpriteWithTag(tags.test) : nullptr) {
        manager.carPosMark = test;
        manager.hasTestTag = true;
    }
    manager.viewLeftTag = loader.anySpriteWithTag(tags.viewLeft);
    manager.viewRightTag = loader.anySpriteWithTag(tags.viewRight);
    manager.viewTopTag = loader.anySpriteWithTag(tags.viewTop);
    manager.viewBottomTag = loader.anySpriteWithTag(tags.viewBottom);
}

/// A scene export, or else a property-list scene of that name, whose parallaxes run.
std::unique_ptr<SceneLoader> readLevel(const std::string& name) {
    const std::string propertyList = fmt::format("{}/{}.plhs", PROPERTY_LIST_LEVELS, name);
    if (lh_exists(fmt::format("assets/levels/export/{}.json", name)) || !lh_exists(propertyList)) {
        return loadLevel(name);
    }
    load_level::setLevelPath(PROPERTY_LIST_LEVELS, {.spritesPath = fmt::format("{}/sprites", PROPERTY_LIST_LEVELS)});
    std::unique_ptr<LevelHelperLoader> loader = load_level::loadLevel(name);
    loader->createParallaxes();
    return loader;
}

/// Loads a level into a new context at the end of the chain. With `clear` it takes the acting level's place, with
/// `loading` behind the curtain.
class Load final : public LevelAction {
    using LevelAction::LevelAction;
    std::string name_ = requiredText("name");
    std::string script_ = text("script", "default");
    bool loading_ = flag("loading", true);
    bool clear_ = flag("clear", true);
    bool parse_ = flag("parse", true);
    Vec2 offset_{number("offsetX", 0, OFFSET_LIMITS), number("offsetY", 0, OFFSET_LIMITS)};
    Value onStart_ = list("onStart");
    Value onComplete_ = list("onComplete");

    void run(LevelContext& ctx) override {
        require(script_ == "default", "load: script {} not exists in {} (!{})", script_, target().levelName,
                target().name);
        if (!loading_) return change(ctx);

        runOrElse(onStart_, "disable_ctrl", ctx);
        // Not the curtain's own callback, which never comes when one is up already.
        loading().start();
        after(CURTAIN_LEAD, [this, &ctx] { change(ctx); });
    }

    void runOrElse(const Value& given, std::string_view fallback, LevelContext& ctx) const {
        if (given.isSet()) return runList(given);
        helper::runAction(ctx.root(), fallback, target());
    }

    void change(LevelContext& ctx) const {
        // The root's timer, since the new level may itself have given way by then.
        if (loading_) timers().after(ctx.root(), CURTAIN_STAY, [] { loading().destroy(); });
        if (clear_) ctx.onClearBefore();
        build(ctx.newSubLevel(target().object.get()));
        if (loading_) runOrElse(onComplete_, "enable_ctrl", ctx);
        if (clear_) ctx.clear();
    }

    void build(LevelContext& level) const {
        level.game.reset();
        if (!level.levelLoader) return;

        std::unique_ptr<SceneLoader> read = readLevel(name_);
        read->ensure<LoadedLevel>().levelUniqueName = name_;
        takeMarks(*level.levelLoader, *read);
        level.levelLoader->spreadOverLayers(*read);
        SceneLoader& loader = activateScene(level, std::move(read), offset_);
        level.currentLoader = loader;
        level.addMiniGame<DefaultGame>(loader);

        // Without `clear` the levels share their triggers, and the vehicle is being watched already.
        if (parse_ && clear_) level.parser()->registerObjects(loader.allKestroSprites());
        if (parse_ && !clear_) level.parser()->parseAndRegister(loader.allKestroSprites());
    }
};

}  // namespace

void addLoadAction(ActionRegistry& registry) {
    registry.addAction<Load>("load");
}

}  // namespace dz
