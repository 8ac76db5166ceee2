#pragma once

#include "bricks/tables/car_sound_info.h"
#include "ui/pickers/picker_view.h"

namespace dz {

class Sprite;

/// The row of engine sounds, across the screen from its parent's origin. A tap selects one, which then plays until
/// another is tapped.
class SoundPicker : public PickerView {
public:
    using OnSelect = std::function<void(const EngineSoundChoice&)>;

    /// Selects the first, without playing it.
    SoundPicker(std::vector<EngineSoundChoice> entries, OnSelect onSelect);

    /// From 0. Nothing happens when that one is selected already.
    void selectSoundByIndex(int index, bool play);
    /// Takes the first for a sound that is not on offer, and plays any other whatever `play` says.
    void selectSoundByData(const SoundRecord& sound, bool play);
    void playSelectedSound() const;
    void stopSelectedSound() const;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isHidden() const { return !isVisible(); }

private:
    void onCreate() override;
    void onCellRender(int index) override;

    std::vector<EngineSoundChoice> entries_;
    OnSelect onSelect_;
    /// The cells' volume indicators.
    std::vector<Handle<Sprite>> vols_;
    std::optional<int> selectedItem_;
};

}  // namespace dz
