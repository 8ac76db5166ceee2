/*
 * Checks that a gallery vehicle can be packed into a zip and that a zip can be unpacked into a new
 * or named gallery entry. The fixture's constructor puts one listed vehicle, "car", on disk; pack
 * and unzip then make the round trip through car.zip in the temporary directory, while forge
 * builds packages of chosen entry names whose bytes go to unzip2. Both unpackings pass through
 * run, which steps the engine and counts callbacks. The tests then compare the gallery list and
 * the directories, so that leftovers and overwritten folders show.
 */
#include <zip.h>

#include "bricks/storage/gallery_list.h"
#include "bricks/storage/share_helper.h"
#include "foundation/log.h"
#include "foundation/storage/file_util.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using namespace file_util;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Names = std::vector<std::string>;

/// What the documents and temporary directories hold, file by file.
Names everyFile() {
    Names files = dirRecursive("").files;
    // The prefix keeps a temporary file apart from a document of the same path, so two results
    // also differ when a file moves between the directories. The caches are not covered.
    for (const std::string& file : dirRecursive("", Directory::Temporary).files) files.push_back("tmp:" + file);
    return files;
}

Names gallery() {
    Names names;
    for (const GalleryEntry& entry : GalleryList::load().entries) names.push_back(entry.name);
    return names;
}

class ShareHelperTest : public EngineTest {
protected:
    ShareHelperTest() {
        logger().setConsole([](const std::string&) {});
        makeDirP("data/car/");
        write("data/car/data.json", R"({"children":[]})");
        write("data/car/thumb.png", "thumb");
        // Written so that its absence can be noticed: the package's entries must not include it,
        // nor may an unpacked copy have it.
        write("data/car/record.json", "[]");
        GalleryList list;
        list.entries.push_back({.name = "car"});
        EXPECT_TRUE(list.save());
    }

    /// Packs the car; answers the package's entries.
    Names pack() {
        std::string zipFile;
        share_helper::zip(owner, "car", [&](const std::string& file, Directory) { zipFile = file; });
        step(2);
        EXPECT_EQ(zipFile, "car.zip");
        return entriesOf(zipFile);
    }

    static Names entriesOf(const std::string& zipFile) {
        Names names;
        // A zip that does not open gives null; the loop and the discard are then skipped and the
        // names stay empty.
        zip_t* zip = zip_open(pathForFile(zipFile, Directory::Temporary).c_str(), ZIP_RDONLY, nullptr);
        for (zip_int64_t i = 0; zip && i < zip_get_num_entries(zip, 0); ++i)
            names.emplace_back(zip_get_name(zip, i, 0));
        if (zip) zip_discard(zip);
        return names;
    }

    /// Runs one unpacking to its end; answers whether it succeeded, after checking that one callback came once.
    template <typename Start>
    bool run(Start start) {
        int done = 0, failed = 0;
        start([&] { ++done; }, [&] { ++failed; });
        // Neither callback may come from inside the call that starts the work.
        EXPECT_EQ(done + failed, 0);
        step(3);
        // The sum catches a doubled callback as well as a missing one: one success and one failure
        // would give 2.
        EXPECT_EQ(done + failed, 1);
        return done == 1;
    }

    bool unzip() {
        return run([&](Callback onDone, Callback onFail) {
            share_helper::unzip(owner, "car.zip", Directory::Temporary, true, onDone, onFail);
        });
    }

    bool unzip2(std::string_view bytes, const std::string& name) {
        return run([&](Callback onDone, Callback onFail) {
            // The bytes are passed as a view. As run steps to the end before it returns, a string
            // made for the call still lives.
            share_helper::unzip2(owner, bytes, name, Directory::Caches, false, onDone, onFail);
        });
    }

    /// A package as a stranger could make it. The zip library refuses to write a name twice, so "thumb.pnq" is
    /// renamed in the bytes afterwards.
    static std::string forge(const Names& names) {
        const std::string path = pathForFile("forged.zip", Directory::Caches);
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // Each entry holds the one byte "x". The library reads the buffer no earlier than
        // zip_close and does not free it, which suits a string literal.
        for (const std::string& name : names) zip_file_add(zip, name.c_str(), zip_source_buffer(zip, "x", 1, 0), 0);
        EXPECT_EQ(zip_close(zip), 0);
        std::string bytes = read("forged.zip", Directory::Caches).value();
        deleteFile("forged.zip", Directory::Caches);
        // A zip holds each name in its local header and again in the central directory, hence the
        // loop. Changing the letter at offset 8 keeps the length, so the offsets stored in the zip
        // still hold.
        for (size_t at = bytes.find("thumb.pnq"); at != bytes.npos; at = bytes.find("thumb.pnq")) bytes[at + 8] = 'g';
        return bytes;
    }
};

