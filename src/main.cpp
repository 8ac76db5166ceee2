/*
 * Opens the window under the build's display name and runs an App whose unhandled errors are
 * shown.
 */
#include "app/app.h"
#include "app/unhandled_errors.h"
#include "config/build_info.h"
#include "engine/window/main_loop.h"

int main() {
    using namespace dz;
    return runInWindow(std::string(build_info::DISPLAY_NAME), [] {
        auto app = std::make_unique<App>();
        showUnhandledErrors(*app);
        return app;
    });
}
