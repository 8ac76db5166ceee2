// Pieces: groups of a level whose content is built only when an action asks for it.
#include "actions/loading/default_game.h"
#include "actions/loading/level_building.h"
#include "actions/loading/loading_table.h"
#include "level/action/action_registry.h"
#include "level/godot/godot_node.h"
#include "level/godot/godot_path_follow.h"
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
        require(script_ == "default", "level_insert_game: script {} not exists in {} (!{})", script_,
                target().levelName, target().name);
        LevelContext& own = ctx.newSubLevel(&placeholder);
        GodotLoader* piece = build(placeholder, own);
        if (!piece) return;

        LoadedLevel& loaded = piece->ensure<LoadedLevel>();
        require(loaded.extension.isEmpty(), "level_insert_game: mini-game {} not exists in {} (!{})",
                loaded.extension["script"].toText(), target().levelName, target().name);
        own.addMiniGame<DefaultGame>(*piece);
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
