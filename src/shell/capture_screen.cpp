#include "shell/capture_screen.h"

#include "config/layout.h"
#include "config/platform.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/input/keys.h"
#include "engine/platform/host.h"
#include "engine/render/renderer.h"
#include "foundation/log.h"
#include "shell/scene/my_scene.h"
#include "shell/scene/scene_manager.h"

namespace dz {
namespace {

std::filesystem::path unusedPicturePath() {
    const std::filesystem::path& folder = engine().directories().pictures;
    std::error_code ignored;  // A folder that cannot be made shows up as a failed save.
    std::filesystem::create_directories(folder, ignored);
    for (int number = 1;; ++number) {
        const auto file = folder / fmt::format("dozomat-screen-{}.png", number);
        if (!std::filesystem::exists(file, ignored)) return file;
    }
}

void tellScene(std::string_view signal) {
    if (MyScene* scene = sceneManager().current()) scene->signals.emit(signal);
}

}  // namespace

CaptureScreen::CaptureScreen(std::string soundPath) : soundPath_(std::move(soundPath)) {
    if (pf().isSimulator()) {
        loadSound();
        keys().onKey.connect(*this, [this](const KeyEvent& event) { key(event); });
    }
    host().onEvent.connect(*this, [this](const HostEvent& event) {
        if (event.name != HOST_REQUEST) return;
        loadSound();
        save();
    });
}

std::optional<std::filesystem::path> CaptureScreen::save() {
    audio().play(soundHandle_, {.volume = 1});
    const auto file = unusedPicturePath();
    if (renderer().save(stage(), file, {.area = layout().SCREEN_BOUNDS, .background = Color::grey(0)})) return file;
    logger().error("cannot save " + file.string());
    return std::nullopt;
}

void CaptureScreen::loadSound() {
    if (soundHandle_) return;
    soundHandle_ = audio().loadSound(engine().directories().resolve(soundPath_, Directory::Resource));
}

void CaptureScreen::key(const KeyEvent& event) {
    if (event.keyName != "q" || !(event.isCtrlDown || event.isCommandDown)) return;
    tellScene(SIG_START);
    save();
    tellScene(SIG_END);
}

}  // namespace dz
