/*
 * Follows snapshots and captures into temporary files and back onto the screen, and checks the
 * folder and file helpers beneath them. The base fixture takes the platform, so the same red
 * snapshot is tried where nothing is saved and on Android, where saving happens a little after
 * creation. The Android tests therefore wait before reading a file, then spoil the canvas and
 * resume, so that only the file can explain what is seen.
 */
#include "graphics/android_ext/display_android_ext.h"

#include "foundation/storage/file_util.h"
#include "graphics/android_ext/data_manager.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

using file_util::Temporary;

class SnapshotKeepingTest : public PixelTest {
protected:
    explicit SnapshotKeepingTest(Platform platform = Platform::Win32) : PixelTest({.platform = platform}) {}

    /// A snapshot of 100 by 100 in the scene, a red square of 40 drawn into it.
    Snapshot& redSnapshot() {
        Snapshot& snapshot = displayAndroidExt().newSnapshot(scene, {100, 100});
        // The square is put into the snapshot's own group before it is drawn to the canvas, and
        // invalidate then asks for the canvas to be rendered.
        snapshot.canvas().draw(snapshot.group().add<RectShape>(Vec2{40, 40}, Color{1, 0, 0}));
        snapshot.invalidate();
        return snapshot;
    }

    /// What the file holds at a point of the snapshot, one pixel to a unit at its centre.
    static std::optional<Pixel> savedAt(const Snapshot& snapshot, Vec2 point) {
        // No file gives no pixel, so a failed save shows up as an empty optional and not as a
        // wrong colour.
        const std::optional<Bitmap> saved = Bitmap::load(file_util::pathForFile(snapshot.nameTimeUnique(), Temporary));
        if (!saved) return std::nullopt;
        // The file may hold more than one pixel to a unit. At 200 pixels wide the scale is 2, and
        // the point (-40, -40) falls on pixel (20, 20). The 100 and 50 fit only a snapshot 100
        // units wide.
        const double scale = saved->width() / 100.0;
        return saved->at(int((point.x + 50) * scale), int((point.y + 50) * scale));
    }
};

class AndroidSnapshotTest : public SnapshotKeepingTest {
protected:
    AndroidSnapshotTest() : SnapshotKeepingTest(Platform::Android) {}
};

TEST_F(SnapshotKeepingTest, ElsewhereNothingIsSaved) {
    Snapshot& snapshot = redSnapshot();
    EXPECT_FALSE(displayAndroidExt().isAndroid());
    EXPECT_TRUE(snapshot.nameTimeUnique().empty());
    snapshot.shouldSave = true;
    // Even an explicit request writes nothing here, and the folder is not created.
    snapshot.save2file();
    wait(100ms);
    EXPECT_FALSE(data_manager::hasFloder(DisplayAndroidExt::FOLDER, Temporary));
    EXPECT_TRUE(displayAndroidExt().snapshotPool().empty());
    EXPECT_THAT(look().at(0, 0), Looks(RED));
    // A capture still gives a picture of the right size without any file behind it.
    RectShape* picture = displayAndroidExt().capture(stage(), snapshot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (Vec2{100, 100}));
    int ran = 0;
    displayAndroidExt().callWhenAndroid([&ran] { ++ran; });
    // The callback is not run at all on this platform.
    EXPECT_EQ(ran, 0);
}

