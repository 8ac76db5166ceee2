// Pieces: groups of a level whose content is built only when an action asks for it.
#include "actions/loading/level_building.h"
#include "actions/loading/loading_table.h"
#include "actions/mini_games/mini_games_table.h"
#include "level/action/action_registry.h"
#include "level/godot/godot_node.h"
#include "level/godot/godot_path_follow.h"
#include "level/host/mini_game_base.h"
#include "level/loader_manager.h"
#include "level/trigger/parser.h"

namespace dz {
namespace {

/// Puts the piece inside its node, so that the two move and hide as one.
void nest(Group& piece, GodotNode& node) {
    if (!node.isPlain()) return node.parent()->insert(node.parent()->indexOf(node), piece);
    node.setVisible(true);
    node.insert(piece);
    if (!node.has<GodotPathFollow>()) return node.recenter(-node.position());
    if (!node.isUnity) node.translateContents(-node.position());
}

/// Builds the target's content in the acting context. Its objects find each other by name, but not the level's.
class LevelInsert : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

protected:
    /// Null in a context that cannot hold a level.
    GodotLoader* build(DisplayObject& placeholder, LevelContext& ctx) const {
        if (!ctx.levelLoader || !ctx.parser()) return nullptr;
        auto* node = placeholder.as<GodotNode>();
        require(node && node->godotChildrenInfo, "{}: {} holds no piece in {}", actionName(), target().name,
                target().levelName);
        node->setVisible(false);

        LoaderManager& manager = *ctx.levelLoader;
        auto read = std::make_unique<GodotLoader>(manager.layer(), *node->godotChildrenInfo);
        read->ensure<LoadedLevel>().insertedTarget = placeholder;
        read->grounds = read->batchWithUniqueName("road");
        takeStartAndGoal(manager, *read);
        isUnity_ ? nest(read->view(), *node) : manager.spreadOverLayers(*read);

        GodotLoader& piece = activateScene(ctx, std::move(read));
        if (ctx.game) ctx.parser()->parseAndRegister(piece.allKestroSprites());
        return &piece;
    }

private:
    void runOn(DisplayObject& placeholder, LevelContext& ctx) override { build(placeholder, ctx); }

    /// Only a label for the level's author.
    std::string name_ = text("name");
    bool isUnity_ = flag("isUnity", false);
};

/// The same in a context of the piece's own, with a game of its own. That is made last, so the piece's load-time
/// actions still address the enclosing game.
class LevelInsertGame final : public LevelInsert {
    using LevelInsert::LevelInsert;
    std::string script_ = text("script", "default");
    [[maybe_unused]] bool loading_ = flag("loading", false);

    void runOn(DisplayObject& placeholder, LevelContext& ctx) override {
        const std::string where = fmt::format("{} (!{})", target().levelName, target().name);
        require(script_ == "default", "level_insert_game: there is no script {} for {}", script_, where);
        LevelContext& own = ctx.newSubLevel(&placeholder);
        GodotLoader* piece = build(placeholder, own);
        if (!piece) return;

        LoadedLevel& loaded = piece->ensure<LoadedLevel>();
        MiniGameSetup setup{.loader = *piece, .ctx = own, .where = where};
        for (const Handle<DisplayObject>& object : piece->allKestroSprites()) {
            const std::string id = extIdOf(*object);
            if (id == "MINI_GAME_END") setup.endObject = object;
            if (!id.empty() && id != "MINI_GAME_END") setup.objects.push_back(object);
        }
        const bool named = !loaded.extension.isEmpty();
        const std::string script = named ? loaded.extension["script"].toText() : "default";
        const MiniGameMaker make = miniGameNamed(script);
        require(make != nullptr, "level_insert_game: there is no mini-game {} for {}", script, where);
        setup.options = named ? loaded.extension : extension();

        own.game = make(setup);
        own.currentLoader = piece;
        loaded.miniGameID = placeholder;
    }
};

}  // namespace

void addInsertActions(ActionRegistry& registry) {
    registry.addAction<LevelInsert>("level_insert");
    registry.addAction<LevelInsertGame>("level_insert_game");
}

}  // namespace dz
