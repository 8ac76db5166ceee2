/*
 * Packs a small folder into one archive file and reads it back whole, cut, damaged and under a
 * wrong key. writeArchive() leaves data.bin in the recipe's base folder, ResourceArchive::load()
 * opens it and fetch() gives the bytes of an entry. Later tests hand a loaded archive to assets(),
 * after which the app's own readers of text, JSON and pictures draw on it. Writer and reader must
 * agree on the key, and a wrong one shows only once an entry is fetched.
 */
#include "config/app_config.h"
#include "config/build_settings.h"
#include "engine/display/rect_shape.h"
#include "foundation/archive/archive_writer.h"
#include "foundation/archive/resource_archive.h"
#include "foundation/display/paints.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/data.h"
#include "foundation/storage/disk.h"
#include "foundation/storage/file_util.h"
#include "support/engine/engine_test.h"
#include "support/foundation/write_limit.h"

namespace dz {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Tests that leave these settings out store their entries as plain bytes, which lets them compare
// the file or cut it at known places.
const ArchiveSettings ENCIPHERED{.key = "archivek1234"};

// The three files bring the awkward cases: empty content, a line feed within the content, and a
// name with two dots.
class ArchiveTest : public EngineTest {
protected:
    // Paths given to file_util start at the documents folder, the same one that `folder` names for
    // the recipes.
    ArchiveTest() {
        file_util::makeDirP("art");
        file_util::write("a.json", "[1]");
        file_util::write("art/empty.b.txt", "");
        file_util::write("art/z.json", "{\n}");
    }

    const std::filesystem::path folder = engine().directories().documents;
    const std::filesystem::path file = folder / "data.bin";
};

// After the signature comes the count in eight digits, then for each entry its name, its length
// and its bytes, with a line feed after the name and the length but none after the bytes. The
// content of art/z.json holds a line feed itself, so only the length 3 tells where it ends. The
// second run finds data.bin already in the folder and must still count 3 files.
TEST_F(ArchiveTest, HasAFixedLayoutAndNeverPacksItself) {
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(writeArchive({.baseDir = folder}));
        EXPECT_EQ(disk::read(file), "vesurumt\n00000003\na.json\n3\n[1]art/empty.b.txt\n0\nart/z.json\n3\n{\n}");
    }
}

TEST_F(ArchiveTest, PacksWhatTheRecipeChooses) {
    // A failed write counts as 99, so that it cannot pass for an archive of 0 files.
    const auto countOf = [&](const ArchiveRecipe& recipe) {
        return writeArchive(recipe) ? ResourceArchive::load(file)->totalFiles() : 99;
    };
    // `exclude` catches art/empty.b.txt by its last extension, which leaves 2 of 3 files.
    // `include` goes by all that follows the first dot, so `txt` matches nothing and `b.txt` has
    // to be spelled out. The last recipe takes in all three files and loses a.json to the check.
    EXPECT_EQ(countOf({.baseDir = folder, .exclude = {"txt"}}), 2u);
    EXPECT_EQ(countOf({.baseDir = folder, .include = {{"txt"}}}), 0u);
    EXPECT_EQ(countOf({.baseDir = folder,
                       .include = std::set<std::string>{"b.txt", "json"},
                       .excludeCheck = [](const PathInfo& parts, const auto&) { return parts.basename == "a"; }}),
              2u);
}

TEST_F(ArchiveTest, AFailedWriteKeepsTheGoodArchive) {
    writeArchive({.baseDir = folder});
    const auto good = disk::read(file);
    EXPECT_FALSE(writeArchive({.baseDir = folder, .fileList = std::vector<std::string>{"a.json", "missing"}}));
    // The limit is a temporary that lives to the end of the expression, so it holds during
    // writeArchive() and is gone before the file is read again. This write and the next use a key,
    // so bytes that got through would differ from the plain archive.
    EXPECT_FALSE((WriteLimit(30), writeArchive({.baseDir = folder}, ENCIPHERED)));
    EXPECT_FALSE(writeArchive({.baseDir = folder, .confirmOverwrite = [](const auto&) { return false; }}, ENCIPHERED));
    EXPECT_EQ(disk::read(file), good);
}

