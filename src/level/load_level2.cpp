/*
 * Builds an export named under assets/levels/export on the stage, adding physics at the offset
 * before paths start; property-list requests go on to the folders set last, whatever folder is
 * passed.
 */
#include "level/load_level2.h"

#include "engine/display/group.h"
#include "level/load_level.h"

namespace dz {

std::unique_ptr<GodotLoader> loadLevel(std::string_view name, const LoadLevelOptions& options) {
    auto loader = std::make_unique<GodotLoader>(stage(), fmt::format("assets/levels/export/{}.json", name));
    if (options.isPhysics) loader->addPhysics(options.offset);
    if (options.startAllPaths) loader->startAllPaths();
    return loader;
}

std::unique_ptr<LevelHelperLoader> load(std::string_view, std::string_view name, const LoadLevelOptions&) {
    return load_level::loadScene(name);
}

}  // namespace dz
