/*
 * Fills the shared table of developer pages, one call for each page. A row ties a name to the page
 * type given to pageRow, so code that holds only the text can reach a type whose header it does
 * not include. The names are what the switch and the home scene's entries must spell, so renaming
 * one here also means changing those who use it.
 */
#include "app/registries/registries.h"
#include "devtools/base.h"
#include "devtools/graphics/test_anti_aliasing.h"
#include "devtools/graphics/test_baffle.h"
#include "devtools/graphics/test_block.h"
#include "devtools/graphics/test_blocks_layout.h"
#include "devtools/graphics/test_coordinate.h"
#include "devtools/level_export/test_level_helper_export.h"
#include "devtools/physics/test_godot_box2d.h"
#include "devtools/physics/test_physics.h"
#include "devtools/physics/test_verlet.h"
#include "devtools/sync_color.h"
#include "devtools/test_convert_course.h"
#include "devtools/test_godot_kestro_editor.h"
#include "devtools/test_grid.h"
#include "devtools/test_level_list.h"
#include "devtools/test_level_palettes.h"
#include "devtools/test_painting.h"
#include "devtools/test_sidelines.h"
#include "devtools/test_train.h"
#include "devtools/test_video.h"
#include "devtools/test_video_to_texture_plugin.h"
#include "devtools/toolbox/test_toolbox.h"

namespace dz {

// The developer pages that the start-up switch DOZOMAT_DEV_PAGE and the home scene's developer entries open by name.
// A page is one row; a page of several experiments lists their names after its own.
void registerDevPages() {
    DevPages& pages = devPages();
    pages.add(pageRow<SyncColor>("sync_color"));
    pages.add(pageRow<TestConvertCourse>("convert_course"));
    pages.add(pageRow<TestTestGrid>("grid"));
    // These experiment names are written out by hand, as for "painting", "train" and "toolbox", so
    // a new experiment of such a page needs its name added to its row.
    pages.add(pageRow<TestLevelList>("level_list", {"select", "level"}));
    pages.add(pageRow<TestLevelPalettes>("level_palettes"));
    pages.add(pageRow<TestLevelHelperExport>("level_export"));
    pages.add(pageRow<TestPainting>("painting", {"manager", "canvases", "handlers"}));
    // This page keeps its experiment names in its own class, so the row follows any change made
    // there.
    pages.add(pageRow<TestSidelines>("sidelines", TestSidelines::EXPERIMENTS));
    pages.add(pageRow<TestVideo>("video"));
    pages.add(pageRow<TestVideoToTexturePlugin>("video_to_texture"));
    pages.add(pageRow<TestTrain>("train", {"gallery", "parts"}));
    pages.add(pageRow<TestToolbox>("toolbox", {"shadows", "roads", "gestures"}));
    pages.add(pageRow<TestVerlet>("verlet"));
    pages.add(pageRow<TestPhysics>("physics"));
    pages.add(pageRow<TestTestAntiAliasing>("anti_aliasing"));
    pages.add(pageRow<TestCoordinate>("coordinate"));
    // No header above is named after this type, so it comes in through one of the others; mind
    // that when removing an include.
    pages.add(pageRow<TestDisplaySave>("display_save"));
    pages.add(pageRow<TestBaffle>("baffle"));
    pages.add(pageRow<TestTestBlock>("block"));
    pages.add(pageRow<TestBlocksLayout>("blocks_layout"));
    // The begin and end pair copies the page's own names into the row's list, so an experiment
    // added in the class turns up here without an edit. The last row does the same.
    pages.add(pageRow<TestGodotKestroEditor>("godot_kestro_editor", {std::begin(TestGodotKestroEditor::EXPERIMENTS),
                                                                     std::end(TestGodotKestroEditor::EXPERIMENTS)}));
    pages.add(pageRow<TestGodotBox2d>(
        "godot_box2d", {std::begin(TestGodotBox2d::EXPERIMENTS), std::end(TestGodotBox2d::EXPERIMENTS)}));
}

}  // namespace dz
