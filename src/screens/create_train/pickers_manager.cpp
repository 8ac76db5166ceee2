/*
 * Puts the sound picker into its placeholder group and passes the scene's steps on to it: the
 * group is shown and the selected sound played, and on leaving, touches are dropped and the sound
 * stopped.
 */
#include "screens/create_train/pickers_manager.h"

#include "foundation/touch/touch_manager.h"

namespace dz {

PickersManager::PickersManager(Group& placeholder, SoundPicker::OnSelect onSoundSelected)
    : soundPickerPlaceholder_(placeholder),
      soundPicker_(placeholder.add<SoundPicker>(carSoundInfo(), std::move(onSoundSelected))) {}

void PickersManager::prepareToSelectSound() const {
    soundPickerPlaceholder_->setVisible(true);
    if (soundPicker_) soundPicker_->playSelectedSound();
}

void PickersManager::clearSelf() const {
    touchManager().cleanUp();
    if (soundPicker_) soundPicker_->stopSelectedSound();
}

}  // namespace dz
