/*
 * Checks the choice of a level for a saved vehicle. The machine among the vehicle's stickers
 * decides which set is offered, a tapped card hands its level to the callback, and the page of
 * that choice is remembered for the next opening. The tests save a vehicle document first and then
 * open the selection over an otherwise empty stage.
 */
#include <fmt/format.h>

#include "bricks/storage/saved_vehicle.h"
#include "bricks/tables/levels_setting.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "foundation/storage/data.h"
#include "game/goto_game.h"
#include "graphics/image.h"
#include "shell/scene/my_scene.h"
#include "shell/scene/scene_helper.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

class LevelSelectTest : public EngineTest {
protected:
    static void saveVehicle(const std::vector<std::string>& stickers) {
        SavedVehicle vehicle;
        for (const auto& name : stickers) vehicle.children.push_back({.name = name, .blockType = getBlockType(name)});
        ASSERT_TRUE(data().savePlain(DOCUMENT, toJson(vehicle)));
    }
    void open() {
        // The callback only notes the level and enters no game, so the state at the handover can
        // be examined.
        gotoGame(scene, stage(), DOCUMENT, [this](int, const LevelInfo& level, LevelSelect&) { chosen = level; });
        wait(600ms);
    }

    static constexpr const char* DOCUMENT = "./vehicle.json";
    MyScene scene;
    std::optional<LevelInfo> chosen;
};

TEST_F(LevelSelectTest, FirstMachineDecidesTheSet) {
    // Nothing has been saved yet, and asking for the set of a missing document must not fail.
    EXPECT_EQ(levelTypeOf(DOCUMENT), "");
    // The star is no machine and the unknown machine has no set, so both are passed over. The
    // hammer comes next and wins over the later excavator.
    saveVehicle({"pasters-logo-nil-star", "pasters-machine-red-unknown", "pasters-machine-red-hammer",
                 "pasters-machine-red-excavator"});
    EXPECT_EQ(levelTypeOf(DOCUMENT), "hammer");
}

TEST_F(LevelSelectTest, EverySetHasACardForEachOfItsLevels) {
    for (const LevelGroup& group : levelsSetting()) {
        for (const LevelInfo& level : group.levels) {
            // A card's picture depends on the index alone, so the sets share their pictures.
            EXPECT_TRUE(images().getImageInfo(image(fmt::format("/scene/level_select/{}.png", level.index))))
                << level.levelId;
        }
    }
}

TEST_F(LevelSelectTest, HandsTheChosenLevelOverUnderTheCurtain) {
    saveVehicle({"pasters-machine-blue-excavator"});
    open();
    tap(shown("level_select/5.png"));
    wait(1s);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->levelId, "excavator/300");
    EXPECT_EQ(chosen->index, 5);
    // The curtain is still closed at the handover, and opening it is left to whoever takes the
    // level.
    EXPECT_TRUE(loading().inLoading());
}

TEST_F(LevelSelectTest, RemembersThePageOfAChoiceButNotOfAClose) {
    const auto openSmall = [&](Callback cancelCall = {}) {
        // Pages of 2 by 2 hold four cards, so card 6 is on the second page and a single swipe
        // reaches it.
        stage().add<LevelSelect>(scene, LevelSelectOptions{.row = 2, .column = 2, .cancelCall = cancelCall});
    };
    const auto isOnScreen = [](std::string_view cell) {
        // A card on another page is found as well, so its position has to be compared with the
        // screen.
        return layout().SCREEN_BOUNDS.contains(shown(cell).localToContent());
    };
    const auto swipe = [&](double dx) {
        drag(layout().center(), layout().center() + Vec2{dx, 0});
        wait(500ms);
    };
    openSmall();
    swipe(-900);
    tap(shown("level_select/6.png"));
    wait(500ms);
    // The first selection has to go before the next one opens, or its cards could be found
    // instead.
    shown("level_select").removeSelf();

    bool isCancelled = false;
    openSmall([&] { isCancelled = true; });
    EXPECT_TRUE(isOnScreen("level_select/6.png"));
    swipe(900);
    EXPECT_TRUE(isOnScreen("level_select/1.png"));
    tap(shown("close.png"));
    wait(600ms);
    EXPECT_TRUE(isCancelled);
    EXPECT_FALSE(findShown("level_select"));
    // The first page was showing at the close, but only a choice stores its page, so the 2
    // remains.
    EXPECT_EQ(sceneVariables().levelSelectPageNo, 2);
}

}  // namespace
}  // namespace dz
