#pragma once

#include "screens/create_train/sound_picker.h"

namespace dz {

/// The pickers at the foot of the create-train scene, and which of them each step shows. The scene owns it.
class PickersManager {
public:
    PickersManager(Group& placeholder, SoundPicker::OnSelect onSoundSelected);

    void selectSoundByData(const SoundRecord& sound) const { soundPicker_->selectSoundByData(sound, false); }
    void prepareToSelectSound() const;
    /// Silences the engine.
    void clearSelf() const;

private:
    Handle<Group> soundPickerPlaceholder_;
    Handle<SoundPicker> soundPicker_;
};

}  // namespace dz
