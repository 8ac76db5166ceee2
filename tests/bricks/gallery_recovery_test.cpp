// What start-up makes of a gallery that a killed save, a full disk or a damaged file has left.
#include "bricks/storage/gallery_recovery.h"
#include "bricks/storage/saved_vehicle.h"
#include "engine/render/bitmap.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "support/bricks/damaged_pictures.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* FILES[] = {"data.json", "record.json", "thumb.png", "body.png"};

class GalleryRecoveryTest : public EngineTest {
protected:
    /// In place of the trains' reader, which a layer above fills in: a document with carriages is a train's. It is
    /// asked of every document that is no vehicle's, and counts them.
    GalleryRecoveryTest() {
        trainDocuments().reads = [this](const Json& document, std::string_view) {
            ++trainQuestions;
            return document["carriages"].isSet();
        };
    }
    static void putTrain(const std::string& name) {
        file_util::makeDirP(vehicleFolder(name));
        ASSERT_TRUE(file_util::write(vehicleFolder(name) + "data.json", R"({"carriages": 2})"));
    }
    /// A shipped vehicle's files in "data/<name>/", each written a second after the one before.
    void putVehicle(const std::string& name, std::initializer_list<const char*> leftOut = {}) {
        file_util::makeDirP(vehicleFolder(name));
        for (const char* file : FILES) {
            if (std::ranges::find(leftOut, std::string_view(file)) != leftOut.end()) continue;
            ASSERT_TRUE(file_util::copy(std::string("assets/vehicles/runabout/") + file, Directory::Resource,
                                        vehicleFolder(name) + file, Directory::Documents));
        }
        const auto document = file_util::pathForFile(vehicleFolder(name) + "data.json");
        if (exists(document)) last_write_time(document, written_ += std::chrono::seconds(1));
    }
    static void list(std::initializer_list<const char*> names) {
        GalleryList gallery;
        for (const char* name : names) gallery.entries.push_back({.name = name});
        ASSERT_TRUE(gallery.save());
    }
    static std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const GalleryEntry& entry : GalleryList::load().entries) names.push_back(entry.name);
        return names;
    }
    static std::vector<std::string> folders() {
        return file_util::getFilesInDirectory("data").value_or(std::vector<std::string>());
    }
    /// Width and height, or nothing when it is no picture.
    static std::optional<std::pair<int, int>> sizeOf(const std::string& path) {
        const std::optional<Bitmap> picture = Bitmap::load(file_util::pathForFile(path));
        return picture ? std::optional(std::pair(picture->width(), picture->height())) : std::nullopt;
    }
    static void damage(const char* document) {
        const std::string stored = data().getCryptInfo(document).name;
        std::string bytes = file_util::read(stored).value();
        bytes[bytes.size() / 2] ^= 0x10;
        file_util::write(stored, bytes);
    }

    std::filesystem::file_time_type written_ = std::filesystem::file_time_type::clock::now();
    int trainQuestions = 0;
};

TEST_F(GalleryRecoveryTest, VehiclesThatNoEntryNamesComeBackAsTheNewestWithTheirPicturesAndTheRestGoes) {
    for (const char* name : {"listed", "orphan_old", "orphan_new", "listed_later"}) putVehicle(name);
    putVehicle("no_body", {"body.png"});
    putVehicle("no_thumb", {"thumb.png"});
    putVehicle("empty_thumb");
    file_util::write(vehicleFolder("empty_thumb") + "thumb.png", "");
    putVehicle("no_document", {"data.json"});
    putVehicle("no_record", {"record.json"});
    file_util::write(vehicleFolder("broken") + "data.json", "{\"children\": ");
    file_util::makeDirP(vehicleFolder("no_pieces"));
    file_util::write(vehicleFolder("no_pieces") + "data.json", "{\"children\": []}");
    file_util::write(vehicleFolder("listed") + "data.json@tmp", "half");
    file_util::write("saved.data_c@tmp", "half");
    file_util::makeDirP("thumbs/deep");
    file_util::write("thumbs/deep/1.png@tmp", "half");
    file_util::write("thumbs/deep/2.png", "whole");
    list({"listed", "listed_later"});

    EXPECT_EQ(recoverGallery(), 6);
    EXPECT_THAT(listed(), ElementsAre("listed", "listed_later", "orphan_old", "orphan_new", "no_body", "no_thumb",
                                      "empty_thumb", "no_record"));
    EXPECT_THAT(folders(), ElementsAre("empty_thumb", "listed", "listed_later", "no_body", "no_record", "no_thumb",
                                       "orphan_new", "orphan_old"));
    // Drawn again from the document, as its save drew them.
    for (const char* picture : {"no_body/body.png", "no_thumb/thumb.png", "empty_thumb/thumb.png"}) {
        const std::string file = std::string(picture).substr(std::string(picture).find('/'));
        EXPECT_EQ(sizeOf(std::string("data/") + picture), sizeOf("data/listed" + file)) << picture;
    }
    for (const char* unfinished : {"data/listed/data.json@tmp", "saved.data_c@tmp", "thumbs/deep/1.png@tmp"}) {
        EXPECT_FALSE(file_util::exists(unfinished)) << unfinished;
    }
    EXPECT_TRUE(file_util::exists("thumbs/deep/2.png"));
    EXPECT_EQ(recoverGallery(), 0);
}

