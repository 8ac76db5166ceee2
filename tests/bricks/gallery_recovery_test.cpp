// What start-up makes of a gallery that a killed save, a full disk or a damaged file has left.
#include <sys/stat.h>

#include "bricks/storage/gallery_recovery.h"
#include "bricks/storage/saved_vehicle.h"
#include "engine/platform/read_file.h"
#include "engine/render/bitmap.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "support/bricks/damaged_pictures.h"
#include "support/engine/engine_test.h"
#include "support/engine/pipe_guard.h"
#include "support/foundation/write_limit.h"

namespace dz {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* FILES[] = {"data.json", "record.json", "thumb.png", "body.png"};

class GalleryRecoveryTest : public EngineTest {
protected:
    /// In place of the trains' reader, which a layer above fills in: a document with carriages is a train's, which it
    /// refuses when the document says so, and a list of them names their sub-folders. It is asked of every document
    /// that is no vehicle's, and counts them.
    GalleryRecoveryTest() {
        trainDocuments().read = [this](const Json& document, std::string_view folder) -> std::optional<StoredTrain> {
            ++trainQuestions;
            if (!document["carriages"].isSet()) return std::nullopt;
            StoredTrain train{.isRefused = document["refused"].isSet()};
            for (const Json& carriage : document["carriages"].items())
                train.carriageFolders.push_back(fmt::format("{}{}/", folder, carriage.text()));
            return train;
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
    /// A train of copies of the shipped vehicle, each carriage in a sub-folder of its own.
    void putTrainOf(const std::string& name, std::initializer_list<const char*> carriages) {
        Json names = Json::array();
        for (const char* carriage : carriages) {
            putVehicle(name + "/" + carriage, {"record.json"});
            names.push(carriage);
        }
        ASSERT_TRUE(data().save(vehicleFolder(name) + "data.json", Json::object({{"carriages", names}})));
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
    /// Anything in that place, a pipe or a link too.
    static bool isPresent(const std::string& path) {
        std::error_code ignored;
        return exists(std::filesystem::symlink_status(file_util::pathForFile(path), ignored));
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
    // What an earlier build's picture writes left when they were cut short.
    file_util::write(vehicleFolder("listed") + "body.png.part", "half");
    file_util::write("thumbs/deep/3.png.part", "half");
    file_util::write("thumbs/deep/4.part", "not a picture's");
    list({"listed", "listed_later"});

    EXPECT_EQ(recoverGallery(), 6);
    EXPECT_THAT(listed(), ElementsAre("listed", "listed_later", "orphan_old", "orphan_new", "no_body", "no_thumb",
                                      "empty_thumb", "no_record"));
    // A document that reads as nothing that can be built is kept, out of the list.
    EXPECT_THAT(folders(), ElementsAre("empty_thumb", "listed", "listed_later", "no_body", "no_pieces", "no_record",
                                       "no_thumb", "orphan_new", "orphan_old"));
    // Drawn again from the document, as its save drew them.
    for (const char* picture : {"no_body/body.png", "no_thumb/thumb.png", "empty_thumb/thumb.png"}) {
        const std::string file = std::string(picture).substr(std::string(picture).find('/'));
        EXPECT_EQ(sizeOf(std::string("data/") + picture), sizeOf("data/listed" + file)) << picture;
    }
    for (const char* unfinished : {"data/listed/data.json@tmp", "saved.data_c@tmp", "thumbs/deep/1.png@tmp",
                                   "data/listed/body.png.part", "thumbs/deep/3.png.part"}) {
        EXPECT_FALSE(file_util::exists(unfinished)) << unfinished;
    }
    EXPECT_TRUE(file_util::exists("thumbs/deep/2.png"));
    EXPECT_TRUE(file_util::exists("thumbs/deep/4.part"));
    EXPECT_EQ(recoverGallery(), 0);
}

// Start-up reads a document to tell its folder's fate and measures a picture to tell whether to draw it again; the
// check that the card can build the vehicle takes both from there, so that a start over a large gallery opens each file
// once.
TEST_F(GalleryRecoveryTest, StartUpOpensEachFileOfAVehicleOrATrainThatItListsOnce) {
    putVehicle("whole");
    putVehicle("no_body", {"body.png"});
    putVehicle("sized_by_pictures");
    Json document = *data().loadJson(vehicleFolder("sized_by_pictures") + "data.json");
    document.erase("imageWH");
    ASSERT_TRUE(data().save(vehicleFolder("sized_by_pictures") + "data.json", document));
    putVehicle("course/old");
    putTrainOf("train", {"head", "tail"});
    file_util::deleteFile(vehicleFolder("train") + "tail/thumb.png");
    putVehicle("taken_back");
    putTrainOf("taken_back_train", {"head"});
    for (const char* train : {"train", "taken_back_train"}) {
        ASSERT_TRUE(file_util::copy("assets/vehicles/runabout/thumb.png", Directory::Resource,
                                    vehicleFolder(train) + "thumb.png", Directory::Documents));
    }
    GalleryList gallery{.entries = {{.name = "whole"},
                                    {.name = "no_body"},
                                    {.name = "sized_by_pictures"},
                                    {.name = "course/old"},
                                    {.name = "train", .isTrain = true}}};
    ASSERT_TRUE(gallery.save());
    std::map<std::string, int> once;
    const auto readOnce = [&once](const std::string& folder, std::initializer_list<const char*> files) {
        for (const char* file : files) once[file_util::pathForFile(vehicleFolder(folder) + file).string()] = 1;
    };
    readOnce("whole", {"data.json", "thumb.png", "body.png"});
    readOnce("no_body", {"data.json", "thumb.png"});
    readOnce("sized_by_pictures", {"data.json", "thumb.png", "body.png"});
    readOnce("course/old", {"data.json", "thumb.png", "body.png"});
    readOnce("train", {"data.json", "thumb.png"});
    readOnce("train/head", {"data.json", "thumb.png", "body.png"});
    readOnce("train/tail", {"data.json", "body.png"});
    readOnce("taken_back", {"data.json", "thumb.png", "body.png"});
    readOnce("taken_back_train", {"data.json", "thumb.png"});
    readOnce("taken_back_train/head", {"data.json", "thumb.png", "body.png"});

    std::map<std::string, int> reads;
    {
        const file_util::ReadCount count;
        EXPECT_EQ(recoverGallery(), 2);
        for (const auto& [file, times] : count.counts()) {
            if (file.starts_with(file_util::pathForFile("data/").string())) reads.emplace(file, times);
        }
    }
    EXPECT_THAT(listed(), testing::UnorderedElementsAre("whole", "no_body", "sized_by_pictures", "course/old", "train",
                                                        "taken_back", "taken_back_train"));
    EXPECT_EQ(reads, once);
    EXPECT_EQ(sizeOf(vehicleFolder("no_body") + "body.png"), sizeOf(vehicleFolder("whole") + "body.png"));
    EXPECT_EQ(sizeOf(vehicleFolder("train") + "tail/thumb.png"), sizeOf(vehicleFolder("whole") + "thumb.png"));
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

// A picture that is no file of the vehicle's own is as good as missing, and is looked at without waiting on it: a pipe,
// which has no end until someone writes to it, a device, a folder, or a link that leads out of the vehicle's folder.
// Each is drawn again from the document where a picture can be written in its place, and named in the log where not.
TEST_F(GalleryRecoveryTest, APictureThatIsNoPlainFileIsTakenForMissingWithoutWaitingOnIt) {
    namespace fs = std::filesystem;
    const auto pipe = [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); };
    const auto linkTo = [](const char* target) {
        return [target](const fs::path& file) { fs::create_symlink(target, file); };
    };
    const std::tuple<const char*, const char*, std::function<void(const fs::path&)>> oddities[] = {
        {"pipe_thumb", "thumb.png", pipe},
        {"pipe_body", "body.png", pipe},
        {"device", "body.png", linkTo("/dev/zero")},
        {"link_out", "thumb.png", linkTo("../whole/thumb.png")},
        {"folder", "thumb.png", [](const fs::path& file) { fs::create_directory(file); }},
    };
    putVehicle("whole");
    putVehicle("link_in");
    const fs::path linkIn = file_util::pathForFile(vehicleFolder("link_in") + "thumb.png");
    fs::rename(linkIn, fs::path(linkIn).replace_filename("thumb_copy.png"));
    fs::create_symlink("thumb_copy.png", linkIn);
    std::vector<fs::path> pipes;
    for (const auto& [name, picture, make] : oddities) {
        putVehicle(name);
        const fs::path file = file_util::pathForFile(vehicleFolder(name) + picture);
        fs::remove(file);
        make(file);
        if (is_fifo(fs::symlink_status(file))) pipes.push_back(file);
    }
    list({"whole", "link_in", "pipe_thumb", "pipe_body", "device", "link_out", "folder"});
    const std::string wholeThumb = file_util::read(vehicleFolder("whole") + "thumb.png").value();
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });

    EXPECT_TRUE(endsWithoutWaitingOn(pipes, [] { recoverGallery(); })) << "start-up waited on a pipe";
    logger().setConsole({});
    EXPECT_THAT(listed(), ElementsAre("whole", "link_in", "pipe_thumb", "pipe_body", "device", "link_out", "folder"));
    for (const auto& [name, picture, make] : oddities) {
        SCOPED_TRACE(name);
        const std::string path = vehicleFolder(name) + picture;
        // A folder in the picture's place is kept aside, and the picture drawn.
        if (std::string_view(name) == "folder") {
            EXPECT_TRUE(file_util::isDirectory(path + ".unreadable1"));
            EXPECT_THAT(lines, Contains(HasSubstr(fmt::format("moving the folder {}", path))));
        }
        EXPECT_TRUE(is_regular_file(fs::symlink_status(file_util::pathForFile(path))));
        EXPECT_EQ(sizeOf(path), sizeOf(vehicleFolder("whole") + picture));
        EXPECT_THAT(lines,
                    Contains(HasSubstr(fmt::format("drawing the missing pictures of the vehicle {} again", name))));
    }
    // What a link led to stays, and a link within the folder is the vehicle's own picture.
    EXPECT_EQ(file_util::read(vehicleFolder("whole") + "thumb.png"), wholeThumb);
    EXPECT_TRUE(is_symlink(fs::symlink_status(linkIn)));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("of the vehicle link_in"))));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("of the vehicle whole"))));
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
    // Until start-up draws its body picture again, the half vehicle cannot be built.
    EXPECT_THAT(listed(), ElementsAre("first", "second", "third"));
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

