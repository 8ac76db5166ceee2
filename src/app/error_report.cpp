/*
 * Reads the state at the moment of the call, so the text describes the app as it is when the error
 * is being reported.
 */
#include "app/error_report.h"

#include "config/app_config.h"
#include "shell/notices/storage_status.h"
#include "shell/scene/scene_manager.h"

namespace dz {

std::string errorReportDetail() {
    const std::string& scene = sceneManager().currentName();
    std::string detail =
        fmt::format("SceneName: {}\nGlobal errorMsg:{}\n", scene.empty() ? "main" : scene, appConfig().errorMsg);
    // Without a known figure the line is left out altogether.
    if (const auto freeSpace = storage_status::get()) detail += fmt::format("FreeSpace:{}\n", *freeSpace);
    return detail + appConfig().actionQueueToString() + "\n";
}

}  // namespace dz
