#include "app/screens/screen_test.h"
#include "game/framework/game_info.h"
#include "shell/scene/scene_helper.h"
#include "support/screens/train_bench.h"

namespace dz {
namespace {

class Trains : public ScreenTest {
protected:
    /// Couples the runabouts "v1" and "v2" and "v1" again; the train is not saved yet.
    TrainManager& couple() {
        TrainBench::fillGallery({"v1", "v2"});
        for (const auto& [name, slot] : {std::pair{"v1", 1}, {"v2", 2}, {"v1", 3}}) bench.drop(name, slot);
        bench.manager->setSoundInfo(carSoundInfo().front());
        bench.manager->prepareToSelectSound();
        wait(300ms);
        return *bench.manager;
    }

    static int timesListed(const std::string& name) {
        const auto entries = GalleryList::load().entries;
        return static_cast<int>(std::ranges::count_if(
            entries, [&](const GalleryEntry& entry) { return entry.name == name && entry.isTrain; }));
    }

    TrainBench bench;
};

TEST_F(Trains, ATrainSavedAfterAFailedTrySurvivesTheNextStartAndDrives) {
    const std::string name = couple().savedName();
    // The picture cannot be written while a folder is in its way.
    file_util::makeDirP(vehicleFolder(name) + "thumb.png/in_the_way");
    ASSERT_EQ(bench.save(), "");
    file_util::removeDirRecursive(vehicleFolder(name) + "thumb.png");
    ASSERT_EQ(bench.save(), name);

    restartEngine();
    enter(scene_info::gallery());
    EXPECT_TRUE(file_util::exists(vehicleFolder(name) + "v2/body.png"));
    EXPECT_EQ(timesListed(name), 1);

    playFirstLevel("cell_1");
    ASSERT_TRUE(waitForScene(scene_name::GAME));
    EXPECT_EQ(scene().info().params<GameSceneData>().rolePathName, name);
    EXPECT_GT(distanceOnGo(), 500);
    EXPECT_EQ(countShown("assets/game_road/chains/chain1.png"), 2);
}

TEST_F(Trains, WhatAFailedSaveWroteIsGoneAfterTheNextStart) {
    const std::string name = couple().savedName();
    file_util::deleteFile("data/v2/body.png");
    ASSERT_EQ(bench.save(), "");
    ASSERT_TRUE(file_util::exists(vehicleFolder(name) + "v1/data.json"));

    restartEngine();
    enter(scene_info::gallery());
    EXPECT_FALSE(file_util::exists(vehicleFolder(name)));
    EXPECT_EQ(timesListed(name), 0);
}

}  // namespace
}  // namespace dz
