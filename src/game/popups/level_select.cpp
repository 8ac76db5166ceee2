/*
 * Shows the levels of one type as pages of picture buttons over a scenery, and reports the one
 * chosen. `onCreate` builds the dimmer, the panel, the scenery, the grid and the close button in
 * that order. The grid asks `addCell` for its cells; a released cell goes to `choose`, which
 * stores the page, lets the button bounce and emits `levelSelect`. `close` is the way out without
 * a choice and slides the panel up off the screen.
 */
#include "game/popups/level_select.h"

#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/display/text.h"
#include "graphics/image.h"
#include "level/backgrounds/background.h"
#include "level/godot/godot_loader.h"
#include "shell/scene/scene_helper.h"
#include "ui/animation/pulses.h"
#include "ui/buttons/button_group.h"
#include "ui/pagers/pager_slide_view.h"

namespace dz {
namespace {

constexpr Color DIM = Color::grey(0.2, 0.5);
constexpr Color BACKDROP = Color::rgb(0x81c8ee);
constexpr double GRID_SIDE_MARGINS = 40;
constexpr double GRID_PADDING = 200;
/// In heights of the popup, above the top edge.
constexpr double OFF_SCREEN_RISE = 0.6;

// Writes the level's id in red over its picture, for debug runs.
void addDebugLabel(Group& pictures, const std::string& levelId) {
    const Vec2 corner = pictures.size() / 2;
    auto& label = pictures.add<Text>(TextOptions{.text = levelId, .fontSize = 32});
    label.setFillColor({1, 0, 0});
    label.setPosition(corner);
}

}  // namespace

// The levels are looked up through `options_`, as the argument has been moved from by then. This
// needs `options_` to be declared before `levels_`.
LevelSelect::LevelSelect(const UiContext& owner, LevelSelectOptions options)
    : owner_(owner), options_(std::move(options)), levels_(levelGroupFor(options_.levelType).levels) {}

void LevelSelect::onCreate() {
    setName("level_select");
    // Has to be the first child, because `close` fades it as `child(0)`.
    addDimmer(DIM);
    panel_ = add<Group>();
    panel_->setPosition(layout().center());
    addScenery();
    addGrid();
    auto& close = ui::newButton(*panel_, {.image = image("/scene/level_select/close.png"),
                                          .overScale = 0.95,
                                          .onPress = owner_.tapSound(),
                                          .onRelease = [this] { this->close(); }});
    // Where the other screens have their corner buttons, and its touch area clear of the screen's corner.
    const Vec2 inset = close.defaultFace().size() / 2 + Vec2{appConfig().blankSpace, appConfig().blankSpaceY};
    // The panel's origin is the middle of the screen, so the centre is taken off the screen point.
    // With R 2000, T 0, a centre of 1000, 750 and an inset of 80, 70 the button lands at 920,
    // -680.
    close.setPosition(Vec2{layout().R - inset.x, layout().T + inset.y} - layout().center());
    close.translate(layout().parentMoveToFit(close));
    extend(owner_.transMgr, *panel_);
    // Measured once everything is in place, because the height depends on the content. With T 0
    // and a height of 1500 this is -900, and content centred there ends at -150, above the top
    // edge.
    offScreenY_ = layout().T - OFF_SCREEN_RISE * contentHeight();
}

void LevelSelect::addScenery() {
    panel_->add<RectShape>(layout().size(), BACKDROP);
    auto& scenery = panel_->add<Group>();
    // Undoes the panel's own offset, so that the background is laid out from the screen's origin.
    scenery.setPosition(-layout().center());
    // What these two build belongs to the panel, and outlives them.
    const Background background(scenery, "bg_gallery.json");
    const GodotLoader garlands(*panel_, image("/scene/gallery/bg_layout.json"));
    // Moves the layout's origin from the panel's middle to half a screen up and left.
    garlands.view().translate(Vec2{layout().W, layout().H} / -2);
}

void LevelSelect::addGrid() {
    // The blank cell's picture sets the measure for the cells of all levels.
    const Vec2 picture = images().requireImageInfo(options_.cellImageFile);
    // A short set lies in the middle, without a row of blanks under it.
    const int rowsNeeded = (static_cast<int>(levels_.size()) + options_.column - 1) / options_.column;
    // The rows are rounded up: 7 levels in 3 columns need (7 + 2) / 3 = 3. If `row` is 2, two rows
    // are shown and the seventh level goes to the next page.
    const PageGrid pages{.size = layout().size() - Vec2{GRID_SIDE_MARGINS, 0},
                         .rows = std::min(options_.row, rowsNeeded),
                         .columns = options_.column,
                         .paddings = {.left = GRID_PADDING,
                                      .right = GRID_PADDING,
                                      .top = GRID_PADDING,
                                      .bottom = GRID_PADDING,
                                      .cellW = picture.x * options_.cellScale.x,
                                      .cellH = picture.y + options_.cellScale.y}};
    grid_ = panel_->add<PagerSlideView>(pages, static_cast<int>(levels_.size()));
    grid_->setLazyLoading(true);
    grid_->setAutoBlank(true);
    // Attached before `render`, which needs it to make the cells. Cell ids are the level numbers
    // that `addCell` takes.
    grid_->attachCellRender([this](const PagerSlideViewCell& cell, PagerSlideView& grid) {
        Group& object = addCell(grid.pageGroup(), cell.id);
        object.setPosition(cell.position);
        return &object;
    });
    grid_->onFlip.connect(*this, [this] { owner_.sndMgr->flip(); });
    // The page opened next is the smaller of the stored one and the last one: a stored 5 in a set
    // of 3 pages opens page 3, and with nothing stored it is page 1.
    grid_->render();
    // The stored page may be one of a longer set.
    grid_->swithToPageImmediatly(std::min(sceneVariables().levelSelectPageNo.value_or(1), grid_->getTotalPageNum()));
}

Group& LevelSelect::addCell(Group& parent, int number) {
    auto& cell = parent.add<Group>();
    // Numbers start at 1, so anything above the count is a filler on the last page. It gets the
    // blank picture and no button, and so cannot be chosen.
    if (number > std::ssize(levels_)) {
        images().newImageRect(cell, options_.cellImageFile);
        return cell;
    }
    const auto onEvent = [this, number](const ButtonEvent& event) {
        if (event.phase == ButtonPhase::Press) owner_.sndMgr->tap();
        if (event.phase == ButtonPhase::Release) choose(event.target, number);
    };
    // The picture goes by the level's place in the set, not by its id.
    const std::string picture = image(fmt::format("/scene/level_select/{}.png", number));
    // The face is made of two layers: the blank cell, with the numbered picture over it.
    auto& button = ui::newGroupButton(cell, {.defaultList = {{.name = options_.cellImageFile}, {.name = picture}},
                                             .overScale = 0.96,
                                             .type = ButtonType::FocusButton,
                                             .canMoved = true,
                                             .onEvent = onEvent});
    if (appConfig().debug) addDebugLabel(*button.defaultFace().asGroup(), levels_[number - 1].levelId);
    return cell;
}

void LevelSelect::choose(DisplayObject& button, int number) {
    // Read before the bounce, so that the page stored and the page reported are the one on which
    // the button was released.
    const int pageNo = grid_->getCurrentPageNo();
    sceneVariables().levelSelectPageNo = pageNo;
    ui::releaseAnimate(owner_.transMgr, button, [this, pageNo, number] {
        // The number counts from 1 and the list from 0, hence the -1. Listeners run before the
        // grid is taken away, so the handle is tested after them.
        levelSelect.emit({pageNo, number, levels_[number - 1]});
        if (grid_) grid_->removeSelf();
    });
}

void LevelSelect::close() {
    // Comes before the slide, so that no level can be picked while the panel is on its way out.
    stopReceiveTouchEvent(true);
    const auto finish = [this] {
        removeSelf();
        if (options_.cancelCall) options_.cancelCall();
    };
    owner_.transMgr.add(*panel_,
                        {.time = SLIDE_TIME, .y = offScreenY_, .transition = easing::inExpo, .onComplete = finish});
    // The dimmer is not part of the panel and would stay behind, so it fades by itself over the
    // same time.
    owner_.transMgr.add(child(0), {.time = SLIDE_TIME, .alpha = 0});
}

}  // namespace dz
