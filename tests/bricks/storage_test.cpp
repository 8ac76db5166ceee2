/*
 * Checks the way of a vehicle from the editor's pieces to a stored document, its pictures and its
 * gallery entry, and back. Saves run on timers: a test starts one, waits, then reads the disk. The
 * SaveInfo of the StorageTest fixture lives across the saves of a test, so a later save replaces
 * the vehicle of the earlier one unless the info is reset. GridVersionTest loads and upgrades one
 * fixture for each grid version, and StoredNumberTest reads hand-written documents and checks
 * which values are kept, dropped or measured anew, and which log lines name them.
 */
#include "bricks/storage/body_shapes.h"
#include "bricks/storage/conversions.h"
#include "bricks/storage/data_loader.h"
#include "bricks/storage/gallery_recovery.h"
#include "bricks/storage/save.h"
#include "bricks/storage/stored_geometry.h"
#include "bricks/storage/vehicle_pictures.h"
#include "config/layout.h"
#include "engine/dialogs/alert.h"
#include "engine/geometry/ring.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture_cache.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/disk.h"
#include "foundation/storage/file_util.h"
#include "foundation/text/identifiers.h"
#include "shell/notices/error_reports.h"
#include "support/bricks/bricks_test.h"

namespace dz {
namespace {

using namespace testing;

/// Equal but for the rounding errors of dragging.
bool isNearlyEqual(const Json& a, const Json& b) {
    // The tolerance is absolute and applies to pairs of numbers alone; 100 and 100.0000001 are
    // equal here, while texts and flags must match exactly.
    if (a.isNumber() && b.isNumber()) return std::abs(a.number() - b.number()) < 1e-6;
    // Tables of different sizes take the exact comparison as well, so the walk over items and
    // members below starts from equal counts.
    if (!a.isTable() || a.size() != b.size()) return a == b;
    return std::ranges::equal(a.items(), b.items(), isNearlyEqual) &&
           std::ranges::all_of(a.members(),
                               [&](const auto& member) { return isNearlyEqual(member.second, b[member.first]); });
}

// Adds up the triangles that the indices name three at a time. The turn at a triangle's corners is
// twice its area, so a turn of 4 counts as 2. Each turn has to be positive: with one winding
// throughout, no triangle can cancel the area of another, and one without area is reported.
double areaOf(const BodyShapes& shapes) {
    double area = 0;
    for (size_t i = 0; i < shapes.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return shapes.vertices.at(shapes.indices[i + n]); };
        const double turn = geometry::turn(corner(0), corner(1), corner(2));
        EXPECT_GT(turn, 0);
        area += turn / 2;
    }
    return area;
}

class StorageTest : public EngineTest {
protected:
    static Json documentOf(const std::string& name) {
        // value() ends the test when the document is missing or unreadable, so no check goes on
        // with an empty one.
        return data().loadJson(vehicleFolder(name) + "data.json").value();
    }
    static Bitmap pictureOf(const std::string& name, const char* file) {
        return Bitmap::load(file_util::pathForFile(vehicleFolder(name) + file)).value();
    }
    static std::vector<std::string> folders() {
        // A "data" directory that does not exist yet counts as one without folders.
        return file_util::getFilesInDirectory("data").value_or(std::vector<std::string>());
    }
    static std::vector<std::string> gallery() {
        // The names come in the order of the list, in which a new save stands last; the tests
        // compare that order too.
        std::vector<std::string> names;
        for (const GalleryEntry& entry : GalleryList::load().entries) names.push_back(entry.name);
        return names;
    }
    /// Makes the next write of a file fail, by putting a folder where its new content would go.
    static void obstruct(const std::string& file) {
        // The inner folder keeps the outer one from being empty, as an empty folder could be
        // removed or replaced like a file.
        std::filesystem::create_directories(disk::temporaryFor(file_util::pathForFile(file)) / "in the way");
    }

    // Begins a save without waiting for it. When this returns, info->documentName already names
    // the new folder, though its files are not yet written; tests use that moment to put an
    // obstacle in the folder. The editor and the loader are passed by reference and pointer, so
    // they have to outlive the wait that follows.
    void startSave(TestEditor& editor, bool isTemp = false, const DataLoader* loader = nullptr) {
        // A name found later then belongs to this save and not to the one before.
        saved.reset();
        saveToFile(
            {.timerMgr = timerMgr, .info = info, .operationRecorder = &editor.recorder, .dataLoader = loader},
            editor.vehicle, [this](const std::string& name) { saved = name; }, [this] { ++failures; }, isTemp);
    }
    std::string save(TestEditor& editor, bool isTemp = false, const DataLoader* loader = nullptr) {
        startSave(editor, isTemp, loader);
        wait(320ms);
        // Throws when the save has not succeeded within the wait, so a test cannot go on with the
        // name of an earlier vehicle.
        return saved.value();
    }
    // Expects a started save to give up. The alert comes between 1150 and 1250 ms after the start,
    // the time before it being left to retries, and the failure callback has to wait until the
    // user has answered the alert.
    void confirmFailure() {
        wait(1150ms);
        EXPECT_FALSE(Alert::topmost());
        wait(100ms);
        ASSERT_TRUE(Alert::topmost());
        EXPECT_EQ(Alert::topmost()->options().message, "The data save failed,please try again");
        EXPECT_EQ(failures, 0);
        Alert::topmost()->answer(0);
        step(2);
        // The count goes back to zero with the check, so that a test can confirm several failures
        // one after another.
        EXPECT_EQ(std::exchange(failures, 0), 1);
        EXPECT_FALSE(saved);
    }

