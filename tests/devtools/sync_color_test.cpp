/*
 * Checks how colour texts are turned into channels, how the table of colours by category is built,
 * and how the page stores it. Creating a SyncColor page is enough to run a sync: it writes the
 * table to the documents and then copies it over the one in the resources. A scratch folder stands
 * in for the resources, and log lines are collected so that a failed copy can be found in them.
 */
#include "devtools/sync_color.h"

#include <fstream>

#include "bricks/catalogue/color_list.h"
#include "engine/core/error.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

Json rgb(int r, int g, int b) {
    return Json::object({{"r", r}, {"g", g}, {"b", b}});
}

// Gives nothing if the file cannot be opened, so a missing table differs from an empty one. The
// empty braces stand for the end-of-stream iterator, which makes the string take the whole file.
std::optional<Json> readJson(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    return parseJson(std::string(std::istreambuf_iterator<char>(file), {}));
}

class SyncColorTest : public EngineTest {
protected:
    SyncColorTest() {
        // The lambda holds its own copy of the shared pointer, so the list stays alive for as long
        // as the logger keeps the lambda, even past the fixture.
        logger().setConsole([lines = lines](const std::string& line) { lines->push_back(line); });
        std::filesystem::create_directories(resources.path() / "assets");
    }

    std::filesystem::path table() const { return resources.path() / "assets" / SyncColor::TABLE; }
    /// The table that the app comes with, as the build wrote it.
    static Json shippedTable() { return *data().loadJsonPlain("assets/block_colors_info.json", Directory::Resource); }

    ScratchFolder resources;
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(SyncColorTest, ColourTextsBecomeChannels) {
    struct Case {
        std::string_view text;
        Json channels;
    };
    // Spaces around the digits are ignored, digits after the sixth are dropped, and an empty text
    // gives white.
    for (const Case& row :
         {Case{"#ffb310", rgb(255, 179, 16)}, Case{"#fff", rgb(255, 255, 255)}, Case{" # 00a0e9 ", rgb(0, 160, 233)},
          Case{"#12345678", rgb(0x12, 0x34, 0x56)}, Case{"", rgb(255, 255, 255)}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(SyncColor::colorFromHex(row.text), row.channels);
    }
    EXPECT_THROW(SyncColor::colorFromHex("#zz0000"), Error);
}

TEST_F(SyncColorTest, OnlyTheBaffleCategoryCarriesTheMainColourBeside) {
    std::map<std::string, const BrickColor*> colours;
    // The map points into COLOR_LIST itself, which is why the loop variable has to be a reference.
    for (const BrickColor& colour : COLOR_LIST) colours[std::string(colour.name)] = &colour;
    const Json table = SyncColor::genColorInfo({{"blocks/normal", {"yellow", "red"}}, {"pasters/baffle", {"yellow"}}},
                                               {{"pasters/baffle", "baffle"}}, colours, true);
    ASSERT_EQ(table["blocks/normal"].size(), 2U);
    EXPECT_EQ(table["blocks/normal"][0], Json::object({{"name", "yellow"}, {"color", rgb(255, 179, 16)}}));
    EXPECT_FALSE(table["blocks/normal"][1].has("color2"));
    EXPECT_EQ(table["pasters/baffle"][0],
              Json::object(
                  {{"name", "yellow"}, {"color", SyncColor::colorFromHex("#ffc03a")}, {"color2", rgb(255, 179, 16)}}));
    const Json without =
        SyncColor::genColorInfo({{"pasters/baffle", {"yellow"}}}, {{"pasters/baffle", "baffle"}}, colours, false);
    EXPECT_FALSE(without["pasters/baffle"][0].has("color2"));
}

/// The colour list and the table that the build writes agree, so a sync changes no colour the app shows; categories
/// that are neither made nor kept are dropped.
TEST_F(SyncColorTest, ThePageWritesTheTableIntoTheDocumentsAndOverTheResources) {
    Json current = shippedTable();
    // The sync has to drop this extra category and refill the one emptied next, so that the result
    // equals the shipped table again.
    current.set("pasters/old", Json::array({Json::object({{"name", "red"}})}));
    current.set("blocks/normal", Json::array());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // page is created.
    std::ofstream(table()) << current.dump();

    const auto page = TestBase::create<SyncColor>(std::nullopt, resources.path());
    const std::optional<Json> written = data().loadJsonPlain(SyncColor::TABLE);
    ASSERT_TRUE(written);
    EXPECT_EQ(readJson(table()), written);
    EXPECT_EQ(*written, shippedTable());
    EXPECT_FALSE(std::filesystem::exists(table().string() + ".part"));
    page->removeSelf();
}

TEST_F(SyncColorTest, AFailedCopyIsLoggedAndLeavesTheDocumentsTable) {
    // With its target folder gone the copy must fail, while the documents are unaffected.
    std::filesystem::remove_all(resources.path() / "assets");
    const auto page = TestBase::create<SyncColor>(std::nullopt, resources.path());
    EXPECT_TRUE(data().loadJsonPlain(SyncColor::TABLE));
    EXPECT_TRUE(std::ranges::any_of(
        *lines, [](const std::string& line) { return line.find("[SyncColor]cannot copy") != std::string::npos; }));
    EXPECT_FALSE(page->sync("no_such_file.json"));
}

}  // namespace
}  // namespace dz
