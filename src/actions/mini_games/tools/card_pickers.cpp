/*
 * Builds a strip of cards, turns the shape that is dragged off a card into a piece in the game's
 * view, and decides on release whether it lands or flies back. `onCellRender` makes the cells,
 * `onNewItem` copies a shape into a piece, and the subclasses' `onDragEnded` leads to `miss` or to
 * a flight home. Cell and piece carry the same index into `items_`, so that list must keep its
 * order while the strip lives. The train pickers count a hit on release but test for completion
 * only on landing.
 */
#include "actions/mini_games/tools/card_pickers.h"

#include "actions/mini_games/configs/match_tables.h"
#include "actions/mini_games/matching_games.h"
#include "engine/physics/physics.h"
#include "foundation/display/fitting.h"
#include "graphics/image.h"
#include "level/context/level_context.h"
#include "level/level_object.h"
#include "ui/lists/drag_scroll_list.h"

namespace dz {
namespace {

constexpr const char* BACKGROUND = "assets/images/scene/game/match/diban.png";
constexpr Vec2 BACKGROUND_SHIFT{30, 30};
constexpr double LIST_SHIFT = 30;
/// Left round a shape on a card that no goal shows.
constexpr double CARD_MARGIN = 80;
constexpr Millis HOME_TIME = 200ms;
// Counted from a landing, which itself comes `HOME_TIME` after the release: a last piece let go at
// 0 ms lands at 200 ms and is signalled at 400 ms.
constexpr Millis SIGNAL_DELAY = 200ms;
/// How far down into its region a number stands, of its height.
constexpr double NUMBER_STANDS = .48;

/// A card cell: the card base, then the shape.
DisplayObject& shapeChild(const DisplayObject& cell) {
    // Relies on the order in which `onCellRender` adds the two pictures. A cell that is not a
    // group makes the cast throw.
    return dynamic_cast<const Group&>(cell).child(1);
}

/// Says where the shape fits, for whoever looks at the tree: "fits_<name of its place>", or "filler".
std::string shapeName(const MatchItem& item) {
    // The region of a train slot goes first, then the first goal of `Match`; an item with neither
    // is a filler.
    const DisplayObject* place = item.matchRegion       ? item.matchRegion.get()
                                 : item.matches.empty() ? nullptr
                                                        : item.matches.front().get();
    return place ? "fits_" + levelObject(*place).lhUniqueName : "filler";
}

bool isOverAny(const std::vector<Handle<DisplayObject>>& goals, Vec2 p) {
    // A goal that has been removed is passed over, and an empty list gives false.
    return std::ranges::any_of(
        goals, [p](const Handle<DisplayObject>& goal) { return goal && goal->contentBounds().contains(p); });
}

}  // namespace

void showMatchedShape(DisplayObject& card) {
    Group* group = card.as<Group>();
    // Anything but a group with at least two children is left as it is, so a plain picture may be
    // passed in. The shade is child 0 and the shape child 1.
    if (!group || group->numChildren() < 2) return;
    group->child(0).setVisible(false);
    group->child(1).setVisible(true);
}

CardPicker::CardPicker(ToyBrick& game, std::vector<MatchItem> items)
    : BrickPicker(game, {}), items_(std::move(items)) {}

const MatchItem& CardPicker::itemOf(const DisplayObject& piece) const {
    // Works for cells and pieces alike, but the attachment must be there, since the result of
    // `find` is not checked.
    return items_[piece.find<PickerCell>()->item];
}

DisplayObject* CardPicker::shapeOf(const DisplayObject& cell) const {
    return &shapeChild(cell);
}

void CardPicker::onCellRender(int index) {
    const MatchItem& item = items_[index];
    Group& cell = view().add<Group>();
    // The base goes in before the shape, which puts the shape on top and at the index that
    // `shapeChild` reads.
    SizedImage& base = images().newImageRect(cell, CARD_BASE);
    SizedImage& shape = images().newImageRect(cell, item.path);
    shape.setName(shapeName(item));
    if (item.card) {
        zoomObject(shape, item.card->contentSize());
    } else {
        // With no card to measure by, the shape is fitted into the base less the margin: a base of
        // 200 by 240 leaves a box of 120 by 160.
        zoomObject(shape, base.contentSize() - Vec2{CARD_MARGIN, CARD_MARGIN});
    }
    placeCell(cell, index);
}

void CardPicker::onCellsRendered(PickerOptions& options) {
    // Every shape in the strip has one size: that of the first one with a card in the level.
    const auto first = std::ranges::find_if(cellsList_, [this](const Handle<DisplayObject>& cell) {
        return static_cast<bool>(items_[cell->find<PickerCell>()->item].card);
    });
    // Only shapes without a card take over this scale; those with one keep the size from
    // `onCellRender`. If no item has a card, nothing changes.
    if (first != cellsList_.end()) {
        const double scale = shapeChild(**first).xScale();
        for (const Handle<DisplayObject>& cell : cellsList_) {
            if (!items_[cell->find<PickerCell>()->item].card) shapeChild(*cell).setScale(scale);
        }
    }
    // Comes last, so that the base finds the shapes at their final scales.
    BrickPicker::onCellsRendered(options);
}

void CardPicker::initBackground(double /*tallest*/) {
    SizedImage& image = images().newImageRect(*this, BACKGROUND);
    image.translate(BACKGROUND_SHIFT);
    // The list already stands in the strip, so the background has to be moved behind it.
    image.toBack();
    background_ = image.handle();
}

void CardPicker::initPickerPosition() {
    // A list as wide as the background, or wider, stays where it is. The background must have been
    // made by now.
    if (view().contentWidth() < background_->contentWidth()) picker().translate({LIST_SHIFT, 0});
}

DisplayObject* CardPicker::onNewItem(DisplayObject& cell) {
    const int index = cell.find<PickerCell>()->item;
    // The piece belongs to the game's view and not to the strip, and takes the size that the shape
    // has on its card.
    SizedImage& piece = images().newImageRect(game_.view(), items_[index].path);
    zoomObject(piece, shapeChild(cell).contentSize());
    piece.ensure<PickerCell>().item = index;
    // The cell's position is noted now, as the place to fly back to; the handle lets the drag find
    // its card again.
    piece.ensure<PickerPiece>() = {index, cell.localToContent(), cell.handle()};
    return &piece;
}

void CardPicker::onDragBegan(DisplayObject& piece, const CardTouch&) {
    DisplayObject& cell = *piece.ensure<PickerPiece>().origin;
    // One card gives one piece at a time. Only a miss gives the card back; after a hit it stays
    // empty and cannot be dragged.
    makeCellDraggable(cell, false);
    play("select_block");
    shapeChild(cell).setVisible(false);
}

void CardPicker::miss(DisplayObject& piece) {
    // The sound is chosen by where the piece was let go, so this must run before the flight moves
    // it.
    play(isOverAny(game_.goals(), piece.localToContent()) ? "wrong1" : "drop_block");
    const Handle<DisplayObject> cell = piece.ensure<PickerPiece>().origin;
    // The shape reappears on its card only once the piece is back, so the child never sees it
    // twice. The cell is held by handle because it may be gone by then.
    flyBack(piece, [cell] {
        if (cell) shapeChild(*cell).setVisible(true);
    });
}

void CardPicker::flyInto(DisplayObject& piece, const DisplayObject& target, bool resize, Callback then) {
    TweenOptions options{.time = HOME_TIME, .alpha = 0, .onComplete = std::move(then)};
    // The tween sets the unscaled size, so the scale is divided out: for a target 60 wide and a
    // piece at scale .5 the width becomes 120. `abs` keeps a mirrored piece from getting a
    // negative size; neither scale may be 0.
    if (resize) {
        // The piece's own size, scaled to the content size of the target.
        const Vec2 size = target.contentSize() / Vec2{std::abs(piece.xScale()), std::abs(piece.yScale())};
        options.width = size.x;
        options.height = size.y;
    }
    // The target's position is read once, here; a target that moves during the flight is not
    // followed.
    flyTo(piece, target.localToContent(), std::move(options));
}

void MatchPicker::onDragEnded(DisplayObject& piece, const CardTouch&) {
    // A piece that has been let go cannot be grabbed again while it flies.
    piece.setHitTestable(false);
    const Vec2 p = piece.localToContent();
    const MatchItem& item = itemOf(piece);
    // Where goals overlap, the first in the item's own list that is still open wins. A goal
    // without a `MatchGoal` never matches.
    const auto target = std::ranges::find_if(item.matches, [p](const Handle<DisplayObject>& goal) {
        const MatchGoal* state = goal ? goal->find<MatchGoal>() : nullptr;
        return state && !state->isCheckPassed && goal->contentBounds().contains(p);
    });
    if (target == item.matches.end()) return miss(piece);
    play("place_block");
    play("right1");
    const Handle<DisplayObject> goal = *target;
    // The game is told after the flight, when the piece is gone. If the goal has been removed
    // meanwhile, the piece just disappears.
    flyInto(piece, *goal, false, [this, &piece, goal] {
        piece.removeSelf();
        if (goal) game_.checkPassed(*goal);
    });
}

TrainMatchPicker::TrainMatchPicker(ToyBrick& game, std::vector<MatchItem> items, int completeCount)
    : CardPicker(game, std::move(items)), completeCount_(completeCount) {}

void TrainMatchPicker::onDragEnded(DisplayObject& piece, const CardTouch&) {
    piece.setHitTestable(false);
    const MatchItem& item = itemOf(piece);
    // A filler has neither card nor region and so always misses. `land` may rely on both being
    // there when it is called.
    if (!item.matchView || !item.matchRegion || !item.matchRegion->contentBounds().contains(piece.localToContent())) {
        return miss(piece);
    }
    play("place_block");
    play("right1");
    // A hit counts when it is let go; the game hears of the last only after a piece has landed.
    ++matchOkCount_;
    land(piece, item);
}

void TrainMatchPicker::land(DisplayObject& piece, const MatchItem& item) {
    const Handle<DisplayObject> card = item.matchView;
    flyInto(piece, *card, true, [this, &piece, card] {
        // The card shows its shape before the piece goes, so the place is not empty in between.
        if (card) showMatchedShape(*card);
        piece.removeSelf();
        afterLanding();
    });
}

void TrainMatchPicker::afterLanding() {
    ++landedCount_;
    // Hits count on release, so the total can be reached while pieces are still flying: with two
    // slots, if the second piece is let go before the first lands, the first landing already
    // completes the strip.
    completeOnce(
        [this] { game_.timerMgr.setTimeout(SIGNAL_DELAY, [this] { game_.sigEmit(game_.defaultSignal(), {}); }); });
}

void TrainMatchNumberPicker::land(DisplayObject& piece, const MatchItem& item) {
    DisplayObject& region = *item.matchRegion;
    Group& parent = *region.parent();
    // Content units per unit of the level group, measured by mapping two points one unit apart.
    // Only x is compared, so the group is taken to be unrotated.
    const double k = std::abs(parent.localToContent({1, 0}).x - parent.localToContent({}).x);
    // Measured up from the region's lower edge: with that edge at 400, a number 100 high and k =
    // .5, the centre goes to 400 - .48 * 100 * .5 = 376.
    const Vec2 stand{region.localToContent().x,
                     region.contentBounds().yMax - NUMBER_STANDS * piece.contentHeight() * k};
    const Handle<DisplayObject> regionHandle = region.handle(), card = item.matchView;
    flyTo(piece, stand, {.time = HOME_TIME, .onComplete = [this, &piece, regionHandle, card, stand] {
                             // Without its region or its card there is nothing to stand in or be
                             // welded to.
                             if (!regionHandle || !card) return piece.removeSelf();
                             // It stays in the level, standing in its region.
                             Group& level = *regionHandle->parent();
                             SizedImage& number = piece.as<SizedImage>()->clone(level);
                             // The clone has another parent than the piece, so place and size are
                             // set anew to match what the child saw. The piece must live until
                             // both are read.
                             number.setPosition(level.contentToLocal(stand));
                             zoomObject(number, piece.contentSize(), ZoomMode::ZoomStretch);
                             piece.removeSelf();
                             // A sensor reports contacts but pushes nothing away. The body has to
                             // exist before the weld can join it to the card.
                             physics().addBody(number, BodyType::Dynamic, Fixture{.isSensor = true});
                             const Handle<Joint> weld = physics().newWeldJoint(number, *card, number.position());
                             game_.addGenerateObject(number);
                             if (weld) {
                                 weld->setDampingRatio(1);
                                 // With a frequency of 0 the weld is stiff instead of springy, so
                                 // the number moves as one with its card.
                                 weld->setFrequency(0);
                                 game_.addGenerateJoint(*weld);
                             }
                             afterLanding();
                         }});
}

void TrainMatchAnimalPicker::land(DisplayObject& piece, const MatchItem& item) {
    // No resizing and no `showMatchedShape`: the piece fades at its own size, and the card is not
    // touched.
    flyInto(piece, *item.matchView, false, [this, &piece] {
        piece.removeSelf();
        afterLanding();
    });
}

}  // namespace dz
