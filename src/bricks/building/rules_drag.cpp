// The building rules from the touch-down to the last move: following the finger, snapping, and the valid places.
#include "bricks/building/rules.h"
#include "bricks/building/sticker_steadiness.h"
#include "bricks/catalogue/config.h"
#include "bricks/catalogue/editor_grid.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "foundation/math/boxes.h"
#include "foundation/time/transition_manager.h"

namespace dz {
namespace {

// How far a piece may overhang the area that it belongs in.
constexpr double STICKER_MARGIN = 16;
constexpr double WHEEL_MARGIN = 16;
constexpr double BLOCK_MARGIN = 8;
constexpr double STUD_ALLOWANCE = 16;

constexpr double DOOMED_ALPHA = 0.5;
constexpr size_t BLOCK_HISTORY = 4;
constexpr double LEVEL_TOLERANCE = 2;
constexpr Millis CATCH_UP_TIME = 100ms;

// Each side is clamped by itself, so the proportions may change; the result is a distance, not a
// size to draw.
Vec2 clampedToOffsetRange(Vec2 size) {
    const auto [min, max] = catalogue().offsetRange;
    return {std::clamp(size.x, min, max), std::clamp(size.y, min, max)};
}

/// The nearest of a cell's centre and its two edges.
double snapToHalfCell(double value, double center, double cellSize) {
    // With a centre of 100 and a cell of 20, the stops are 90, 100 and 110: a value of 104 gives
    // round(0.4) = 0 and stays at 100, while 106 gives round(0.6) = 1 and goes to 110.
    return center + std::round((value - center) / (cellSize / 2)) * (cellSize / 2);
}

}  // namespace

void BuildRules::begin(Piece& piece, const TouchEvent& event, bool isFake) {
    DragState& drag = dragState(piece);
    drag.touchPoint = event.position;
    if (!isFake) steadiness::onBegin(piece, event);
    host_.makeScaleSliderVisible(!piece.isBlock());
    if (piece.isWheel()) piece.updateCalibrateLine(true, &host_.sceneView());
    drag.flag = false;
    // Noted before the shift below, so a new piece keeps the place where the toolbar made it.
    piece.operationMove.position = piece.position();
    if (piece.isTooSmall) offsetInit(piece);
    // A new piece travels above and left of the finger, where it can be seen.
    if (isFake) piece.translate(-clampedToOffsetRange(piece.contentSize()) / 2);
}

void BuildRules::move(Piece& piece, const TouchEvent& event) {
    steadiness::onBeforeMove(piece, event);
    // Must follow `onBeforeMove`, which may have changed the touch point of a sticker to hold it
    // still or let it catch up.
    const Vec2 step = piece.isTooSmall ? offsetMove(piece) : event.position - dragState(piece).touchPoint;
    switch (piece.blockType) {
        case BlockType::Paster: moveSticker(piece, event, step); break;
        case BlockType::Wheel: moveWheel(piece, event, step); break;
        case BlockType::Block: moveBlock(piece, event, step, false); break;
    }
    if (piece.isWheel()) piece.updateCalibrateLine(true, &host_.sceneView());
    steadiness::onAfterMove(piece, event);
}

void BuildRules::settle(Piece& block) {
    // The event repeats the stored touch point and the step is zero, so the block snaps to the
    // cell that it stands in. The last argument keeps this out of the history that `retreat` draws
    // on.
    moveBlock(block, {.position = dragState(block).touchPoint}, {}, true);
}

void BuildRules::endCheck(Piece& piece, const TouchEvent& event) {
    // The touch point of a snapped piece can lag behind the finger, so the test covers the part of
    // the way not yet applied.
    testPlace(piece, event.position - dragState(piece).touchPoint);
}

void BuildRules::endCheck(Piece& piece) {
    testPlace(piece, {});
}

void BuildRules::moveSticker(Piece& sticker, const TouchEvent& event, Vec2 step) {
    host_.makeScaleSliderVisible(false);
    // The result is not needed: a sticker follows the finger over forbidden places too, dimmed and
    // flagged for removal.
    testPlace(sticker, step);
    applyStep(sticker, event, step, event.position);
}

void BuildRules::moveWheel(Piece& wheel, const TouchEvent& event, Vec2 step) {
    DragState& drag = dragState(wheel);
    host_.makeScaleSliderVisible(false);
    if (!testPlace(wheel, step)) {
        // Over a forbidden place the wheel follows the finger without snapping, and the touch
        // point catches up with the finger so that the next step starts from there.
        wheel.translate(step);
        drag.touchPoint = event.position;
        return;
    }
    const Vec2 reference = wheel.localToContent({0, wheel.isNewest ? wheel.view().height() / 2 : 0});
    const Vec2 wanted = reference + step;
    const Vec2 cell = wheelGrid_.getGridPosition(wanted);
    const Vec2 snapped{snapToHalfCell(wanted.x, cell.x, wheelGrid_.gridW()),
                       snapToHalfCell(wanted.y, cell.y, wheelGrid_.gridH())};
    // The touch point advances only by what the wheel moved, so small finger steps add up. With
    // half cells of 10 and the wheel on a centre, a step of 4 moves nothing; after 4 more the step
    // is 8, and the wheel jumps 10.
    applyStep(wheel, event, snapped - reference, drag.touchPoint + snapped - reference);
    // The level is not cleared when the wheel leaves it, which is what lets `relevel` undo a slip
    // made while the finger lifts.
    if (findAlignedPos(wheel)) drag.level = {.y = wheel.y(), .time = engine().now()};
}

void BuildRules::moveBlock(Piece& block, const TouchEvent& event, Vec2 step, bool isSettling) {
    DragState& drag = dragState(block);
    const Vec2 reference = block.position() + cornerToCellCenter(grid_);
    const GridIndex cell = grid_.getIndexInPostion(reference + step);
    // Measured from where the block is to the corner position of the cell, this replaces the
    // finger's step, and it is the snapped place that is tested.
    const Vec2 snapStep = blockPosition(grid_, cell) - block.position();
    if (!testPlace(block, snapStep)) {
        block.translate(step);
        drag.touchPoint = event.position;
        return;
    }
    applyStep(block, event, snapStep, drag.touchPoint + snapStep);
    // Called after the step, because the overlap test and the history both read the block's new
    // position.
    enterCell(block, BaseGrid::getIdInIndex(cell), isSettling);
}

void BuildRules::enterCell(Piece& block, const std::string& cellId, bool isSettling) {
    DragState& drag = dragState(block);
    const bool hasEntered = drag.lastGridId != cellId;
    // A cell that was refused on entering stays refused, with no new test, while the block is in it.
    const bool isFree = block.gridId == cellId || (hasEntered && !check(block));
    block.setAlpha(isFree ? 1 : DOOMED_ALPHA);
    if (isFree || !block.gridId) block.gridId = cellId;
    if (hasEntered && !isSettling) {
        // Refused cells are stored as well and take up room: after a free cell and four refused
        // ones, the free one has dropped out and there is no longer a way back to it.
        drag.queue.push_back({block.position(), isFree});
        if (drag.queue.size() > BLOCK_HISTORY) drag.queue.pop_front();
    }
    drag.lastGridId = cellId;
}

/// `touchPoint` is what the piece answers to afterwards, unless it is in offset mode.
void BuildRules::applyStep(Piece& piece, const TouchEvent& event, Vec2 step, Vec2 touchPoint) {
    DragState& drag = dragState(piece);
    drag.touchPoint = piece.isTooSmall ? event.position : touchPoint;
    // In offset mode the first step of a piece placed before may be long, so it glides there.
    // Later steps, and those of a new piece, are applied at once.
    if (!piece.isTooSmall || drag.hasOffsetMove) return piece.translate(step);
    drag.hasOffsetMove = true;
    host_.transitions().cancel(piece);
    host_.transitions().add(piece, {.time = CATCH_UP_TIME, .x = piece.x() + step.x, .y = piece.y() + step.y});
}

void BuildRules::offsetInit(Piece& piece) {
    DragState& drag = dragState(piece);
    // Zero for a side already within the range. A side of 40 with a lower limit of 100 gives 60,
    // which `offsetMove` keeps between the finger and the piece's bottom right corner, so the far
    // edge is 100 away.
    drag.offset = clampedToOffsetRange(piece.contentSize()) - piece.contentSize();
    // A mark left from an earlier drag ends offset mode, and the piece then follows by plain
    // steps. The next line sets the mark afresh: a piece never placed needs no glide, as `begin`
    // shifts it at once.
    if (drag.hasOffsetMove) piece.isTooSmall = false;
    drag.hasOffsetMove = !drag.lastPos;
}

Vec2 BuildRules::offsetMove(Piece& piece) {
    const DragState& drag = dragState(piece);
    return drag.touchPoint - (piece.contentBounds().bottomRight() + drag.offset);
}

bool BuildRules::isValidPlace(const Piece& piece, Vec2 step) const {
    const Rect& screen = layout().SCREEN_BOUNDS;
    const Rect bounds = piece.contentBounds();
    Rect moved = bounds.translated(step);
    if (piece.isPaster()) {
        return checkBoxInBox(moved, host_.getBounds2(piece.name()), STICKER_MARGIN) && screen.contains(bounds.center());
    }
    Rect toolbar = host_.getBounds();
    if (piece.isWheel()) {
        // Lowers the top of this copy of the toolbar's box by a share of the wheel's height, so a
        // wheel may dip into the toolbar that far before it counts as touching.
        toolbar.yMin += WHEEL_DIP * bounds.height();
        return !checkBoxIntersection(moved, toolbar, WHEEL_MARGIN, WHEEL_MARGIN) &&
               checkBoxInBox(moved, screen, WHEEL_MARGIN);
    }
    // The top strip of a block, where its studs are, is left out. A block reaching 20 above the
    // screen counts as 4 above, which is within BLOCK_MARGIN.
    moved.yMin += STUD_ALLOWANCE;
    return !checkBoxIntersection(moved, toolbar, BLOCK_MARGIN) && checkBoxInBox(moved, screen, BLOCK_MARGIN);
}

/// Flags and dims the piece unless it may be dropped `step` away from where it is.
bool BuildRules::testPlace(Piece& piece, Vec2 step) const {
    const bool isValid = isValidPlace(piece, step);
    // The flag makes `drop` discard the piece. An overlap with another block is kept apart from
    // it: `enterCell` only dims the block, so that `drop` can still try `retreat`.
    dragState(piece).flag = !isValid;
    piece.setAlpha(isValid ? 1 : DOOMED_ALPHA);
    return isValid;
}

bool BuildRules::findAlignedPos(const Piece& wheel) const {
    // Bottoms are compared, not centres, so wheels of different sizes are level when they stand on
    // the same ground. Bottoms at 300 and 301.5 match; 300 and 302 do not.
    const double bottom = wheel.view().contentBounds().yMax;
    return std::ranges::any_of(piecesOf(host_.buildGroup()), [&](const Piece* other) {
        return other != &wheel && other->isWheel() &&
               std::abs(other->view().contentBounds().yMax - bottom) < LEVEL_TOLERANCE;
    });
}

}  // namespace dz
