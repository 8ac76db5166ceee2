/*
 * Checks that a train saved from the train bench comes through restarts of the app, in whatever
 * state its folder, its picture or the gallery list was left. The helpers couple a train from
 * gallery vehicles, save it and put the stored files into the state under test. Restarting the
 * engine and entering the gallery then runs start-up on those same files. Results are read back
 * from the saved list and from the folders, and two tests also drive the train from its gallery
 * cell.
 */
#include "app/screens/screen_test.h"
#include "foundation/storage/data.h"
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

    // Counts instead of looking for one entry, so a train listed twice fails as surely as one left
    // out. The list is loaded afresh on each call, and an entry of that name without the train
    // flag does not count.
    static int timesListed(const std::string& name) {
        const auto entries = GalleryList::load().entries;
        return static_cast<int>(std::ranges::count_if(
            entries, [&](const GalleryEntry& entry) { return entry.name == name && entry.isTrain; }));
    }

    /// Saves a coupled train, and takes it out of the gallery list as a kill before its listing would.
    std::string saveUnlisted() {
        const std::string name = couple().savedName();
        // A save that works returns the name that savedName() gave beforehand; one that fails
        // returns an empty string.
        require(bench.save() == name, "cannot save the train");
        unlist(name);
        return name;
    }

    /// Starts again on the same files, in the gallery.
    void restart() {
        restartEngine();
        enter(scene_info::gallery());
    }

    // Changes the saved list alone; the train's folder stays as it is on disk.
    static void unlist(const std::string& name) {
        GalleryList list = GalleryList::load();
        list.take(name);
        require(list.save(), "cannot change the gallery");
    }

    TrainBench bench;
};

TEST_F(Trains, AnUnlistedTrainOrOneOfALostListIsListedAgainAsATrainAndDrivesItsLostPictureDrawnAgain) {
    const std::string name = saveUnlisted();
    restart();
    EXPECT_EQ(timesListed(name), 1);

    // The list's stored file now holds text that is no list. The plain vehicles must come back
    // too, not just the train, hence the look for "v1" below.
    file_util::write(data().getCryptInfo(GalleryList::savedFileName).name, "no list");
    restart();
    EXPECT_EQ(timesListed(name), 1);
    EXPECT_TRUE(GalleryList::load().find("v1"));

    // Entry and picture go together, so a single start has to list the train again and draw its
    // picture.
    unlist(name);
    file_util::deleteFile(vehicleFolder(name) + "thumb.png");
    restart();
    EXPECT_EQ(timesListed(name), 1);
    EXPECT_TRUE(findShown("thumb.png", shown("cell_2")));
    EXPECT_TRUE(findShown("thumb.png", shown("cell_1")));
    playFirstLevel("cell_1");
    ASSERT_TRUE(waitForScene(scene_name::GAME));
    EXPECT_EQ(scene().info().params<GameSceneData>().rolePathName, name);
    // Three carriages have two joints between them, so the chain is shown twice.
    EXPECT_EQ(countShown("assets/game_road/chains/chain1.png"), 2);
}

// A damaged document is the child's train all the same, which a later reader may build: it stays on disk, unlisted.
TEST_F(Trains, AnUnlistedTrainFolderGoesWhenItHasTheMarkOrNoDocumentAndStaysWithADamagedOne) {
    const std::string name = saveUnlisted();
    const auto copy = [&](const std::string& to) {
        std::filesystem::copy(file_util::pathForFile(vehicleFolder(name)), file_util::pathForFile(vehicleFolder(to)),
                              std::filesystem::copy_options::recursive);
    };
    // Each copy begins as a whole, unlisted train and differs from the saved one by a single
    // change below, which alone decides its fate.
    for (const std::string to : {"marked", "damaged", "no_document"}) copy(to);
    ASSERT_TRUE(file_util::write(deletionMarkOf("marked"), ""));
    // The text breaks off inside a string, so the document is present but cannot be parsed.
    ASSERT_TRUE(file_util::write(vehicleFolder("damaged") + "data.json", R"({"version": 1, "data": {"lay)"));
    ASSERT_TRUE(file_util::deleteFile(vehicleFolder("no_document") + "data.json"));

    restart();
    EXPECT_EQ(timesListed(name), 1);
    for (const std::string gone : {"marked", "no_document"}) {
        EXPECT_FALSE(file_util::exists(vehicleFolder(gone))) << gone;
        EXPECT_FALSE(GalleryList::load().find(gone)) << gone;
    }
    EXPECT_TRUE(file_util::exists(vehicleFolder("damaged") + "v2/data.json"));
    EXPECT_FALSE(GalleryList::load().find("damaged"));
}

TEST_F(Trains, ATrainSavedAfterAFailedTrySurvivesTheNextStartAndDrives) {
    const std::string name = couple().savedName();
    // The picture cannot be written while a folder is in its way.
    file_util::makeDirP(vehicleFolder(name) + "thumb.png/in_the_way");
    ASSERT_EQ(bench.save(), "");
    file_util::removeDirRecursive(vehicleFolder(name) + "thumb.png");
    // The same bench saves again under the name of the failed try, in the folder that try has
    // already used.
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

// In a seeded run the random stands in the same state whenever the train page opens.
TEST_F(Trains, TwoTrainsOfPagesOpenedWithTheRandomInOneStateAreBothListedAndTheFirstKeepsItsDocument) {
    TrainBench::fillGallery({"v1", "v2"});
    // A copy of the random's state, put back before each page is built. Both pages then draw the
    // same numbers, and names made from these alone would be equal.
    const Random opening = engine().random();
    const auto saveTrain = [&](const std::vector<std::string>& carriages) {
        engine().random() = opening;
        const TrainBench page;
        int slot = 0;
        for (const std::string& name : carriages) page.drop(name, ++slot);
        page.manager->setSoundInfo(carSoundInfo().front());
        page.manager->prepareToSelectSound();
        wait(300ms);
        const std::string saved = page.save();
        page.manager->removeSelf();
        return saved;
    };
    const std::string first = saveTrain({"v1", "v2"});
    ASSERT_EQ(first.size(), 12);
    // Kept from before the second save, and compared after that save and again after the restart,
    // so neither may touch the first train's document.
    const std::optional<std::string> document = file_util::read(vehicleFolder(first) + "data.json");
    ASSERT_TRUE(document);
    const std::string second = saveTrain({"v2", "v1", "v2"});
    ASSERT_EQ(second.size(), 12);
    EXPECT_NE(second, first);
    EXPECT_EQ(file_util::read(vehicleFolder(first) + "data.json"), document);

    restart();
    EXPECT_EQ(timesListed(first), 1);
    EXPECT_EQ(timesListed(second), 1);
    EXPECT_EQ(file_util::read(vehicleFolder(first) + "data.json"), document);
}

TEST_F(Trains, WhatAFailedSaveWroteIsGoneAfterTheNextStart) {
    const std::string name = couple().savedName();
    // The second carriage lacks its body picture, so the save fails when "v1" is already written.
    // The check of its document proves that something was left for the next start to remove.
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