// Whether a vehicle is listed or taken back, and whether it was built here or downloaded.
TEST_F(GalleryRecoveryTest, PicturesThatAreMissingEmptyOrDoNotDecodeAreDrawnAgainFromTheDocument) {
    putVehicle("whole");
    putVehicle("download");
    Json document = *data().loadJson(vehicleFolder("download") + "data.json");
    document.set("fromTpl", "dw_7");
    ASSERT_TRUE(data().save(vehicleFolder("download") + "data.json", document));
    std::vector<std::string> damaged;
    for (const char* kind : {"listed", "unlisted"}) {
        for (const auto& [damage, how] : PICTURE_DAMAGES) {
            for (const char* picture : {"thumb.png", "body.png"}) {
                const std::string name = fmt::format("{}_{}", kind, damaged.size());
                putVehicle(name);
                const std::string path = vehicleFolder(name) + picture;
                const std::optional<std::string> bytes = how(file_util::read(path).value());
                ASSERT_TRUE(bytes ? file_util::write(path, *bytes) : file_util::deleteFile(path));
                damaged.push_back(fmt::format("{} ({})", path, damage));
            }
        }
    }
    file_util::deleteFile(vehicleFolder("download") + "body.png");
    damaged.emplace_back("data/download/body.png");
    GalleryList gallery;
    for (const std::string& name : folders()) {
        if (!name.starts_with("unlisted")) gallery.entries.push_back({.name = name});
    }
    ASSERT_TRUE(gallery.save());

    EXPECT_EQ(recoverGallery(), std::ssize(PICTURE_DAMAGES) * 2);
    for (const std::string& each : damaged) {
        const std::string path = each.substr(0, each.find(' '));
        EXPECT_EQ(sizeOf(path), sizeOf("data/whole" + path.substr(path.rfind('/')))) << each;
    }
}

TEST_F(GalleryRecoveryTest, AListThatCannotBeReadIsKeptAsideAndRebuiltFromTheFoldersOldestFirst) {
    for (const char* name : {"first", "second", "third"}) putVehicle(name);
    putVehicle("half", {"body.png"});
    list({"third", "first", "second"});
    const std::string stored = data().getCryptInfo(GalleryList::savedFileName).name;
    damage(GalleryList::savedFileName);
    const std::string bytes = file_util::read(stored).value();

    const GalleryList rebuilt = GalleryList::load();
    EXPECT_TRUE(rebuilt.isRebuilt);
    EXPECT_THAT(listed(), ElementsAre("first", "second", "third", "half"));
    EXPECT_EQ(recoverGallery(), 0);
    EXPECT_FALSE(GalleryList::load().isRebuilt);
    EXPECT_THAT(listed(), ElementsAre("first", "second", "third", "half"));
    EXPECT_EQ(sizeOf("data/half/body.png"), sizeOf("data/first/body.png"));
    EXPECT_EQ(file_util::read(stored + ".unreadable1"), bytes);
}

