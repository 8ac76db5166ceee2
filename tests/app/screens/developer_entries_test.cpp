/*
 * Checks which developer entries the home scene and the gallery offer under each pair of debug and
 * test switches, and that a release build offers none. A test sets the switches on a fresh engine,
 * enters a scene and looks for an entry by name, or taps the place where it would be. The last
 * test follows the gallery's copy button through to the files and the course list it writes.
 */
#include "app/screens/screen_test.h"
#include "bricks/storage/editor_saved_data_manager.h"
#include "config/app_config.h"
#include "config/build_settings.h"
#include "config/layout.h"
#include "shell/dev_pages.h"

namespace dz {
namespace {

struct Switches {
    bool debug, testMode;
};

class DeveloperEntries : public ScreenTest {
protected:
    // Order matters: the engine is restarted first, then the switches are set, and only then is
    // the scene built, since it decides on its entries from them. Each switch is written to the
    // build settings and to the app's configuration so that the two agree.
    void enterHome(Switches switches, const char* device = "desktop") {
        restartEngine(*Device::named(device));
        buildSettings().debug = appConfig().debug = switches.debug;
        buildSettings().testMode = appConfig().testMode = switches.testMode;
        enter(scene_info::home());
    }

    /// Where the course editor's and the colour sync's squares are.
    static Vec2 editorEntry() { return {layout().L + 100, layout().CY}; }
    // Worked out from the current layout at each call, so call these after enterHome(), which may
    // change the device.
    static Vec2 syncEntry() { return {layout().L + 75, layout().B - 75}; }
};

TEST_F(DeveloperEntries, AReleaseBuildShowsNoneAndTheirPlacesDoNothing) {
    for (const char* device : {"desktop", "simulator"}) {
        SCOPED_TRACE(device);
        enterHome({false, false}, device);
        EXPECT_EQ(findNamed("editor_gallery_entry"), nullptr);
        EXPECT_EQ(findNamed("color_sync_entry"), nullptr);
        // Tapping the bare places catches an entry that is there under another name, and the wait
        // gives a scene change time to show.
        tap(editorEntry());
        tap(syncEntry());
        wait(1500ms);
        EXPECT_EQ(sceneManager().currentName(), scene_name::HOME);
        EXPECT_TRUE(devPages().openPages().empty());
    }
    fillGallery(1);
    enter(scene_info::gallery());
    EXPECT_EQ(findNamed("copy_to_course"), nullptr);
}

TEST_F(DeveloperEntries, TheCourseEditorIsOpenInTestModeAndHiddenButTouchableInDebugMode) {
    for (const Switches switches : {Switches{false, true}, Switches{true, false}}) {
        enterHome(switches);
        // findNamed() also finds what is hidden, which findShown() would miss in debug mode.
        DisplayObject* entry = findNamed("editor_gallery_entry");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isVisible(), switches.testMode);
        EXPECT_EQ(findNamed("color_sync_entry"), nullptr);
        // Tapped by place, as a player would, because in debug mode there is nothing to see.
        tap(editorEntry());
        EXPECT_TRUE(waitForScene(scene_name::EDITOR_GALLERY));
    }
}

TEST_F(DeveloperEntries, TheColourSyncIsOnlyForTestModeInTheSimulator) {
    enterHome({true, false}, "simulator");
    EXPECT_EQ(findNamed("color_sync_entry"), nullptr);
    enterHome({false, true}, "simulator");
    ASSERT_NE(findShown("color_sync_entry"), nullptr);
}

TEST_F(DeveloperEntries, AGalleryVehicleIsCopiedIntoTheCourseListOnce) {
    restartEngine();
    buildSettings().testMode = appConfig().testMode = true;
    fillGallery(1);
    enter(scene_info::gallery());
    tap(inside("cell_1", "copy_to_course"));
    wait(500ms);
    // The button goes after one use, which is what keeps a vehicle from being copied twice.
    EXPECT_EQ(findShown("copy_to_course"), nullptr);
    const EditorSavedDataManager list("course");
    // Lists count from 0, so this is the fifth tab.
    ASSERT_EQ(list.list[4].size(), 1U);
    const TemplateEntry& copy = list.list[4][0];
    EXPECT_EQ(copy.target, "m1");
    EXPECT_TRUE(file_util::exists("course_data/" + copy.name + "/body.png"));
    // The document is copied byte for byte.
    EXPECT_EQ(file_util::read("course_data/" + copy.name + "/data.json"), file_util::read("data/v1/data.json"));
}

}  // namespace
}  // namespace dz
