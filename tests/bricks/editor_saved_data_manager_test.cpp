/*
 * Checks the list of course works that the editor keeps in five tabs, on disk and against a stub
 * server. The tests fill a manager, change it and then build a second one, which can know the
 * changes only from the saved file. The download tests put a set on the server, run download() and
 * look at the callbacks, the files and the list. A set is taken over as a whole: the index is
 * checked first, the files follow, and the list is replaced only when they have all arrived.
 */
#include "bricks/storage/editor_saved_data_manager.h"

#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "support/online/with_service.h"

namespace dz {
namespace {

using testing::ElementsAre;

std::vector<std::string> targetsOf(const std::vector<TemplateEntry>& tab) {
    std::vector<std::string> targets;
    for (const TemplateEntry& entry : tab) targets.push_back(entry.target);
    return targets;
}

class EditorSavedDataManagerTest : public WithService<EngineTest> {
protected:
    // ASSERT_TRUE returns from the function it stands in, so this helper must return void; a
    // failure ends the helper, not the test that called it.
    static void storeList(const Json& tabs) { ASSERT_TRUE(data().save("course_saved.data", tabs)); }
    static Json entry(const std::string& name, const std::string& target = {}) {
        Json json = Json::object({{"name", name}, {"uploaded", false}});
        // Without a target the key is left out altogether, which is the case where the loader has
        // to choose one.
        if (!target.empty()) json.set("target", target);
        return json;
    }
    /// A work of the set on the device, with its three files.
    static void storeWork(const std::string& name) {
        file_util::makeDirP("course_data/" + name);
        for (const char* file : {"data.json", "thumb.png", "body.png"}) {
            file_util::write("course_data/" + name + "/" + file, name + " " + file);
        }
    }

    /// Downloads the server's set and runs until the callbacks are done; answers what they were.
    std::vector<std::string> download() {
        EditorSavedDataManager manager("course");
        std::vector<std::string> calls;
        manager.downloadCoursesFromServer(
            service.url(), {.onComplete = [&calls] { calls.push_back("complete"); },
                            .onBlock = [&calls](const auto& event) { calls.push_back(event.fileName); }});
        // The callbacks write into the local calls, so they must be done before it is returned.
        // The second round leaves time for the files, which are asked for only after the index has
        // been read.
        wait(500ms);
        settle();
        wait(500ms);
        settle();
        return calls;
    }