TEST_F(AndroidSnapshotTest, ASnapshotIsSavedJustAfterItIsMadeAndOnceForEachAsking) {
    Snapshot& snapshot = redSnapshot();
    EXPECT_TRUE(data_manager::hasFloder(DisplayAndroidExt::FOLDER, Temporary));
    Snapshot& other = displayAndroidExt().newSnapshot(scene, {10, 10});
    // Made within the same second, and one of them could have had the other's address: their files differ.
    EXPECT_NE(snapshot.nameTimeUnique(), other.nameTimeUnique());
    EXPECT_TRUE(snapshot.nameTimeUnique().starts_with("tmp_for_android/"));
    // The flag starts out false although the first save comes by itself; it matters only for later
    // requests.
    EXPECT_FALSE(snapshot.shouldSave);
    EXPECT_FALSE(data_manager::doesFileExist(snapshot.nameTimeUnique(), Temporary));
    // Gives the delayed save time to run; just before this the file did not exist.
    wait(50ms);
    EXPECT_THAT(savedAt(snapshot, {0, 0}), testing::Optional(Looks(RED)));
    // The square reaches 20 units from the centre, so this point lies outside it and must be saved
    // as transparent.
    EXPECT_THAT(savedAt(snapshot, {-40, -40}), testing::Optional(Looks(CLEAR)));
    EXPECT_EQ(displayAndroidExt().snapshotPool().size(), 2u);

    // Saved at full opacity, then back at its own alpha.
    file_util::deleteFile(snapshot.nameTimeUnique(), Temporary);
    snapshot.setAlpha(0.4);
    // Without shouldSave the request is ignored. The file was deleted beforehand, so its absence
    // proves that nothing was written.
    snapshot.save2file();
    wait(50ms);
    EXPECT_FALSE(data_manager::doesFileExist(snapshot.nameTimeUnique(), Temporary));
    snapshot.shouldSave = true;
    snapshot.save2file();
    // The alpha is raised at once and put back only when the save is done, so the picture on file
    // is not faded.
    EXPECT_EQ(snapshot.alpha(), 1);
    wait(50ms);
    EXPECT_DOUBLE_EQ(snapshot.alpha(), 0.4);
    EXPECT_THAT(savedAt(snapshot, {0, 0}), testing::Optional(Looks(RED)));
}

TEST_F(AndroidSnapshotTest, OnResumeShownSnapshotsAreDrawnFromTheirFilesAndRemovedOnesForgotten) {
    Snapshot& kept = redSnapshot();
    Snapshot& removed = displayAndroidExt().newSnapshot(scene, {10, 10});
    wait(50ms);
    // Copied before the removal, so that nothing has to read the snapshot once it has left the
    // scene.
    const std::string removedName = removed.nameTimeUnique();
    removed.removeSelf();
    // The graphics memory is lost while away: the canvas comes back blue.
    kept.group().child(0).removeSelf();
    kept.canvas().draw(kept.group().add<RectShape>(Vec2{100, 100}, Color{0, 0, 1}));
    // Makes the blue square appear on screen, while the file still holds the red one.
    kept.canvas().invalidateCache();
    EXPECT_THAT(look().at(0, 0), Looks(BLUE));

    // The event is only queued here; the step delivers it.
    engine().post(SystemEvent::Resume);
    step();
    EXPECT_THAT(look().at(0, 0), Looks(RED));
    // Blue covered this corner a moment ago. Clear now means that the file replaced the canvas
    // instead of being drawn over it.
    EXPECT_THAT(look().at(-40, -40), Looks(CLEAR));
    // The resume also drops the snapshot that is no longer shown from the pool.
    EXPECT_EQ(displayAndroidExt().snapshotPool().size(), 1u);
    EXPECT_TRUE(displayAndroidExt().snapshotPool().contains(kept.nameTimeUnique()));
    EXPECT_FALSE(displayAndroidExt().snapshotPool().contains(removedName));
}

TEST_F(AndroidSnapshotTest, ATurnedAndScaledSnapshotComesBackUpright) {
    Group& holder = scene.add<Group>();
    // Halved, the snapshot covers 25 units either side of the middle on the stage, so 12 falls
    // well inside each half.
    holder.setScale(0.5);
    Snapshot& snapshot = displayAndroidExt().newSnapshot(holder, {100, 100});
    auto& upper = snapshot.group().add<RectShape>(Vec2{100, 50}, Color{1, 0, 0});
    // Moves the 50 high rectangle up by half its height, so it spans -50 to 0 and fills the upper
    // half exactly.
    upper.translate({0, -25});
    snapshot.canvas().draw(upper);
    snapshot.setRotation(90);
    snapshot.invalidate();
    wait(50ms);
    // Red is the upper half in the canvas, so the right half on the stage once turned clockwise.
    EXPECT_THAT(look().at(12, 0), Looks(RED));
    EXPECT_THAT(look().at(-12, 0), Looks(CLEAR));
    // With the group empty, rendering it again could not bring the red back; only the saved file
    // can.
    snapshot.group().removeChildren();
    snapshot.canvas().invalidateCache();
    displayAndroidExt().whenResume();
    // The same points must match as before. A picture saved with its rotation or scale and then
    // shown under them again would be turned or shrunk twice.
    EXPECT_THAT(look().at(12, 0), Looks(RED));
    EXPECT_THAT(look().at(-12, 0), Looks(CLEAR));
}

