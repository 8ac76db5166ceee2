#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/start_gate.h"
#include "shell/scene/scene_info.h"

namespace dz {

class CaptureScreen;

struct AppOptions {
    /// For tests and tools: opens this in place of the home scene, and without waiting for the logo.
    std::optional<SceneInfo> firstScene;
    /// For tests and tools: the developer page to open, as the start-up switch names it; absent to read the switch.
    std::optional<std::string> devPage;
};

/// The app on a running Engine: fills the registries, then starts up step by step as the engine runs. Destroy it before
/// the engine, which closes the current scene properly.
class App : public Owner {
public:
    explicit App(AppOptions options = {});
    ~App() override;

    /// Whether start-up has run to its end.
    bool hasStarted() const { return hasStarted_; }

private:
    // The steps of start-up, in order. Each calls the next when it is ready.
    void showLogo();
    void configure();
    void prepareInstall();
    void openFirstScene();
    /// The developer page that start-up opens on an empty stage, in place of any scene; false when none is asked for.
    bool openDevPage();

    AppOptions options_;
    StartGate gate_;
    std::unique_ptr<CaptureScreen> captureScreen_;
    bool hasStarted_ = false;
};

}  // namespace dz
