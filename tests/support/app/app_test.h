#pragma once

#include "app/app.h"
#include "shell/scene/my_scene.h"
#include "shell/scene/scene_manager.h"
#include "support/engine/engine_test.h"

namespace dz {

/// The whole app on a test engine. Nothing runs until the test starts it, so files and build settings can be prepared.
class AppTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Makes the app and runs no frame.
    void launch(AppOptions options = {}) { app.emplace(std::move(options)); }
    /// Runs the whole start-up, as a user would see it.
    void startApp();
    /// Runs start-up straight into that scene, with no logo in the way.
    void startApp(SceneInfo firstScene);
    /// Closes the app and makes a new engine on the same folders, ready for a second start.
    void restartEngine(Device device = {});

    /// Runs frames until the condition holds; false when it has not within the time.
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 30s);
    /// The same until that scene has been entered in full.
    bool waitForScene(std::string_view name);

    /// The current scene, which must be a `Scene`.
    template <class Scene = MyScene>
    Scene& scene() {
        auto* current = dynamic_cast<Scene*>(sceneManager().current());
        require(current, "the current scene is \"{}\"", sceneManager().currentName());
        return *current;
    }

    std::optional<App> app;

private:
    void finishStartUp();
};

}  // namespace dz