// A link among the vehicles' folders, or in a carriage's place in a train's folder, may lead anywhere, out of the
// documents too: the app never saved into one, so start-up neither lists it nor reads, writes or removes through it.
TEST_F(GalleryRecoveryTest, AVehicleFolderThatIsALinkOutOfTheGalleryIsNeitherListedNorWrittenInto) {
    namespace fs = std::filesystem;
    const struct {
        const char* state;
        bool isListLost;
        std::vector<std::string> names;
    } cases[] = {
        {"with the list kept", false, {"whole", "train"}},
        {"with the list lost", true, {"whole", "train"}},
        {"with the list naming the link", false, {"whole", "linked", "train"}},
    };
    for (const auto& [state, isListLost, names] : cases) {
        SCOPED_TRACE(state);
        file_util::removeDirRecursive("", Directory::Documents, /*keepRoot=*/true);
        putVehicle("whole");
        // A copy of a vehicle's document alone, whose pictures a start would draw.
        file_util::makeDirP("elsewhere");
        ASSERT_TRUE(file_util::copy(vehicleFolder("whole") + "data.json", Directory::Documents, "elsewhere/data.json",
                                    Directory::Documents));
        fs::create_directory_symlink("../elsewhere", file_util::pathForFile("data") / "linked");
        putTrainOf("train", {"head"});
        ASSERT_TRUE(data().save(vehicleFolder("train") + "data.json",
                                Json::object({{"carriages", Json::array({"head", "tail"})}})));
        fs::create_directory_symlink("../../elsewhere", file_util::pathForFile(vehicleFolder("train")) / "tail");
        GalleryList gallery;
        for (const std::string& name : names) gallery.entries.push_back({.name = name, .isTrain = name == "train"});
        ASSERT_TRUE(gallery.save());
        if (isListLost) file_util::write(data().getCryptInfo(GalleryList::savedFileName).name, "lost");
        std::vector<std::string> lines;
        logger().setConsole([&](const std::string& line) { lines.push_back(line); });

        recoverGallery();
        logger().setConsole({});
        EXPECT_THAT(listed(), ElementsAre("whole"));
        EXPECT_THAT(file_util::getFilesInDirectory("elsewhere"), testing::Optional(ElementsAre("data.json")));
        EXPECT_EQ(file_util::read("elsewhere/data.json"), file_util::read(vehicleFolder("whole") + "data.json"));
        for (const char* link : {"data/linked", "data/train/tail"})
            EXPECT_TRUE(is_symlink(fs::symlink_status(file_util::pathForFile(link)))) << link;
        EXPECT_EQ(
            std::ranges::count_if(lines, [](const std::string& line) { return line.find("data/linked") != line.npos; }),
            1);
        EXPECT_THAT(lines, Contains(HasSubstr("data/train/tail/ is a link")));
        EXPECT_THAT(lines, Contains(HasSubstr("keeping the train train out of the gallery")));
    }
}

