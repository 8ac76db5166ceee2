// The gallery's cells in each of its modes.
#include "bricks/storage/editor_saved_data_manager.h"
#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/platform.h"
#include "engine/display/text.h"
#include "foundation/debug/overlays.h"
#include "foundation/storage/file_util.h"
#include "screens/gallery/gallery_card.h"
#include "screens/gallery/gallery_scene.h"
#include "ui/buttons/button_group.h"
#include "ui/components/focus_button.h"
#include "ui/pagers/pager_slide_view.h"
#include "ui/ui_context.h"

namespace dz {
namespace {

constexpr double PRESS_SCALE = 0.98;
constexpr double SMALL_BUTTON_SCALE = 0.5;
constexpr double REPLAY_ALPHA = 0.7;
/// From a cell's corner to the centre of a small button inside it.
constexpr double SMALL_BUTTON_INSET = 115;
/// The same for the delete and camera buttons, sideways and down: nearer the corner, the right card's would lie under
/// the touch area of their switch above it.
constexpr Vec2 CORNER_BUTTON_INSET{160, 70};

constexpr double LEFT = -1, RIGHT = 1;
constexpr double COPY_BUTTON_DROP = 120;
/// Where a test-mode copy goes in the developers' course list.
constexpr int COURSE_LIST_TAB = 5;

// Positions count from the cell's centre with y growing downwards, so the top is negative. In a
// cell of 1000 by 600, an inset of {160, 70} on the right gives {340, -230}.
Vec2 inTopCorner(const PagerSlideViewCell& cell, double side, Vec2 inset) {
    return (cell.size / 2 - inset) * Vec2{side, -1};
}

/// A button that a drag of the pages may begin on.
ButtonGroup& addCellButton(Group& card, ButtonOptions options, std::string action) {
    // These three override whatever the caller has set, so that cell buttons behave alike; the
    // rest of the options pass through.
    options.type = ButtonType::FocusButton;
    options.canMoved = true;
    options.overScale = PRESS_SCALE;
    auto& button = ui::newButton(card, options);
    button.attach<ActionInfo>(std::move(action));
    return button;
}

void addNameLabel(Group& card, const std::string& name, double y) {
    auto& label = card.add<Text>(TextOptions{.text = name, .font = appConfig().font, .fontSize = 72});
    label.setFillColor({1, 0, 0});
    label.setY(y);
}

}  // namespace

// The grid's cell renderer, attached in addGrid. What a cell offers depends on the mode at the
// time it is built, so a change of mode shows only once the grid has been refreshed.
DisplayObject* GalleryScene::addCell(const PagerSlideViewCell& cell) {
    const int number = cell.id;
    // The mode can change in the moment after a deletion, when the grid still has one cell too many.
    if (number > count()) return nullptr;
    // item() reads with at(), which throws when the number is out of range, so the check above has
    // to come first.
    Group& card = gallery_card::add(scrollView_->pageGroup(), item(number));
    card.setName(fmt::format("cell_{}", number));
    card.setPosition(cell.position);

    // Used only within this call, so it may capture by reference. The release callbacks outlive
    // the call and therefore hold their own copy of the number.
    const auto addCornerButton = [&](std::string_view picture, std::string_view action, Callback onRelease) {
        addCellButton(card,
                      {.image = image(picture),
                       .position = inTopCorner(cell, RIGHT, CORNER_BUTTON_INSET),
                       .onRelease = onRelease},
                      fmt::format("S:gallery bttn {} {}", action, number));
    };
    if (mode_ == Mode::Normal) {
        addNormalControls(card, cell);
    } else if (mode_ == Mode::Delete) {
        // The number is a place in the list, not the vehicle's identity: once an entry is removed
        // or moved, cells built earlier may point at another vehicle until they are built again.
        addCornerButton("/scene/gallery/ui2-delete-1.png", "delete", [this, number] { deleteVehicle(number); });
    } else if (!pf().isMacOS()) {
        addCornerButton("/scene/gallery/ui2-camera-1.png", "capture", [this, number] { takePicture(number); });
    }
    return &card;
}

void GalleryScene::addNormalControls(Group& card, const PagerSlideViewCell& cell) {
    const int number = cell.id;
    const GalleryEntry& vehicle = item(number);
    card.attach<ActionInfo>(fmt::format("S:gallery group bttn, isTemp = {}", vehicle.isTemp));
    // The whole card is the button that opens the vehicle. The card is captured by reference
    // because open() needs the very object that was touched.
    component::add<FocusButton>(
        card, {.onRelease = [this, number, &card](const TouchEvent&) { open(number, card); }, .tap = true});

    const auto smallButton = [&](std::string_view picture, double side, Callback onRelease) {
        return ButtonOptions{.image = image(picture),
                             .position = inTopCorner(cell, side, {SMALL_BUTTON_INSET, SMALL_BUTTON_INSET}),
                             .defaultScale = SMALL_BUTTON_SCALE,
                             .onPress = UiContext(*this).tapSound(),
                             .onRelease = std::move(onRelease)};
    };
    if (appConfig().captureMode) {
        // Held by name and not by number, since insertToHead loads the list afresh and looks the
        // entry up by its name.
        const Callback promote = [this, name = vehicle.name] { insertToHead(name); };
        auto& zone = addCellButton(card, smallButton("/scene/common/share.png", RIGHT, promote), {});
        // Unseen but still touchable: hiding comes first, and hit testing is then switched on
        // explicitly.
        zone.setVisible(false);
        zone.setHitTestable(true);
    }
    // The callback has to hide the button it belongs to, which does not exist yet when the
    // callback is made. Both share this handle, which is filled in just after the button has been
    // added; the callback tests it before use.
    const auto button = std::make_shared<Handle<DisplayObject>>();
    const Callback watch = [this, number, button] {
        // Neither its records nor its documents read: the button goes, rather than stay and open nothing.
        if (!replay(number) && *button) (*button)->setVisible(false);
    };
    *button = addCellButton(card, smallButton("/scene/common/movie.png", LEFT, watch), "S:gallery bttn preview");
    (*button)->setAlpha(REPLAY_ALPHA);
    if (appConfig().testMode) {
        // The label sits on the card's lower edge, and the copy button is centred COPY_BUTTON_DROP
        // below that.
        addNameLabel(card, vehicle.name, cell.size.y / 2);
        const auto copy = std::make_shared<Handle<DisplayObject>>();
        auto& button = addCellButton(card,
                                     {.image = image("/scene/webview/ui7-icon-5-2.png"),
                                      .position = {0, cell.size.y / 2 + COPY_BUTTON_DROP},
                                      .onRelease =
                                          [this, number, copy] {
                                              // Hidden only after a copy that succeeded, so a
                                              // failed one can be tried again.
                                              if (copyToCourseList(number) && *copy) (*copy)->setVisible(false);
                                          }},
                                     "S:gallery bttn copy to course");
        button.setName("copy_to_course");
        *copy = button;
    }
}

// Makes a new item in the course storage, copies the files into its folder and only then adds it
// to the tab. The result is true only when the files are there and the manager has accepted the
// entry.
bool GalleryScene::copyToCourseList(int number) const {
    EditorSavedDataManager manager("course");
    const SavedItemInfo item = manager.createSavedItem(COURSE_LIST_TAB, "add");
    file_util::makeDirP(item.dir);
    // The copies' own results are not looked at; the check below decides.
    for (const char* file : {"thumb.png", "data.json", "body.png"}) {
        file_util::copy(fileOf(number, file), Directory::Documents, item.dir + "/" + file, Directory::Documents);
    }
    // The thumbnail and the data are required. A missing body.png does not stop the copy.
    if (!file_util::filesAllExists({item.thumbPath(), item.dataPath()})) return false;
    // The local `item` hides the member function of that name, hence `this->`. The temporary mark
    // is carried over from the gallery's entry, while the favourite mark starts off.
    const bool isListed =
        manager.add({.name = item.id, .target = item.target, .isTemp = this->item(number).isTemp, .isFavorite = false},
                    COURSE_LIST_TAB);
    if (isListed) logOnScreen(item.target);
    return isListed;
}

}  // namespace dz
