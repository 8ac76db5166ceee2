/*
 * Follows a row of carriages from the first drop to the stored train. TrainBench puts carriages
 * into the manager's slots; prepareToSelectSound closes the gaps and couples neighbours with
 * chains, whose picture comes from the sound set beforehand. A save then writes the document, the
 * picture and copies of the vehicles into the train's own folder and lists it in the gallery. The
 * later tests damage or block files to see a picture drawn again at start-up, and a failed save
 * leave no train listed.
 */
#include "screens/create_train/train_manager.h"

#include "bricks/storage/gallery_list.h"
#include "bricks/storage/gallery_recovery.h"
#include "bricks/storage/saved_vehicle.h"
#include "bricks/tables/car_sound_info.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/dialogs/alert.h"
#include "engine/display/rect_shape.h"
#include "engine/render/bitmap.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "support/bricks/damaged_pictures.h"
#include "support/engine/engine_test.h"
#include "support/screens/train_bench.h"
#include "ui/layout/layout_node.h"
#include "vehicle/stored_train.h"
#include "vehicle/train_record.h"

namespace dz {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

class TrainManagerTest : public EngineTest {
protected:
    TrainManagerTest() {
        logger().setConsole([](const std::string&) {});
    }

    TrainCarriage& drop(const std::string& name, int slot, Vec2 size = TrainBench::CARRIAGE) {
        return bench.drop(name, slot, size);
    }
    void move(TrainCarriage& carriage, int slot) { bench.move(carriage, slot); }
    Names row() const { return bench.row(); }
    // Loads the gallery list on each call, so it shows what has been stored by then, and passes
    // over entries that are not trains.
    static Names trainsListed() {
        Names names;
        for (const GalleryEntry& entry : GalleryList::load().entries) {
            if (entry.isTrain) names.push_back(entry.name);
        }
        return names;
    }

