/*
 * Checks the file helpers and the zip routines on real files below the Documents and Temporary
 * directories. The fixture puts two small files into data/car for each test, and the expected
 * listings, sizes and contents follow from them. Zip jobs report through callbacks that come
 * later, so a test starts a job, steps the engine and then looks at the outcome. Failures are told
 * by a false or missing value, and the tests go on to check that the files involved are still as
 * they were.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <zip.h>

#include "config/build_settings.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/disk.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/zip_util.h"
#include "support/engine/engine_test.h"
#include "support/engine/pipe_guard.h"
#include "support/foundation/write_limit.h"

namespace dz {
namespace {

using namespace file_util;
using testing::ElementsAre;
using testing::Optional;
using Names = std::vector<std::string>;

class FilesTest : public EngineTest {
protected:
    // data.json holds 8 bytes on two lines, thumb.PNG 7 bytes under an upper-case extension;
    // changing either upsets sizes and listings in several tests.
    FilesTest() {
        logger().setConsole([](const std::string&) {});
        makeDirP("/data/car/");
        write("data/car/data.json", "one\ntwo\n");
        write("data/car/thumb.PNG", "picture");
    }

    /// A zip such as a stranger could make: a harmless entry, then the given one.
    static void forgeZip(const std::string& name, zip_uint32_t mode = 0100644) {
        // ZIP_TRUNCATE ignores the entries of an earlier in.zip, so the given name is entry 1 at
        // each call, the index whose attributes are set below.
        zip_t* zip = zip_open(pathForFile("in.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // The zero at the end leaves the buffer with the caller: libzip neither copies nor frees
        // it, and reads it in zip_close. String literals live long enough for that.
        zip_file_add(zip, "first", zip_source_buffer(zip, "contents", 8, 0), 0);
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, "..", 2, 0), 0);
        // Unix modes sit in the upper 16 bits of the external attributes, hence the shift. With
        // 0120777 the entry is a symbolic link, and its two bytes of content, "..", are the
        // target.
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
        // Neither callback may come from within the call. After the steps exactly one has come, so
        // a job can't report both success and failure, or report twice.
        EXPECT_EQ(calls, 0);
        step(2);
        EXPECT_EQ(calls, 1);
        return unpacked;
    }
};

TEST_F(FilesTest, ListsAndDescribes) {
    EXPECT_THAT(dirRecursive("data/").folders, ElementsAre("data", "data/car"));
    // The extension is compared without regard to case: ".png" finds thumb.PNG.
    EXPECT_THAT(getFilesInDirectory("data/car", Documents, ".png"), Optional(ElementsAre("thumb.PNG")));
    // A folder can't be read as a file, and an empty list of files does not count as all existing.
    EXPECT_FALSE(getFilesInDirectory("none") || getAttributes("none") || read("data") || filesAllExists({}));
    EXPECT_EQ(getAttributes("data/car/thumb.PNG")->size, 7u);
    EXPECT_TRUE(append("data/car/data.json", "three"));
    // The old content ends in a newline, so the appended text becomes a line of its own, and it
    // counts although no newline follows it.
    EXPECT_THAT(readLines("data/car/data.json"), Optional(ElementsAre("one", "two", "three")));

    // The extension begins at the first dot of the last step, so a.b.png splits into "a" and
    // ".b.png". The dot in the folder a.d plays no part, and dirname keeps its slash.
    const PathInfo parts = pathinfo("a.d/images/a.b.png");
    EXPECT_EQ(parts.dirname + '|' + parts.basename + '|' + parts.extname, "a.d/images/|a|.b.png");
}

TEST_F(FilesTest, TheDigestStartsWithTheBuildsPrefix) {
    buildSettings().digestPrefix = "a";
    write("upload", "bc");
    // The prefix is hashed ahead of the content: "a" and "bc" give the well-known MD5 of "abc".
    EXPECT_EQ(calculateMD5("upload"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_FALSE(calculateMD5("none"));
}

TEST_F(FilesTest, AMoveThatFailsLosesNothing) {
    const std::string source = "data/car/data.json";
    write("target", "old");
    EXPECT_FALSE(file_util::move(source, Documents, "nowhere/target", Documents));
    // The temporary WriteLimit lives until the whole expression ends, so it covers the call after
    // the comma and no later line. The source has 8 bytes, more than the 4 given. Writing
    // file_util:: keeps lookup by the std::string arguments from bringing in std::move.
    EXPECT_FALSE((WriteLimit(4), file_util::move(source, Documents, "target", Documents)));
    EXPECT_FALSE((WriteLimit(4), write("other", "too long") || append("other", "more")));
    EXPECT_FALSE((WriteLimit(4), copy(source, Documents, "target", Documents)));
    EXPECT_FALSE(copy("none", Documents, "target", Documents) || copy(source, Documents, "nowhere/a", Documents));
    // None of the failed moves and copies emptied the target before giving up.
    EXPECT_EQ(read("target"), "old");
    // A move onto itself succeeds and must keep the file, which the next move still needs.
    EXPECT_TRUE(file_util::move(source, Documents, source, Documents));

    EXPECT_TRUE(file_util::move(source, Documents, "target", Temporary));
    EXPECT_EQ(read("target", Temporary), "one\ntwo\n");
    EXPECT_FALSE(exists(source));
}

TEST_F(FilesTest, NothingReachesOutOfItsDirectory) {
    // The second path goes down one folder and up two, so it ends outside although it starts with
    // a valid step.
    EXPECT_FALSE(write("../escaped", "text") || write("data/../../escaped", "text") || makeDirP("../escaped"));
    // This path means data itself. The count of two files further down shows that nothing was
    // removed.
    removeDirRecursive("data/car/..");

    makeDirP("a/b", Temporary);
    write("a/b/file", "text", Temporary);
    // The link in Temporary points at the data folder in Documents. Removing the tree has to drop
    // the link without following it, or the fixture's files would go too.
    std::filesystem::create_directory_symlink(pathForFile("data"), pathForFile("a/link", Temporary));
    // With the last argument true the directory itself stays: listing it gives an empty list, not
    // a missing one. Without it, as for data/car below, the folder goes as well.
    removeDirRecursive("", Temporary, true);
    EXPECT_THAT(getFilesInDirectory("", Temporary), Optional(ElementsAre()));
    EXPECT_EQ(dirRecursive("data").files.size(), 2u);

    removeDirRecursive("data/car");
    EXPECT_THAT(dirRecursive("data").folders, ElementsAre("data"));
}

// Only a regular file of its folder is opened: opening a pipe waits until someone writes to it, a device may have no
// end, and a link out of the folder reads what is none of the folder's. Each is named in the log instead, by what it
// is, and the loaders take it for a file that does not decode, which they never write over.
TEST_F(FilesTest, ReadsOnlyARegularFileOfItsFolderAndNamesWhatElseStandsThere) {
    namespace fs = std::filesystem;
    const fs::path folder = pathForFile("data/car");
    ASSERT_TRUE(write("data/other.json", "{}"));
    const auto makeSocket = [](const fs::path& file) {
        sockaddr_un address{.sun_family = AF_UNIX};
        // sun_path is a fixed array, so a longer path would be copied past its end. The strict
        // comparison leaves room for the closing zero, which the initializer has already put
        // there.
        ASSERT_LT(file.native().size(), sizeof(address.sun_path));
        std::ranges::copy(file.native(), address.sun_path);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding creates the socket's file, and closing the descriptor does not remove it.
        ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(socket);
    };
    // Each row holds a name, the words the log must use for it and a way to make it. Links are
    // resolved from their own folder: ../other.json is data/other.json, which exists and could be
    // read, so being outside is the sole reason to refuse it.
    const std::tuple<const char*, const char*, std::function<void(const fs::path&)>> oddities[] = {
        {"pipe", "a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"device", "a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"linked_pipe", "a link to a pipe", [](const fs::path& file) { fs::create_symlink("pipe", file); }},
        {"socket", "a socket", makeSocket},
        {"folder", "a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"link_out", "a link that leads out of its folder",
         [](const fs::path& file) { fs::create_symlink("../other.json", file); }},
        {"nowhere", "a link that leads nowhere", [](const fs::path& file) { fs::create_symlink("gone.json", file); }},
    };
    for (const auto& [name, what, make] : oddities) make(folder / name);
    fs::create_symlink("data.json", folder / "link_in");
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });

    for (const auto& [name, what, make] : oddities) {
        SCOPED_TRACE(name);
        const std::string file = fmt::format("data/car/{}", name);
        // Cleared for each row, so a matching line comes from this row's reads.
        lines.clear();
        EXPECT_TRUE(endsWithoutWaitingOn({folder / "pipe"}, [&] {
            EXPECT_EQ(read(file), std::nullopt);
            EXPECT_EQ(data().loadJsonSafe(file), std::nullopt);
            EXPECT_EQ(data().load(file, Json::object({{"default", true}})), Json::object({{"default", true}}));
        })) << "waited on a pipe";
        EXPECT_THAT(lines,
                    testing::Contains(testing::HasSubstr(fmt::format("not reading {}, which is {}", file, what))));
    }
    EXPECT_TRUE(endsWithoutWaitingOn({folder / "pipe"}, [&] { EXPECT_EQ(disk::read(folder / "pipe"), std::nullopt); }));
    // The console callback refers to `lines`, which ends with this test, so it is replaced first.
    logger().setConsole([](const std::string&) {});
    // symlink_status looks at the entry itself without following links, so this shows that the
    // pipe was not replaced by a file.
    EXPECT_TRUE(is_fifo(fs::symlink_status(folder / "pipe")));
    EXPECT_EQ(read("data/car/link_in"), "one\ntwo\n");
}

// What is kept aside may be all that is left of something, so it never takes a name where anything stands.
TEST_F(FilesTest, WhatIsMovedAsideTakesTheFirstNameWhereNothingStands) {
    namespace fs = std::filesystem;
    const fs::path folder = pathForFile("data/car");
    ASSERT_TRUE(write("data/car/data.json.kept1", "earlier"));
    ASSERT_EQ(::mkfifo((folder / "data.json.kept2").c_str(), 0600), 0);
    // A check that follows links would find nothing behind this one and take kept3 as free.
    fs::create_symlink("gone.json", folder / "data.json.kept3");
    fs::create_directory(folder / "data.json.kept4");

    // Numbers count up from 1, and 1 to 4 are taken by a file, a pipe, a dangling link and a
    // folder, so 5 is the first free one.
    EXPECT_EQ(moveAside("data/car/data.json", "kept"), "data/car/data.json.kept5");
    EXPECT_EQ(read("data/car/data.json.kept5"), "one\ntwo\n");
    EXPECT_FALSE(isPresent("data/car/data.json"));
    EXPECT_EQ(read("data/car/data.json.kept1"), "earlier");
    EXPECT_TRUE(is_fifo(fs::symlink_status(folder / "data.json.kept2")));
    EXPECT_TRUE(is_symlink(fs::symlink_status(folder / "data.json.kept3")));
    EXPECT_TRUE(is_directory(fs::symlink_status(folder / "data.json.kept4")));
    EXPECT_EQ(moveAside("data/car/data.json", "kept"), std::nullopt) << "nothing to move";
}

TEST_F(FilesTest, AZipHoldsItsFilesUnderTheirBareNames) {
    bool isPacked = false, hasFailed = false;
    zip_util::compress(owner, {.zipFile = "in.zip", .srcFiles = dirRecursive("data").files}, [&] { isPacked = true; });
    // A missing source file makes the whole job fail, so the failure callback is the one expected.
    zip_util::compress(owner, {.zipFile = "bad.zip", .srcFiles = {"none"}}, {}, [&] { hasFailed = true; });
    step(2);
    EXPECT_TRUE(isPacked && hasFailed);
    EXPECT_THAT(unzip(), Optional(ElementsAre("data.json", "thumb.PNG")));
    EXPECT_EQ(read("thumb.PNG", Temporary), "picture");
}

TEST_F(FilesTest, AHostileZipWritesNothing) {
    // The names climb directly, climb after a step down, start at the root, use backslashes or
    // name a drive. The harmless entry in front of them must not be written either, as the empty
    // listing below shows.
    for (const char* name : {"../evil", "a/../../evil", "/evil", "..\\evil", "C:/evil"}) {
        forgeZip(name);
        EXPECT_FALSE(unzip()) << name;
    }
    forgeZip("link", 0120777);
    EXPECT_FALSE(unzip());

    forgeZip("folder/second");
    const std::string whole = *read("in.zip");
    // Cutting at 60 bytes loses the central directory, which a zip keeps at its end. For the
    // other, a local header of 30 bytes and the name "first" with 5 put byte 36 within that
    // entry's data, provided no extra field follows the name, so its content no longer fits its
    // checksum.
    for (const std::string& damaged : {whole.substr(0, 60), std::string(whole).replace(36, 1, "\x7f")}) {
        write("in.zip", damaged);
        EXPECT_FALSE(unzip());
    }
    EXPECT_THAT(dirRecursive("", Temporary).files, ElementsAre());

    // The undamaged archive unpacks, so the refusals above were due to the damage. The folder in
    // the second name is created on the way.
    write("in.zip", whole);
    EXPECT_THAT(unzip(), Optional(ElementsAre("first", "folder/second")));
}

}  // namespace
}  // namespace dz