TEST_F(GalleryRecoveryTest, EntriesThatAreNoPlainFolderNamesAreLeftOut) {
    putVehicle("kept");
    data().save(
        GalleryList::savedFileName,
        Json::array({Json::object({{"name", "../../outside"}}), Json::object({{"name", "/etc"}}),
                     Json::object({{"name", ""}}), Json::object({{"name", ".."}}), Json::object({{"name", "a//b"}}),
                     Json::object({{"name", "a/../../b"}}), Json::object({{"name", "a\\..\\..\\b"}}),
                     Json::object({{"name", "kept"}}), Json::object({{"name", "course/old"}})}));
    EXPECT_THAT(listed(), ElementsAre("kept", "course/old"));
    // A folder that holds a listed vehicle a level deeper stays.
    putVehicle("course/old");
    EXPECT_EQ(recoverGallery(), 0);
    EXPECT_THAT(folders(), ElementsAre("course", "kept"));
}

// Each would be a card that opens nothing, at every start.
TEST_F(GalleryRecoveryTest, AnEntryWhoseFolderIsGoneOrIsNoFolderIsDropped) {
    for (const char* name : {"kept", "deleted_by_hand", "course/kept"}) putVehicle(name);
    file_util::removeDirRecursive(vehicleFolder("deleted_by_hand"));
    file_util::write("data/a_file", "not a folder");
    GalleryList gallery;
    for (const char* name : {"kept", "deleted_by_hand", "a_file", "never_there", "course/kept", "course/gone"})
        gallery.entries.push_back({.name = name});
    gallery.entries.push_back({.name = "gone_train", .isTrain = true});
    ASSERT_TRUE(gallery.save());

    EXPECT_EQ(recoverGallery(), 0);
    EXPECT_THAT(listed(), ElementsAre("kept", "course/kept"));
    EXPECT_EQ(file_util::read("data/a_file"), "not a folder");
}

// Without it every train's folder that no entry names would pass for an unfinished vehicle's, and go.
TEST_F(GalleryRecoveryTest, WithoutTheTrainsReaderAFolderThatHoldsNoVehicleIsKeptAndTheErrorSaysWhy) {
    putVehicle("vehicle");
    putTrain("train");
    list({"vehicle"});
    trainDocuments().reads = {};
    EXPECT_THAT([] { recoverGallery(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("no reader of trains' documents is set")));
    EXPECT_TRUE(file_util::exists(vehicleFolder("train") + "data.json"));
    EXPECT_THAT(listed(), ElementsAre("vehicle"));
}

// A folder that a list rebuilt from the folders would name is in the way of a new name already.
TEST_F(GalleryRecoveryTest, WithAListThatCannotBeReadEachDocumentIsReadOnceAndANewNameReadsNone) {
    for (const char* name : {"t1", "t2"}) putTrain(name);
    putVehicle("v");
    list({"v"});
    damage(GalleryList::savedFileName);
    const std::string name = newVehicleName();
    EXPECT_FALSE(file_util::exists(vehicleFolder(name)));
    EXPECT_EQ(trainQuestions, 0);

    EXPECT_EQ(recoverGallery(), 0);
    EXPECT_EQ(trainQuestions, 2);
    EXPECT_THAT(listed(), testing::UnorderedElementsAre("t1", "t2", "v"));
}

// The folder of a vehicle that was replaced or deleted keeps a mark of its own, so that a queue that cannot be read
// brings nothing back that the child had done with.
TEST_F(GalleryRecoveryTest, AQueuedFolderIsNotTakenBackWhenTheQueueIsLost) {
    for (const char* name : {"kept", "replaced", "saved_again"}) putVehicle(name);
    list({"kept"});
    for (const char* name : {"replaced", "saved_again"}) ASSERT_TRUE(queueVehicleDeletion(name));
    ASSERT_TRUE(unqueueVehicleDeletion("saved_again"));
    damage("delete.data");
    EXPECT_EQ(recoverGallery(), 1);
    EXPECT_THAT(listed(), ElementsAre("kept", "saved_again"));
    EXPECT_THAT(folders(), ElementsAre("kept", "saved_again"));

    putVehicle("deleted");
    ASSERT_TRUE(queueVehicleDeletion("deleted"));
    damage("delete.data");
    damage(GalleryList::savedFileName);
    EXPECT_EQ(recoverGallery(), 0);
    EXPECT_THAT(listed(), ElementsAre("kept", "saved_again"));
    EXPECT_THAT(folders(), ElementsAre("kept", "saved_again"));
}

}  // namespace
}  // namespace dz