    // Declared before the bench, whose callback writes into it: members are built in this order
    // and destroyed in reverse, so the list is there as long as the bench is.
    std::vector<bool> canGoOn;
    TrainBench bench{[this](bool can) { canGoOn.push_back(can); }};
    Handle<TrainManager>& manager = bench.manager;
};

TEST_F(TrainManagerTest, EachCarriageFindsItsSlotAndTheForwardControlFollowsTheCount) {
    TrainCarriage& a = drop("a", 1);
    // One carriage reports nothing; the second makes the train long enough to go on.
    EXPECT_THAT(canGoOn, ElementsAre());
    TrainCarriage& b = drop("b", 3);
    EXPECT_THAT(row(), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(canGoOn, ElementsAre(true));

    move(b, 1);
    EXPECT_THAT(row(), ElementsAre("b", "", "a", "")) << "onto a filled slot, the two swap";
    move(a, 2);
    EXPECT_THAT(row(), ElementsAre("b", "a", "", "")) << "onto an empty one, it moves";
    // Lifted 120 units off its place first, so the checks below can tell sliding back from never
    // having moved.
    b.translate({0, -120});
    move(b, 1);
    EXPECT_THAT(row(), ElementsAre("b", "a", "", "")) << "onto its own, it slides back";
    EXPECT_NEAR(b.getRealBounds(TrainCarriage::Box::Thumb).xMax, manager->slots()[0].rect.xMax, 1e-6);
    EXPECT_NEAR(b.getRealBounds(TrainCarriage::Box::Thumb).yMax, TrainBench::GROUND_TOP + 20, 1e-6);

    canGoOn.clear();
    // A handle turns empty when its object goes, which makes the removal visible. The reference a
    // must not be used after the next drop.
    const Handle<TrainCarriage> replaced = a;
    Handle<TrainCarriage> c = drop("c", 2);
    EXPECT_FALSE(replaced) << "a new carriage takes the place of the one there";
    EXPECT_THAT(row(), ElementsAre("b", "c", "", ""));
    manager->removeCarriage(*c);
    EXPECT_FALSE(c);
    EXPECT_THAT(row(), ElementsAre("b", "", "", ""));
    // The true comes from c taking the place of a, with two carriages still in the row; the false
    // comes from its removal, which leaves one.
    EXPECT_THAT(canGoOn, ElementsAre(true, false));
}

TEST_F(TrainManagerTest, TheRowStaysCentredAndWideCarriagesShrinkTogetherToFit) {
    drop("a", 1);
    drop("b", 2);
    const auto& slots = manager->slots();
    // Slot 1 is the rightmost, so the row runs from the left edge of slots[3] to the right edge of
    // slots[0], and the middle of the two is the centre of the row.
    EXPECT_NEAR((slots[0].rect.xMax + slots[3].rect.xMin) / 2, layout().CX, 1e-6);
    EXPECT_NEAR(slots[0].rect.xMin - slots[1].rect.xMax, 40, 1e-6);
    EXPECT_DOUBLE_EQ(manager->currentScaleValue(), TrainManager::CARRIAGE_DEFAULT_SCALE);

    // The new carriages replace a and b as well. Four of 1500 come to 6000 units before scaling,
    // gaps not counted.
    for (int slot = 1; slot <= 4; ++slot) drop("wide" + std::to_string(slot), slot, {1500, 300});
    EXPECT_LT(manager->currentScaleValue(), TrainManager::CARRIAGE_DEFAULT_SCALE);
    // The gaps keep their size, so the row comes out a little wider than the carriages were shrunk for.
    EXPECT_LE(slots[0].rect.xMax - slots[3].rect.xMin, layout().RW - 50);
    // One scale holds for the whole row, so carriages of equal size stay equal after shrinking.
    for (const auto& slot : slots) EXPECT_NEAR(slot.rect.width(), slots[0].rect.width(), 1e-6);
}

TEST_F(TrainManagerTest, TheSoundStepClosesTheGapsAndCouplesNeighbours) {
    TrainCarriage& a = drop("a", 1);
    TrainCarriage& b = drop("b", 3);
    manager->setSoundInfo(carSoundInfo().at(1));
    EXPECT_TRUE(manager->chains().empty()) << "slots 1 and 3 are no neighbours";

    manager->prepareToSelectSound();
    // The gap closes over time and the chain appears once the two have met, so neither can be
    // checked right after the call.
    wait(300ms);
    EXPECT_THAT(row(), ElementsAre("a", "b", "", ""));
    ASSERT_EQ(manager->chains().size(), 1);
    const DisplayObject& chain = *manager->chains().front();
    const Rect front = a.getRealBounds(TrainCarriage::Box::Thumb), back = b.getRealBounds(TrainCarriage::Box::Thumb);
    // Coupled carriages stand 30 units apart, closer than the 40 between slots, and the chain
    // hangs in the middle of that gap.
    EXPECT_NEAR(front.xMin - back.xMax, 30, 1e-6);
    EXPECT_NEAR(chain.localToContent().x, (front.xMin + back.xMax) / 2, 1e-6);
    EXPECT_NEAR(chain.localToContent().y,
                a.getRealBounds(TrainCarriage::Box::Body).yMax - appConfig().game.chainOffsetY, 1e-6);

    const TrainRecord record = manager->toData();
    ASSERT_EQ(record.carriages.size(), 2);
    EXPECT_EQ(record.carriages[0].name, "a");
    EXPECT_EQ(record.carriages[1].name, "b");
    ASSERT_EQ(record.chains.size(), 1);
    EXPECT_EQ(record.chains[0].name, carSoundInfo().at(1).chain);
}

TEST_F(TrainManagerTest, ASaveRightAfterTheSoundStepPicturesTheRowAsItComesToStandChainsBetweenCarriages) {
    TrainBench::fillGallery({"v1", "v2"});
    drop("v1", 1);
    drop("v2", 3);
    manager->setSoundInfo(carSoundInfo().at(2));
    // No wait follows, unlike in the other tests, so the save itself has to bring the row to its
    // final state before it draws and records it.
    manager->prepareToSelectSound();
    // Before the gap has closed and the two are coupled.
    const std::string name = bench.save();
    ASSERT_EQ(name, manager->savedName());

    const std::string folder = vehicleFolder(name);
    const std::optional<TrainRecord> record =
        parseTrainRecord(data().loadJsonSafe(folder + "data.json").value_or(Json()));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->carriages.size(), 2);
    ASSERT_EQ(record->chains.size(), 1);
    const Rect front = record->carriages[0].bounds, back = record->carriages[1].bounds;
    const Rect chain = record->chains[0].bounds;
    EXPECT_LT(back.xMax, front.xMin);
    // These two checks together place the chain across the gap: it begins left of the front
    // carriage and ends right of the back one.
    EXPECT_LT(chain.xMin, front.xMin);
    EXPECT_GT(chain.xMax, back.xMax);
    EXPECT_NEAR(record->bounds.xMin, back.xMin, 1e-6);
    EXPECT_NEAR(record->bounds.xMax, front.xMax, 1e-6);

    // One pixel for each unit of the row, whose gap between the carriages shows the chain alone.
    const std::optional<Bitmap> picture = Bitmap::load(file_util::pathForFile(folder + "thumb.png"));
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->width(), record->bounds.width(), 1);
    EXPECT_NEAR(picture->height(), record->bounds.height(), 1);
    // The middle of the gap as a column of the picture, whose left edge is bounds.xMin. With
    // back.xMax 500, front.xMin 530 and bounds.xMin 100 it is 515 - 100 = 415.
    const int gap = static_cast<int>((back.xMax + front.xMin) / 2 - record->bounds.xMin);
    const auto shown = [&](int x, int y) { return picture->at(x, y).a > 0; };
    // Counts the rows of that column where something is drawn. None would mean that the chain is
    // missing; half the height or more would mean that a carriage covers the gap.
    int chainRows = 0;
    for (int y = 0; y < picture->height(); ++y) chainRows += shown(gap, y) ? 1 : 0;
    EXPECT_GT(chainRows, 0) << "the chain lies in the gap";
    EXPECT_LT(chainRows, picture->height() / 2) << "and the carriages do not";
}

