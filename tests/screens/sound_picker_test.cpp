#include "screens/create_train/sound_picker.h"

#include "config/layout.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

using SoundPickerTest = EngineTest;

TEST_F(SoundPickerTest, TheNotesStandInEvenSlotsCentredOnTheScreenWhateverTheirSketchesOverhang) {
    std::vector<EngineSoundChoice> overhanging = carSoundInfo();
    // A sketch far wider than its note, which reaches further out on the right.
    for (EngineSoundChoice& choice : overhanging) choice.image = "bg3.png";
    for (const std::vector<EngineSoundChoice>& choices : {carSoundInfo(), overhanging}) {
        auto& picker = stage().add<SoundPicker>(choices, [](const EngineSoundChoice&) {});
        // A cell's first picture is its note.
        const auto noteOf = [&picker](int number) {
            return findShown(fmt::format("sound_{}", number), picker)->asGroup()->child(0).contentBounds();
        };
        const Rect first = noteOf(1), last = noteOf(4);
        EXPECT_NEAR((first.xMin + last.xMax) / 2, layout().CX, 0.5) << choices.front().image;
        EXPECT_NEAR(noteOf(2).xMin - first.xMax, noteOf(3).xMin - noteOf(2).xMax, 0.5);
        picker.removeSelf();
    }
}

}  // namespace
}  // namespace dz