TEST_F(ArchiveTest, EveryAppendCounts) {
    writeArchive({.baseDir = folder}, ENCIPHERED);
    auto archive = ResourceArchive::load(file, ENCIPHERED), bystander = archive;
    EXPECT_TRUE(archive->appendData("new/one", "1") && archive->appendFile("two", folder / "a.json"));
    // A name that is already held is refused, and so is one with a line feed, which would end the
    // name too early in the layout.
    EXPECT_FALSE(archive->appendData("two", "again") || archive->appendData("line\nfeed", ""));
    EXPECT_EQ(archive->fetch("two"), "[1]");
    EXPECT_NE(archive->fetchRaw("two"), "[1]");

    // The bystander was copied before the appends and learns of them through refresh(): 3 packed
    // files and 2 appended ones make 5. extract() drops the folder of the entry, so `new/one`
    // lands as `one`.
    EXPECT_TRUE(bystander->refresh() && bystander->extract("new/one", folder));
    EXPECT_EQ(bystander->totalFiles(), 5u);
    EXPECT_EQ(file_util::read("one"), "1");
}

TEST_F(ArchiveTest, ACutArchiveServesWholeEntriesOrNone) {
    writeArchive({.baseDir = folder});
    const std::string whole = *disk::read(file);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        disk::write(file, whole.substr(0, length));
        const auto archive = ResourceArchive::load(file);
        if (!archive) continue;
        // The bracket is byte 29, counted from 0, so a.json is whole from a length of 30 on.
        // art/z.json comes last and lacks at least one byte at all of these lengths.
        EXPECT_EQ(archive->fetch("a.json"), length > whole.find(']') ? std::optional("[1]") : std::nullopt) << length;
        EXPECT_FALSE(archive->fetch("art/z.json")) << length;
    }
}

TEST_F(ArchiveTest, DamageAndWrongKeysAreExplained) {
    std::vector<std::string> lines;
    ArchiveSettings settings{.key = "another key", .console = [&](const std::string& line) { lines.push_back(line); }};
    writeArchive({.baseDir = folder}, ENCIPHERED);
    EXPECT_FALSE(ResourceArchive::load(file, settings)->fetch("a.json"));
    EXPECT_THAT(lines, Contains("Error: [ResourceArchive] Could not decipher a.json"));
    EXPECT_THAT(lines, testing::Each(testing::Not(HasSubstr("another key"))));

    // A carriage return in the header and a count that is no number are both refused by load()
    // itself.
    for (const char* bytes : {"vesurumt\r\n00000000\n", "vesurumt\nmany\n"}) {
        disk::write(file, bytes);
        EXPECT_FALSE(ResourceArchive::load(file, settings));
    }
    // Count and length promise far more than the single byte that follows. load() accepts that and
    // only fetch() fails, so callers have to check both.
    disk::write(file, "vesurumt\nffffffff\nhuge\n4000000000\nx");
    EXPECT_FALSE(ResourceArchive::load(file, settings)->fetch("huge"));
    EXPECT_THAT(lines, Contains(HasSubstr("No more data found")));
}

TEST_F(ArchiveTest, ServesTheAppsDataAndPictures) {
    file_util::write("art/wheel.png", Bitmap(3, 2).encodePng());
    file_util::write("art/broken.png", "no picture");
    writeArchive({.baseDir = folder}, ENCIPHERED);
    assets().setCurrentArchive(*ResourceArchive::load(file, ENCIPHERED));

    // The path is reduced to `a.json` before the lookup, since entries are found by the names they
    // were packed under.
    EXPECT_EQ(readPackagedJson("art/../a.json")[0].integer(), 1);
    EXPECT_EQ(data().load("a.json", {}, Directory::Resource), Json::array({1}));
    EXPECT_THROW(readPackagedFile("none.json"), Error);

    auto& shape = stage().add<RectShape>(Vec2{10, 10});
    EXPECT_TRUE(fillWithImagePaint(shape, "art/wheel.png"));
    // A failed fill leaves the earlier picture on the shape, which the comparison with the wheel's
    // paint relies on.
    EXPECT_FALSE(fillWithImagePaint(shape, "art/broken.png"));
    EXPECT_EQ(appConfig().errorMsg, "Error: [ResourceArchive] Texture load failed: art/broken.png");
    EXPECT_EQ(shape.texture(), loadPaint({"art/wheel.png"}));

    EXPECT_TRUE(
        file_util::copyResourceImageFile("art/wheel.png", Directory::Resource, "copy.png", Directory::Documents));
    EXPECT_EQ(loadPaint({"copy.png", Directory::Documents})->size(), (Vec2{3, 2}));
}

