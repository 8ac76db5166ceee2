// The cells of the course editor's grids, and what a tap on one opens.
#include "bricks/storage/data_loader.h"
#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "devtools/editor_gallery/editor_gallery_scene.h"
#include "devtools/editor_gallery/editor_text_fields.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/render/texture_cache.h"
#include "foundation/display/fitting.h"
#include "game/framework/game_info.h"
#include "game/goto_game.h"
#include "graphics/image.h"
#include "screens/gallery/gallery_entry_select.h"
#include "screens/gallery/operation_preview.h"
#include "shell/scene/draw_scene_info.h"
#include "shell/scene/scene_helper.h"
#include "ui/buttons/button_group.h"
#include "ui/components/focus_button.h"
#include "ui/pagers/pager_slide_view.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

constexpr std::string_view CELL_BASE = "/scene/select/gallery_base.png";
constexpr double THUMB_MARGIN = 150;
constexpr double NAME_SIZE = 72;
constexpr double NAME_DROP = 0.45;  ///< Of the cell's height, below its centre.
constexpr double SMALL = 0.5;
constexpr Vec2 CONTROL_AREA{140, 140};
constexpr double CONTROL_INSET = 90;
constexpr double BADGE_SIZE = 140;
// Tabs 1 to 3 show their works without a badge.
constexpr int FIRST_TAB_WITH_BADGE = 4;
constexpr Millis CLONE_COVER_TIME = 500ms;

// Builds one small tool button of a cell and returns it so that the caller can name it. The touch
// area is set apart from the picture, so a control drawn at half scale is still easy to hit.
ButtonGroup& addControl(Group& parent, const UiContext& scene, std::string_view picture, double scale, double alpha,
                        Vec2 position, Callback onRelease) {
    auto& control = ui::newButton(parent, {.image = image(picture),
                                           .position = position,
                                           .defaultScale = scale,
                                           .type = ButtonType::FocusButton,
                                           .canMoved = true,
                                           .virtualTouchRange = CONTROL_AREA,
                                           .onPress = scene.tapSound(),
                                           .onRelease = std::move(onRelease)});
    control.setAlpha(alpha);
    return control;
}

}  // namespace

// Builds one cell from the back to the front: base picture, thumbnail, name, then the controls.
// The grid calls this through the renderer attached in `createSelectContainer`.
DisplayObject* EditorGalleryScene::addCell(int tabId, const PagerSlideViewCell& cell) {
    // Tab and cell ids count from 1, the vectors from 0.
    EditorTab& tab = tabs_.at(tabId - 1);
    PagerSlideView& grid = *tab.grid;
    auto& button = grid.pageGroup().add<Group>();
    button.setPosition(cell.position);
    images().newImageRect(button, image(CELL_BASE));
    // A cell past the last item keeps just its base picture: with 5 items, cell 6 ends here.
    if (cell.id > std::ssize(tab.savedItems)) return &button;

    // A copy, because the handlers below keep the item while `rebuildItems` may replace the whole
    // vector.
    const CellItem item = tab.savedItems[cell.id - 1];
    button.setName(fmt::format("editor_cell_{}_{}", tabId, cell.id));
    component::add<FocusButton>(
        button,
        {.onRelease = [this, tabId, item, &button](const TouchEvent&) { open(tabId, item, button); }, .tap = true});
    // The add item carries no savedItemInfo, so it has to leave before the dereference below.
    if (item.isAdd) {
        images().newImageRect(button, image("/scene/select/ui6-jiahao.png"));
        return &button;
    }
    const SavedItemInfo& info = *item.savedItemInfo;
    // A work whose thumbnail does not load still gets its name and controls.
    if (const TextureRef texture = textures().load(info.thumbPath(), Directory::Documents)) {
        auto& thumb = button.add<RectShape>(texture);
        const double margin = THUMB_MARGIN * layout().IPAD_PRO;
        // With IPAD_PRO at 1, a cell of 1000 by 800 leaves a box of 850 by 650, and the picture
        // keeps its proportions inside it.
        zoomObject(thumb, cell.size - Vec2{margin, margin}, ZoomMode::LetterBox);
    }
    auto& name = button.add<Text>(TextOptions{.text = item.name, .font = appConfig().font, .fontSize = NAME_SIZE});
    name.setName("editor_cell_name");
    name.setY(NAME_DROP * cell.size.y);
    const bool isComplete = DataLoader::checkComplete(info.dataPath());
    // Half-transparent red marks a work whose data does not pass the completeness check.
    name.setFillColor(isComplete ? Color{0, 0, 0} : Color{1, 0, 0, 0.5});
    name.setVisible(!tab.isCommandMode);
    addWorkControls(button, tabId, item, cell.size);
    return &button;
}

