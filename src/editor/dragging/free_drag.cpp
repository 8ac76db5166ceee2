/*
 * Makes pieces for the free build's palettes and steers them while they are held. PieceDrag calls
 * pickUp, carry and drop in that order; they pass the touch on to the page's BuildRules, keep an
 * alignment shadow with the piece from pick-up to drop, and hide the page's controls in between.
 * Wheels are created at a set starting size.
 */
#include "editor/dragging/free_drag.h"

#include "bricks/building/drag_state.h"
#include "bricks/building/rules.h"
#include "bricks/catalogue/config.h"
#include "bricks/views/colored_tread.h"
#include "bricks/views/piece_factory.h"
#include "editor/dragging/shadow_tool.h"
#include "editor/draw_scene.h"
#include "editor/pages/free_build.h"
#include "editor/scaling/piece_scaling.h"
#include "editor/scaling/scale_controls.h"
#include "editor/toolbars/block_toolbar.h"

namespace dz {
namespace {

constexpr double PALE_TOOLBAR_ALPHA = 0.25;

}  // namespace

FreeDrag::FreeDrag(FreeBuild& page) : PieceDrag(page), page_(page) {}

Piece& FreeDrag::createPiece(const std::string& name) {
    const BlockType type = getBlockType(name);
    // Whatever is neither a wheel nor a sticker is made as a brick.
    Piece& piece = type == BlockType::Wheel ? createWheel(name)
                   : type == BlockType::Paster
                       ? createPieceView(page_.tempGroup(), name)
                       : createMeshBlock(page_.tempGroup(), name, catalogue().cellSize(), {.useTexture = true});
    page_.setCurrentScaleTarget(piece);
    piece.isTooSmall = Catalogue::isFreeOffset || Catalogue::offsetCheck(piece.contentSize());
    return piece;
}

Piece& FreeDrag::createWheel(const std::string& name) {
    Group& group = page_.tempGroup();
    Piece& wheel = isTreadWheel(name) ? group.add<ColoredTread>(name) : createPieceView(group, name);
    wheel.isNewest = true;
    wheel.setScale(catalogue().baseScale(name) * Catalogue::wheelInitScaleValue);
    // This size becomes the middle of the slider, and the wheel starts some levels above it.
    page_.setCurrentScaleTarget(wheel);
    wheel.scale(Catalogue::wheelInitSliderLevelScale, Catalogue::wheelInitSliderLevelScale);
    // Comes after both scalings, so that the raised starting size is the one remembered.
    scaling::rememberScale(wheel);
    return wheel;
}

void FreeDrag::pickUp(Piece& piece, const TouchEvent& event, bool isNew) {
    if (isNew) {
        // A new piece has no place among the others yet, so it gets a fixed order instead of a
        // check. A pinned sticker is just brought to the front.
        piece.operationMove.order = OperationMove::NEW_PIECE_ORDER;
    } else if (catalogue().isPinnedPaster(piece.name())) {
        piece.toFront();
    } else {
        page_.rules().checkOrder(piece, event.phase);
    }
    page_.rules().begin(piece, event, isNew);
    page_.hide();
    updateToolbarAlpha();
    shadow_tool::createShadow(page_.transitions(), piece, page_.indicatorGroup());
}

void FreeDrag::carry(Piece& piece, const TouchEvent& event, bool isFirstMove) {
    // Repeated on each move, so the controls stay away until drop shows them.
    page_.hide();
    if (isFirstMove) {
        // Waiting for the first move means that a mere tap leaves the pinned objects attached. If
        // the finger went down at x = 100 and the first move reports 130, a placed piece takes 130
        // as its touch point, so those 30 units do not make it jump.
        if (pasterIsMachine(piece.name())) piece.clearPinnedObjects();
        // A first move can be long, as the system waits to see whether the touch is a tap.
        if (piece.parent() == &page_.buildGroup()) dragState(piece).touchPoint = event.position;
    }
    page_.rules().move(piece, event);
    shadow_tool::moveShadow(piece);
}

void FreeDrag::drop(Piece& piece, const TouchEvent& event) {
    page_.removeShadow(piece);
    page_.rules().ended(piece, event);
    page_.show();
    // PieceDrag has lowered the scene's touch count by now, so the bar regains its full alpha
    // unless another wheel is still held.
    updateToolbarAlpha();
}

void FreeDrag::updateToolbarAlpha() {
    page_.blockBar().setAlpha(page_.scene().isWheelHeld() ? PALE_TOOLBAR_ALPHA : 1);
}

}  // namespace dz
