#pragma once

#include "shell/sound/sound_loader.h"
#include "shell/sound/sound_manager.h"

namespace dz {

/// The sounds of the gallery and the online gallery, which make one for each visit.
class GallerySoundManager : public SceneSoundManager {
public:
    void init() override { soundLoader().dynamicLoadSounds("gallery"); }
    void destroy() override { soundLoader().removeDynamicSounds("gallery"); }

    SoundHandle camera() { return soundLoader().play("gallery_camera"); }
    SoundHandle deleteWork() { return soundLoader().play("gallery_delete"); }
};

}  // namespace dz
