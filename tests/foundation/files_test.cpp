#include <zip.h>

#include "config/build_settings.h"
#include "foundation/log.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/zip_util.h"
#include "support/engine/engine_test.h"
#include "write_limit.h"

namespace dz {
namespace {

using namespace file_util;
using testing::ElementsAre;
using testing::Optional;
using Names = std::vector<std::string>;

class FilesTest : public EngineTest {
protected:
    FilesTest() {
        logger().setConsole([](const std::string&) {});
        makeDirP("/data/car/");
        write("data/car/data.json", "one\ntwo\n");
        write("data/car/thumb.PNG", "picture");
    }

    /// A zip such as a stranger could make: a harmless entry, then the given one.
    static void forgeZip(const std::string& name, zip_uint32_t mode = 0100644) {
        zip_t* zip = zip_open(pathForFile("in.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        zip_file_add(zip, "first", zip_source_buffer(zip, "contents", 8, 0), 0);
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, "..", 2, 0), 0);
        zip_file_set_external_attributes(zip, 1, 0, ZIP_OPSYS_UNIX, mode << 16);
        ASSERT_EQ(zip_close(zip), 0);
    }

    /// The unpacked names; empty after the error callback.
    std::optional<Names> unzip() {
        std::optional<Names> unpacked;
        int calls = 0;
        zip_util::uncompress(
            owner, {.zipFile = "in.zip", .dstBaseDir = Temporary},
            [&](const Names& names) { unpacked = names, ++calls; }, [&] { ++calls; });
        EXPECT_EQ(calls, 0);
        step(2);
        EXPECT_EQ(calls, 1);
        return unpacked;
    }
};

TEST_F(FilesTest, ListsAndDescribes) {
    EXPECT_THAT(dirRecursive("data/").folders, ElementsAre("data", "data/car"));
    EXPECT_THAT(getFilesInDirectory("data/car", Documents, ".png"), Optional(ElementsAre("thumb.PNG")));
    EXPECT_FALSE(getFilesInDirectory("none") || getAttributes("none") || read("data") || filesAllExists({}));
    EXPECT_EQ(getAttributes("data/car/thumb.PNG")->size, 7u);
    EXPECT_TRUE(append("data/car/data.json", "three"));
    EXPECT_THAT(readLines("data/car/data.json"), Optional(ElementsAre("one", "two", "three")));

    const PathInfo parts = pathinfo("a.d/images/a.b.png");
    EXPECT_EQ(parts.dirname + '|' + parts.basename + '|' + parts.extname, "a.d/images/|a|.b.png");
}

TEST_F(FilesTest, TheDigestStartsWithTheBuildsPrefix) {
    buildSettings().digestPrefix = "a";
    write("upload", "bc");
    EXPECT_EQ(calculateMD5("upload"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_FALSE(calculateMD5("none"));
}

TEST_F(FilesTest, AMoveThatFailsLosesNothing) {
    const std::string source = "data/car/data.json";
    write("target", "old");
    EXPECT_FALSE(file_util::move(source, Documents, "nowhere/target", Documents));
    EXPECT_FALSE((WriteLimit(4), file_util::move(source, Documents, "target", Documents)));
    EXPECT_FALSE((WriteLimit(4), write("other", "too long") || append("other", "more")));
    EXPECT_FALSE((WriteLimit(4), copy(source, Documents, "target", Documents)));
    EXPECT_FALSE(copy("none", Documents, "target", Documents) || copy(source, Documents, "nowhere/a", Documents));
    EXPECT_EQ(read("target"), "old");
    EXPECT_TRUE(file_util::move(source, Documents, source, Documents));

    EXPECT_TRUE(file_util::move(source, Documents, "target", Temporary));
    EXPECT_EQ(read("target", Temporary), "one\ntwo\n");
    EXPECT_FALSE(exists(source));
}

TEST_F(FilesTest, NothingReachesOutOfItsDirectory) {
    EXPECT_FALSE(write("../escaped", "text") || write("data/../../escaped", "text") || makeDirP("../escaped"));
    removeDirRecursive("data/car/..");

    makeDirP("a/b", Temporary);
    write("a/b/file", "text", Temporary);
    std::filesystem::create_directory_symlink(pathForFile("data"), pathForFile("a/link", Temporary));
    removeDirRecursive("", Temporary, true);
    EXPECT_THAT(getFilesInDirectory("", Temporary), Optional(ElementsAre()));
    EXPECT_EQ(dirRecursive("data").files.size(), 2u);

    removeDirRecursive("data/car");
    EXPECT_THAT(dirRecursive("data").folders, ElementsAre("data"));
}

TEST_F(FilesTest, AZipHoldsItsFilesUnderTheirBareNames) {
    bool isPacked = false, hasFailed = false;
    zip_util::compress(owner, {.zipFile = "in.zip", .srcFiles = dirRecursive("data").files}, [&] { isPacked = true; });
    zip_util::compress(owner, {.zipFile = "bad.zip", .srcFiles = {"none"}}, {}, [&] { hasFailed = true; });
    step(2);
    EXPECT_TRUE(isPacked && hasFailed);
    EXPECT_THAT(unzip(), Optional(ElementsAre("data.json", "thumb.PNG")));
    EXPECT_EQ(read("thumb.PNG", Temporary), "picture");
}

TEST_F(FilesTest, AHostileZipWritesNothing) {
    for (const char* name : {"../evil", "a/../../evil", "/evil", "..\\evil", "C:/evil"}) {
        forgeZip(name);
        EXPECT_FALSE(unzip()) << name;
    }
    forgeZip("link", 0120777);
    EXPECT_FALSE(unzip());

    forgeZip("folder/second");
    const std::string whole = *read("in.zip");
    for (const std::string& damaged : {whole.substr(0, 60), std::string(whole).replace(36, 1, "\x7f")}) {
        write("in.zip", damaged);
        EXPECT_FALSE(unzip());
    }
    EXPECT_THAT(dirRecursive("", Temporary).files, ElementsAre());

    write("in.zip", whole);
    EXPECT_THAT(unzip(), Optional(ElementsAre("first", "folder/second")));
}

}  // namespace
}  // namespace dz
