// The drop, and the judging of a build. The drag up to the drop is in rules_drag.cpp.
#include "bricks/building/rules.h"

#include "bricks/building/block_overlap.h"
#include "bricks/building/piece_order.h"
#include "bricks/building/sticker_steadiness.h"
#include "bricks/catalogue/editor_grid.h"
#include "bricks/views/baffle_group.h"
#include "config/app_config.h"
#include "engine/engine.h"
#include "foundation/display/world.h"
#include "foundation/time/transition_manager.h"

namespace dz {
namespace {

/// A wheel dropped this soon after it stood level with another goes back to that level.
constexpr Millis RELEVEL_TIME = 200ms;
constexpr int MIN_WHEELS = 2;

}  // namespace

// Each piece already in the build group gets a `lastPos` here, so that its first drop counts as a
// Move in `drop` and is not registered with the limits a second time.
BuildRules::BuildRules(BuildHost& host) : host_(host), grid_(editorGrid()), wheelGrid_(wheelGrid()) {
    for (Piece* piece : piecesOf(host.buildGroup())) {
        dragState(*piece).lastPos = piece->position();
        piece->blockType = getBlockType(piece->name());
        limits_.enlist(*piece);
    }
}

// The order matters. `steadiness::onEnd` may push a sticker back, and cancelling the transition
// stops a catch-up glide, so both come before the place is judged. `settle` or `endCheck` then
// sets the flag that `drop` reads.
void BuildRules::ended(Piece& piece, const TouchEvent& event) {
    steadiness::onEnd(piece, event);
    host_.transitions().cancel(piece);
    if (piece.isBlock()) {
        settle(piece);
    } else {
        endCheck(piece, event);
        if (piece.isWheel()) piece.updateCalibrateLine(false);
    }

    const OperationKind outcome = drop(piece, event.phase);
    if (outcome == OperationKind::Delete) {
        host_.makeScaleSliderVisible(false);
    } else {
        if (!piece.isBlock()) {
            host_.setCurrentScaleTarget(piece);
            host_.makeScaleSliderVisible(true);
        }
        checkOrder(piece, event.phase);
    }
    // Asked after `drop` has registered or removed the piece, as the answer depends on both the
    // group and the wheel count.
    host_.setCanGoToNextStep(checkCarComplete());
    // Comes last because it compares the order of the pieces, which `checkOrder` has only now
    // settled.
    recordDrop(piece, outcome);
}

OperationKind BuildRules::drop(Piece& piece, TouchPhase phase) {
    DragState& drag = dragState(piece);
    appConfig().pushAction(fmt::format("S:build drag {} {}{}", piece.name(),
                                       phase == TouchPhase::Cancelled ? "cancelled" : "ended",
                                       drag.flag ? " remove" : ""));
    if (drag.flag) return discard(piece, BuildSound::Vanish2);

    changeParent(piece);
    relevel(piece);
    // `check` is false for wheels and stickers, so they pass here with the placing sound. An
    // overlapping block is kept only if `retreat` finds it room, and then no sound is played.
    if (!check(piece)) {
        host_.playBuildSound(BuildSound::Place);
    } else if (!retreat(piece)) {
        return discard(piece, BuildSound::Vanish1);
    }
    piece.setAlpha(1);

    // The exchange stores the new place and tells whether there was an earlier one. A piece
    // without one has just come into the build, so it is an Add and must be registered.
    const bool wasPlaced = std::exchange(drag.lastPos, piece.position()).has_value();
    if (wasPlaced) return OperationKind::Move;
    amountControl(piece, AmountAction::Increase);
    return OperationKind::Add;
}

void BuildRules::relevel(Piece& wheel) const {
    // The level is taken out as it is read, so it serves one drop at most. `moveWheel` records it.
    // A wheel that slipped off it less than 200 ms ago, by less than one cell's height, returns to
    // it; after a longer time or a wider gap it stays where it was let go.
    const auto level = std::exchange(dragState(wheel).level, std::nullopt);
    if (level && engine().now() - level->time < RELEVEL_TIME && std::abs(level->y - wheel.y()) < grid_.gridH()) {
        wheel.setY(level->y);
    }
}

/// Takes an overlapping block back to the last free cell that it passed. False when that does not help.
bool BuildRules::retreat(Piece& block) const {
    const std::optional<Vec2> free = dragState(block).newestFreePosition();
    if (!free) return false;
    block.setPosition(*free);
    // The cell was free when the block passed it, but another finger may have put a block there
    // since, so it is tested again. On false the block has already been moved, and `drop` then
    // discards it.
    return !check(block);
}

OperationKind BuildRules::discard(Piece& piece, BuildSound sound) {
    piece.removeSelf();
    amountControl(piece, AmountAction::Decrease);
    host_.playBuildSound(sound);
    return OperationKind::Delete;
}

void BuildRules::recordDrop(Piece& piece, OperationKind outcome) {
    OperationRecord* recorder = host_.operationRecorder();
    if (!recorder) return;
    recorder->record(piece, outcome);
    // `discard` has taken a deleted piece out of its group, so this test must come before the
    // parent is used.
    if (piece.isRemoved()) return;
    const Group& group = *piece.parent();
    const auto hasChangedPlace = [&](const Piece* other) {
        return group.indexOf(*other) != other->operationMove.order;
    };
    // A piece noted at index 3 by `setCurrentOrder` that now stands at 5 is enough for one Order
    // record, which follows the record of the drop itself.
    if (std::ranges::any_of(piecesOf(group), hasChangedPlace)) recorder->record(piece, OperationKind::Order);
}

void BuildRules::changeParent(Piece& piece) {
    Group& group = host_.buildGroup();
    if (auto* baffle = piece.as<BaffleGroup>()) {
        baffle->insertTo(group);
    } else if (piece.isBlock() || piece.parent() == &group) {
        group.insert(piece);
    } else {
        display::changeParent(piece, group);
    }
}

void BuildRules::setCurrentOrder(const Piece& piece) {
    const Group* group = piece.parent();
    if (!group) return;
    for (Piece* sibling : piecesOf(*group)) sibling->operationMove.order = group->indexOf(*sibling);
}

bool BuildRules::check(const Piece& piece) const {
    if (!piece.isBlock()) return false;
    const auto isInTheWay = [&](const Piece* other) {
        return other != &piece && other->isBlock() && blocksOverlap(piece, *other, grid_);
    };
    // Both groups are searched, so a block that is still in the temporary group is in the way too.
    // The block itself is skipped by its address, whichever group it is in.
    return std::ranges::any_of(piecesOf(host_.buildGroup()), isInTheWay) ||
           std::ranges::any_of(piecesOf(host_.tempGroup()), isInTheWay);
}

void BuildRules::amountControl(Piece& piece, AmountAction action) {
    if (action == AmountAction::Decrease) return limits_.decrease(piece);
    // The limits may name another piece that has to go to make room. Its Delete is recorded here,
    // during `drop`, and so stands in the log before the Add of the piece that replaced it.
    Piece* replaced = limits_.increase(piece);
    if (!replaced) return;
    host_.removeShadow(*replaced);
    replaced->removeSelf();
    host_.decreaseTouchCount();
    if (OperationRecord* recorder = host_.operationRecorder()) recorder->record(*replaced, OperationKind::Delete);
}

void BuildRules::checkOrder(Piece& piece, TouchPhase phase) {
    Group& group = host_.buildGroup();
    raisePiece(piece);
    sortIntoClasses(group);
    // A cancelled touch gets only the sorting into classes. Pins are updated after that sorting
    // because the search for a machine under a sticker goes front to back and so depends on the
    // order.
    if (phase != TouchPhase::Ended) return;
    updatePins(group);
    sortBlocks(group);
}

bool BuildRules::checkCarComplete() const {
    const std::vector<Piece*> pieces = piecesOf(host_.buildGroup());
    const auto hasAny = [&](bool (*test)(std::string_view)) {
        return std::ranges::any_of(pieces, [test](const Piece* piece) { return test(piece->name()); });
    };
    if (std::ranges::none_of(pieces, &Piece::isBlock)) return false;
    if (hasAny(isTreadWheel) || hasAny(isComponentWheel)) return true;
    // Roller stickers count as one wheel together, however many there are. One wheel and two
    // rollers make 2 and pass; two rollers with no wheel make 1 and fail.
    return limits_.wheelCount() + (hasAny(pasterIsRoller) ? 1 : 0) >= MIN_WHEELS;
}

}  // namespace dz
