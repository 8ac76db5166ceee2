/*
 * Makes pieces for the toolbar's cards and fits them onto the model's slots. createPiece reserves
 * a free slot, pickUp makes a slot blink, carry follows the finger, and drop either keeps the
 * piece and looks for a slot where it lies, or discards it and gives the reserved slot back. The
 * reserved slot and the one that the piece sits on may differ, since a piece fits any slot of its
 * class, so isUsed and isFitOK are tracked apart. The page's BuildRules do the moving and the
 * overlap checks.
 */
#include "editor/course/course_drag.h"

#include "bricks/building/drag_state.h"
#include "bricks/building/operation_record.h"
#include "bricks/building/rules.h"
#include "bricks/catalogue/config.h"
#include "bricks/views/outline_group.h"
#include "bricks/views/piece_factory.h"
#include "config/app_config.h"
#include "editor/course/course_build.h"
#include "editor/course/course_build_toolbar.h"
#include "editor/course/course_template.h"
#include "editor/draw_scene.h"
#include "shell/sound/cut_sound_manager.h"

namespace dz {
namespace {

constexpr Millis GLIDE_TIME = 100ms;

/// What ties a piece to the model; an attachment.
struct SlotTies {
    const SlotClass* slots = nullptr;
    CourseSlot* tiedItem = nullptr;  ///< Used up by taking the piece.
    CourseSlot* meantFor = nullptr;  ///< Blinks while the piece is held.
    CourseSlot* fitBlock = nullptr;  ///< The one that it sits on, if any.
};

SlotTies& tiesOf(Piece& piece) {
    return piece.ensure<SlotTies>();
}

/// A wheel or sticker has the size and direction of its own slot, so it stays with that while it is open.
CourseSlot* slotToHint(Piece& piece) {
    const SlotTies& ties = tiesOf(piece);
    if (ties.fitBlock) return ties.fitBlock;
    // A brick is shown the first open slot of its class. Other pieces look for another one only
    // when a piece already sits on their own. With no slot open, the hint stays on the last one.
    CourseSlot* open = piece.isBlock() || ties.meantFor->isFitOK ? ties.slots->firstUnfitted() : nullptr;
    return open ? open : ties.meantFor;
}

Piece& createLike(Group& parent, const Piece& ghost) {
    if (ghost.isBlock()) return createMeshBlock(parent, ghost.name(), catalogue().cellSize(), {.useTexture = true});
    Piece& piece = createPieceView(parent, ghost.name(), {.noOutline = true});
    // findFit compares edges, so a piece that is not a brick needs its ghost's scale to match.
    piece.scaleTo(OperationRecord::getObjectScale(ghost));
    if (auto* outlined = piece.as<OutlineGroup>()) outlined->disableCalibrateLine();
    return piece;
}

}  // namespace

CourseDrag::CourseDrag(CourseBuild& page) : PieceDrag(page), page_(page) {}

Piece* CourseDrag::createPiece(const SlotClass& slots) {
    CourseSlot* free = slots.firstFree();
    if (!free) return nullptr;
    // Reserved at once, so that the next piece gets another slot. A class of three slots yields
    // three pieces, then null until a discard frees one.
    free->isUsed = true;
    Piece& piece = createLike(page_.tempGroup(), *free->ghost);
    piece.isNewest = free->ghost->isNewest;
    piece.isTooSmall = Catalogue::isCourseOffset || Catalogue::offsetCheck(piece.contentSize());
    tiesOf(piece) = {.slots = &slots, .tiedItem = free, .meantFor = free};
    return &piece;
}

void CourseDrag::pickUp(Piece& piece, const TouchEvent& event, bool isNew) {
    // The glide that fit starts may still be running and would pull the piece away from the
    // finger.
    page_.transitions().cancel(piece);
    if (!isNew) page_.rules().checkOrder(piece, event.phase);
    // drop puts away the hint of whatever slot meantFor names, so it must not change while the
    // piece is held.
    tiesOf(piece).meantFor = slotToHint(piece);
    CourseTemplate::showHint(*tiesOf(piece).meantFor, page_);
    page_.rules().begin(piece, event, isNew);
}

void CourseDrag::carry(Piece& piece, const TouchEvent& event, bool isFirstMove) {
    if (isFirstMove) piece.clearPinnedObjects();
    page_.rules().move(piece, event);
}

void CourseDrag::drop(Piece& piece, const TouchEvent& event) {
    BuildRules& rules = page_.rules();
    const SlotTies& ties = tiesOf(piece);
    piece.isBlock() ? rules.settle(piece) : rules.endCheck(piece, event);
    piece.updateCalibrateLine(false);
    // This must come before fit, which may point meantFor at another slot and leave the wrong
    // outline blinking.
    page_.model().cancelHint(*ties.meantFor);

    const bool isOutside = dragState(piece).flag;
    appConfig().pushAction(fmt::format("S:build drag {} {}{}", piece.name(),
                                       event.phase == TouchPhase::Cancelled ? "cancelled" : "ended",
                                       isOutside ? " remove" : ""));
    if (!isOutside) rules.changeParent(piece);
    if (isOutside || !clearOfOthers(piece)) {
        page_.playBuildSound(isOutside ? BuildSound::Vanish1 : BuildSound::Vanish2);
        return discard(piece);
    }

    // Without a slot in reach this passes null: the piece stays where it was dropped and merely
    // counts as not fitted.
    fit(piece, CourseTemplate::findFit(*ties.slots, piece));
    dragState(piece).lastPos = piece.position();
    rules.checkOrder(piece, event.phase);
    piece.setAlpha(1);
    page_.toolbar().updateCard(*ties.slots);
}

bool CourseDrag::clearOfOthers(Piece& piece) const {
    if (!page_.rules().check(piece)) return true;
    const std::optional<Vec2> free = dragState(piece).newestFreePosition();
    if (free) piece.setPosition(*free);
    // Checked again because the piece may have moved. If it still overlaps, drop discards it.
    return !page_.rules().check(piece);
}

void CourseDrag::fit(Piece& piece, CourseSlot* slot) {
    CourseTemplate& model = page_.model();
    SlotTies& ties = tiesOf(piece);
    CourseSlot* previous = std::exchange(ties.fitBlock, slot);
    // Clearing the old slot before filling the new one also works when they are the same: it ends
    // up filled, and the return further down skips the sound.
    if (previous) model.setFitted(*previous, false);
    if (!slot) return page_.playBuildSound(BuildSound::Place);

    model.setFitted(*slot, true);
    ties.meantFor = slot;
    // A brick keeps the place that the rules settled it on, while a wheel or sticker may be
    // further off and glides onto its ghost.
    if (!piece.isBlock()) {
        // Where a sticker ends up decides whether it rides on a machine.
        const auto settle = [this, &piece] { page_.rules().checkOrder(piece, TouchPhase::Ended); };
        page_.transitions().add(
            piece, {.time = GLIDE_TIME, .x = slot->ghost->x(), .y = slot->ghost->y(), .onComplete = settle});
    }
    if (slot == previous) return;
    CutSoundManager& sounds = page_.scene().sounds();
    model.isAllFitted() ? sounds.blockPlaceAllOk() : sounds.blockPlaceOk();
}

void CourseDrag::discard(Piece& piece) {
    // A copy, because the ties are attached to the piece and may go with it.
    const SlotTies ties = tiesOf(piece);
    piece.removeSelf();
    ties.tiedItem->isUsed = false;
    if (ties.fitBlock) page_.model().setFitted(*ties.fitBlock, false);
    // Comes after isUsed is cleared, since the toolbar looks for a free slot to decide whether the
    // card returns.
    page_.toolbar().updateCard(*ties.slots);
}

}  // namespace dz
