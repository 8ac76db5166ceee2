/*
 * Saves a picture of the whole stage to the photo library with a sound, on a request from the host
 * or, in the simulator, on a key press. Both ways end in save, which expects the sound to have
 * been loaded.
 */
#include "shell/capture_screen.h"

#include "config/platform.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/input/keys.h"
#include "engine/platform/host.h"
#include "shell/photo_library.h"
#include "shell/scene/my_scene.h"
#include "shell/scene/scene_manager.h"

namespace dz {
namespace {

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
        // Outside the simulator the sound is loaded only now, on the first request; later calls
        // return early.
        loadSound();
        save();
    });
}

std::optional<std::filesystem::path> CaptureScreen::save() {
    audio().play(soundHandle_, {.volume = 1});
    return saveToPhotoLibrary(stage(), "screen");
}

void CaptureScreen::loadSound() {
    if (soundHandle_) return;
    soundHandle_ = audio().loadSound(engine().directories().resolve(soundPath_, Directory::Resource));
}

// Ctrl+Q or Command+Q takes the picture. The current scene is told before and after, so it can
// prepare for the capture and restore itself; a host request sends neither signal.
void CaptureScreen::key(const KeyEvent& event) {
    if (event.keyName != "q" || !(event.isCtrlDown || event.isCommandDown)) return;
    tellScene(SIG_START);
    save();
    tellScene(SIG_END);
}

}  // namespace dz
