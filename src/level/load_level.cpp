/*
 * Loads scenes in two steps: the folders and dynamic-load flags are set globally, then a scene is
 * read and its objects are instantiated. `loadLevel` goes on to prepare paths, lookup fields and
 * physics, whereas `loadScene` only fills in the main layer and the members. Both depend on an
 * earlier `setLevelPath`; `load` makes that call itself.
 */
#include "level/load_level.h"

#include "engine/display/group.h"
#include "level/plist/lh_batch.h"
#include "level/plist/lh_bezier.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/lh_layer.h"
#include "level/plist/lh_sprite.h"

namespace dz::load_level {
namespace {

std::unique_ptr<LevelHelperLoader> read(std::string_view name) {
    const std::string file = fmt::format("{}.plhs", name);
    auto loader = std::make_unique<LevelHelperLoader>(stage(), file);
    // Checked before instantiation, so no objects are built from a failed read.
    require(loader->isRead(), "cannot read the scene {} in {}", file, levelHelperSettings().levelsSubfolder);
    loader->instantiateObjects();
    return loader;
}

}  // namespace

void setLevelPath(std::string_view levelsDir, const LevelPathOptions& options) {
    // Replaces the settings as a whole, for later loads too. With "levels" and no `spritesPath`,
    // pictures come from "levels/sprites".
    levelHelperSettings() = {.imagesSubfolder = options.spritesPath.value_or(fmt::format("{}/sprites", levelsDir)),
                             .levelsSubfolder = std::string(levelsDir)};
    LHSprite::setDynamicLoad(options.dynamicLoad);
    LHBatch::setDynamicLoad(options.dynamicLoad);
    LHLayer::setDynamicLoad(options.dynamicLoad);
}

std::unique_ptr<LevelHelperLoader> loadLevel(std::string_view name, const LoadLevelOptions& options) {
    std::unique_ptr<LevelHelperLoader> loader = read(name);
    if (options.startAllPaths) loader->startAllPaths();
    loader->removeBackgroundColor();
    LevelHelperEntryFields fields{.allKestroSprites = loader->allSprites()};
    for (LHBezier* bezier : loader->allBeziers()) fields.allBezierNodes.emplace_back(bezier);
    // The fields are moved in, so sprites and beziers must both be collected before this.
    loader->takeLevelFields(std::move(fields));
    // The joints made here still find their sprites in the tree; later lookups take the last of the list.
    if (options.isPhysics) loader->addPhysics(options.offset);
    // Comes after `addPhysics` on purpose: switching earlier would change which sprites the joints
    // find.
    loader->useLevelLookups();
    return loader;
}

std::unique_ptr<LevelHelperLoader> load(std::string_view levelsDir, std::string_view name,
                                        const LevelPathOptions& options) {
    setLevelPath(levelsDir, options);
    return loadScene(name);
}

std::unique_ptr<LevelHelperLoader> loadScene(std::string_view name) {
    std::unique_ptr<LevelHelperLoader> loader = read(name);
    loader->layer = loader->layerWithUniqueName("MAIN_LAYER");
    loader->members = loader->allSprites();
    return loader;
}

}  // namespace dz::load_level
