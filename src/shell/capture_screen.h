#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/owner.h"

namespace dz {

struct KeyEvent;
struct Sound;

/// Saves pictures of the usable screen area to the photo library: in the desktop simulator on Ctrl+Q, and whenever the
/// Android card host asks. Owned by the App.
class CaptureScreen : public Owner {
public:
    /// Emitted on the current scene's signals round a capture by key, for hiding what should not be in the picture.
    static constexpr std::string_view SIG_START = "global.capture_screen_start";
    static constexpr std::string_view SIG_END = "global.capture_screen_end";
    static constexpr std::string_view HOST_REQUEST = "ANDROID_CAPTURE_SCREEN";

    /// `soundPath` names the shutter sound among the resources.
    explicit CaptureScreen(std::string soundPath);

    /// Answers the file written.
    std::optional<std::filesystem::path> save();

private:
    void loadSound();
    void key(const KeyEvent& event);

    std::string soundPath_;
    std::shared_ptr<Sound> soundHandle_;
};

}  // namespace dz