// However a vehicle's or a train's document reads today, the child may have kept it: a later reader may build it.
TEST_F(GalleryRecoveryTest, AFolderThatHoldsAVehiclesOrATrainsDocumentIsNeverRemovedAndOnlyWhatDrivesIsListed) {
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    putVehicle("listed");
    putVehicle("far_block");
    putVehicle("only_far_block");
    const auto placeFar = [](const char* name, bool isAlone) {
        Json document = *data().loadJson(vehicleFolder(name) + "data.json");
        Json piece = document["children"][0];
        piece.set("position", Json::array({1e308, 0}));
        if (isAlone) document.set("children", Json::array());
        document.edit("children").editItems().insert(document.edit("children").editItems().begin(), piece);
        ASSERT_TRUE(data().save(vehicleFolder(name) + "data.json", document));
    };
    placeFar("far_block", false);
    placeFar("only_far_block", true);
    putTrain("refused_train");
    ASSERT_TRUE(file_util::write(vehicleFolder("refused_train") + "data.json", R"({"carriages": 2, "refused": true})"));
    file_util::makeDirP(vehicleFolder("no_document"));
    file_util::write(vehicleFolder("no_document") + "thumb.png", "picture");
    file_util::makeDirP(vehicleFolder("other_document"));
    file_util::write(vehicleFolder("other_document") + "data.json", R"({"version": 1})");
    // A train's folder whose document is gone, with a carriage.
    putVehicle("lost_train/carriage");
    list({"listed"});

    EXPECT_EQ(recoverGallery(), 1);
    EXPECT_THAT(listed(), ElementsAre("listed", "far_block"));
    EXPECT_THAT(folders(), ElementsAre("far_block", "listed", "only_far_block", "other_document", "refused_train"));
    const auto logged = [&lines](const std::string& part) {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    EXPECT_TRUE(logged("data/only_far_block/data.json: children")) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_TRUE(logged("keeping the train refused_train out of the gallery"));
    EXPECT_TRUE(logged("keeping the folder other_document out of the gallery"));
    for (const char* swept : {"no_document", "lost_train, a train's"})
        EXPECT_TRUE(logged(std::string("removing the unfinished vehicle folder ") + swept)) << swept;
    // And at the next start the same.
    EXPECT_EQ(recoverGallery(), 0);
    EXPECT_THAT(folders(), ElementsAre("far_block", "listed", "only_far_block", "other_document", "refused_train"));
    logger().setConsole({});
}

// A card that opens nothing: its level went back to the gallery without a word.
TEST_F(GalleryRecoveryTest, AListedTrainIsCheckedAsAVehicleIsAndOneThatStillCannotBeBuiltIsLeftOutAndKept) {
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    putVehicle("whole");
    GalleryList gallery{.entries = {{.name = "whole"}}};
    const auto listTrain = [&](const std::string& name) { gallery.entries.push_back({.name = name, .isTrain = true}); };
    putTrainOf("sound", {"head", "tail"});
    listTrain("sound");
    // Each picture of a carriage whose document is sound is drawn again, as a vehicle's.
    std::vector<std::string> damaged;
    for (const auto& [damage, how] : PICTURE_DAMAGES) {
        for (const char* picture : {"thumb.png", "body.png"}) {
            const std::string name = fmt::format("pictures_{}", damaged.size());
            putTrainOf(name, {"head", "tail"});
            listTrain(name);
            const std::string path = vehicleFolder(name) + "tail/" + picture;
            const std::optional<std::string> bytes = how(file_util::read(path).value());
            ASSERT_TRUE(bytes ? file_util::write(path, *bytes) : file_util::deleteFile(path));
            damaged.push_back(fmt::format("{} ({})", path, damage));
        }
    }
    // Those that cannot be built, each for the carriage file it names.
    const std::pair<const char*, std::optional<std::string>> spoilt[] = {
        {"gone", std::nullopt},
        {"empty", ""},
        {"cut_short", R"({"children": [{"name": )"},
        {"no_pieces", R"({"_mark": {"girdVersion": "5.4"}, "children": []})"},
    };
    for (const auto& [name, document] : spoilt) {
        putTrainOf(name, {"head", "tail"});
        listTrain(name);
        const std::string file = vehicleFolder(name) + "tail/data.json";
        ASSERT_TRUE(document ? file_util::write(file, *document) : file_util::deleteFile(file));
    }
    // A carriage's folder that is gone is told as gone, and nothing is drawn for it.
    putTrainOf("carriage_gone", {"head", "tail"});
    listTrain("carriage_gone");
    file_util::removeDirRecursive(vehicleFolder("carriage_gone") + "tail");
    putTrainOf("refused", {"head"});
    ASSERT_TRUE(data().save(vehicleFolder("refused") + "data.json",
                            Json::object({{"carriages", Json::array({"head"})}, {"refused", true}})));
    listTrain("refused");
    putTrainOf("no_document", {"head"});
    file_util::deleteFile(vehicleFolder("no_document") + "data.json");
    listTrain("no_document");
    // Nor is such a one taken back.
    putTrainOf("unlisted_gone", {"head"});
    file_util::deleteFile(vehicleFolder("unlisted_gone") + "head/data.json");
    ASSERT_TRUE(gallery.save());

    EXPECT_EQ(recoverGallery(), 0);
    std::vector<std::string> drives = {"whole", "sound"};
    for (size_t index = 0; index < damaged.size(); ++index) drives.push_back(fmt::format("pictures_{}", index));
    EXPECT_EQ(listed(), drives);
    for (const std::string& each : damaged) {
        const std::string path = each.substr(0, each.find(' '));
        EXPECT_EQ(sizeOf(path), sizeOf("data/whole" + path.substr(path.rfind('/')))) << each;
    }
    const auto logged = [&lines](const std::string& part) {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    for (const auto& [name, document] : spoilt) {
        EXPECT_TRUE(file_util::exists(vehicleFolder(name) + "head/data.json")) << name;
        EXPECT_TRUE(logged(vehicleFolder(name) + "tail/data.json")) << name;
        // Its own picture is drawn from its carriages' thumbnails, only once they pass.
        EXPECT_FALSE(logged(fmt::format("picture of the train {} again", name))) << name;
    }
    EXPECT_TRUE(logged("picture of the train sound again"));
    EXPECT_TRUE(logged("data/carriage_gone/tail/ is missing, where the train keeps a carriage"));
    EXPECT_FALSE(logged("the vehicle data/carriage_gone/tail/"));
    for (const char* name : {"refused", "no_document", "unlisted_gone"}) {
        EXPECT_TRUE(file_util::exists(vehicleFolder(name) + "head/body.png")) << name;
        EXPECT_TRUE(logged(name)) << name;
    }
    logger().setConsole({});
}

// Without it every train's folder that no entry names would pass for an unfinished vehicle's, and go.
TEST_F(GalleryRecoveryTest, WithoutTheTrainsReaderAFolderThatHoldsNoVehicleIsKeptAndTheErrorSaysWhy) {
    putVehicle("vehicle");
    putTrain("train");
    list({"vehicle"});
    trainDocuments().read = {};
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

// The gallery reads such a list while the stored one cannot be read, each time that it reads the list.
TEST_F(GalleryRecoveryTest, AListRebuiltFromTheFoldersOpensEachDocumentOnce) {
    putVehicle("v");
    putVehicle("sized_by_pictures");
    Json document = *data().loadJson(vehicleFolder("sized_by_pictures") + "data.json");
    document.erase("imageWH");
    ASSERT_TRUE(data().save(vehicleFolder("sized_by_pictures") + "data.json", document));
    putTrainOf("t", {"head"});
    list({"v"});
    damage(GalleryList::savedFileName);

    const file_util::ReadCount count;
    const GalleryList rebuilt = GalleryList::load();
    EXPECT_TRUE(rebuilt.isRebuilt);
    EXPECT_THAT(rebuilt.entries, testing::SizeIs(3));
    std::map<std::string, int> documents;
    for (const auto& [file, times] : count.counts()) {
        if (file.ends_with("data.json")) documents.emplace(file, times);
    }
    const auto documentOf = [](const std::string& folder) {
        return file_util::pathForFile(vehicleFolder(folder) + "data.json").string();
    };
    EXPECT_THAT(documents, testing::UnorderedElementsAre(
                               testing::Pair(documentOf("v"), 1), testing::Pair(documentOf("sized_by_pictures"), 1),
                               testing::Pair(documentOf("t"), 1), testing::Pair(documentOf("t/head"), 1)));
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

// A save marks the folder that it replaces with its successor's name before it writes the successor's document, and
// queues it once the list names the successor. Wherever it stopped, one of the two is listed, and the other goes.
TEST_F(GalleryRecoveryTest, ASaveThatStoppedShortLeavesTheVehicleItReplacesOrItsSuccessorListedOnce) {
    enum class Stage { PICTURES, DOCUMENT, LIST };
    const struct {
        Stage stoppedAfter;
        bool isListDamaged;
        std::vector<std::string> kept;
    } cases[] = {
        {Stage::PICTURES, false, {"other", "edited"}},   {Stage::DOCUMENT, false, {"other", "successor"}},
        {Stage::LIST, false, {"other", "successor"}},    {Stage::PICTURES, true, {"other", "edited"}},
        {Stage::DOCUMENT, true, {"other", "successor"}}, {Stage::LIST, true, {"other", "successor"}},
    };
    for (const auto& [stoppedAfter, isListDamaged, kept] : cases) {
        constexpr const char* STAGES[] = {"the pictures", "the document", "the list"};
        SCOPED_TRACE(fmt::format("stopped after {}{}", STAGES[static_cast<int>(stoppedAfter)],
                                 isListDamaged ? ", with a list that cannot be read" : ""));
        file_util::removeDirRecursive("", Directory::Documents, /*keepRoot=*/true);
        for (const char* name : {"other", "edited"}) putVehicle(name);
        list({"other", "edited"});
        putVehicle("successor", {"data.json", "record.json"});
        ASSERT_TRUE(markAsReplaced("edited", "successor"));
        if (stoppedAfter >= Stage::DOCUMENT) putVehicle("successor");
        if (stoppedAfter >= Stage::LIST) list({"other", "successor"});
        if (isListDamaged) damage(GalleryList::savedFileName);
        EXPECT_THAT(GalleryList::load().entries, testing::SizeIs(2));

        recoverGallery();
        EXPECT_EQ(listed(), kept);
        std::vector<std::string> keptFolders = kept;
        std::ranges::sort(keptFolders);
        EXPECT_EQ(folders(), keptFolders);
        EXPECT_FALSE(file_util::exists(deletionMarkOf(kept.back())));
        EXPECT_EQ(recoverGallery(), 0);
        EXPECT_EQ(listed(), kept);
    }
}

// A save leaves a mark that names its successor only while the successor is what the gallery will list: new (its
// document not older, unmarked, never kept out, and listed alone or not yet), another folder of its own that drives
// once its pictures are drawn again, and never on a train; a deletion leaves an empty one only on a folder that the
// list no longer names and that no start kept out. There the marked folder goes. A mark in any other state, as a
// hostile file or a damaged disk leaves it, costs no folder: it goes, with a line that says so, and both folders stay,
// at this start and the next, once the list is lost too. Each condition of the rule has a row that fails without it,
// with the list kept and with it lost.
TEST_F(GalleryRecoveryTest, AMarkRemovesItsFolderOnlyForASuccessorThatTheGalleryWillList) {
    namespace fs = std::filesystem;
    const auto replacedBy = [](const char* name) { return Json::object({{"replacedBy", name}}).dump(); };
    const auto keepOut = [](const char* name) {
        return [name] { ASSERT_TRUE(markAsKeptOut(name, "it cannot be driven")); };
    };
    // A block of the body so far out that no picture of the body fits a texture.
    const auto placeFar = [](Json& document, int piece) {
        const double y = document["children"][piece]["position"][1].number();
        document.edit("children").editItems().at(piece).set("position", Json::array({90000, y}));
    };
    const auto writeDocument = [](const char* name, const Json& document) {
        const std::string file = vehicleFolder(name) + "data.json";
        const auto written = last_write_time(file_util::pathForFile(file));
        ASSERT_TRUE(data().save(file, document));
        last_write_time(file_util::pathForFile(file), written);
    };
    const struct {
        const char* state;
        std::vector<std::pair<const char*, std::string>> marks;
        /// As the list stood; each row is also started with the list lost, unless it needs the list.
        std::vector<const char*> list = {"a", "b", "c", "train"};
        bool needsList = false;
        std::function<void()> spoil = [] {};
        /// The vehicle in whose mark's place a folder stands, which holds a file.
        const char* folderInPlace = nullptr;
        /// The marked folder that goes, as a save or a deletion that stopped short leaves it.
        const char* removed = nullptr;
        /// The successor that start-up keeps out of the list, or sweeps where it holds no document.
        const char* notListed = nullptr;
        bool isSwept = false;
    } cases[] = {
        {.state = "names its successor, as a save leaves it before its list",
         .marks = {{"a", replacedBy("b")}},
         .list = {"a", "c", "train"},
         .removed = "a"},
        {.state = "names its successor, as a save leaves it after its list",
         .marks = {{"a", replacedBy("b")}},
         .list = {"b", "c", "train"},
         .removed = "a"},
        {.state = "names its successor, whose body picture is drawn again",
         .marks = {{"a", replacedBy("b")}},
         .list = {"a", "c", "train"},
         .spoil = [] { ASSERT_TRUE(file_util::deleteFile(vehicleFolder("b") + "body.png")); },
         .removed = "a"},
        {.state = "is empty, as a deletion leaves it before its queue",
         .marks = {{"a", ""}},
         .list = {"b", "c", "train"},
         .removed = "a"},
        {.state = "names a listed successor", .marks = {{"a", replacedBy("b")}}, .needsList = true},
        {.state = "is on the newer, naming the older", .marks = {{"c", replacedBy("a")}}, .list = {"a", "b", "train"}},
        {.state = "is on a train, naming a vehicle",
         .marks = {{"train", replacedBy("b")}},
         .list = {"a", "c", "train"}},
        {.state = "names one that names it",
         .marks = {{"a", replacedBy("b")}, {"b", replacedBy("a")}},
         .list = {"a", "c", "train"}},
        {.state = "is one of two that name the same successor",
         .marks = {{"a", replacedBy("c")}, {"b", replacedBy("c")}},
         .list = {"a", "b", "train"}},
        {.state = "is one of three that name each other in a ring",
         .marks = {{"a", replacedBy("b")}, {"b", replacedBy("c")}, {"c", replacedBy("a")}},
         .list = {"a", "c", "train"}},
        {.state = "names one beside a folder in its mark's place",
         .marks = {{"a", replacedBy("b")}},
         .list = {"a", "c", "train"},
         .folderInPlace = "b"},
        {.state = "names one that an earlier start kept out",
         .marks = {{"a", replacedBy("b")}},
         .list = {"a", "c", "train"},
         .spoil = keepOut("b")},
        {.state = "is on one that an earlier start kept out, naming its successor",
         .marks = {{"a", replacedBy("b")}},
         .list = {"c", "train"},
         .spoil = keepOut("a")},
        {.state = "is empty, on one that an earlier start kept out",
         .marks = {{"a", ""}},
         .list = {"b", "c", "train"},
         .spoil = keepOut("a")},
        {.state = "names one whose save stopped before its document",
         .marks = {{"a", replacedBy("b")}},
         .list = {"a", "c", "train"},
         .spoil = [] { ASSERT_TRUE(file_util::deleteFile(vehicleFolder("b") + "data.json")); },
         .notListed = "b",
         .isSwept = true},
        {.state = "names one of an old grid whose pieces cannot be drawn in today's form",
         .marks = {{"a", replacedBy("b")}},
         .list = {"b", "c", "train"},
         .spoil =
             [&] {
                 // Of the first grid version, which has no mark, and which the card rewrites before the level.
                 Json document = parseJson(readFile("bricks/fixtures/grid_1.0.json").value()).value();
                 placeFar(document, 2);
                 writeDocument("b", document);
             },
         .notListed = "b"},
        {.state = "names one with no body picture, which cannot be drawn",
         .marks = {{"a", replacedBy("b")}},
         .list = {"b", "c", "train"},
         .spoil =
             [&] {
                 Json document = *data().loadJson(vehicleFolder("b") + "data.json");
                 placeFar(document, 0);
                 writeDocument("b", document);
                 ASSERT_TRUE(file_util::deleteFile(vehicleFolder("b") + "body.png"));
             },
         .notListed = "b"},
        {.state = "names a link to a copy of a vehicle",
         .marks = {{"a", replacedBy("linked")}},
         .list = {"a", "b", "c", "train"},
         .spoil =
             [] {
                 file_util::makeDirP("elsewhere");
                 for (const char* file : {"data.json", "thumb.png"}) {
                     ASSERT_TRUE(file_util::copy(vehicleFolder("b") + file, Directory::Documents,
                                                 std::string("elsewhere/") + file, Directory::Documents));
                 }
                 fs::create_directory_symlink("../elsewhere", file_util::pathForFile("data") / "linked");
             }},
        {.state = "names its own folder", .marks = {{"a", replacedBy("a")}}},
        {.state = "is empty, on a listed vehicle", .marks = {{"a", ""}}, .needsList = true},
        {.state = "is no text that the app writes", .marks = {{"b", R"({"replacedBy": 7})"}}},
        {.state = "is a folder", .folderInPlace = "a"},
    };
    const auto is = [](const char* folder, std::string_view name) { return folder && folder == name; };
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    for (const auto& each : cases) {
        for (const bool isListLost : {false, true}) {
            if (isListLost && each.needsList) continue;
            SCOPED_TRACE(fmt::format("a mark that {}, with the list {}", each.state, isListLost ? "lost" : "kept"));
            file_util::removeDirRecursive("", Directory::Documents, /*keepRoot=*/true);
            for (const char* name : {"a", "b", "c"}) putVehicle(name);
            putTrainOf("train", {"head", "tail"});
            GalleryList gallery;
            for (const char* name : each.list)
                gallery.entries.push_back({.name = name, .isTrain = std::string_view(name) == "train"});
            ASSERT_TRUE(gallery.save());
            for (const auto& [folder, mark] : each.marks) ASSERT_TRUE(file_util::write(deletionMarkOf(folder), mark));
            const std::string inPlace = each.folderInPlace ? deletionMarkOf(each.folderInPlace) : "";
            if (each.folderInPlace) {
                ASSERT_TRUE(file_util::makeDirP(inPlace));
                ASSERT_TRUE(file_util::write(inPlace + "/kept", "whatever it holds"));
            }
            each.spoil();
            if (isListLost) damage(GalleryList::savedFileName);
            std::vector<std::string> kept;
            for (const char* name : {"a", "b", "c", "train"}) {
                if (!is(each.removed, name) && !(each.isSwept && is(each.notListed, name))) kept.emplace_back(name);
            }
            std::vector<std::string> keptListed = kept;
            std::erase_if(keptListed, [&](const std::string& name) { return is(each.notListed, name); });
            std::vector<std::string> keptFolders = kept;
            if (fs::is_symlink(file_util::pathForFile("data/linked"))) keptFolders.emplace_back("linked");
            std::ranges::sort(keptFolders);
            // A folder in a mark's place stays, and is named at each start, once, and never as an error.
            const auto expectFolderInPlaceNamed = [&] {
                if (!each.folderInPlace) return;
                EXPECT_EQ(file_util::read(inPlace + "/kept"), "whatever it holds");
                EXPECT_EQ(std::ranges::count_if(
                              lines, [&](const std::string& line) { return line.find(inPlace) != line.npos; }),
                          1);
                EXPECT_THAT(lines, Contains(AllOf(HasSubstr(fmt::format("keeping {}", each.folderInPlace)),
                                                  HasSubstr(inPlace))));
            };
            lines.clear();

            recoverGallery();
            EXPECT_THAT(listed(), testing::UnorderedElementsAreArray(keptListed));
            EXPECT_EQ(folders(), keptFolders);
            EXPECT_TRUE(file_util::exists(vehicleFolder("train") + "tail/data.json"));
            if (each.removed) {
                EXPECT_THAT(lines, Contains(HasSubstr(fmt::format("removing the folder {}, since", each.removed))));
            }
            for (const auto& [folder, mark] : each.marks) {
                if (is(each.removed, folder)) continue;
                EXPECT_FALSE(isPresent(deletionMarkOf(folder))) << folder;
                EXPECT_THAT(lines, Contains(AllOf(HasSubstr(fmt::format("keeping {}", folder)), HasSubstr("mark"))))
                    << folder;
            }
            // Nothing is drawn into what a link leads to.
            EXPECT_FALSE(file_util::isPresent("elsewhere/body.png"));
            expectFolderInPlaceNamed();
            EXPECT_THAT(lines, Not(Contains(AllOf(HasSubstr("[ERROR]"), HasSubstr("mark")))));
            // Nor does any mark linger to cost a folder once the list is lost.
            damage(GalleryList::savedFileName);
            lines.clear();
            EXPECT_EQ(recoverGallery(), 0);
            EXPECT_THAT(listed(), testing::UnorderedElementsAreArray(keptListed));
            EXPECT_EQ(folders(), keptFolders);
            expectFolderInPlaceNamed();
            EXPECT_THAT(lines, Not(Contains(AllOf(HasSubstr("[ERROR]"), HasSubstr("mark")))));
        }
    }
    logger().setConsole({});
}

// What a start kept out of the list, it keeps on disk at every later start, whatever becomes of the folder's document
// and of the list: only a folder that never held a document of its own, that no list names and that was never kept out
// is taken for a save that stopped short.
TEST_F(GalleryRecoveryTest, AFolderOnceKeptOutStaysAtEveryLaterStartWhateverBecomesOfItsDocument) {
    putVehicle("whole");
    // Listed, and its document gone: left out at the first start.
    putTrainOf("listed_train", {"head"});
    // Not listed, and their documents read as nothing that can be built: kept out at the first start.
    putVehicle("cut_short");
    ASSERT_TRUE(file_util::write(vehicleFolder("cut_short") + "data.json", R"({"children": [{"name": )"));
    putTrainOf("refused_train", {"head"});
    ASSERT_TRUE(data().save(vehicleFolder("refused_train") + "data.json",
                            Json::object({{"carriages", Json::array({"head"})}, {"refused", true}})));
    ASSERT_TRUE(file_util::deleteFile(vehicleFolder("listed_train") + "data.json"));
    ASSERT_TRUE((GalleryList{.entries = {{.name = "whole"}, {.name = "listed_train", .isTrain = true}}}.save()));
    const std::vector<std::string> keptOut = {"cut_short", "listed_train", "refused_train"};

    EXPECT_EQ(recoverGallery(), 0);
    EXPECT_THAT(listed(), ElementsAre("whole"));
    for (const char* lost : {"cut_short", "refused_train"})
        ASSERT_TRUE(file_util::deleteFile(vehicleFolder(lost) + "data.json"));
    for (const bool isListLost : {false, true, true}) {
        SCOPED_TRACE(isListLost ? "with the list lost" : "with the list kept");
        if (isListLost) damage(GalleryList::savedFileName);
        recoverGallery();
        EXPECT_THAT(listed(), ElementsAre("whole"));
        EXPECT_THAT(folders(), ElementsAre("cut_short", "listed_train", "refused_train", "whole"));
        for (const std::string& name : keptOut) {
            EXPECT_TRUE(file_util::exists(vehicleFolder(name) + (name == "cut_short" ? "body.png" : "head/body.png")))
                << name;
        }
    }
}

// What the list knew of a vehicle or a train that a start kept out comes back with it when a later start takes it back:
// a favourite, uploaded, with its remote id and a key that this build does not know, among the neighbours that it
// stood between, however the list changed meanwhile. Here a disk that took no more kept its body picture from being
// drawn again at the first start. A mark as earlier builds wrote it, which keeps no entry, lists it as the newest.
TEST_F(GalleryRecoveryTest, WhatAStartKeptOutComesBackWithItsEntryAtItsPlace) {
    const Json vehicle = Json::object({{"name", "x"},
                                       {"uploaded", true},
                                       {"isTemp", false},
                                       {"isFavorite", true},
                                       {"id", "r-17"},
                                       {"sticker", Json::object({{"star", 3}})}});
    const Json train = Json::object(
        {{"name", "x"}, {"uploaded", true}, {"isFavorite", true}, {"isTrain", true}, {"id", 42}, {"sticker", "star"}});
    const auto oldMark = [](std::string mark) {
        return [mark](GalleryList&) { ASSERT_TRUE(file_util::write(keptOutMarkOf("x"), mark)); };
    };
    const struct {
        const char* state;
        std::vector<std::string> listed;
        std::function<void(GalleryList&)> meanwhile;
        std::vector<std::string> expected;
        bool isTrain = false;
        bool isListLost = false;
        /// What the list knew of it comes back.
        bool isKnown = true;
        /// The one set aside.
        std::string aside = "x";
    } cases[] = {
        {"first of three", {"x", "b", "c"}, {}, {"x", "b", "c"}},
        {"between two, with another saved meanwhile",
         {"a", "x", "c"},
         [this](GalleryList& list) {
             putVehicle("d");
             list.entries.push_back({.name = "d"});
         },
         {"a", "x", "c", "d"}},
        {"after one deleted meanwhile",
         {"a", "b", "x", "c"},
         [](GalleryList& list) {
             std::ignore = list.take("b");
             file_util::removeDirRecursive(vehicleFolder("b"));
         },
         {"a", "x", "c"}},
        {"after one moved to the newest end meanwhile",
         {"a", "x", "b"},
         [](GalleryList& list) { list.entries.push_back(*list.take("a")); },
         {"x", "b", "a"}},
        {"last, with its neighbours deleted and another saved meanwhile",
         {"a", "x"},
         [this](GalleryList& list) {
             file_util::removeDirRecursive(vehicleFolder(list.take("a")->name));
             putVehicle("d");
             list.entries.push_back({.name = "d"});
         },
         {"x", "d"}},
        {"with the list lost at the next start", {"a", "x", "b"}, {}, {"a", "x", "b"}, false, true},
        {"a train", {"a", "x", "b"}, {}, {"a", "x", "b"}, true},
        {"a folder deeper", {"a", "dev/x", "b"}, {}, {"a", "dev/x", "b"}, false, false, true, "dev/x"},
        {"with a mark as earlier builds wrote it",
         {"x", "b"},
         oldMark(R"({"reason": "it cannot be driven"})"),
         {"b", "x"},
         false,
         false,
         false},
        {"with a mark of the reason alone",
         {"x", "b"},
         oldMark("it cannot be driven"),
         {"b", "x"},
         false,
         false,
         false},
    };
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    for (const auto& [state, names, meanwhile, expected, isTrain, isListLost, isKnown, aside] : cases) {
        SCOPED_TRACE(state);
        file_util::removeDirRecursive("", Directory::Documents, /*keepRoot=*/true);
        Json stored = Json::array();
        for (const std::string& name : names) {
            if (name != aside) {
                putVehicle(name);
                stored.push(Json::object({{"name", name}, {"isTemp", false}, {"isFavorite", false}}));
            } else if (isTrain) {
                putTrainOf(name, {"head"});
                ASSERT_TRUE(file_util::deleteFile(vehicleFolder(name) + "head/body.png"));
                stored.push(train);
            } else {
                putVehicle(name, {"body.png"});
                stored.push(Json(vehicle).set("name", aside));
            }
        }
        ASSERT_TRUE(data().save(GalleryList::savedFileName, stored));
        lines.clear();
        {
            // Room for the list and the mark, and none for a body picture.
            const WriteLimit full(4096);
            EXPECT_EQ(recoverGallery(), 0);
        }
        EXPECT_THAT(lines, Contains(HasSubstr(fmt::format("[ERROR]cannot draw the pictures of the vehicle {} again",
                                                          isTrain ? "data/x/head/" : aside))));
        EXPECT_THAT(lines, Contains(HasSubstr(fmt::format("keeping the {} {} out of the gallery",
                                                          isTrain ? "train" : "folder", aside))));
        EXPECT_THAT(listed(), Not(Contains(aside)));
        GalleryList list = GalleryList::load();
        if (meanwhile) meanwhile(list);
        ASSERT_TRUE(list.save());
        if (isListLost) damage(GalleryList::savedFileName);

        EXPECT_EQ(recoverGallery(), isListLost ? 0 : 1);
        EXPECT_EQ(listed(), expected);
        const Json saved = data().load(GalleryList::savedFileName);
        const auto entry = std::ranges::find(saved.items(), Json(aside), [](const Json& each) { return each["name"]; });
        ASSERT_NE(entry, saved.items().end());
        if (isKnown) {
            EXPECT_EQ(entry->dump(), (isTrain ? train : Json(vehicle).set("name", aside)).dump());
        } else {
            EXPECT_EQ(*entry,
                      Json::object({{"name", "x"}, {"uploaded", false}, {"isTemp", false}, {"isFavorite", false}}));
        }
        EXPECT_FALSE(isPresent(keptOutMarkOf(aside)));
        // And so it stays, at the next start and through the next save.
        EXPECT_EQ(recoverGallery(), 0);
        EXPECT_TRUE(GalleryList::load().save());
        EXPECT_EQ(listed(), expected);
        EXPECT_EQ(data().load(GalleryList::savedFileName), saved);
    }
    logger().setConsole({});
}

// While the list cannot be read the gallery shows one rebuilt from the folders, which a save writes: a folder that a
// start kept out with its entry, and that drives now, is in it with that entry, where a start would take it back.
TEST_F(GalleryRecoveryTest, AListRebuiltFromTheFoldersGivesAFolderKeptOutItsEntryAtItsPlace) {
    for (const char* name : {"a", "b", "x"}) putVehicle(name);
    const KeptOutEntry aside{
        .entry = {.name = "x", .uploaded = true, .isFavorite = true, .id = "r-17"}, .before = {"a"}, .after = {"b"}};
    ASSERT_TRUE(markAsKeptOut("x", "it cannot be driven", &aside));
    list({"a", "b"});
    damage(GalleryList::savedFileName);

    const GalleryList rebuilt = GalleryList::load();
    EXPECT_TRUE(rebuilt.isRebuilt);
    EXPECT_THAT(listed(), ElementsAre("a", "x", "b"));
    const GalleryEntry* entry = rebuilt.find("x");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isFavorite);
    EXPECT_TRUE(entry->uploaded);
    EXPECT_EQ(entry->id, Json("r-17"));
}

// A start that kept a listed vehicle out and could not save the list leaves the vehicle listed and marked. The list is
// the newer: the mark goes, a folder deeper as well, and the vehicle stays listed once, at this start and the next.
TEST_F(GalleryRecoveryTest, AKeptOutMarkOfAVehicleThatTheListStillNamesGoes) {
    GalleryList gallery;
    for (const char* name : {"x", "dev/x"}) {
        putVehicle(name);
        gallery.entries.push_back({.name = name, .isFavorite = true});
    }
    ASSERT_TRUE(gallery.save());
    for (const GalleryEntry& entry : gallery.entries) {
        const KeptOutEntry aside{.entry = entry};
        ASSERT_TRUE(markAsKeptOut(entry.name, "it cannot be driven", &aside));
    }
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(recoverGallery(), 0);
        EXPECT_THAT(listed(), ElementsAre("x", "dev/x"));
        for (const GalleryEntry& entry : gallery.entries)
            EXPECT_FALSE(isPresent(keptOutMarkOf(entry.name))) << entry.name;
    }
}

// Where not even its mark can be written, the list alone knows what the child made of a vehicle: it stays listed, and
// the next start, with room on the disk, draws its picture and keeps it as it was.
TEST_F(GalleryRecoveryTest, AListedVehicleWhoseMarkCannotBeWrittenStaysListedAsItWas) {
    putVehicle("x", {"body.png"});
    const Json stored = Json::array({Json::object(
        {{"name", "x"}, {"uploaded", true}, {"isTemp", false}, {"isFavorite", true}, {"id", "r-17"}, {"sticker", 3}})});
    ASSERT_TRUE(data().save(GalleryList::savedFileName, stored));
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    {
        // Room for an empty list, and none for the mark.
        const WriteLimit full(64);
        EXPECT_EQ(recoverGallery(), 0);
    }
    logger().setConsole({});
    EXPECT_THAT(lines, Contains(HasSubstr("[ERROR]cannot mark x as kept out of the gallery, so it stays listed")));
    EXPECT_EQ(data().load(GalleryList::savedFileName).dump(), stored.dump());
    EXPECT_EQ(recoverGallery(), 0);
    EXPECT_TRUE(sizeOf("data/x/body.png"));
    EXPECT_EQ(data().load(GalleryList::savedFileName).dump(), stored.dump());
}

// A vehicle that the list names a folder deeper or more, as the developers' pages keep them, is its top folder's:
// what a start kept out there keeps the top folder on disk at every later start, with the list kept or lost, as it
// keeps one of its own.
TEST_F(GalleryRecoveryTest, AFolderWithinOneKeptOutStaysAtEveryLaterStartHoweverDeepItsName) {
    const std::vector<std::string> nested = {"dev/x", "deep/er/x"};
    putVehicle("whole");
    GalleryList gallery{.entries = {{.name = "whole"}}};
    for (const std::string& name : nested) {
        putVehicle(name);
        ASSERT_TRUE(file_util::write(vehicleFolder(name) + "data.json", R"({"children": []})"));
        gallery.entries.push_back({.name = name, .isFavorite = true});
    }
    ASSERT_TRUE(gallery.save());
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    for (const char* start : {"listed", "with the list kept", "with the list lost", "with the list lost again"}) {
        SCOPED_TRACE(start);
        if (std::string_view(start).starts_with("with the list lost")) damage(GalleryList::savedFileName);
        lines.clear();
        EXPECT_EQ(recoverGallery(), 0);
        EXPECT_THAT(listed(), ElementsAre("whole"));
        EXPECT_THAT(folders(), ElementsAre("deep", "dev", "whole"));
        for (const std::string& name : nested) {
            EXPECT_TRUE(file_util::exists(vehicleFolder(name) + "body.png")) << name;
            const std::optional<KeptOutEntry> kept = keptOutEntryOf(name);
            ASSERT_TRUE(kept) << name;
            EXPECT_TRUE(kept->entry.isFavorite) << name;
        }
        EXPECT_THAT(lines, Not(Contains(HasSubstr("removing"))));
    }
    logger().setConsole({});
}

// A pipe opened for reading waits until someone writes to it: in place of a mark, a document or the list, each is
// taken for spoilt without being opened, and named in the log.
TEST_F(GalleryRecoveryTest, APipeInPlaceOfAMarkADocumentOrTheListIsNamedAndNeverWaitedOn) {
    namespace fs = std::filesystem;
    putVehicle("marked");
    putVehicle("whole");
    putVehicle("pipe_document");
    list({"marked", "whole"});
    const std::string stored = data().getCryptInfo(GalleryList::savedFileName).name;
    const std::vector<std::string> files = {deletionMarkOf("marked"), vehicleFolder("pipe_document") + "data.json",
                                            stored};
    std::vector<fs::path> pipes;
    for (const std::string& file : files) {
        const fs::path path = file_util::pathForFile(file);
        fs::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << file;
        pipes.push_back(path);
    }
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });

    EXPECT_TRUE(endsWithoutWaitingOn(pipes, [] { recoverGallery(); })) << "start-up waited on a pipe";
    logger().setConsole({});
    for (const std::string& file : files)
        EXPECT_THAT(lines, Contains(HasSubstr(fmt::format("not reading {}, which is a pipe", file))));
    // The list is kept aside, and one is made again from the folders; the pipe of the mark goes, as a spoilt mark does.
    EXPECT_TRUE(is_fifo(fs::symlink_status(file_util::pathForFile(stored + ".unreadable1"))));
    EXPECT_THAT(listed(), ElementsAre("marked", "whole"));
    EXPECT_FALSE(isPresent(deletionMarkOf("marked")));
    EXPECT_TRUE(is_fifo(fs::symlink_status(pipes[1])));
    EXPECT_THAT(folders(), ElementsAre("marked", "pipe_document", "whole"));
}

}  // namespace
}  // namespace dz