TEST_F(ArchiveTest, APictureIsDecodedAnewOnceReleasedOrWithoutTheCache) {
    file_util::write("wheel.png", Bitmap(3, 2).encodePng());
    writeArchive({.baseDir = folder});
    assets().setCurrentArchive(*ResourceArchive::load(file));
    const TextureRef first = loadPaint({"wheel.png"});
    // The first call drops the cached picture and the second finds none, which is what the result
    // tells.
    EXPECT_TRUE(clearTargetArchivedCache("wheel.png"));
    EXPECT_FALSE(clearTargetArchivedCache("wheel.png"));
    EXPECT_NE(loadPaint({"wheel.png"}), first);

    assets().setCurrentArchive(*ResourceArchive::load(file, {.enableCache = false}));
    const TextureRef uncached = loadPaint({"wheel.png"});
    EXPECT_NE(loadPaint({"wheel.png"}), uncached);
}

TEST_F(ArchiveTest, ASmallScreenTakesItsOwnVariantOrTheNextLower) {
    restartEngine({.pixelWidth = 320, .pixelHeight = 480});
    // Empty files will do, since the variant is chosen by name and no picture is decoded.
    for (const char* name : {"a@other", "a@low", "b@big", "b@low", "b@least", "c@big"})
        file_util::write(fmt::format("{}.png", name), "");
    writeArchive({.baseDir = folder});
    assets().setCurrentArchive(
        *ResourceArchive::load(file, {.imageSuffix = {{"@big", 2}, {"@other", 1}, {"@low", 0.5}, {"@least", 0.2}}}));
    // Offered the factors 1 and 0.5, the screen takes 1; offered 2, 0.5 and 0.2, it passes over 2
    // and takes 0.5. With only 2 on offer the plain name comes back, although no c.png was packed.
    EXPECT_EQ(resolutionVariant("a.png"), "a@other.png");
    EXPECT_EQ(resolutionVariant("b.png"), "b@low.png");
    EXPECT_EQ(resolutionVariant("c.png"), "c.png");
}

TEST(ArchivedBuild, ReadsOnlyItsArchive) {
    // Declared ahead of the engine, so that the folders outlive it.
    const ScratchFolder root, resources;
    EngineOptions options = EngineOptions::repeatable({}, root.path());
    options.directories.resource = resources.path();
    const Engine running(options);
    buildSettings().isAssetsArchived = true;
    EXPECT_THAT([] { assets().openArchive(); }, testing::ThrowsMessage<Error>(HasSubstr("data.bin")));

    disk::write(resources.path() / "packed.json", "[1]");
    writeArchive({.baseDir = resources.path()}, AssetsManager::archiveSettings(buildSettings()));
    // The loose file now differs from the packed one, so reading `[1]` proves that the archive was
    // used.
    disk::write(resources.path() / "packed.json", "[2]");
    disk::write(resources.path() / "tap.mp3", "sound");
    assets().openArchive();
    EXPECT_EQ(readPackagedFile("packed.json"), "[1]");
    EXPECT_THAT(*disk::read(resources.path() / "data.bin"), testing::Not(HasSubstr("[1]")));
    // tap.mp3 arrived after the packing and is only a loose file: exists() still finds it, but
    // read() does not serve it.
    EXPECT_FALSE(file_util::read("tap.mp3", Directory::Resource));
    EXPECT_TRUE(file_util::exists("tap.mp3", Directory::Resource));

    // The key is the build's, as it is when the archive is opened.
    buildSettings().archiveKey = "otherkey0000";
    // Opening succeeds with the changed key too; it is the first read that fails.
    assets().openArchive();
    EXPECT_THAT([] { readPackagedFile("packed.json"); }, testing::ThrowsMessage<Error>(HasSubstr("damaged")));
}

}  // namespace
}  // namespace dz
