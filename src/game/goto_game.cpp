/*
 * Works out which set of levels suits a saved vehicle and lets the player pick one. The vehicle's
 * document gives the level type, the type picks the levels that the popup shows, and the choice
 * goes to the caller by way of the loading curtain.
 */
#include "game/goto_game.h"

#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/storage/data_loader.h"
#include "config/layout.h"
#include "ui/popups/loading.h"

namespace dz {

std::string levelTypeOf(const std::string& dataFile) {
    constexpr std::string_view TEST_FOLDER = "test/";
    for (const PieceRecord& piece : readSavedVehicle(dataFile).children) {
        const MachineDefinition* machine = attachmentTable().machineOf(piece.name);
        if (!machine || machine->levelType == DEFAULT_LEVEL_TYPE) continue;
        // "test/snow" gives "snow"; a type without the folder is cut at 0 and so stays whole.
        return machine->levelType.substr(machine->levelType.starts_with(TEST_FOLDER) ? TEST_FOLDER.size() : 0);
    }
    return {};
}

void gotoGame(const UiContext& scene, Group& parent, const std::string& dataFile, LevelChosen onChosen) {
    auto& popup = parent.add<LevelSelect>(scene, LevelSelectOptions{.levelType = levelTypeOf(dataFile)});
    popup.levelSelect.connect(popup, [popup = Handle{&popup}, onChosen](const LevelChoice& choice) {
        // The popup is held by a handle, so a choice whose popup is gone when the curtain calls
        // back is dropped.
        const auto handOver = [=] {
            if (popup) onChosen(choice.pageNo, choice.levelInfo, *popup);
        };
        loading().start(handOver, 0ms);
    });
    popup.moveIn(
        {.x = layout().CX, .y = popup.offScreenY(), .time = LevelSelect::SLIDE_TIME, .curve = easing::outExpo});
}

}  // namespace dz