// A train that drives was shown as a bare card.
TEST_F(TrainManagerTest, StartUpDrawsALostOrDamagedPictureOfATrainAgainAsThePageDrewIt) {
    TrainBench::fillGallery({"v1", "v2"});
    bench.dropShowingThumbnail("v1", 1);
    bench.dropShowingThumbnail("v2", 2);
    manager->setSoundInfo(carSoundInfo().at(2));
    manager->prepareToSelectSound();
    wait(300ms);
    const std::string name = bench.save();
    ASSERT_EQ(name, manager->savedName());
    const std::string picture = vehicleFolder(name) + "thumb.png";
    // These bytes are the source for each kind of damage, so one round does not build on what the
    // round before left behind.
    const std::string drawn = file_util::read(picture).value();
    const std::optional<Bitmap> shown = Bitmap::decode(drawn);
    ASSERT_TRUE(shown);
    // Set before recoverGallery runs, so that train documents have their reader by then.
    trainDocuments().read = readStoredTrain;

    for (const auto& [damage, how] : PICTURE_DAMAGES) {
        SCOPED_TRACE(damage);
        const std::optional<std::string> bytes = how(drawn);
        // Damage without bytes stands for a lost file, so the picture is deleted instead of
        // overwritten.
        ASSERT_TRUE(bytes ? file_util::write(picture, *bytes) : file_util::deleteFile(picture));
        recoverGallery();
        // A file that is still missing is read as empty bytes, which do not decode, so the check
        // below reports it.
        const std::optional<Bitmap> again = Bitmap::decode(file_util::read(picture).value_or(""));
        ASSERT_TRUE(again) << "not drawn again";
        ASSERT_EQ(again->width(), shown->width());
        ASSERT_EQ(again->height(), shown->height());
        int unlike = 0;
        for (int y = 0; y < shown->height(); ++y) {
            for (int x = 0; x < shown->width(); ++x) {
                const Pixel a = shown->at(x, y), b = again->at(x, y);
                // A pixel counts as unlike when one of its channels is off by more than 8. Fewer
                // than one in a hundred may be: in a picture of 300 by 100, fewer than 300 of its
                // 30000 pixels.
                if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 8)
                    ++unlike;
            }
        }
        EXPECT_LT(unlike, shown->width() * shown->height() / 100) << "of " << shown->width() * shown->height();
        EXPECT_THAT(trainsListed(), ElementsAre(name));
    }
}