    TimerManager timerMgr;
    // Tests reset it by assigning to what it points to, which makes the next save one of a new
    // vehicle, with nothing to replace.
    std::shared_ptr<SaveInfo> info = std::make_shared<SaveInfo>();
    std::optional<std::string> saved;
    int failures = 0;
};

TEST_F(StorageTest, SaveLoadSaveGivesTheSameDocumentAndPictures) {
    TestEditor editor;
    editor.buildCar();
    editor.vehicle.courseName = "digger";
    const std::string first = save(editor);
    ASSERT_TRUE(saveVehicleSound(vehicleFolder(first) + "data.json", carSoundInfo()[1].engine));
    EXPECT_EQ(stage().numChildren(), 4) << "the vehicle, the hand and two calibrate lines; no copy stays behind";

    const DataLoader loader(stage(), readSavedVehicle(vehicleFolder(first) + "data.json"));
    // A shifted view would put the pieces at other positions, and the comparison of the two
    // documents below would fail for that reason.
    EXPECT_FALSE(loader.getView().wasShifted());
    TestEditor reopened(&loader.getView());
    const std::string second = save(reopened, false, &loader);
    EXPECT_EQ(documentOf(first)["children"].size(), 7u);
    EXPECT_PRED2(isNearlyEqual, documentOf(first), documentOf(second));
    // The sound was written into the first document after its save, so finding it in the second
    // shows that it came through both the loading and the saving.
    EXPECT_EQ(documentOf(second)["sound"]["name"], "assets/audios/engine/r_2");
    EXPECT_TRUE(pictureOf(first, "body.png") == pictureOf(second, "body.png"));
}

TEST_F(StorageTest, PicturesShowTheVehicleAndItsBody) {
    TestEditor editor;
    editor.buildCar();
    const std::string name = save(editor);
    const SavedVehicle vehicle = parseSavedVehicle(documentOf(name));
    const Bitmap thumb = pictureOf(name, "thumb.png"), body = pictureOf(name, "body.png");
    // The picture files are 40 pixels wider and higher than the sizes in the document tell. As the
    // box is drawn in the middle, that is a margin of 20 on each side.
    EXPECT_EQ(Vec2(thumb.width(), thumb.height()), vehicle.imageWH->thumb + Vec2(40, 40));
    EXPECT_EQ(Vec2(body.width(), body.height()), vehicle.imageWH->body + Vec2(40, 40));
    // Each side is rounded to a whole pixel and so is off by at most 0.5; both together make a
    // distance of at most 0.707, just under the tolerance.
    EXPECT_THAT(vehicle.imageWH->body, IsNear(vehicle.bodyBounds->size() * 0.25, 0.71));
    EXPECT_NEAR(vehicle.blockBounds->width(), 12 * 67, 1e-6);

    // Finds the pixel that shows a point of the grid. The middle of the picture shows the centre
    // of the box, so the point's distance from that centre is scaled and added to half the
    // picture's size: at 0.35, a point 100 units right of the centre lies 35 pixels right of the
    // middle.
    const auto pixelAt = [](const Bitmap& picture, const Rect& shown, double scale, Vec2 cell) {
        const Vec2 at =
            Vec2(picture.width(), picture.height()) / 2 + (TestEditor::corner(cell.x, cell.y) - shown.center()) * scale;
        return picture.at(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const Vec2 onBrick{21.5, 19}, onWheel{19, 22}, onSticker{15.3, 16.1};
    for (const Pixel red :
         {pixelAt(thumb, *vehicle.bounds, 0.35, onBrick), pixelAt(body, *vehicle.bodyBounds, 0.25, onBrick)}) {
        // The limits leave room for the brick's shading; what counts is that red prevails and that
        // the pixel is opaque.
        EXPECT_TRUE(red.r > 200 && red.g < 100 && red.a == 255);
    }
    EXPECT_EQ(pixelAt(thumb, *vehicle.bounds, 0.35, onWheel).a, 255);
    EXPECT_EQ(pixelAt(thumb, *vehicle.bounds, 0.35, onSticker).a, 255);
    // Clear here but opaque in the thumbnail at the same point: the picture of the body leaves the
    // sticker out.
    EXPECT_EQ(pixelAt(body, *vehicle.bodyBounds, 0.25, onSticker).a, 0);
    // This pixel lies within the margin of 20, where nothing is drawn.
    EXPECT_EQ(thumb.at(10, 10).a, 0);
}

TEST_F(StorageTest, TheBoundsAndThePictureSizesOfASaveComeFromOneMeasure) {
    // Five bricks on two wheels, whose selection outlines reach below the wheels in the editor.
    TestEditor editor;
    // A brick is four columns wide, so the five stand side by side from column 10 to column 30.
    for (int i = 0; i < 5; ++i) editor.place(BRICK, TestEditor::corner(10 + 4 * i, 20));
    editor.place(WHEEL, TestEditor::corner(13, 21));
    editor.place(WHEEL, TestEditor::corner(27, 21));
    const std::string name = save(editor);
    const SavedVehicle vehicle = parseSavedVehicle(documentOf(name));
    ASSERT_TRUE(vehicle.bounds && vehicle.imageWH);
    // The picture's size is worked out again from the stored box. If the outlines were in one
    // measure and not in the other, the two would part: 4 units more of height are 1.4 pixels at
    // 0.35, more than the rounding hides.
    const Vec2 atThumbScale = vehicle.bounds->size() * VehiclePictures::THUMB_PIXELS_PER_UNIT;
    EXPECT_EQ(vehicle.imageWH->thumb, Vec2(std::round(atThumbScale.x), std::round(atThumbScale.y)));
    const Bitmap thumb = pictureOf(name, "thumb.png");
    EXPECT_EQ(Vec2(thumb.width(), thumb.height()), vehicle.imageWH->thumb + Vec2(40, 40));

    // A document stored with the editor's measure reads as it is.
    SavedVehicle earlier = vehicle;
    // Makes the box 4 units higher than the pieces measure. The sizes no longer fit it exactly,
    // but the scale stays well within the accepted range, so neither value may be measured anew.
    earlier.bounds = Rect::at(vehicle.bounds->topLeft(), vehicle.bounds->size() + Vec2{0, 4});
    const SavedVehicle read = parseSavedVehicle(toJson(earlier));
    EXPECT_EQ(read.bounds, earlier.bounds);
    EXPECT_EQ(read.imageWH->thumb, vehicle.imageWH->thumb);
}

TEST_F(StorageTest, BodyShapesAreTheUnionOfTheSolidPieces) {
    TestEditor editor;
    editor.place(WHEEL, TestEditor::corner(30, 25));
    editor.place(STICKER, TestEditor::corner(12, 9));
    // Wheels and stickers add nothing to the body. An outline without points is written with its
    // empty list of vertices and without a key for the indices.
    EXPECT_EQ(toJson(SavedVehicle{.bodyShapes = unitedBodyShapes(editor.vehicle)})["bodyShapes"].dump(),
              R"({"vertices":[]})");

    editor.place(BRICK, TestEditor::corner(10, 10));
    editor.place(BRICK, TestEditor::corner(10, 8));
    // Gives 268 by about 118.2 units. The second brick stands two rows, or 100 units, above the
    // first, so the boxes overlap by about 18.
    const Vec2 box = Vec2{272, 120} * (134.0 / 136);
    const BodyShapes united = unitedBodyShapes(editor.vehicle);
    // The union is about 274.7 wide and 221.2 high, an area near 60,760. Counting the overlap
    // twice would give more than the tolerance of 600 allows.
    EXPECT_NEAR(areaOf(united), box.x * 1.025 * (box.y * 1.025 + 100), 600);
    // Half of 274.7 is 137.35, so the outline lies around its own centre, and its points are whole
    // numbers.
    EXPECT_EQ(std::ranges::max(united.vertices, {}, &Vec2::x).x, 137);
    // Here each brick keeps its own box and the overlap counts twice: 2 * 268 * 118.2 is about
    // 63,370, some 2,600 more than the union.
    EXPECT_NEAR(areaOf(perPieceBodyShapes(editor.vehicle)), 2 * box.x * box.y, 600);
}

TEST_F(StorageTest, EachSaveReplacesTheEditedEntryAndQueuesItsFolder) {
    // The first entry has been uploaded and has an id, which must not pass to the vehicle that
    // replaces it; the second has a key, "x", that must outlast the rewriting of the list.
    data().save("saved.data",
                *parseJson(R"([{"name": "edited", "uploaded": true, "id": 7}, {"name": "other", "x": 1}])"));
    TestEditor editor;
    editor.buildCar();
    *info = {.documentName = "edited", .pageNo = 3};
    const std::string temporary = save(editor, true);
    // The replaced entry leaves the list and the new one goes to its end, not into the old place.
    EXPECT_THAT(gallery(), ElementsAre("other", temporary));
    EXPECT_EQ(info->pageNo, 1);
    EXPECT_TRUE(GalleryList::load().entries[1].isTemp);
    EXPECT_TRUE(GalleryList::load().entries[1].id.isNull());
    // Turns the temporary entry into a lasting one by clearing its flag, without another save.
    updateCurrentSave(*info);
    EXPECT_FALSE(GalleryList::load().entries[1].isTemp);

    const std::string final = save(editor);
    EXPECT_THAT(gallery(), ElementsAre("other", final));
    // The second save replaced the temporary vehicle, since the info named it by then. Both
    // folders wait in the queue, in the order in which they were replaced.
    EXPECT_EQ(data().load("delete.data"), Json::array({"edited", temporary}));
    EXPECT_EQ(data().load("saved.data")[0]["x"], 1);
    EXPECT_EQ(data().load(vehicleFolder(final) + "record.json")["bounds"], documentOf(final)["bounds"]);
}

TEST_F(StorageTest, ATestDriveCopyThatASaveReplacedStaysGoneThoughTheQueueIsDamaged) {
    TestEditor editor;
    editor.buildCar();
    const std::string kept = save(editor);
    *info = {};
    // The info has just been reset, so this copy stands beside the kept vehicle. The save after it
    // replaces the copy, as the info then names it.
    const std::string temporary = save(editor, true);
    const std::string final = save(editor);
    std::string queue = file_util::read("delete.data_c").value();
    // One flipped bit in the middle of the file is enough to damage the queue.
    queue[queue.size() / 2] ^= 0x10;
    file_util::write("delete.data_c", queue);
    // The folder of the replaced copy must be known as replaced by more than the queue. Nothing is
    // listed again, hence the 0, and the folder is gone afterwards.
    EXPECT_EQ(recoverGallery(), 0);
    EXPECT_THAT(gallery(), ElementsAre(kept, final));
    EXPECT_THAT(folders(), UnorderedElementsAre(kept, final));
}

TEST_F(StorageTest, ANewSaveNeverTakesTheFolderOfAnother) {
    TestEditor editor;
    editor.buildCar();
    engine().random().seed(5);
    const std::string first = save(editor);
    const Json document = documentOf(first);
    // One brick more makes the second document differ from the first, so that writing over the
    // first could not go unnoticed.
    editor.place(BRICK, TestEditor::corner(12, 12));
    *info = {};
    engine().random().seed(5);
    const std::string second = save(editor);
    EXPECT_NE(second, first);
    EXPECT_THAT(gallery(), ElementsAre(first, second));
    EXPECT_EQ(documentOf(first), document);
}

// The random drawn from one state, as in every seeded run, first gives the same letters: a train or a download named by
// them would be written into the folder of another, or listed twice.
TEST_F(StorageTest, ANewNameIsDrawnAgainWhileAFolderOrAnEntryHasTheWholeOfIt) {
    // One thing that may stand in the way of a new name. isTaken tells whether it claims the very
    // name that would be made from the prefix and the first letters drawn.
    struct Case {
        const char* what;
        NewNameOptions options;
        /// Puts something in the way of the name, given the first letters that the random draws.
        std::function<void(const std::string& letters)> take;
        bool isTaken;
    };
    const auto folder = [](const std::string& name) {
        ASSERT_TRUE(file_util::makeDirP(vehicleFolder(name)) &&
                    file_util::write(vehicleFolder(name) + "data.json", "kept"));
    };
    // Saves a list of this entry alone, in place of the one there was, and makes no folder for it.
    const auto entry = [](const std::string& name) {
        GalleryList list;
        list.entries.push_back({.name = name});
        ASSERT_TRUE(list.save());
    };
    // The last case is the counterpart of the prefixed ones: a folder named by the bare letters
    // does not take the name "free_" and letters, so the first draw has to stand.
    const std::vector<Case> cases = {
        {"nothing", {}, [](const std::string&) {}, false},
        {"a folder", {}, folder, true},
        {"an entry without a folder", {}, entry, true},
        {"a folder of a train's length", {.length = 12}, folder, true},
        {"a folder with the prefix",
         {.prefix = "free_", .length = 12},
         [&](const std::string& letters) { folder("free_" + letters); },
         true},
        {"an entry with the prefix",
         {.prefix = "free_", .length = 12},
         [&](const std::string& letters) { entry("free_" + letters); },
         true},
        {"a folder of the letters alone", {.prefix = "free_", .length = 12}, folder, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // What an earlier case put in the way would otherwise count against this one.
        file_util::removeDirRecursive("data");
        ASSERT_TRUE(GalleryList{}.save());
        // Seeded twice alike: the first time to learn which letters come first, the second time so
        // that newVehicleName draws the same. The length must be that of the options, or other
        // letters would be compared.
        engine().random().seed(5);
        const std::string letters = getUID(each.options.length);
        each.take(letters);
        engine().random().seed(5);
        const std::string name = newVehicleName(each.options);
        const std::string first = std::string(each.options.prefix) + letters;
        // The first draw is used exactly when nothing claims it; in the other cases the name has
        // to differ.
        EXPECT_EQ(name == first, !each.isTaken) << name;
        EXPECT_TRUE(name.starts_with(each.options.prefix)) << name;
        // A name drawn again keeps its form: "free_" and 12 letters make 17 characters.
        EXPECT_EQ(name.size(), each.options.prefix.size() + each.options.length) << name;
        EXPECT_FALSE(file_util::exists(vehicleFolder(name))) << name;
        EXPECT_FALSE(GalleryList::load().find(name)) << name;
    }
    EXPECT_EQ(NewNameOptions{}.length, 16) << "as the editor's saves have always been named";
}

TEST_F(StorageTest, FailedSaveTellsTheUserAndLosesNothing) {
    TestEditor editor;
    editor.buildCar();
    const std::string earlier = save(editor);
    // A save moves both names in the info forward, so a failed one has to put both back. Otherwise
    // the next save would replace the wrong vehicle.
    const std::string beforeEarlier = info->lastDocumentName;
    std::string report;
    errorReports().onReport.connect(owner, [&](const std::string&, const std::string& detail) { report = detail; });

    // Makes each file of a save fail in its turn. The list is the last of them, when the new
    // folder is already complete.
    for (const std::string file : {"thumb.png", "body.png", "data.json", "record.json", "saved.data"}) {
        SCOPED_TRACE(file);
        startSave(editor);
        const std::string path = vehicleFolder(info->documentName) + file;
        if (file == "saved.data") {
            // The list exists already, so the obstacle goes where its new content is first
            // written, and the old list stays readable.
            obstruct("saved.data_c");
        } else {
            // A folder with something in it now has the file's name in the new vehicle's folder,
            // so the file cannot be put there.
            file_util::makeDirP(path + "/in the way");
        }
        confirmFailure();
        // The file at fault is named on the last line of the report.
        EXPECT_THAT(report.substr(report.rfind('\n')), HasSubstr(file));
        EXPECT_EQ(info->documentName, earlier);
        EXPECT_EQ(info->lastDocumentName, beforeEarlier);
        EXPECT_THAT(gallery(), ElementsAre(earlier));
        // The half-written folder of the failed save is gone as well.
        EXPECT_THAT(folders(), ElementsAre(earlier));
        // Neither the queue nor a mark may call the earlier vehicle replaced, or a later clean-up
        // could take the only copy that is left.
        EXPECT_FALSE(data().existsCompatibly("delete.data"));
        EXPECT_FALSE(file_util::exists(deletionMarkOf(earlier)));
    }

    // An obstacle that goes in time costs nothing, and the retry replaces the edited vehicle.
    startSave(editor);
    wait(600ms);
    // The last round of the loop left this folder in the way of the list. It goes at 600 ms,
    // before the save would give up at about 1200, and 200 ms are enough for the next try.
    std::filesystem::remove_all(disk::temporaryFor(file_util::pathForFile("saved.data_c")));
    wait(200ms);
    EXPECT_THAT(gallery(), ElementsAre(saved.value()));
}

// Until the list names the new folder, start-up lists the edited vehicle; from the moment the new document is
// written, it lists the new one in its stead, and never both.
TEST_F(StorageTest, ASaveMarksTheFolderThatItReplacesBeforeItWritesTheNewDocument) {
    TestEditor editor;
    editor.buildCar();
    const std::string edited = save(editor);
    startSave(editor);
    const std::string document = vehicleFolder(info->documentName) + "data.json";
    // Blocks the document alone, so the steps before it are carried out and the save is held at
    // this point, trying again.
    file_util::makeDirP(document + "/in the way");
    wait(400ms);
    // The mark on the old folder already names its successor, while the list still has the old
    // vehicle.
    EXPECT_EQ(successorOf(edited), info->documentName);
    EXPECT_THAT(gallery(), ElementsAre(edited));

    file_util::removeDirRecursive(document);
    // With the obstacle gone, the next try writes the document and the save goes on to the list.
    wait(100ms);
    EXPECT_THAT(gallery(), ElementsAre(saved.value()));
    EXPECT_TRUE(file_util::exists(deletionMarkOf(edited)));
    EXPECT_EQ(data().load("delete.data"), Json::array({edited}));
}

TEST_F(StorageTest, AGalleryListThatCannotBeReadIsKeptAsideAndTheNextSaveListsEveryVehicleOnDisk) {
    TestEditor editor;
    editor.buildCar();
    std::vector<std::string> earlier;
    for (int count = 0; count < 3; ++count) {
        *info = {};
        // With the info reset in each round, none of these replaces another, and three vehicles
        // are on disk.
        earlier.push_back(save(editor));
    }
    std::string bytes = file_util::read("saved.data_c").value();
    bytes[bytes.size() / 3] ^= 0x04;
    file_util::write("saved.data_c", bytes);

    *info = {};
    // This save meets the damaged list. It must not start from an empty one, which would leave the
    // three vehicles unlisted although their folders are there.
    const std::string name = save(editor);
    EXPECT_THAT(gallery(), ElementsAre(earlier[0], earlier[1], earlier[2], name));
    // The list saved now is a whole one again, so loading it involves no rebuilding.
    EXPECT_FALSE(GalleryList::load().isRebuilt);
    // The damaged bytes are kept unchanged under the first number that is free.
    EXPECT_EQ(file_util::read("saved.data_c.unreadable1"), bytes);

    file_util::write("saved.data_c", "torn");
    // A link that leads nowhere takes a name too, and stays.
    const auto link = file_util::pathForFile("saved.data_c.unreadable2");
    // A plain test for existence follows the link, finds nothing and would call the name free. The
    // number 2 therefore has to be found taken without following it, and the bytes go to 3.
    std::filesystem::create_symlink("gone", link);
    *info = {};
    const std::string next = save(editor);
    EXPECT_THAT(gallery(), ElementsAre(earlier[0], earlier[1], earlier[2], name, next));
    EXPECT_EQ(file_util::read("saved.data_c.unreadable3"), "torn");
    // symlink_status looks at the link itself, so this holds though its target does not exist.
    EXPECT_TRUE(is_symlink(std::filesystem::symlink_status(link)));
}

TEST_F(StorageTest, CancelledSaveLeavesNothingOnStage) {
    TestEditor editor;
    editor.place(BRICK, TestEditor::corner(10, 10));
    startSave(editor);
    // Drops the save's timers right after its start, before a step of it has run.
    timerMgr.cancelAll();
    // Longer than a failing save needs to raise its alert, so a timer left over would have made
    // itself known by now.
    wait(2s);
    EXPECT_EQ(stage().numChildren(), 2);
    EXPECT_TRUE(!saved && failures == 0);
}

TEST_F(StorageTest, RemoteSaveWritesATemporaryOlderDocument) {
    TestEditor editor;
    editor.buildCar();
    std::optional<BodyShapes> mesh;
    saveToFile2({.timerMgr = timerMgr, .info = info}, editor.vehicle, [&](const BodyShapes& shapes) { mesh = shapes; },
                {});
    wait(320ms);
    // There are as many indices as vertices. value() ends the test if the callback with the shapes
    // never came.
    EXPECT_EQ(mesh.value().indices.size(), mesh->vertices.size());
    EXPECT_EQ(documentOf(info->documentName), toJson(getSavedData(editor.vehicle)));
    // This way of saving keeps to the older grid version 5.2, while an upgraded document has 5.4.
    EXPECT_EQ(documentOf(info->documentName)["_mark"]["girdVersion"], "5.2");
    EXPECT_TRUE(GalleryList::load().entries.at(0).isTemp);
}

TEST_F(StorageTest, RemoteSaveFailsWithoutItsThumbnail) {
    TestEditor editor;
    editor.buildCar();
    saveToFile2(
        {.timerMgr = timerMgr, .info = info}, editor.vehicle, [this](const BodyShapes&) { saved = "remote"; },
        [this] { ++failures; });
    // Put there after the start, when the info names the new folder, and before the pictures are
    // written.
    file_util::makeDirP(vehicleFolder(info->documentName) + "thumb.png/in the way");
    confirmFailure();
    EXPECT_THAT(gallery(), IsEmpty());
}

TEST_F(StorageTest, TemplateIsSavedIntoItsOwnFolderAndList) {
    struct Manager : SavedDataManager {
        // Refuses twice and accepts the third time, so the save succeeds only if it asks again.
        bool add(const SavedItemInfo&, bool) override { return ++attempts > 2; }
        std::string listFileName() const override { return "course.data"; }
        int attempts = 0;
    };
    *info = {.savedItemInfo = SavedItemInfo{.id = "7", .dir = "course_data/7"},
             .savedDataMgr = std::make_shared<Manager>()};
    TestEditor editor;
    editor.buildCar();
    startSave(editor);
    // Longer than for a plain save, to leave time for the two refused attempts.
    wait(520ms);
    // The name told is the folder that the item gave, not one drawn at random.
    EXPECT_EQ(saved, "course_data/7");
    EXPECT_TRUE(
        file_util::filesAllExists({"course_data/7/data.json", "course_data/7/record.json", "course_data/7/body.png"}));
    // The entry went to the item's own manager, so the gallery list stays as it was.
    EXPECT_THAT(gallery(), IsEmpty());
}

TEST_F(StorageTest, VehicleKeepsItsShapeOnAnotherScreenAndIsShiftedOntoIt) {
    restartEngine(*Device::named("phone"));
    TestEditor editor;
    editor.place(BRICK, TestEditor::corner(0, 10));
    // Kept as a distance from the first brick's corner, since the positions themselves depend on
    // the screen.
    const Vec2 wheelOffset = editor.place(WHEEL, TestEditor::corner(3, 11))->position() - TestEditor::corner(0, 10);
    const SavedVehicle document = getSavedData(editor.vehicle);

    // The document and the distance are plain values, so they outlast the engine of the phone on
    // which they were made.
    restartEngine();
    // Without a shift the vehicle would reach more than one column of 67 units beyond the left
    // edge of this screen's grid; this shows that there is something to shift.
    EXPECT_LT(loadSimpleCar(stage(), document).contentBounds().xMin, layout().L - 67);
    const PieceGroup& view = loadVehicle(stage(), document);
    const std::vector<Piece*> pieces = piecesOf(view);
    EXPECT_TRUE(view.offsetJ < 0 && view.offsetX > 0);
    // The leftmost brick lands exactly on the edge of the grid, so the shift is no larger than
    // needed.
    EXPECT_NEAR(pieces[0]->x(), layout().L, 1e-6);
    EXPECT_THAT(pieces[1]->position() - pieces[0]->position(), IsNear(wheelOffset));
    // The grid place is rewritten with the shift and has to agree with the new position.
    EXPECT_THAT(*pieces[0]->gridId, EndsWith(",1"));
}

/// Each fixture is two bricks side by side, with a wheel one brick right of and 50 below the first one's corner.
class GridVersionTest : public StorageTest, public WithParamInterface<std::string> {};

TEST_P(GridVersionTest, LoadsAndUpgrades) {
    const std::string text = disk::read("bricks/fixtures/grid_" + GetParam() + ".json").value();
    file_util::makeDirP("data/old");
    file_util::write("data/old/data.json", text);
    // The old vehicle stands first and has been uploaded; its place, its flag and its id are
    // looked at after the upgrade.
    data().save("saved.data", *parseJson(R"([{"name": "old", "uploaded": true, "id": "r7"}, {"name": "newer"}])"));
    const double unit = GetParam() == "4.0" ? 2 : 1;
    // Loads a document and compares the pieces with the shape that the fixtures share. The width
    // of a brick follows blockUnit, but the distance between the bricks follows the version's own
    // unit. For 4.0 the bricks are 536 wide and 536 apart as read; after the upgrade they are 268
    // wide and still 536 apart.
    const auto expectShape = [&](const SavedVehicle& document, double blockUnit) {
        const std::vector<Piece*> pieces = piecesOf(loadVehicle(stage(), document));
        ASSERT_THAT(pieceNames(*pieces.at(0)->parent()), ElementsAre(BRICK, BRICK, WHEEL, "pasters-new-yanchong-2"));
        EXPECT_NEAR(pieces[0]->width(), 268 * blockUnit, 1e-6);
        EXPECT_THAT(pieces[1]->position() - pieces[0]->position(), IsNear(Vec2{268 * unit, 0}));
        EXPECT_THAT(pieces[2]->position() - pieces[0]->position(), IsNear(Vec2{268, 50}, 2.5));
        EXPECT_THAT(pieces[3]->scaleXY(), IsNear(Vec2{-0.5, 0.5}, 0.01));
    };
    const SavedVehicle old = readSavedVehicle("data/old/data.json");
    EXPECT_EQ(old.gridVersion, GetParam());
    expectShape(old, unit);

    bool isDone = false;
    oldToCurrent(timerMgr, "old", [&] { isDone = true; });
    // The current version needs no work: the callback comes from within the call, and the file
    // stays the same byte for byte.
    if (GetParam() == "5.4") {
        EXPECT_TRUE(isDone);
        EXPECT_EQ(file_util::read("data/old/data.json"), text);
        return;
    }
    wait(320ms);
    ASSERT_TRUE(isDone);
    const SavedVehicle upgraded = readSavedVehicle("data/old/data.json");
    EXPECT_EQ(upgraded.gridVersion, "5.4");
    EXPECT_FALSE(upgraded.gridScale);
    EXPECT_EQ(upgraded.sound.value().name, "assets/audios/engine/r_3");
    // Two bricks of 268 by at least 100 units make 53,600, so both are in the outline.
    EXPECT_GT(areaOf(upgraded.bodyShapes.value()), 2 * 268 * 100);
    expectShape(upgraded, 1);
    EXPECT_GT(pictureOf("old", "thumb.png").width(), 200);
    EXPECT_TRUE(parseOperationLog(data().load("data/old/record.json")));
    // The name and the folder stay, but the entry moves to the end of the list.
    EXPECT_THAT(gallery(), ElementsAre("newer", "old"));
    EXPECT_TRUE(GalleryList::load().entries[1].uploaded);
    // An upgrade keeps the flag and the id, unlike a save from the editor, which starts a fresh
    // entry.
    EXPECT_EQ(GalleryList::load().entries[1].id, "r7");
    // The folder was written in place, so there is no replaced one to delete.
    EXPECT_FALSE(data().existsCompatibly("delete.data"));
}

INSTANTIATE_TEST_SUITE_P(Versions, GridVersionTest, Values("1.0", "2.0", "3.0", "4.0", "5.1", "5.2", "5.4"),
                         [](const auto& test) { return fmt::format("{}_{}", test.param[0], test.param[2]); });

TEST_F(StorageTest, FailedUpgradeKeepsTheOldVehicle) {
    const std::string text = disk::read("bricks/fixtures/grid_5.1.json").value();
    // The picture's name is held by a folder that is not empty, so the upgrade fails at a file
    // other than the document.
    file_util::makeDirP("data/old/body.png/in the way");
    file_util::write("data/old/data.json", text);
    oldToCurrent(
        timerMgr, "old", [this] { saved = "old"; }, [this] { ++failures; });
    confirmFailure();
    // The upgrade writes into the folder of the old vehicle, so the old document must stand until
    // the pictures are written.
    EXPECT_EQ(file_util::read("data/old/data.json"), text);
}

TEST_F(StorageTest, AnUpgradeWithNothingToBuildLeavesTheFileAlone) {
    file_util::makeDirP("data/old");
    // The first text is no JSON; the second is, but its one piece cannot be built, so there is
    // nothing to draw or to save.
    for (const std::string text : {"torn", R"({"children": [{"name": "blocks-gone-red-1", "gridId": 5}]})"}) {
        file_util::write("data/old/data.json", text);
        oldToCurrent(
            timerMgr, "old", [this] { saved = "old"; }, [this] { ++failures; });
        wait(2s);
        // The failure is told without an alert to answer, unlike one of writing, for which
        // confirmFailure has to answer first.
        EXPECT_EQ(std::exchange(failures, 0), 1) << text;
        EXPECT_EQ(file_util::read("data/old/data.json"), text);
    }
    EXPECT_TRUE(!saved && stage().numChildren() == 0);
}

/// Reads a document of one piece with these keys, and these of its own, noting the lines of the log.
class StoredNumberTest : public StorageTest {
protected:
    StoredNumberTest() {
        logger().setConsole([this](const std::string& line) { lines.push_back(line); });
    }
    // The callback set in the constructor points to this fixture, so it must not outlive it.
    ~StoredNumberTest() override { logger().setConsole({}); }

    // The keys are pasted in as text and have to begin with a comma. The document's follow
    // "_mark", the piece's follow its position.
    SavedVehicle read(std::string_view pieceKeys, std::string_view documentKeys = "",
                      const std::string& piece = WHEEL) {
        // The lines that a test then looks at are those of this one reading.
        lines.clear();
        file_util::makeDirP("data/v");
        file_util::write(file,
                         fmt::format(R"({{"_mark": {{}}{}, "children": [{{"name": "{}", "position": [0, 0]{}}}]}})",
                                     documentKeys, piece, pieceKeys));
        return readSavedVehicle(file);
    }

    const std::string file = "data/v/data.json";
    std::vector<std::string> lines;
};

TEST_F(StoredNumberTest, AScaleOrBoxTooSmallForABodyIsReadAsTheLeastOrAsNoneAndNamed) {
    // The editor goes no lower than 0.1, and a negative side is a mirrored piece; a zero faces no way.
    const std::tuple<const char*, Vec2, bool> scales[] = {
        {"[0.1, 0.1]", {0.1, 0.1}, false},     {"[-0.5, 0.5]", {-0.5, 0.5}, false},
        {"[2, -2]", {2, -2}, false},           {"[0, 0.425]", {0.1, 0.425}, true},
        {"[-0.0, 0.425]", {0.1, 0.425}, true}, {"[1e-320, -1e-320]", {0.1, -0.1}, true},
        {"[-0.05, 0.3]", {-0.1, 0.3}, true},
    };
    // A side nearer to zero than 0.1 is raised to 0.1 and keeps its sign, so -0.05 becomes -0.1. A
    // zero has no side to keep and becomes 0.1, even when written as -0.0.
    for (const auto& [scale, expected, isNamed] : scales) {
        SCOPED_TRACE(scale);
        const SavedVehicle vehicle = read(fmt::format(R"(, "scale": {})", scale));
        ASSERT_EQ(vehicle.children.size(), 1u);
        EXPECT_FALSE(vehicle.isDamaged);
        EXPECT_THAT(vehicle.children[0].scale, IsNear(expected, 0));
        EXPECT_THAT(lines, SizeIs(isNamed ? 1 : 0));
        // Also holds for an empty list; the count above tells whether there had to be a line.
        EXPECT_THAT(lines, Each(HasSubstr(file + ": children[0].scale: ")));
    }
    // Too large is treated unlike too small: the piece is left out and the vehicle counts as
    // damaged, where a small scale is merely raised.
    const SavedVehicle beyond = read(R"(, "scale": [101, 1])");
    EXPECT_TRUE(beyond.children.empty() && beyond.isDamaged);
    EXPECT_THAT(lines, ElementsAre(HasSubstr(file + ": children[0].scale: ")));
    // The piece now has two positions, and the later one is read, so the zero position before it
    // does not rescue it.
    EXPECT_TRUE(read(R"(, "position": [0, 1e308])").children.empty());
    EXPECT_THAT(lines, ElementsAre(HasSubstr(file + ": children[0].position: ")));

    // The vehicle's box gives its scale, so one of no size is none; its body's may be empty, as of wheels alone.
    for (const char* box : {R"({"xMin": 5, "yMin": 0, "xMax": 5, "yMax": 10})",
                            R"({"xMin": 0, "yMin": 0, "xMax": 10, "yMax": -1e-320})"}) {
        SCOPED_TRACE(box);
        EXPECT_FALSE(read("", fmt::format(R"(, "bounds": {})", box)).bounds);
        EXPECT_THAT(lines, ElementsAre(HasSubstr(file + ": bounds: ")));
    }
    const SavedVehicle boxed = read(
        "",
        R"(, "bounds": {"xMin": 0, "yMin": 0, "xMax": 10, "yMax": 10}, "bodyBounds": {"xMin": 0, "yMin": 0, "xMax": 0, "yMax": 0})");
    EXPECT_THAT(boxed.bounds.value(), IsNear(Rect{0, 0, 10, 10}));
    // The body's box of no size is kept, while the vehicle's own would be read as none.
    EXPECT_THAT(boxed.bodyBounds.value(), IsNear(Rect{}));
    EXPECT_THAT(lines, IsEmpty());

    // The pictures' sizes are whole pixels, as they are written, from one to the largest picture that the engine
    // loads; the document has none when either is not such a size, and no pictures here tell theirs.
    const std::tuple<const char*, std::optional<SavedVehicle::ImageSizes>> sizes[] = {
        {R"({"thumb": [189.4, 164.5], "body": [1, 16384]})",
         SavedVehicle::ImageSizes{.thumb = {189, 165}, .body = {1, 16384}}},
        {R"({"thumb": [189.4, 1e-320], "body": [134, 79]})", std::nullopt},
        {R"({"thumb": [189, 164], "body": [0.4, 79]})", std::nullopt},
        {R"({"thumb": [189, 164], "body": [-1, 79]})", std::nullopt},
        {R"({"thumb": [189, 16385], "body": [134, 79]})", std::nullopt},
        {R"({"thumb": [189, 164]})", std::nullopt},
    };
    // Rounding comes before the limits: 164.5 becomes 165, and 0.4 becomes 0 and is refused. One
    // bad number drops both sizes, since they are read as a pair.
    for (const auto& [written, expected] : sizes) {
        SCOPED_TRACE(written);
        const SavedVehicle pictured = read("", fmt::format(R"(, "imageWH": {})", written));
        ASSERT_EQ(pictured.imageWH.has_value(), expected.has_value());
        if (expected) {
            EXPECT_THAT(pictured.imageWH->thumb, IsNear(expected->thumb, 0));
            EXPECT_THAT(pictured.imageWH->body, IsNear(expected->body, 0));
        }
        EXPECT_THAT(lines, SizeIs(expected ? 0 : 1));
        EXPECT_THAT(lines, Each(HasSubstr(file + ": imageWH: ")));
    }
}

// No side of a piece's scale that the app writes comes near the largest that is read, which only a stripe exceeds,
// along the way that it stretches. A piece with a side beyond, either way, is left out by its key, as one beyond reach.
TEST_F(StoredNumberTest, APieceScaledBeyondTheLargestSideIsLeftOutByName) {
    // The shortest text that reads back as the same number is written, so these scales stand
    // exactly at the limit and not beside it.
    const std::string most = fmt::format("{}", MAX_SCALE_SIDE), longest = fmt::format("{}", MAX_STRETCHED_SIDE);
    const std::string over = fmt::format("{}", MAX_SCALE_SIDE * 1.0001);
    const std::string overLongest = fmt::format("{}", MAX_STRETCHED_SIDE * 1.0001);
    // The first of these stripes may be long along x, the second along y; their other side has the
    // limit of other pieces.
    const std::string across = "pasters-line-deco-1", down = "pasters-line-deco-15";
    // The scale as written, and what it is read as: none leaves the piece out.
    const std::tuple<std::string, std::string, std::optional<Vec2>> scales[] = {
        {WHEEL, fmt::format("[{0}, {0}]", most), Vec2{MAX_SCALE_SIDE, MAX_SCALE_SIDE}},
        {STICKER, fmt::format("[-{0}, {0}]", most), Vec2{-MAX_SCALE_SIDE, MAX_SCALE_SIDE}},
        {WHEEL, fmt::format("[{}, 1]", over), std::nullopt},
        {STICKER, fmt::format("[1, -{}]", over), std::nullopt},
        {WHEEL, "[50, 50]", std::nullopt},
        {WHEEL, "[100, 0.425]", std::nullopt},
        {STICKER, "[-100, 100]", std::nullopt},
        {WHEEL, "[1e308, 1]", std::nullopt},
        {WHEEL, "[0.425, -1e308]", std::nullopt},
        {WHEEL, R"(["NaN", 0.425])", std::nullopt},
        {WHEEL, R"([0.425, null])", std::nullopt},
        {across, fmt::format("[{}, {}]", longest, most), Vec2{MAX_STRETCHED_SIDE, MAX_SCALE_SIDE}},
        {across, fmt::format("[{}, 0.5]", overLongest), std::nullopt},
        {across, fmt::format("[0.5, {}]", over), std::nullopt},
        {down, fmt::format("[{}, {}]", most, longest), Vec2{MAX_SCALE_SIDE, MAX_STRETCHED_SIDE}},
        {down, fmt::format("[{}, 0.5]", longest), std::nullopt},
        // The way that it stretches is a stripe's alone.
        {WHEEL, fmt::format("[{0}, {0}]", longest), std::nullopt},
    };
    for (const auto& [piece, scale, expected] : scales) {
        SCOPED_TRACE(piece + " " + scale);
        const SavedVehicle vehicle = read(fmt::format(R"(, "scale": {})", scale), "", piece);
        // With none expected, the only piece is left out, so the vehicle has no children and
        // counts as damaged.
        ASSERT_EQ(vehicle.children.size(), expected ? 1u : 0u);
        EXPECT_EQ(vehicle.isDamaged, !expected);
        if (expected) {
            EXPECT_THAT(vehicle.children[0].scale, IsNear(*expected, 0));
            EXPECT_THAT(lines, IsEmpty());
        } else {
            EXPECT_THAT(lines, ElementsAre(HasSubstr(file + ": children[0].scale: no scale that a piece can have")));
        }
    }
}

// The thumbnail's pixels to the box are the scale that a vehicle is built at, which the app draws at 0.35. A box and
// sizes that give one beyond the largest side from it, either way and on either axis, are both measured instead.
TEST_F(StoredNumberTest, ABoxAndPictureSizesThatScaleTheVehicleBeyondTheLargestSideAreMeasured) {
    // The limits lie equally far from 0.35 as factors: the largest side times it, and it divided
    // by the largest side.
    const double most = VehiclePictures::THUMB_PIXELS_PER_UNIT * MAX_SCALE_SIDE;
    const double least = VehiclePictures::THUMB_PIXELS_PER_UNIT / MAX_SCALE_SIDE;
    // The box's size, and the thumbnail's, which the body's follows.
    const std::tuple<Vec2, Vec2, bool> pairs[] = {
        {{540, 470}, {189, 164.5}, true},
        {{540, 470}, {std::floor(540 * most), std::ceil(470 * least)}, true},
        {{540, 470}, {std::ceil(540 * most) + 1, 164}, false},
        {{540, 470}, {189, std::floor(470 * least) - 1}, false},
        {{0.01, 470}, {189, 164}, false},
        {{540, 1e-300}, {189, 164}, false},
        {{99'999, 470}, {189, 164}, false},
        {{540, 470}, {16'384, 16'384}, false},
    };
    // The pictures of whole pixels are rounded towards the inside of a limit for the cases to
    // keep, and moved a pixel beyond it for those to refuse. A single axis out of range is enough.
    for (const auto& [box, thumb, isKept] : pairs) {
        SCOPED_TRACE(fmt::format("a box of {} x {}, a thumbnail of {} x {}", box.x, box.y, thumb.x, thumb.y));
        const SavedVehicle vehicle =
            read("", fmt::format(R"(, "bounds": {{"xMin": 0, "yMin": 0, "xMax": {}, "yMax": {}}}, )"
                                 R"("imageWH": {{"thumb": [{}, {}], "body": [134, 79]}})",
                                 box.x, box.y, thumb.x, thumb.y));
        EXPECT_EQ(vehicle.bounds.has_value(), isKept);
        EXPECT_EQ(vehicle.imageWH.has_value(), isKept) << "no pictures here tell their sizes";
        if (isKept) {
            EXPECT_THAT(lines, IsEmpty());
        } else {
            // Box and sizes are dropped together, as the scale between them does not tell which
            // one is wrong; the box is named first.
            EXPECT_THAT(lines, ElementsAre(HasSubstr(file + ": bounds: "), HasSubstr(file + ": imageWH: ")));
        }
    }
}

// The body's picture is laid over the body's box by its pixels to that box, which the app draws at 0.25, or at 0.4 for
// a temporary vehicle. A body's box and picture size that give one beyond the largest side from those, either way and
// on either axis, are both measured instead, and the vehicle's own box is kept.
TEST_F(StoredNumberTest, ABodyBoxAndPictureSizeThatScaleTheBodyBeyondTheLargestSideAreMeasured) {
    // The upper limit starts from 0.4 and the lower one from 0.25, so the range covers both kinds
    // of body picture. For a box 536 wide they are 214.4 and 134 pixels wide.
    const double most = VehiclePictures::REMOTE_BODY.pixelsPerUnit * MAX_SCALE_SIDE;
    const double least = VehiclePictures::GALLERY_BODY.pixelsPerUnit / MAX_SCALE_SIDE;
    // The body's box, from its corner at the origin, and the body picture's size.
    const std::tuple<Vec2, Vec2, bool> pairs[] = {
        {{536, 318}, {134, 79.5}, true},
        {{536, 318}, {214.4, 127.2}, true},
        {{536, 318}, {std::floor(536 * most), std::ceil(318 * least)}, true},
        {{2, 3}, {1, 1}, true},
        {{536, 318}, {std::ceil(536 * most) + 1, 79}, false},
        {{536, 318}, {134, std::floor(318 * least) - 1}, false},
        {{0.001, 0.001}, {134, 79}, false},
        {{536, 0}, {134, 79}, false},
        {{-536, 318}, {134, 79}, false},
        {{50'000, 318}, {134, 79}, false},
        {{536, 318}, {16'384, 1}, false},
    };
    const auto document = [](Vec2 box, Vec2 thumb, Vec2 bodyBox, Vec2 body) {
        return fmt::format(R"(, "bounds": {{"xMin": 0, "yMin": 0, "xMax": {}, "yMax": {}}}, )"
                           R"("bodyBounds": {{"xMin": 0, "yMin": 0, "xMax": {}, "yMax": {}}}, )"
                           R"("imageWH": {{"thumb": [{}, {}], "body": [{}, {}]}})",
                           box.x, box.y, bodyBox.x, bodyBox.y, thumb.x, thumb.y, body.x, body.y);
    };
    for (const auto& [bodyBox, body, isKept] : pairs) {
        SCOPED_TRACE(
            fmt::format("a body box of {} x {}, a body picture of {} x {}", bodyBox.x, bodyBox.y, body.x, body.y));
        // The vehicle's own box and thumbnail are the same in each case and fit together at about
        // 0.35, so a refusal can come from the body's pair alone.
        const SavedVehicle vehicle = read("", document({540, 470}, {189, 164}, bodyBox, body));
        EXPECT_TRUE(vehicle.bounds.has_value());
        EXPECT_EQ(vehicle.bodyBounds.has_value(), isKept);
        EXPECT_EQ(vehicle.imageWH.has_value(), isKept) << "no pictures here tell their sizes";
        if (isKept) {
            EXPECT_THAT(lines, IsEmpty());
        } else {
            EXPECT_THAT(lines, ElementsAre(HasSubstr(file + ": bodyBounds: "), HasSubstr(file + ": imageWH: ")));
        }
    }
    // Both boxes beyond: each is named, and measured.
    const SavedVehicle both = read("", document({0.01, 470}, {189, 164}, {0.001, 318}, {134, 79}));
    EXPECT_FALSE(both.bounds || both.bodyBounds || both.imageWH);
    // Tells of the two boxes and leaves room for further lines, such as one about the sizes.
    EXPECT_THAT(lines, IsSupersetOf({HasSubstr(file + ": bounds: "), HasSubstr(file + ": bodyBounds: ")}));
}

// Sizes that a document lacks are measured from its pictures and held to its boxes as written ones are: a box that is
// not to their scale is measured from the pieces, whichever box it is, and the sizes are those of the pictures, since
// nothing else tells them. Sizes written beside no box are held to the pieces' box, and measured from the pictures
// where they are not to its scale. The card's and the train page's reader measures so, and start-up's.
TEST_F(StoredNumberTest, SizesMeasuredFromThePicturesAreHeldToTheBoxesAsWrittenOnesAre) {
    TestEditor editor;
    editor.buildCar();
    const std::string name = save(editor);
    const std::string folder = vehicleFolder(name), saved = folder + "data.json";
    const Json original = documentOf(name);
    const SavedVehicle::ImageSizes drawn = parseSavedVehicle(original).imageWH.value();
    std::map<std::string, std::string> pictures;
    // The bytes are kept so that each case can begin with the pictures as they were saved.
    for (const char* picture : {"thumb.png", "body.png"}) pictures[picture] = file_util::read(folder + picture).value();
    const auto wide = [](const char* key, double width) {
        // Counted from the box's own left edge, so the box gets exactly this width wherever it
        // lies.
        return [=](Json& document) { document.edit(key).set("xMax", document[key]["xMin"].number() + width); };
    };
    const auto without = [](std::vector<const char*> keys) {
        return [=](Json& document) {
            for (const char* key : keys) document.erase(key);
        };
    };
    const auto noSizesAnd = [&](const std::function<void(Json&)>& change) {
        // Copies the change into the new function, as the one passed in is gone by the time that a
        // case runs.
        return [=](Json& document) {
            document.erase("imageWH");
            change(document);
        };
    };
    // A picture of 2 by 2 pixels and its margins, of no box that these pieces have.
    const std::string stranger = Bitmap(42, 42).encodePng();
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        std::string strangerIn;
        bool isBoundsKept, isBodyBoundsKept;
        std::vector<std::string> keys;  ///< Named in the log, in order.
    };
    // Where "imageWH" stands before a box, the sizes were first found missing and measured, and
    // then the box did not fit them. The last case names the sizes twice and no box.
    const Case cases[] = {
        {"no sizes", without({"imageWH"}), "", true, true, {"imageWH"}},
        {"no sizes, a box 0.01 wide", noSizesAnd(wide("bounds", 0.01)), "", false, true, {"imageWH", "bounds"}},
        {"no sizes, a box 50,000 wide", noSizesAnd(wide("bounds", 50'000)), "", false, true, {"imageWH", "bounds"}},
        {"no sizes, a body box 0.01 wide",
         noSizesAnd(wide("bodyBounds", 0.01)),
         "",
         true,
         false,
         {"imageWH", "bodyBounds"}},
        {"no sizes, a body box 50,000 wide",
         noSizesAnd(wide("bodyBounds", 50'000)),
         "",
         true,
         false,
         {"imageWH", "bodyBounds"}},
        {"no sizes, no boxes", without({"imageWH", "bounds", "bodyBounds"}), "", false, false, {"imageWH"}},
        {"no sizes, a stranger's thumbnail", without({"imageWH"}), "thumb.png", false, true, {"imageWH", "bounds"}},
        {"no sizes, no box, a stranger's thumbnail",
         without({"imageWH", "bounds"}),
         "thumb.png",
         false,
         true,
         {"imageWH"}},
        {"no sizes, a stranger's body picture",
         without({"imageWH"}),
         "body.png",
         true,
         false,
         {"imageWH", "bodyBounds"}},
        {"no box, sizes of a stranger's thumbnail",
         [](Json& document) {
             document.erase("bounds");
             document.edit("imageWH").set("thumb", Json::array({2, 2}));
         },
         "",
         false,
         true,
         {"imageWH", "imageWH"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Json document = original;
        each.change(document);
        ASSERT_TRUE(data().save(saved, document));
        // Both files are written anew in each case, so a foreign picture from the case before does
        // not stay.
        for (const auto& [picture, bytes] : pictures)
            ASSERT_TRUE(file_util::write(folder + picture, picture == each.strangerIn ? stranger : bytes));
        lines.clear();
        const SavedVehicle read = readSavedVehicle(saved);
        EXPECT_EQ(read.bounds.has_value(), each.isBoundsKept);
        EXPECT_EQ(read.bodyBounds.has_value(), each.isBodyBoundsKept);
        ASSERT_TRUE(read.imageWH);
        // Whatever happens to the boxes, the sizes are those of the files on disk: 2 by 2 for the
        // foreign picture, else as saved.
        EXPECT_EQ(read.imageWH->thumb, each.strangerIn == "thumb.png" ? Vec2(2, 2) : drawn.thumb);
        EXPECT_EQ(read.imageWH->body, each.strangerIn == "body.png" ? Vec2(2, 2) : drawn.body);
        std::vector<Matcher<std::string>> named;
        for (const std::string& key : each.keys) named.push_back(HasSubstr(fmt::format("{}: {}: ", saved, key)));
        EXPECT_THAT(lines, ElementsAreArray(named));

        // Start-up's reader, which measures what the survey's reading lacks from the pictures that it measured, reads
        // the same.
        SavedVehicle surveyed = parseSavedVehicle(document, saved);
        takeImageSizesFrom(surveyed, saved, measurePictures(folder));
        EXPECT_EQ(toJson(surveyed), toJson(read));
    }
    // Of a body of wheels alone the pieces measure no box, which tells nothing of the body picture's scale.
    const Vec2 thumb = boxOfPieces(std::nullopt, read("").children).size() * VehiclePictures::THUMB_PIXELS_PER_UNIT;
    const SavedVehicle wheels =
        read("", fmt::format(R"(, "imageWH": {{"thumb": [{}, {}], "body": [1, 1]}})", thumb.x, thumb.y));
    EXPECT_TRUE(wheels.imageWH && !wheels.bodyBounds);
    EXPECT_THAT(lines, IsEmpty());
}

// A saved body's outline lies around the centre of its body pieces, within the box that the vehicle is built by: the
// one written or, where none is read or it gives the thumbnail a scale beyond reach, with the sizes written or measured
// from the pictures, the one measured from the pieces. An outline with a point farther from its centre than that box is
// wide or high is left out by name, whatever the box; one within it is read as written.
TEST_F(StoredNumberTest, ABodyOutlineReachingBeyondTheBoxThatTheVehicleIsBuiltByIsLeftOutWhateverTheBox) {
    const Json runabout = data().loadJson("assets/vehicles/runabout/data.json", Directory::Resource).value();
    const std::vector<Vec2> outline = parseSavedVehicle(runabout).bodyShapes.value().vertices;
    const SavedVehicle::ImageSizes drawn = parseSavedVehicle(runabout).imageWH.value();
    // Adds the margins of 40 pixels back, since the document's sizes are without them and those of
    // a file include them.
    const auto pixels = [](Vec2 size) {
        return PixelSize{static_cast<int>(size.x) + 40, static_cast<int>(size.y) + 40};
    };
    // As the card reads it, its pictures being as the sizes tell.
    const auto readAs = [&](const Json& document) {
        // No picture files are needed for this: the sizes that they would have are handed in after
        // the parsing.
        SavedVehicle vehicle = parseSavedVehicle(document, file);
        takeImageSizesFrom(vehicle, file, {.thumb = pixels(drawn.thumb), .body = pixels(drawn.body)});
        return vehicle;
    };
    const auto wide = [](double width) {
        return
            [=](Json& document) { document.edit("bounds").set("xMax", document["bounds"]["xMin"].number() + width); };
    };
    const auto noSizesAnd = [](const std::function<void(Json&)>& change) {
        return [=](Json& document) {
            document.erase("imageWH");
            change(document);
        };
    };
    // A fair box, and boxes that are absent, too small, too large or without sizes to judge them
    // by. None of them may change what is accepted as an outline.
    const std::pair<const char*, std::function<void(Json&)>> boxes[] = {
        {"a box as written", [](Json&) {}},
        {"no box", [](Json& document) { document.erase("bounds"); }},
        {"a box 0.01 wide", wide(0.01)},
        {"a box of no size", wide(0)},
        {"a box beyond reach", wide(1e308)},
        {"no sizes", noSizesAnd([](Json&) {})},
        {"no sizes, a box 0.01 wide", noSizesAnd(wide(0.01))},
        {"no sizes, a box 50,000 wide", noSizesAnd(wide(50'000))},
    };
    for (const auto& [box, change] : boxes) {
        Json document = runabout;
        change(document);
        SCOPED_TRACE(box);
        lines.clear();
        // An outline that was dropped counts as one without points, so the comparison fails and
        // the remaining cases still run.
        EXPECT_EQ(readAs(document).bodyShapes.value_or(BodyShapes{}).vertices, outline);
        EXPECT_THAT(lines, Each(Not(HasSubstr("bodyShapes"))));
        // The x and the y of a point at the left, each beyond the box on its own, far or within a box 50,000 wide.
        for (const auto& [key, number] :
             {std::pair(12, 99'999), std::pair(13, -99'999), std::pair(12, 40'000), std::pair(13, -40'000)}) {
            SCOPED_TRACE(fmt::format("{} at {}", key, number));
            Json far = document;
            // The vertices are a flat list of x and y in turn, so 12 and 13 are the x and the y of
            // the seventh point. 40,000 would fit into a box 50,000 wide, but that box is itself
            // refused, so the point is still too far out.
            far.edit("bodyShapes").edit("vertices").editItems().at(key) = Json(number);
            lines.clear();
            EXPECT_FALSE(readAs(far).bodyShapes);
            // Looks for the line among others, as the box or the sizes may be named in the same
            // reading.
            EXPECT_THAT(lines, Contains(HasSubstr(fmt::format("{}: bodyShapes.vertices[{}]: ", file, key))));
        }
    }
}

// Reading a document is no drawing: the sizes that its pictures tell are measured from their files, and no texture of
// them is loaded for it.
TEST_F(StorageTest, PictureSizesAreMeasuredFromTheFilesWithoutLoadingThem) {
    TestEditor editor;
    editor.buildCar();
    const std::string name = save(editor);
    const std::string file = vehicleFolder(name) + "data.json";
    Json document = documentOf(name);
    document.erase("imageWH");
    // Without the sizes in the document, the reading below has to turn to the picture files.
    ASSERT_TRUE(data().save(file, document));
    for (const char* picture : {"thumb.png", "body.png"})
        textures().release(vehicleFolder(name) + picture, Directory::Documents);

    const SavedVehicle vehicle = readSavedVehicle(file);
    ASSERT_TRUE(vehicle.imageWH);
    const Bitmap thumb = pictureOf(name, "thumb.png"), body = pictureOf(name, "body.png");
    EXPECT_EQ(vehicle.imageWH->thumb + Vec2(40, 40), Vec2(thumb.width(), thumb.height()));
    EXPECT_EQ(vehicle.imageWH->body + Vec2(40, 40), Vec2(body.width(), body.height()));
    for (const char* picture : {"thumb.png", "body.png"}) {
        // False means that there was no texture to let go of, so the reading has loaded none.
        EXPECT_FALSE(textures().release(vehicleFolder(name) + picture, Directory::Documents)) << picture;
    }
}

TEST_F(StorageTest, DownloadBecomesTheNewestEntryWithoutItsSound) {
    Json download = *parseJson(disk::read("bricks/fixtures/grid_5.2.json").value());
    download.set("editTimes", "many");
    // A fifth piece, of a name that the app does not have; the stored document has four, so it is
    // left out and the others are kept.
    download.edit("children").push(*parseJson(R"({"name": "pasters-not-yet-1", "position": [0, 0]})"));
    genDownloadData(timerMgr, parseSavedVehicle(download), 42, "fresh", [this] { saved = "fresh"; }, {});
    wait(320ms);
    ASSERT_TRUE(saved);
    const SavedVehicle stored = parseSavedVehicle(documentOf("fresh"));
    // The origin is made of "dw_" and the id of the download.
    EXPECT_EQ(stored.fromTpl, "dw_42");
    // An edit count that is no number is stored as 0. The grid scale of the older version stays,
    // so a download is not upgraded on the way in.
    EXPECT_TRUE(stored.children.size() == 4 && stored.editTimes == 0 && !stored.sound && stored.gridScale == 2.5);
    EXPECT_EQ(data().load("saved.data").dump(), R"([{"id":42,"name":"fresh","uploaded":true}])");
    // There is no record.json, as a download brings no record of its building.
    EXPECT_THAT(file_util::getFilesInDirectory("data/fresh").value(),
                ElementsAre("body.png", "data.json", "thumb.png"));
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(StorageTest, HostileDocumentsAreRefusedAsDownloadsAndLoadInPart) {
    const std::string brick = R"({"name": "blocks-block-red-2", "position": [0, 0], "gridId": "5,5"})";
    // Puts a good brick before the piece in question, so a count of 1 below means that this piece
    // alone was left out.
    const auto withPiece = [&](const std::string& piece) {
        return R"({"_mark": {}, "children": [)" + brick + "," + piece + "]}";
    };
    const auto withKeys = [&](const std::string& keys) { return "{" + keys + R"(, "children": [)" + brick + "]}"; };
    // Each text is paired with the number of pieces that a plain loading still gets from it. The
    // sticker with a scale of 0 counts, since its scale is raised to the least. Of 1,501 bricks,
    // 1,000 are loaded.
    const std::vector<std::pair<std::string, size_t>> documents = {
        {"7", 0},
        {R"({"children": 3})", 0},
        {R"({"_mark": {}, "children": []})", 0},
        {R"({"_mark": {}, "children": [{"name": "../../secret", "position": [0, 0], "gridId": "1,1"}]})", 0},
        {withKeys(R"("_mark": {}, "gridScale": 0)"), 1},
        {withKeys(R"("_mark": {}, "gridScale": 1e-300)"), 1},
        {withKeys(R"("_mark": {"gridOrigin": [1e300, "x"]})"), 1},
        {withKeys(R"("_mark": "Tag:fixed-gap")"), 0},
        {withPiece("null"), 1},
        {withPiece(R"({"name": 5, "position": [0, 0]})"), 1},
        {withPiece(R"({"name": "equips-tire-1-3", "position": [1e99, 0]})"), 1},
        {withPiece(R"({"name": "equips-tire-1-3", "position": [0, 0], "scale": [1e9, 1]})"), 1},
        {withPiece(R"({"name": "equips-tire-1-3", "position": [0, 0], "blockType": "boat"})"), 1},
        {withPiece(R"({"name": "blocks-block-red-2", "position": [0, 0], "gridId": "99999999999,1"})"), 1},
        {withPiece(R"({"name": "pasters-line-deco-3", "position": [90000, 0], "scale": [0, 0]})"), 2},
        {withPiece(fmt::format("{}", fmt::join(std::vector(1500, brick), ","))), 1000},
    };
    for (const auto& [text, loadable] : documents) {
        SCOPED_TRACE(text.substr(0, 200));
        const Json json = parseJson(text).value();
        genDownloadData(timerMgr, parseSavedVehicle(json), "id", "fresh", {}, [this] { ++failures; });
        // The refusal comes from within the call, before time passes, and exactly once.
        EXPECT_EQ(std::exchange(failures, 0), 1);
        EXPECT_EQ(stage().numChildren(), 0);
        // The same document, refused as a download, still loads what can be built from it.
        EXPECT_EQ(piecesOf(loadVehicle(stage(), parseSavedVehicle(json))).size(), loadable);
        stage().removeChildren();
    }
    // Gives a timer left behind by a refused download the time to write, so that the missing
    // folders mean something.
    wait(2s);
    EXPECT_THAT(folders(), IsEmpty());
}

}  // namespace
}  // namespace dz