TEST_F(ShareHelperTest, AWorkPackedAndUnpackedIsANewWorkOfTheGallery) {
    EXPECT_THAT(pack(), ElementsAre("thumb.png", "data.json"));
    write("data/car/body.png", "body");
    EXPECT_THAT(pack(), ElementsAre("thumb.png", "data.json", "body.png"));

    ASSERT_TRUE(unzip());
    EXPECT_FALSE(exists("car.zip", Directory::Temporary));
    const Names names = gallery();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "car");
    EXPECT_EQ(names[1].size(), 16u);
    EXPECT_TRUE(GalleryList::load().entries[1].isTemp);
    for (const char* file : {"data.json", "thumb.png", "body.png"}) {
        EXPECT_EQ(read("data/" + names[1] + "/" + file), read(std::string("data/car/") + file)) << file;
    }
    EXPECT_FALSE(exists("data/" + names[1] + "/record.json"));
    EXPECT_THAT(dirRecursive("", Directory::Temporary).files, ElementsAre());
}

TEST_F(ShareHelperTest, AnUnpackingUnderANewNameNeverTakesTheFolderOfAnother) {
    pack();
    // The same seed before both unpackings repeats the random numbers, so the second meets the
    // first's name unless it looks for one that is free.
    engine().random().seed(3);
    ASSERT_TRUE(unzip());
    pack();
    engine().random().seed(3);
    ASSERT_TRUE(unzip());
    const Names names = gallery();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_NE(names[1], names[2]);
}

TEST_F(ShareHelperTest, UnpackingUnderANameListsItOnceAndKeepsWhatWasListedMeanwhile) {
    const std::string package = forge({"data.json", "thumb.png", "record.json"});
    ASSERT_TRUE(unzip2(package, "shared"));
    EXPECT_EQ(read("data/shared/record.json"), "x");

    int done = 0;
    share_helper::unzip2(owner, package, "shared", Directory::Caches, false, [&] { ++done; });
    // Listed by someone else while the package is being unpacked.
    GalleryList list = GalleryList::load();
    // The unpacking must add to the list as it is at its end. Writing back one that it loaded at
    // its start would lose "other".
    list.entries.push_back({.name = "other"});
    ASSERT_TRUE(list.save());
    step(3);
    EXPECT_EQ(done, 1);
    EXPECT_THAT(gallery(), ElementsAre("car", "other", "shared"));
    EXPECT_THAT(dirRecursive("", Directory::Caches).files, ElementsAre());
}

TEST_F(ShareHelperTest, TwoUnpackingsOfOneNameAtOnceKeepToFilesOfTheirOwn) {
    const std::string package = forge({"data.json", "thumb.png"});
    int done = 0, failed = 0;
    for (int count = 0; count < 2; ++count) {
        share_helper::unzip2(
            owner, package, "shared", Directory::Caches, false, [&] { ++done; }, [&] { ++failed; });
    }
    // Both were started before any step, so they overlap here; a working file in common would let
    // one disturb the other.
    step(3);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(failed, 0);
    EXPECT_THAT(gallery(), ElementsAre("car", "shared"));
    EXPECT_THAT(dirRecursive("", Directory::Caches).files, ElementsAre());
    EXPECT_THAT(dirRecursive("", Directory::Temporary).files, ElementsAre());
}

TEST_F(ShareHelperTest, AHostilePackageWritesNothingAndFailsOnce) {
    const std::string whole = forge({"data.json", "thumb.png"});
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a name with a folder", forge({"data.json", "thumb.png", "data/body.png"})},
        {"a name that climbs", forge({"data.json", "thumb.png", "../body.png"})},
        {"an extra entry", forge({"data.json", "thumb.png", "notes.txt"})},
        {"a name twice", forge({"data.json", "thumb.png", "thumb.pnq"})},
        {"no picture", forge({"data.json", "body.png"})},
        {"a cut zip", whole.substr(0, whole.size() / 2)},
        {"no zip at all", ""},
    };
    const Names before = everyFile();
    for (const auto& [what, bytes] : cases) {
        EXPECT_FALSE(unzip2(bytes, "evil")) << what;
        EXPECT_EQ(everyFile(), before) << what;
    }
    // The package itself is whole, so each refusal is owed to the name alone.
    for (const std::string name : {"a/b", "..", "a..b", "", "..\\up"}) {
        EXPECT_FALSE(unzip2(whole, name)) << name;
        EXPECT_EQ(everyFile(), before) << name;
    }
    EXPECT_FALSE(run([&](Callback onDone, Callback onFail) {
        share_helper::zip(
            owner, "../car", [&](const std::string&, Directory) { onDone(); }, onFail);
    }));
    EXPECT_THAT(gallery(), ElementsAre("car"));
}

}  // namespace
}  // namespace dz
