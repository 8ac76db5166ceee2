/*
 * Runs a strip of pieces to drag back into the level. Each object is hidden and copied into a
 * cell, and taking a cell out makes a second copy, at level size, in the game's view. A dropped
 * piece flies either to its object, which is then shown again, or back to its cell. Once as many
 * pieces have landed as there are cells, the game hides the strip and fires its trigger after a
 * delay. `cellsList_`, filled as cells are rendered, ties together the layout, the recorded first
 * state and that count.
 */
#include "actions/mini_games/tools/brick_picker.h"

#include <algorithm>

#include "actions/mini_games/matching_games.h"
#include "config/layout.h"
#include "foundation/display/fitting.h"
#include "graphics/image.h"
#include "level/context/level_context.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_sprite.h"
#include "level/host/game_sound_manager.h"
#include "ui/lists/drag_scroll_list.h"

namespace dz {
namespace {

constexpr const char* BACKGROUND = "assets/images/scene/game/mini_game/math_picker_base.png";
constexpr double GAP = 50;
/// Below the screen's edge, so that the strip's rim does not show.
constexpr double SINK = 20;
constexpr double LIST_DROP = 20;
/// Left free at the end of the strip before it scrolls.
constexpr double END_ROOM = 100;
/// Around the screen's width, so that no edge of the background shows.
constexpr double BLEED = 16;
/// Above the tallest piece, on a background fitted to the screen.
constexpr double HEADROOM = 360;
/// A copy of a terrain shows its ground this far below its curve.
constexpr double TERRAIN_DEPTH = 256;
constexpr Millis ROLL_DELAY = 500ms;
constexpr Millis ROLL_TIME = 1000ms;
constexpr Millis HOME_TIME = 200ms;
constexpr Millis BACK_TIME = 300ms;
constexpr Millis END_DELAY = 1500ms;

}  // namespace

BrickPicker::BrickPicker(ToyBrick& game, std::vector<Handle<DisplayObject>> objects, Fit fit)
    : game_(game), deltaW_(ppi(GAP)), objects_(std::move(objects)), fit_(fit) {}

void BrickPicker::onCreate() {
    hideItems();
    // `background_` and `cellsList_` are filled by the rendering callbacks, so the cells must have
    // been rendered before the first state is read below.
    initialize(itemCount(), {.padding = {ppi(0), 0}, .draggable = true});
    initPickerPosition();
    picker().roll(ROLL_DELAY, ROLL_TIME);
    const Layout& screen = layout();
    // The centre sits half the strip's height above the bottom edge, then moves down by the sink:
    // at a height of 200 and a sink of 20, it is 80 above the edge.
    setPosition({screen.CX, screen.B - contentHeight() / 2 + ppi(SINK)});

    // Recorded last, when the layout is settled, because `restoreFirstState` returns to exactly
    // these values.
    firstState_ = {.scale = scaleXY(),
                   .backgroundScale = background_->scaleXY(),
                   .listSize = picker().size(),
                   .isScrollable = picker().isScrollable()};
    for (const Handle<DisplayObject>& cell : cellsList_) {
        firstState_.cellPositions.push_back(cell->position());
        const DisplayObject* shape = shapeOf(*cell);
        // A cell without a shape still gets an entry, which keeps the indices in step with
        // `cellsList_`.
        firstState_.shapeScales.push_back(shape ? shape->scaleXY() : Vec2{1, 1});
    }
}

// Sets recorded values outright instead of undoing changes, so repeated calls do not add up. The
// cells must be the ones recorded in `onCreate`, in the same order. The strip's own position is
// left alone.
void BrickPicker::restoreFirstState() {
    setScaleXY(firstState_.scale);
    background_->setScaleXY(firstState_.backgroundScale);
    picker().setScaleXY({1, 1});
    picker().setSize(firstState_.listSize);
    picker().setListScrollable(firstState_.isScrollable);
    for (std::size_t i = 0; i < cellsList_.size(); ++i) {
        DisplayObject& cell = *cellsList_[i];
        cell.setPosition(firstState_.cellPositions[i]);
        if (DisplayObject* shape = shapeOf(cell)) shape->setScaleXY(firstState_.shapeScales[i]);
    }
}

void BrickPicker::hideItems() {
    for (const Handle<DisplayObject>& object : objects_) {
        if (object) object->setVisible(false);
    }
}

void BrickPicker::onCellsRendered(PickerOptions& options) {
    double tallest = 0;
    for (const Handle<DisplayObject>& cell : cellsList_) tallest = std::max(tallest, cell->contentHeight());
    // Must come before `widthLimit`, which measures the background unless the strip is fitted to
    // the screen.
    initBackground(tallest);
    // The cells are measured as they are drawn, whatever the camera's zoom when the game was made.
    const double total = startX_;
    const double limit = widthLimit();
    // With a limit of 1000, a total of 900 gives a list 900 wide that does not scroll, and a total
    // of 1200 gives one 1000 wide that does.
    options.width = std::min(total, limit);
    options.scrollDisabled = total <= limit;
}

void BrickPicker::initBackground(double tallest) {
    const Layout& screen = layout();
    SizedImage& image = images().newImageRect(*this, BACKGROUND);
    // Read before `setSize` changes the width. For an image of 1000 by 200 and a `W` of 2000, the
    // factor is 2 and the height becomes 400 times the camera scale, while the width follows `RW`.
    const double f = screen.W / image.width();
    image.setSize({screen.RW + BLEED, image.height() * f * cameraInitScale_});
    // Grows only a background shorter than the tallest cell: at 400 against a cell of 500 it
    // becomes 860, while at 600 it stays.
    if (fit_ == Fit::Screen && image.height() < tallest) image.setHeight(tallest + HEADROOM);
    // The cells are already drawn when the background is added, so it would otherwise cover them.
    image.toBack();
    background_ = image.handle();
}

double BrickPicker::widthLimit() const {
    if (fit_ == Fit::Screen) return layout().RW + BLEED - END_ROOM;
    return background_->contentWidth() - END_ROOM;
}

void BrickPicker::initPickerPosition() {
    picker().translate({0, LIST_DROP});
}

// Builds the copy from the item's level data, not from its present state, so callers set position
// and scale themselves. A terrain copy is asked for without physics. Any other type stops with the
// game's name.
DisplayObject& BrickPicker::copyOf(Group& parent, const DisplayObject& item) const {
    if (const auto* terrain = dynamic_cast<const GodotBezierTrack*>(&item)) {
        return parent.add<GodotBezierTrack>(terrain->godotData(),
                                            TerrainOptions{.nophysic = true, .groundHeightOffset = TERRAIN_DEPTH});
    }
    const auto* sprite = dynamic_cast<const GodotSprite*>(&item);
    require(sprite, "mini-game of {}: a brick picker can copy only sprites and terrains", game_.where());
    return parent.add<GodotSprite>(sprite->godotData());
}

// Lays cells out from left to right, centred on their own width. With `startX_` at 150, a width of
// 100 and a gap of 50, the centre is at 200 and the next cell starts at 300. The stored index
// leads from the cell back to its entry in `objects_`.
void BrickPicker::placeCell(DisplayObject& cell, int index) {
    cell.ensure<PickerCell>().item = index;
    const double width = cell.contentWidth();
    cell.setX(startX_ + width / 2);
    cellsList_.push_back(cell.handle());
    startX_ += width + deltaW_;
}

void BrickPicker::onCellRender(int index) {
    const DisplayObject& item = *objects_[index];
    DisplayObject& cell = copyOf(view(), item);
    cell.setPosition({});
    // Scaled before `placeCell`, which measures the width.
    cell.scale(cameraInitScale_, cameraInitScale_);
    placeCell(cell, index);
}

DisplayObject* BrickPicker::onNewItem(DisplayObject& cell) {
    const int index = cell.ensure<PickerCell>().item;
    const DisplayObject& item = *objects_[index];
    DisplayObject& piece = copyOf(game_.view(), item);
    piece.setPosition({});
    // As large as its place in the level is at the camera's present zoom.
    zoomObject(piece, item.contentSize());
    piece.ensure<PickerCell>().item = index;
    const Rect box = cell.contentBounds();
    // The way back is fixed here, in content coordinates: the cell's x, and a y that lines up the
    // tops. A cell top at 800 and a piece 300 high give 950. The height is read after
    // `zoomObject`, since that changes it.
    piece.ensure<PickerPiece>() = {
        index, {cell.localToContent().x, box.yMin + piece.contentHeight() / 2}, cell.handle()};
    return &piece;
}

void BrickPicker::onDragBegan(DisplayObject& piece, const CardTouch&) {
    DisplayObject& cell = *piece.ensure<PickerPiece>().origin;
    // The cell is hidden, not removed, so its place in the strip stays free for `flyBack` to show
    // it again.
    cell.setVisible(false);
    makeCellDraggable(cell, false);
    if (GameSoundManager* sound = game_.ctx().sndMgr.get()) sound->selectBlock();
}

void BrickPicker::onDragEnded(DisplayObject& piece, const CardTouch&) {
    // Keeps the piece from being grabbed again while it flies.
    piece.setHitTestable(false);
    const Vec2 p = piece.localToContent();
    const Handle<DisplayObject> target = objects_[piece.ensure<PickerPiece>().item];
    GameSoundManager* sound = game_.ctx().sndMgr.get();
    // Tests the piece's own origin, not its outline, against the target's bounds. A target that no
    // longer exists counts as a miss.
    if (!target || !target->contentBounds().contains(p)) {
        if (sound) sound->cancelBlock();
        return flyBack(piece, {});
    }
    flyTo(piece, target->localToContent(), {.time = HOME_TIME, .onComplete = [this, &piece, target] {
                                                piece.removeSelf();
                                                // Checked again, because the object may have gone
                                                // during the flight.
                                                if (target) target->setVisible(true);
                                                if (GameSoundManager* sound = game_.ctx().sndMgr.get()) {
                                                    sound->placeBlock();
                                                }
                                                // Counted before `completeOnce`, which compares this
                                                // number with the cells.
                                                ++landedCount_;
                                                completeOnce([this] {
                                                    game_.hide();
                                                    if (GameSoundManager* sound = game_.ctx().sndMgr.get()) {
                                                        sound->fitAll();
                                                    }
                                                    game_.timerMgr.setTimeout(END_DELAY,
                                                                              [this] { game_.playerTrigger(); });
                                                });
                                            }});
}

bool BrickPicker::checkComplete() const {
    return landedCount_ == static_cast<int>(cellsList_.size());
}

void BrickPicker::completeOnce(const Callback& complete) {
    if (isComplete_ || !checkComplete()) return;
    // Set before the callback runs, so a call made from inside it cannot complete the game twice.
    isComplete_ = true;
    complete();
}

void BrickPicker::flyTo(DisplayObject& piece, Vec2 content, TweenOptions options) {
    // The tween moves the piece within its parent, so the content point is converted first; any x
    // or y already in the options is overwritten.
    const Vec2 local = piece.parent()->contentToLocal(content);
    options.x = local.x;
    options.y = local.y;
    game_.transMgr.add(piece, std::move(options));
}

// Undoes `onDragBegan` on arrival: the cell is shown and can be dragged again, if it still exists.
// `onBack` runs before the piece is removed, so it may still use the piece.
void BrickPicker::flyBack(DisplayObject& piece, Callback onBack) {
    const PickerPiece home = piece.ensure<PickerPiece>();
    flyTo(piece, home.initPos, {.time = BACK_TIME, .onComplete = [this, &piece, home, onBack] {
                                    if (home.origin) {
                                        home.origin->setVisible(true);
                                        makeCellDraggable(*home.origin, true);
                                    }
                                    if (onBack) onBack();
                                    piece.removeSelf();
                                }});
}

void BrickPicker::play(const std::string& sound) const {
    if (GameSoundManager* manager = game_.ctx().sndMgr.get()) manager->play(sound);
}

}  // namespace dz