void EditorGalleryScene::addWorkControls(Group& button, int tabId, const CellItem& item, Vec2 size) {
    // The controls sit on the cell's inner frame. A cell 600 wide gives half.x = 210, so the four
    // along the top stand at -210, -70, 70 and 210.
    const Vec2 half = size / 2 - Vec2{CONTROL_INSET, CONTROL_INSET};
    addControl(button, *this, "/scene/gallery/ui2-camera-1.png", SMALL, 0.3, {-half.x, -half.y}, [this, item] {
        // The cover goes up before the clone, so that a second tap cannot start another one. The
        // timer takes it down after 500 ms, whatever the clone did.
        stopTouch(true);
        cloneCourse(item);
        timerMgr.setTimeout(CLONE_COVER_TIME, [this] { stopTouch(false); });
    }).setName("editor_clone");
    addControl(button, *this, "/scene/draw/flipx.png", 1, 0.7, {-half.x / 3, -half.y}, [this, item, &button] {
        toggleMoveField(button, item);
    }).setName("editor_move");
    addControl(button, *this, "/scene/gallery/ui2-delete-1.png", SMALL, 0.7, {half.x / 3, -half.y}, [this, item] {
        // The second argument is the cell's number: the first saved work has index 1 but sits in
        // cell 2, behind the add cell.
        deleteCourse(item, item.index + 1);
    }).setName("editor_delete");
    addControl(button, *this, "/scene/home/ui1-hualang-logo.png", SMALL, 0.7, {half.x, -half.y}, [this, item] {
        copyToGallery(item);
    }).setName("editor_copy");
    addControl(button, *this, "/scene/common/movie.png", SMALL, 0.7, {-half.x, 0}, [this, item] {
        replay(item);
    }).setName("editor_replay");
    if (tabId < FIRST_TAB_WITH_BADGE) return;

    // The badge's handler needs the badge itself, which exists only once `newButton` has returned.
    // The handler therefore shares this slot, which is filled right after the button is made.
    const auto held = std::make_shared<Handle<DisplayObject>>();
    auto& badge = ui::newButton(button, {.rect = RectFace{Vec2{BADGE_SIZE, BADGE_SIZE}, Color{1, 0, 0, 0.5}},
                                         .position = {half.x, half.y},
                                         .type = ButtonType::FocusButton,
                                         .canMoved = true,
                                         .virtualTouchRange = CONTROL_AREA,
                                         .onPress = UiContext(*this).tapSound(),
                                         .onRelease = [this, item, &button, held] {
                                             if (*held) toggleNameField(button, **held, item);
                                         }});
    *held = badge;
    badge.setName("editor_badge");
    badge.setAlpha(0.7);
    // The label is made even for a work without an sname; it is then empty and hidden.
    auto& label = badge.add<Text>(TextOptions{.text = item.sname.value_or(""), .fontSize = NAME_SIZE});
    label.setName("editor_badge_text");
    label.setFillColor({0, 0, 0});
    label.setVisible(item.sname.has_value());
}

// Leaves for the drawing scene or asks first. The add cell makes a new item, a temporary work is
// opened for editing at once, and any other work gets a popup that offers editing or playing.
void EditorGalleryScene::open(int tabId, const CellItem& item, DisplayObject& button) {
    // Remembered before any way out, so that the editor can come back to the same tab and page.
    setPageNoInfo();
    sndMgr->tap();
    // Fills in what both drawing routes share. The scene gets this gallery's own data manager, so
    // both work on one list.
    const auto drawScene = [this](const SavedItemInfo& info, DrawSceneInfo drawInfo) {
        drawInfo.courseName = "free";
        drawInfo.savedItemInfo = std::make_shared<SavedItemInfo>(info);
        drawInfo.savedDataMgr = savedDataMgr_;
        return scene_info::draw(std::move(drawInfo));
    };
    if (item.isAdd) {
        const SavedItemInfo info = savedDataMgr_->createSavedItem(tabId, "add");
        return bounceAndLeave(button, drawScene(info, {.levelID = 3}));
    }
    const SavedItemInfo info = *item.savedItemInfo;
    // Captures by value, because the popup calls it after `open` has returned and its locals are
    // gone.
    const auto edit = [=] {
        return drawScene(info, {.pageNo = 1,
                                .dataPath = info.dataPath(),
                                .dataInfo = DrawSceneInfo::DataInfo{info.id, info.dataPath()},
                                .levelID = 1});
    };
    // An unset isTemp counts as not temporary.
    if (item.isTemp.value_or(false)) return bounceAndLeave(button, edit());
    gallery_entry_select::create(
        *this, view(),
        {.onEdit = [this, edit] { leaveFor(edit()); },
         .onGame =
             [this, info] {
                 gotoGame(*this, view(), info.dataPath(), [info](int pageNo, const LevelInfo& level, LevelSelect&) {
                     gotoScene(scene_info::game2(pageNo, GameSceneData{.levelInfo = level, .rolePathName = info.dir}));
                 });
             }})
        .popupFrom(button.localToContent());
}

void EditorGalleryScene::replay(const CellItem& item) {
    std::optional<OperationLog> log = OperationPreview::readLog(item.savedItemInfo->dataPath());
    // Without a readable log nothing is opened.
    if (!log) return;
    auto& preview = view().add<OperationPreview>(*this, std::move(*log));
    // The preview is held by a handle because it may be closed before the popup's callback comes.
    preview.popupWithCallBack([preview = Handle{&preview}] {
        if (preview) preview->play();
    });
}

// The first tap opens the field and the next one closes it. The component on the cell remembers
// which field is open, so each cell toggles its own.
void EditorGalleryScene::toggleMoveField(Group& button, const CellItem& item) {
    // Null in two cases: no field was ever opened on this cell, or the last one has since been
    // removed.
    if (DisplayObject* open = button.find<MoveFieldOf>() ? button.find<MoveFieldOf>()->field.get() : nullptr) {
        return open->removeSelf();
    }
    auto& field = button.add<CommandText2>(*this, item);
    // `ensure` reuses the component left by an earlier field, so reopening only replaces the
    // handle.
    button.ensure<MoveFieldOf>().field = field;
}

// Works like `toggleMoveField` but keeps its own component, so both fields can be open on one
// cell. The field also gets the badge it belongs to.
void EditorGalleryScene::toggleNameField(Group& button, DisplayObject& badge, const CellItem& item) {
    if (DisplayObject* open = button.find<NameFieldOf>() ? button.find<NameFieldOf>()->field.get() : nullptr) {
        return open->removeSelf();
    }
    auto& field = button.add<CommandText3>(*this, badge, item);
    button.ensure<NameFieldOf>().field = field;
}

}  // namespace dz