    // The folder m2_5 belongs to the work that the index calls m2.5. The pictures have different
    // contents, so a test can tell whose file landed where.
    static stub::Table serverSet(const std::string& index) {
        return {{"course_info.json", index}, {"m1/data.json", "{}"},   {"m1/thumb.png", "T1"}, {"m1/body.png", "B1"},
                {"m2_5/data.json", "{}"},    {"m2_5/thumb.png", "T2"}, {"m2_5/body.png", "B2"}};
    }
};

TEST_F(EditorSavedDataManagerTest, AShortListLoadsAsFiveTabsAndEntriesWithoutTargetsGetTheNextFree) {
    storeList(Json::array(
        {Json::array({entry("a"), entry("b", "m6")}), Json::array({entry("c"), entry("d")}), Json::array()}));
    const EditorSavedDataManager manager("course");
    ASSERT_EQ(manager.list.size(), 5U);
    // b keeps its stored m6, a gets m5, and c and d go on with m7 and m8, which leaves m9 as the
    // next.
    EXPECT_THAT(targetsOf(manager.list[0]), ElementsAre("m5", "m6"));
    EXPECT_THAT(targetsOf(manager.list[1]), ElementsAre("m7", "m8"));
    EXPECT_EQ(manager.nextTarget(), "m9");
    // Making an item does not put it in the list, so m9 is still free afterwards. Any text other
    // than "add" is taken here as the target itself.
    EXPECT_EQ(manager.createSavedItem(2, "add").target, "m9");
    EXPECT_EQ(manager.createSavedItem(2, "m77").target, "m77");
    const SavedItemInfo item = manager.createSavedItem(2, "add");
    EXPECT_EQ(item.id.size(), 12U);
    EXPECT_EQ(item.dataPath(), "course_data/" + item.id + "/data.json");
    EXPECT_EQ(item.tabId, 2);
}

TEST_F(EditorSavedDataManagerTest, ANewItemNeverTakesTheFolderOrTheNameOfAnother) {
    EditorSavedDataManager manager("course");
    // The same seed before each call makes the generator start from the same id, so a clash is
    // certain unless the manager looks for one.
    engine().random().seed(4);
    const SavedItemInfo first = manager.createSavedItem(1, "add");
    file_util::makeDirP(first.dir);
    engine().random().seed(4);
    const SavedItemInfo second = manager.createSavedItem(1, "add");
    EXPECT_NE(second.id, first.id);
    // With the folder gone, only the entry added next can stand in the way of the same id.
    file_util::removeDirRecursive(first.dir);
    ASSERT_TRUE(manager.add(first, false));
    engine().random().seed(4);
    EXPECT_NE(manager.createSavedItem(1, "add").id, first.id);
}

TEST_F(EditorSavedDataManagerTest, AddReplacesTheSameTargetInItsTabAndOtherwiseInsertsOrAppends) {
    EditorSavedDataManager manager("course");
    // Tabs are counted from one in the calls and from zero in the list: tab 1 is list[0].
    for (const char* target : {"m1", "m2", "m3"}) ASSERT_TRUE(manager.add({.name = target, .target = target}, 1));
    manager.add({.name = "new", .target = "m2"}, 1);
    EXPECT_EQ(manager.list[0][1].name, "new");
    // m2 exists in tab 1 only, so in tab 2 it is appended and the entry in tab 1 stays.
    manager.add({.name = "other", .target = "m2"}, 2);
    EXPECT_EQ(manager.list[1].size(), 1U);
    // Position 2 also counts from one: m9 becomes the second entry and pushes m2 and m3 back.
    manager.addTo(2, {.name = "x", .target = "m9"}, 1);
    EXPECT_THAT(targetsOf(manager.list[0]), ElementsAre("m1", "m9", "m2", "m3"));

    // m2 belongs to another entry of the tab, so the update is refused and the cell keeps m1.
    // Keeping its own target, as in the next update, is no clash.
    EXPECT_FALSE(manager.updateItem(1, 1, {.name = "y", .target = "m2"}));
    EXPECT_EQ(manager.list[0][0].name, "m1");
    EXPECT_EQ(manager.updateItem(1, 1, {.name = "m1", .target = "m1", .sname = "Tank"}), true);

    const EditorSavedDataManager again("course");
    EXPECT_THAT(targetsOf(again.list[0]), ElementsAre("m1", "m9", "m2", "m3"));
    EXPECT_EQ(again.list[0][0].sname, "Tank");
}

TEST_F(EditorSavedDataManagerTest, SwitchDeleteAndSortReachTheFileAtOnce) {
    EditorSavedDataManager manager("course");
    for (const char* target : {"m1", "m2", "m3"}) manager.add({.name = target, .target = target}, 1);
    manager.add({.name = "m4", .target = "m4"}, 5);
    // The swap leaves m4, m2, m3 in tab 1 and m1 in tab 5. The next swap names a second cell that
    // tab 5 does not have, and the deletion then takes m2.
    ASSERT_TRUE(manager.switchCells({1, 1}, {5, 1}));
    EXPECT_FALSE(manager.switchCells({1, 1}, {5, 2}));
    ASSERT_TRUE(manager.deleteCell({1, 2}));
    // The deleted work's folder is noted in a file of its own.
    EXPECT_THAT(data().loadJsonSafe("delete.data").value_or(Json()).items(), ElementsAre(Json("course_data/m2")));
    manager.sortData([](const TemplateEntry& a, const TemplateEntry& b) { return a.target > b.target; });

    const EditorSavedDataManager again("course");
    EXPECT_THAT(targetsOf(again.list[0]), ElementsAre("m4", "m3"));
    EXPECT_THAT(targetsOf(again.list[4]), ElementsAre("m1"));
}

TEST_F(EditorSavedDataManagerTest, TheUploadListHasThreeFilesAWorkAndTheIndexLast) {
    EditorSavedDataManager manager("course");
    manager.add({.name = "aaa", .target = "m1"}, 1);
    manager.add({.name = "bbb", .target = "m2.5", .sname = "Bo"}, 1);
    manager.add({.name = "ccc", .target = "m3"}, 5);
    const auto files = manager.getFiles();
    // Three works with three files each, and the index, make ten. files[4] is the second file of
    // the second work.
    ASSERT_EQ(files.size(), 10U);
    EXPECT_EQ(files[0].filename, "course_data/aaa/data.json");
    // On the device the folder has the entry's name, here bbb; on the server it has the target,
    // with the dot turned into an underscore.
    EXPECT_EQ(files[4].uploadName, "m2_5/thumb.png");
    EXPECT_EQ(files[9].filename, "course_data/course_info.json");
    EXPECT_EQ(files[9].uploadName, "course_info.json");
    const Json index = *data().loadJsonSafe("course_data/course_info.json");
    // The index names works by target, numbers them through across the tabs, keeps empty tabs in
    // place and has an sname only where one is set.
    EXPECT_EQ(index, Json::array({Json::array({Json::object({{"name", "m1"}, {"id", 1}}),
                                               Json::object({{"name", "m2.5"}, {"id", 2}, {"sname", "Bo"}})}),
                                  Json::array(), Json::array(), Json::array(),
                                  Json::array({Json::object({{"name", "m3"}, {"id", 3}})})}));
}

TEST_F(EditorSavedDataManagerTest, TheServersSetReplacesTheListOnceEveryFileHasArrived) {
    service.setCourseSet("dozomat_course",
                         serverSet(R"([[{"name":"m1","id":1}],[],[],[{"name":"m2.5","id":2,"sname":"Bo"}],[]])"));
    EXPECT_THAT(download(), ElementsAre("complete"));
    // The underscore of the server's folder is a dot again on the device.
    EXPECT_EQ(file_util::read("course_data/m2.5/body.png"), "B2");
    EXPECT_EQ(file_util::read("course_data/m1/thumb.png"), "T1");
    const EditorSavedDataManager manager("course");
    EXPECT_THAT(targetsOf(manager.list[0]), ElementsAre("m1"));
    EXPECT_EQ(manager.list[3][0].sname, "Bo");
}

TEST_F(EditorSavedDataManagerTest, AFailingFileBlocksAndTheDownloadNeverCompletes) {
    stub::Table set = serverSet(R"([[{"name":"m1","id":1},{"name":"m2.5","id":2}]])");
    set.erase("m1/thumb.png");
    service.setCourseSet("dozomat_course", set);
    // The one missing file is reported by its path on the device, and no "complete" follows for
    // the files that did arrive.
    EXPECT_THAT(download(), ElementsAre("course_data/m1/thumb.png"));
}

TEST_F(EditorSavedDataManagerTest, AnIndexNamingAWorkUnsafelyWritesNothing) {
    storeList(Json::array({Json::array({entry("keep", "m1")})}));
    for (const char* name : {"", "../evil", "a/b", "x..y"}) {
        SCOPED_TRACE(name);
        // A sound work stands before the bad one, so a check made work by work would already have
        // fetched m1 when it met the bad name.
        const std::string index =
            Json::array(
                {Json::array({Json::object({{"name", "m1"}, {"id", 1}}), Json::object({{"name", name}, {"id", 2}})})})
                .dump();
        service.setCourseSet("dozomat_course", serverSet(index));
        const auto calls = download();
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_NE(calls[0], "complete");
        EXPECT_FALSE(file_util::exists("course_data/m1"));
        EXPECT_FALSE(file_util::exists("course_data/course_info.json"));
        // The list from before the download is still the one on disk.
        EXPECT_EQ(EditorSavedDataManager("course").list[0][0].name, "keep");
    }
    // Not even the sound work's document was asked for, in any of the four rounds.
    EXPECT_TRUE(service.requests("/m1-data.json").empty());
}

TEST_F(EditorSavedDataManagerTest, AnIndexWithoutWorksCompletesAtOnceAndAMissingOneBlocks) {
    service.setCourseSet("dozomat_course", {{"course_info.json", "[[],[],[],[],[]]"}});
    EXPECT_THAT(download(), ElementsAre("complete"));
    service.setCourseSet("dozomat_course", {});
    // An index that is missing and one that does not parse are reported alike, under the index's
    // own file name.
    EXPECT_THAT(download(), ElementsAre("course_course_info.json"));
    service.setCourseSet("dozomat_course", {{"course_info.json", "not json"}});
    EXPECT_THAT(download(), ElementsAre("course_course_info.json"));
}

TEST_F(EditorSavedDataManagerTest, TheCourseModelsSeedTheSet) {
    EditorSavedDataManager manager("course");
    ASSERT_TRUE(manager.copyCourseToDocuments());
    ASSERT_GE(manager.list.size(), 5U);
    // Both assertions guard the access to the first entry of the first tab below.
    ASSERT_FALSE(manager.list[0].empty());
    const TemplateEntry& first = manager.list[0][0];
    EXPECT_EQ(first.target, first.name);
    EXPECT_TRUE(file_util::exists("course_data/" + first.name + "/body.png"));
}

}  // namespace
}  // namespace dz
