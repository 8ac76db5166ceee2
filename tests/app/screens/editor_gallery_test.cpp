/*
 * Exercises the course editor's gallery: cloning, moving, naming, sorting and deleting works, and
 * returning to the page last seen. enterWith() writes a course list and its folders to disk before
 * the scene starts, because the scene builds its cells from them. The tests then act on the scene
 * and compare two views, the cells it holds and the list read afresh from disk by a new
 * EditorSavedDataManager. The two differ by one place, as each tab's cells begin with the "add"
 * cell that the list does not have.
 */
#include "app/screens/screen_test.h"
#include "config/app_config.h"
#include "devtools/editor_gallery/editor_gallery_scene.h"
#include "engine/dialogs/alert.h"
#include "foundation/storage/data.h"
#include "shell/scene/scene_helper.h"
#include "ui/pagers/pager_slide_view.h"

namespace dz {
namespace {

using testing::ElementsAre;

class EditorGallery : public ScreenTest {
protected:
    /// A course list of those targets in tabs 1 and 5, each a copy of the runabout with that many pieces left in it.
    void enterWith(const std::vector<std::pair<std::string, int>>& first, const std::vector<std::string>& last = {}) {
        appConfig().testMode = true;
        EditorSavedDataManager manager("course");
        // Without a number of pieces the folder still gets its pictures, but a document that
        // cannot be parsed.
        const auto store = [&](const std::string& target, int tab, std::optional<int> pieces, bool isTemp) {
            const std::string folder = "course_data/" + target + "_folder";
            file_util::makeDirP(folder);
            for (const char* file : {"data.json", "thumb.png", "body.png"}) {
                file_util::copy(std::string("assets/vehicles/runabout/") + file, Directory::Resource,
                                folder + "/" + file, Directory::Documents);
            }
            if (pieces) {
                Json document = *data().loadJsonSafe(folder + "/data.json");
                Json::Array& children = document.edit("children").editItems();
                // Capped at what the model has, since growing the array would add entries that are
                // no pieces.
                children.resize(std::min<size_t>(children.size(), *pieces));
                data().save(folder + "/data.json", document);
            } else {
                file_util::write(folder + "/data.json", "{broken");
            }
            // The folder's name differs from the target, so a test can tell which of the two a
            // change has touched.
            manager.add({.name = target + "_folder", .target = target, .isTemp = isTemp}, tab);
        };
        // A negative number stands for a broken document.
        for (const auto& [target, pieces] : first)
            store(target, 1, pieces < 0 ? std::nullopt : std::optional(pieces), false);
        for (const std::string& target : last) store(target, 5, 3, true);
        enter(scene_info::editorGallery());
    }

