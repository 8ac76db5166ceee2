#include "level/load_level2.h"

#include "engine/display/group.h"

namespace dz {

std::unique_ptr<GodotLoader> loadLevel(std::string_view name, const LoadLevelOptions& options) {
    auto loader = std::make_unique<GodotLoader>(stage(), fmt::format("assets/levels/export/{}.json", name));
    if (options.isPhysics) loader->addPhysics(options.offset);
    if (options.startAllPaths) loader->startAllPaths();
    return loader;
}

}  // namespace dz
