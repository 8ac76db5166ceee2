#pragma once

#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "support/app/app_test.h"
#include "support/online/with_service.h"
#include "ui/popups/loading.h"

namespace dz {

/// The whole app with a stand-in service.
class OnlineTest : public WithService<AppTest> {
protected:
    /// A second launch, on the same files.
    void relaunch(std::string_view device = "desktop", const std::string& store = "win32") {
        restartEngine(Device::named(device).value());
        useService();
        buildSettings().appstore = buildSettings().paymentType = store;
    }

    /// Waits for it, lets whatever moves come to rest, and taps it.
    void tapOn(std::string_view name) {
        runUntil([name] { return findShown(name) && !loading().inLoading(); });
        wait(500ms);
        tap(shown(name));
    }

    void awaitScene(std::string_view name) {
        runUntil([name] { return sceneManager().currentName() == name && !sceneManager().isChanging(); });
        settle();
    }

    static Json stored(std::string_view file) { return data().loadJsonSafe(file).value_or(Json()); }
};

}  // namespace dz
