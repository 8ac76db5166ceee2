/*
 * Gives access to the app's one ErrorReports and builds the text of a report from the current
 * scene, the app's settings and the storage status.
 */
#include "shell/notices/error_reports.h"

#include "config/app_config.h"
#include "engine/engine.h"
#include "shell/notices/storage_status.h"
#include "shell/scene/scene_manager.h"

namespace dz {

ErrorReports& errorReports() {
    return engine().service<ErrorReports>();
}

std::string describeFailure(std::string_view source, std::string_view failure) {
    const std::string& scene = sceneManager().currentName();
    const auto freeSpace = storage_status::get();
    // An empty scene name is given as main, and an unknown free space leaves out its whole line.
    return fmt::format("[{}]SceneName: {}\nGlobal errorMsg:{}\n{}{}\n{}", source, scene.empty() ? "main" : scene,
                       appConfig().errorMsg, freeSpace ? fmt::format("FreeSpace:{}\n", *freeSpace) : "",
                       appConfig().actionQueueToString(), failure);
}

}  // namespace dz
