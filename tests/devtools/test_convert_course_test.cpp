/*
 * Runs the course conversion page over a small set of saved models and checks what it logs, what
 * it writes and what it leaves alone. The fixture puts two models under "courses/", one on an old
 * numbered grid and one current. A test then passes a list of names to convert, which shows the
 * page for a while and removes it, and reads the captured log and the files. The numbers in the
 * log lines are the places of the names in that list, counted from one.
 */
#include "devtools/test_convert_course.h"

#include "bricks/storage/data_loader.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/storage/grid_conversion.h"
#include "bricks/storage/saved_vehicle.h"
#include "foundation/json/json.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class ConvertCourseTest : public EngineTest {
protected:
    ConvertCourseTest() {
        // The callback keeps its own copy of the shared pointer, so the vector lives as long as
        // the logger can still write to it.
        logger().setConsole([lines = lines](const std::string& line) { lines->push_back(line); });
        // A model saved on the numbered grid of version 2.0, and one of today's.
        const auto grid = std::get<FixedGrid>(GridConversion::createOldGrid(2.5, "2.0", {}));
        // Cells are numbered row by row from 1: row 12, column 14 on a grid of C columns gives 11
        // * C + 14.
        const auto cell = [&](int row, int column) { return std::to_string((row - 1) * grid.columns() + column); };
        const auto piece = [](std::string_view name, std::optional<std::string> id, double x) {
            Json json = Json::object({{"name", name}, {"position", Json::array({x, 0})}});
            if (id) json.set("gridId", *id);
            return json;
        };
        // The mark is one that getGridVersion reads as "2.0". The tire has a position but no
        // "gridId", so the model mixes pieces with and without a cell.
        const Json old = Json::object({{"_mark", "Tag:fixed-gap"},
                                       {"gridScale", 2.5},
                                       {"children", Json::array({piece("blocks-block-white-4", cell(12, 12), 0),
                                                                 piece("blocks-block-white-4", cell(12, 14), 200),
                                                                 piece("equips-tire-1-3", std::nullopt, 100)})}});
        file_util::makeDirP("courses/old");
        EXPECT_TRUE(data().save("courses/old/data.json", old));
        file_util::makeDirP("courses/bus");
        EXPECT_TRUE(file_util::copy("assets/course/bus/data.json", Directory::Resource, "courses/bus/data.json",
                                    Directory::Documents));
    }

    void convert(std::vector<std::string> names) {
        // Without this, lines of an earlier run could satisfy the checks of the next one.
        lines->clear();
        const auto page =
            TestBase::create<TestConvertCourse>(std::nullopt, std::move(names), "courses/", Directory::Documents);
        wait(3s);
        page->removeSelf();
    }

    bool logged(std::string_view text) const {
        // Matching the end allows for a prefix, yet keeps "[TestConvertCourse]2" from matching
        // "[TestConvertCourse]2 (missing) failed".
        return std::ranges::any_of(*lines, [&](const std::string& line) { return line.ends_with(text); });
    }

    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(ConvertCourseTest, AnOldModelIsSavedAgainOnTodaysGridAndListedOnceHowEverOftenItRuns) {
    // The source stays on the old grid, so the second run meets the same work again and must not
    // add a second gallery entry.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        convert({"old", "bus"});
        EXPECT_TRUE(logged("[TestConvertCourse]1"));
        EXPECT_TRUE(logged("[TestConvertCourse]2"));
        EXPECT_TRUE(logged("[TestConvertCourse]All Complete!"));
    }
    const SavedVehicle converted = readSavedVehicle("data/course/old/data.json");
    EXPECT_EQ(converted.gridVersion, CURRENT_GRID_VERSION);
    EXPECT_EQ(converted.children.size(), 3U);
    EXPECT_TRUE(file_util::exists("data/course/old/thumb.png"));
    EXPECT_TRUE(file_util::exists("data/course/old/body.png"));
    EXPECT_FALSE(file_util::exists("data/course/old/record.json"));
    // Today's model needed nothing.
    EXPECT_FALSE(file_util::exists("data/course/bus"));
    const GalleryList gallery = GalleryList::load();
    ASSERT_EQ(gallery.entries.size(), 1U);
    EXPECT_EQ(gallery.entries[0].name, "course/old");
    // The source is as it was.
    EXPECT_EQ(getGridVersion((*data().loadJsonSafe("courses/old/data.json"))["_mark"]), "2.0");
}

TEST_F(ConvertCourseTest, AModelThatCannotBeReadIsReportedAndTheRunIsNotComplete) {
    // The unreadable name stands in the middle, so the line for 3 shows that the run goes on after
    // a failure.
    convert({"bus", "missing", "old"});
    EXPECT_TRUE(logged("[TestConvertCourse]2 (missing) failed"));
    EXPECT_TRUE(logged("[TestConvertCourse]1"));
    EXPECT_TRUE(logged("[TestConvertCourse]3"));
    EXPECT_FALSE(logged("All Complete!"));
}

}  // namespace
}  // namespace dz