TEST_F(AndroidSnapshotTest, CapturesAreShownFromTheirSavedFiles) {
    auto& square = scene.add<RectShape>(Vec2{40, 40}, Color{0, 1, 0});
    RectShape* picture = displayAndroidExt().capture(scene, square);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (Vec2{40, 40}));
    ASSERT_TRUE(picture->texture());
    EXPECT_TRUE(picture->texture()->path().starts_with("tmp_for_android/"));
    // Unlike a snapshot, a capture has its file as soon as the call returns.
    EXPECT_TRUE(data_manager::doesFileExist(picture->texture()->path(), Temporary));
    // The source goes away, so the green seen next can only be the picture.
    square.removeSelf();
    EXPECT_THAT(look().at(0, 0), Looks(GREEN));

    RectShape* region = displayAndroidExt().captureBounds(scene, Rect::around({0, 0}, {20, 20}));
    ASSERT_TRUE(region);
    EXPECT_EQ(region->size(), (Vec2{20, 20}));
    // Each capture needs a file name of its own, or the second would overwrite the first one's
    // picture.
    EXPECT_NE(region->texture()->path(), picture->texture()->path());
    ASSERT_TRUE(displayAndroidExt().captureScreen(scene));

    displayAndroidExt().clearCache();
    // Clearing removes the files and empties the pool but keeps the folder for later saves.
    EXPECT_TRUE(data_manager::hasFloder(DisplayAndroidExt::FOLDER, Temporary));
    EXPECT_TRUE(data_manager::dir_recursive(DisplayAndroidExt::FOLDER, Temporary).files.empty());
    EXPECT_TRUE(displayAndroidExt().snapshotPool().empty());
}

TEST_F(SnapshotKeepingTest, TheFileOperationsKeepTheRootOnAskingAndSaveADefault) {
    // A parent that does not exist is not created on the way, so "a" has to come first.
    EXPECT_FALSE(data_manager::newAFloder("b", "a"));
    EXPECT_TRUE(data_manager::newAFloder("a"));
    EXPECT_TRUE(data_manager::newAFloder("b", "a"));
    EXPECT_TRUE(data_manager::write("a/b/c.txt", "c"));
    EXPECT_TRUE(data_manager::write("a/d.txt", "d"));
    // The trailing slash must not be doubled in the listed paths, and the folders include the root
    // itself.
    const file_util::Listing listing = data_manager::dir_recursive("a/");
    EXPECT_THAT(listing.files, testing::UnorderedElementsAre("a/d.txt", "a/b/c.txt"));
    EXPECT_THAT(listing.folders, testing::ElementsAre("a", "a/b"));
    // The last argument keeps the root and deletes only what is in it; the later call without it
    // removes "a" as well.
    data_manager::deleteTargetDirectory("a", Directory::Documents, true);
    EXPECT_TRUE(data_manager::hasFloder("a"));
    EXPECT_TRUE(data_manager::dir_recursive("a").files.empty());
    EXPECT_FALSE(data_manager::hasFloder("a/b"));
    data_manager::deleteTargetDirectory("a");
    EXPECT_FALSE(data_manager::hasFloder("a"));

    EXPECT_EQ(data_manager::read("settings.json"), "");
    EXPECT_FALSE(data_manager::load("settings.json"));
    const Json fallback = Json::object({{"volume", 3}, {"name", "crane"}});
    // The default is returned and also written. The last load therefore finds that file and
    // ignores the empty object it is offered.
    EXPECT_EQ(data_manager::load("settings.json", fallback), fallback);
    EXPECT_TRUE(data_manager::doesFileExist("settings.json"));
    EXPECT_EQ(data_manager::load("settings.json", Json::object()), fallback);
}

}  // namespace
}  // namespace dz
