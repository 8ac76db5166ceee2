/*
 * Draws a row of notes, one for an engine sound, and keeps one of them selected. `onCreate` has
 * the cells rendered, centres the row and selects the first entry silently. A tap and a saved
 * record both end in `selectSoundByIndex`, which tells the owner, moves the volume indicator and
 * may start the sound. `vols_` is addressed by entry index, so the cells must be rendered in order
 * from 0.
 */
#include "screens/create_train/sound_picker.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "graphics/image.h"
#include "shell/sound/sound_loader.h"
#include "ui/lists/tap.h"
#include "vehicle/engine_sound.h"

namespace dz {
namespace {

constexpr std::string_view PICTURES = "assets/psd/scene_create_train_sound/images/";
constexpr double SKETCH_X = 20;
constexpr double INDICATOR_X = 40;
constexpr double INDICATOR_LIFT = 24;
constexpr Millis INDICATOR_PERIOD = 900ms;

}  // namespace

SoundPicker::SoundPicker(std::vector<EngineSoundChoice> entries, OnSelect onSelect)
    : entries_(std::move(entries)), onSelect_(std::move(onSelect)) {}

void SoundPicker::onCreate() {
    initialize(static_cast<int>(entries_.size()), {.width = layout().RW, .scrollDisabled = true});
    // The slots, not what is drawn in them, where a sketch may overhang its note: a cell's origin is its note's middle.
    const Vec2 ends = vols_.front()->parent()->localToContent() + vols_.back()->parent()->localToContent();
    view().translate({contentToLocal({layout().CX, 0}).x - contentToLocal(ends / 2).x, 0});
    // `onSelect_` is called from here already, so whatever it uses must exist before the picker is
    // created.
    selectSoundByIndex(0, false);
}

void SoundPicker::onCellRender(int index) {
    auto& cell = view().add<Group>();
    const Vec2 note = images().newImageRect(cell, std::string(PICTURES) + "note.png").size();
    images().newImageRect(cell, std::string(PICTURES) + entries_[index].image).setX(SKETCH_X);

    auto& vol = images().newSprite(cell, image("/scene/sound_picker/vol.json"),
                                   {{.name = "play", .frames = {0, 1, 2, 3, 2, 1}, .time = INDICATOR_PERIOD}});
    vol.setName("volume");
    // With a note 200 high and an indicator 40 high, this is 80 - 24 = 56 below the note's middle.
    vol.setPosition({INDICATOR_X, (note.y - vol.height()) / 2 - INDICATOR_LIFT});
    vols_.emplace_back(vol);

    const double cells = entries_.size();
    // The same gap goes between the notes and at both ends: four notes of 160 in 1000 leave 360 /
    // 5 = 72.
    const double gap = (layout().RW - cells * note.x) / (cells + 1);
    cell.setName(fmt::format("sound_{}", index + 1));
    cell.setX((index + 0.5) * (note.x + gap));
    component::add<Tap>(cell, {.onTapEnded = [this, index] { selectSoundByIndex(index, true); }});
}

void SoundPicker::selectSoundByIndex(int index, bool play) {
    // A second tap on the same note neither restarts the sound nor calls `onSelect_` again.
    // `selectedItem_` starts empty, so the first selection of 0 gets through.
    if (selectedItem_ == index) return;
    selectedItem_ = index;
    onSelect_(entries_.at(index));
    for (int i = 0; i < std::ssize(vols_); ++i) {
        vols_[i]->setVisible(i == index);
        vols_[i]->setSequence("play");
    }
    vols_[index]->play();
    if (play) playSelectedSound();
}

void SoundPicker::selectSoundByData(const SoundRecord& sound, bool play) {
    const auto found = std::ranges::find(entries_, sound.name, [](const auto& entry) { return entry.engine.name; });
    // A match at 0 and no match look alike from here on, so both leave playing to `play`.
    const int index = found == entries_.end() ? 0 : static_cast<int>(found - entries_.begin());
    selectSoundByIndex(index, play || index > 0);
}

// Needs a selection, since `selectedItem_` is read without a check.
void SoundPicker::playSelectedSound() const {
    loadEngineSound(entries_[*selectedItem_].engine);
    soundLoader().play(ENGINE_SOUND, {.loops = LOOP_FOREVER});
}

// The selection stays, so tapping the same note will not start the sound again;
// `playSelectedSound` will.
void SoundPicker::stopSelectedSound() const {
    soundLoader().stop(ENGINE_SOUND);
    soundLoader().remove(ENGINE_SOUND);
}

}  // namespace dz
