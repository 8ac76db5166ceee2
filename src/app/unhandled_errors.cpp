/*
 * Connects two independent listeners to the engine's signal for unhandled errors, one that reports
 * and one that shows. Their return value says whether the error counts as handled: the reporter
 * always answers false, the alert answers true until it has been closed.
 */
#include "app/unhandled_errors.h"

#include <set>

#include "config/app_config.h"
#include "engine/dialogs/alert.h"
#include "engine/engine.h"
#include "foundation/log.h"
#include "shell/notices/error_reports.h"
#include "shell/notices/storage_status.h"
#include "shell/scene/scene_manager.h"

namespace dz {
namespace {

std::string reportDetail() {
    const std::string& scene = sceneManager().currentName();
    std::string detail =
        fmt::format("SceneName: {}\nGlobal errorMsg:{}\n", scene.empty() ? "main" : scene, appConfig().errorMsg);
    if (const auto freeSpace = storage_status::get()) detail += fmt::format("FreeSpace:{}\n", *freeSpace);
    return detail + appConfig().actionQueueToString() + "\n";
}

}  // namespace

void reportUnhandledErrors(const Owner& owner) {
    // An error in a frame listener comes again sixty times a second.
    engine().onUnhandledError.connect(owner, [reported = std::set<std::string>()](const std::string& message) mutable {
        // The second value of insert is true only for a new text, so a message is reported once
        // however often it recurs, and two errors with the same text count as one.
        if (reported.insert(message).second) errorReports().onReport.emit(message, reportDetail());
        return false;
    });
}

void showUnhandledErrors(const Owner& owner) {
    enum class State { NoError, Shown, Ending };
    engine().onUnhandledError.connect(owner, [&owner, state = State::NoError](const std::string& message) mutable {
        // Only the first error gets an alert and a log line; later ones are swallowed while it is
        // open.
        if (state == State::NoError) {
            state = State::Shown;
            logger().error(message);
            showAlert(owner, {.title = "Runtime error", .message = message}, [&state, message](int) {
                // Set before the throw, so that when the error comes back to this listener it is
                // left unhandled and can end the app. A reporter that has already had this message
                // does not send it again.
                state = State::Ending;
                throw Error(message);
            });
        }
        return state != State::Ending;
    });
}

}  // namespace dz