    EditorGalleryScene& gallery() { return scene<EditorGalleryScene>(); }
    // Takes tabs as the screen numbers them, from 1, and includes the "add" cell.
    std::vector<std::string> names(int tab) {
        std::vector<std::string> found;
        for (const CellItem& item : gallery().tabs().at(tab - 1).savedItems) found.push_back(item.name);
        return found;
    }
};

TEST_F(EditorGallery, TheLastTabIsShownFirstAndEveryTabBeginsWithTheAddCell) {
    enterWith({{"m1", 3}}, {"m2"});
    EXPECT_THAT(names(1), ElementsAre("add", "m1"));
    EXPECT_THAT(names(5), ElementsAre("add", "m2"));
    EXPECT_TRUE(gallery().tabs()[4].grid->isVisible());
    EXPECT_FALSE(gallery().tabs()[0].grid->isVisible());
    // The second cell of tab 5 is m2, as the first is the "add" cell.
    EXPECT_NE(findShown("editor_cell_5_2"), nullptr);
}

TEST_F(EditorGallery, ACloneStandsBeforeItsSourceWithTheNextTarget) {
    enterWith({{"m1", 3}, {"m2", 3}, {"m3", 3}});
    const std::optional<CellItem> copy = gallery().cloneCourse(*gallery().findWork("m3"));
    ASSERT_TRUE(copy);
    // m1 to m3 are taken, so the next target is m4.
    EXPECT_EQ(copy->name, "m4");
    EXPECT_THAT(names(1), ElementsAre("add", "m1", "m2", "m4", "m3"));
    // Index 2 in the list is the fourth cell on the screen, "add" being left out.
    EXPECT_EQ(EditorSavedDataManager("course").list[0][2].target, "m4");
}

TEST_F(EditorGallery, AMoveGoesBeforeTheWorkOfThatTargetAndOnlyWorksCanBeNamed) {
    enterWith({{"m1", 3}}, {"m2", "m3", "m4", "m5"});
    // The refused moves: onto the "add" cell, onto itself, of a target that does not exist, and of
    // the "add" cell.
    for (const auto& [from, to] :
         std::vector<std::pair<std::string, std::string>>{{"m5", "add"}, {"m5", "m5"}, {"m9", "m1"}, {"add", "m1"}}) {
        SCOPED_TRACE(from + " to " + to);
        EXPECT_FALSE(gallery().switchCourse2(from, to));
    }
    EXPECT_THAT(names(5), ElementsAre("add", "m2", "m3", "m4", "m5"));

    // The two works are in different tabs, so this takes m5 out of tab 5 and puts it before m1 in
    // tab 1.
    ASSERT_TRUE(gallery().switchCourse2("m5", "m1"));
    EXPECT_THAT(names(1), ElementsAre("add", "m5", "m1"));
    EXPECT_THAT(names(5), ElementsAre("add", "m2", "m3", "m4"));
    // The moved work's cell is that of its new tab, and it keeps its folder and its test-drive mark.
    const CellItem& moved = *gallery().findWork("m5");
    EXPECT_EQ(moved.tabId, 1);
    EXPECT_EQ(moved.savedItemInfo->tabId, 1);
    EXPECT_EQ(moved.savedItemInfo->id, "m5_folder");
    EXPECT_EQ(moved.isTemp, true);
    const EditorSavedDataManager stored("course");
    // The same must be on disk: m5 leads the first list, and the fifth keeps three of its four.
    EXPECT_EQ(stored.list[0][0].name, "m5_folder");
    EXPECT_EQ(stored.list[4].size(), 3U);
}

TEST_F(EditorGallery, AShortNameReachesTheCellAndTheList) {
    enterWith({}, {"m1"});
    // A copy of the cell, so the new name reaches the gallery only through setTankName().
    CellItem item = *gallery().findWork("m1");
    item.sname = "Tank";
    gallery().setTankName(item);
    EXPECT_EQ(gallery().findWork("m1")->sname, "Tank");
    EXPECT_EQ(EditorSavedDataManager("course").list[4][0].sname, "Tank");
}

TEST_F(EditorGallery, TheSortPutsFewerPiecesFirstAndUnreadableWorksLast) {
    // Pieces 2, 4 and 5 give m4, m5, m2; the unreadable m1 and m3 follow in the order they had.
    enterWith({{"m1", -1}, {"m2", 5}, {"m3", -1}, {"m4", 2}, {"m5", 4}});
    EditorSavedDataManager& manager = gallery().savedDataMgr();
    // The comparison needs the manager as well, since an entry does not hold its number of pieces.
    manager.sortData(
        [&manager](const TemplateEntry& a, const TemplateEntry& b) { return goesBeforeByPieces(manager, a, b); });
    std::vector<std::string> order;
    for (const TemplateEntry& entry : manager.list[0]) order.push_back(entry.target);
    EXPECT_THAT(order, ElementsAre("m4", "m5", "m2", "m1", "m3"));
}

TEST_F(EditorGallery, DeletingAsksAndThenRemovesTheCellAndTheEntry) {
    enterWith({{"m1", 3}, {"m2", 3}});
    gallery().deleteCourse(*gallery().findWork("m1"), 2);
    step(2);
    ASSERT_TRUE(Alert::topmost());
    // Button 0 declines and must leave the cells as they were; button 1, further down, deletes.
    Alert::topmost()->answer(0);
    step(3);
    EXPECT_THAT(names(1), ElementsAre("add", "m1", "m2"));
    // The work is looked up again rather than kept from before the steps, in which the cells may
    // have changed.
    gallery().deleteCourse(*gallery().findWork("m1"), 2);
    step(2);
    Alert::topmost()->answer(1);
    step(3);
    EXPECT_THAT(names(1), ElementsAre("add", "m2"));
    EXPECT_EQ(EditorSavedDataManager("course").list[0].size(), 1U);
}

TEST_F(EditorGallery, ThePagesAndTheTabAreRememberedUntilTheNextVisit) {
    // Seven works and the "add" cell fill more than one page, so there is a second to return to.
    enterWith({{"m1", 3}, {"m2", 3}, {"m3", 3}, {"m4", 3}, {"m5", 3}, {"m6", 3}, {"m7", 3}});
    // The gallery opens on its last tab, so choosing the first is itself something to be
    // remembered.
    tap(shown("editor_tab_1"));
    wait(1s);
    gallery().tabs()[0].grid->swithToPageImmediatly(2);
    tap(shown("ui2-back-1.png"));
    ASSERT_TRUE(waitForScene(scene_name::HOME));
    wait(1s);
    gotoScene(scene_info::editorGallery());
    ASSERT_TRUE(waitForScene(scene_name::EDITOR_GALLERY));
    // Without the memory the last tab would be showing here, as on a first visit.
    EXPECT_TRUE(gallery().tabs()[0].grid->isVisible());
    EXPECT_EQ(gallery().tabs()[0].grid->getCurrentPageNo(), 2);
}

}  // namespace
}  // namespace dz
