/*
 * Turns raw touches on a piece into one pick-up, a series of moves and one drop, which subclasses
 * handle in pickUp, carry and drop. The state of a drag sits in a Grip attached to the piece, so
 * several pieces can be held at once, each by one finger. A piece enters through adopt, or through
 * takeNew when it comes straight from a card with the finger already down.
 */
#include "editor/dragging/piece_drag.h"

#include "bricks/building/rules.h"
#include "bricks/views/baffle_group.h"
#include "editor/draw_scene.h"
#include "editor/pages/build_page.h"
#include "engine/input/touches.h"
#include "shell/sound/cut_sound_manager.h"

namespace dz {
namespace {

/// An attachment of every piece that can be dragged.
struct Grip {
    bool isTouchable = true;
    /// The latest event of the finger that holds the piece.
    std::optional<TouchEvent> finger;
    // Both flags describe the current hold and are set afresh by grab.
    bool isNew = false;
    bool hasMoved = false;
};

}  // namespace

void PieceDrag::adopt(Piece& piece) {
    piece.attach<Grip>();
    piece.touchSignal().connect(*this, [this, &piece](const TouchEvent& event) { return touch(piece, event); });
    if (auto* baffle = piece.as<BaffleGroup>()) {
        // Passes on just the start of a touch; grab then focuses the finger on the piece itself.
        // The handle guards against a drag that has gone.
        baffle->makeTopTouchable([drag = Handle{this}](BaffleGroup& master, const TouchEvent& event) {
            return drag && event.phase == TouchPhase::Began && drag->touch(master, event);
        });
    }
}

void PieceDrag::takeNew(Piece& piece, const TouchEvent& began) {
    adopt(piece);
    grab(piece, began, true);
}

void PieceDrag::setTouchable(Piece& piece, bool isTouchable) {
    piece.ensure<Grip>().isTouchable = isTouchable;
}

bool PieceDrag::isHeld(const Piece& piece) {
    const auto* grip = piece.find<Grip>();
    return grip && grip->finger;
}

bool PieceDrag::touch(Piece& piece, const TouchEvent& event) {
    const Grip& grip = piece.ensure<Grip>();
    if (event.phase == TouchPhase::Began) {
        if (!grip.isTouchable || !piece.contains(event.position)) return false;
        // A second finger on a held piece is consumed but does not take over.
        if (!grip.finger) grab(piece, event, false);
        return true;
    }

    // An event with id 0 speaks for whichever finger holds the piece. If finger 3 holds it, an
    // event of finger 5 is ignored, while an ending with id 0 drops the piece at finger 3's last
    // position.
    const bool isMadeUp = event.id == 0;
    if (!grip.finger || (!isMadeUp && event.id != grip.finger->id)) return false;
    if (!event.isOver()) {
        follow(piece, event);
    } else {
        letGo(piece, isMadeUp ? grip.finger->withPhase(event.phase) : event);
    }
    return true;
}

void PieceDrag::grab(Piece& piece, const TouchEvent& event, bool isNew) {
    // Replaces the whole Grip, so hasMoved starts false again. The finger is stored before pickUp
    // runs, so isHeld is already true there.
    piece.ensure<Grip>() = {.finger = event, .isNew = isNew};
    touches().setFocus(piece, event.id);
    page_.scene().increaseTouchCount(piece);
    BuildRules::setCurrentOrder(piece);
    pickUp(piece, event, isNew);
    page_.scene().sounds().blockPick();
}

void PieceDrag::follow(Piece& piece, const TouchEvent& event) {
    Grip& grip = piece.ensure<Grip>();
    grip.finger = event;
    // The exchange returns the old flag, so the first move alone is reported as such.
    carry(piece, event, !std::exchange(grip.hasMoved, true));
}

void PieceDrag::letGo(Piece& piece, TouchEvent event) {
    Grip& grip = piece.ensure<Grip>();
    // A piece that was flicked out in a single move still lies on its card, and is judged where the finger is.
    if (grip.isNew && !grip.hasMoved) follow(piece, event.withPhase(TouchPhase::Moved));
    // Cleared before drop, which may remove the piece; the grip is not touched after that.
    grip.finger.reset();
    touches().releaseFocus(piece);
    page_.scene().decreaseTouchCount(piece);
    drop(piece, event);
}

}  // namespace dz
