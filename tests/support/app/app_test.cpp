/*
 * Starts the whole app for tests and drives it frame by frame until a condition holds, with time
 * limits measured on the engine's clock.
 */
#include "support/app/app_test.h"

namespace dz {

void AppTest::startApp() {
    launch();
    finishStartUp();
}

void AppTest::startApp(SceneInfo firstScene) {
    launch({.firstScene = std::move(firstScene)});
    finishStartUp();
}

void AppTest::restartEngine(Device device) {
    // The app goes first, while the engine it runs on still exists.
    app.reset();
    EngineTest::restartEngine(std::move(device));
}

bool AppTest::waitUntil(const std::function<bool()>& condition, Millis limit) {
    const Millis end = engine().now() + limit;
    // The condition is checked before the time, so one that already holds runs no frame.
    while (!condition()) {
        if (hasReached(engine().now(), end)) return false;
        step();
    }
    return true;
}

bool AppTest::waitForScene(std::string_view name) {
    return waitUntil([name] { return sceneManager().currentName() == name && !sceneManager().isChanging(); });
}

void AppTest::finishStartUp() {
    require(waitUntil([this] { return app->hasStarted(); }), "start-up did not finish");
}

}  // namespace dz