// Starts from a coupled row of three that is ready to be saved. v1 stands in it twice, with v2
// between, so that the tests also cover two carriages that share one set of files. The gallery is
// filled first, because a save copies the vehicles' files from there.
class SavingTrain : public TrainManagerTest {
protected:
    SavingTrain() {
        TrainBench::fillGallery({"v1", "v2"});
        for (const auto& [name, slot] : {std::pair{"v1", 1}, {"v2", 2}, {"v1", 3}}) drop(name, slot);
        manager->setSoundInfo(carSoundInfo().at(2));
        manager->prepareToSelectSound();
        wait(300ms);
    }

    /// Runs one save to its end: the name it reported, or empty after the failure's alert.
    std::string save() {
        // Counts the reported failures, so that a save which gives no name and stays silent, or
        // reports twice, is caught too.
        int failed = 0;
        const std::string saved = bench.save(&failed);
        EXPECT_EQ(failed, saved.empty() ? 1 : 0);
        return saved;
    }

    static Json queued() { return data().load("delete.data", Json::array()); }
};

TEST_F(SavingTrain, ATrainIsSavedWithItsOwnCopiesAndListedOnceHoweverOftenItIsSaved) {
    const std::string name = save();
    // The name is settled before the save and does not change with it, which lets the tests below
    // work out the folder beforehand.
    ASSERT_EQ(name, manager->savedName());
    EXPECT_EQ(name.size(), 12);
    const std::string folder = vehicleFolder(name);
    const std::optional<TrainRecord> record =
        parseTrainRecord(data().loadJsonSafe(folder + "data.json").value_or(Json()));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->carriages.size(), 3);
    EXPECT_EQ(record->carriages[2].name, "v1");
    EXPECT_EQ(record->chains.size(), 2);
    EXPECT_EQ(record->sound, carSoundInfo().at(2).engine);
    EXPECT_TRUE(file_util::exists(folder + "thumb.png"));
    // Two carriages of one name share a folder.
    EXPECT_EQ(file_util::getFilesInDirectory(folder), Names({"data.json", "thumb.png", "v1", "v2"}));
    for (const std::string file : {"data.json", "thumb.png", "body.png"}) {
        EXPECT_EQ(file_util::read(folder + "v2/" + file), file_util::read("data/v2/" + file)) << file;
    }
    // The copy takes the document and the two pictures, and record.json is not among them.
    EXPECT_FALSE(file_util::exists(folder + "v2/record.json"));
    EXPECT_THAT(trainsListed(), ElementsAre(name));

    // Saving again writes to the same name and must not add a second entry to the gallery.
    EXPECT_EQ(save(), name);
    EXPECT_THAT(trainsListed(), ElementsAre(name));
}

TEST_F(SavingTrain, AFailedSaveQueuesTheFolderAndAGoodOneAfterItTakesItOffAgain) {
    const std::string folder = vehicleFolder(manager->savedName());
    // Nothing can be written where a folder is in the way.
    file_util::makeDirP(folder + "thumb.png/in_the_way");
    // The scale is noted to show that a failed save, too, leaves the row as large as it was.
    const double scale = manager->xScale();
    EXPECT_EQ(save(), "");
    EXPECT_EQ(manager->xScale(), scale);
    EXPECT_THAT(trainsListed(), ElementsAre());
    // The half-written folder is queued for deletion under the train's name.
    EXPECT_EQ(queued(), Json::array({manager->savedName()}));

    file_util::removeDirRecursive(folder + "thumb.png");
    EXPECT_EQ(save(), manager->savedName());
    EXPECT_THAT(trainsListed(), ElementsAre(manager->savedName()));
    // The name has to leave the queue after a good save, or the folder of a train that is now
    // listed would still be marked for deletion.
    EXPECT_EQ(queued(), Json::array());
}

TEST_F(SavingTrain, ACarriageWhoseFilesAreGoneFailsTheWholeSave) {
    // One missing picture of one carriage is enough: no train is listed, and no document is left
    // in the folder.
    file_util::deleteFile("data/v2/body.png");
    EXPECT_EQ(save(), "");
    EXPECT_THAT(trainsListed(), ElementsAre());
    EXPECT_FALSE(file_util::exists(vehicleFolder(manager->savedName()) + "data.json"));
}

}  // namespace
}  // namespace dz
