/*
 * Replays a build log as an animation. A repeating timer offers the next step to read, which
 * refuses it while a tween is running, so steps that move a piece run one after another. Pieces
 * are found by ids counted from 0 in the order of the adds, the numbering that the log itself
 * uses. Between two replays clean resets the ids and the shift, so it has to come before
 * centeringData, and play comes last.
 */
#include "bricks/building/operation_player.h"

#include "bricks/building/piece_order.h"
#include "bricks/catalogue/config.h"
#include "bricks/views/outline_group.h"
#include "bricks/views/piece_factory.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "foundation/log.h"

namespace dz {
namespace {

constexpr Millis DEFAULT_INTERVAL = 20ms;
constexpr Millis DEFAULT_ADD_TIME = 200ms;
constexpr Millis DEFAULT_LEAVE_TIME = 200ms;
constexpr Millis DEFAULT_MOVE_TIME = 80ms;
/// Pieces come and go this far to either side of the screen's centre.
constexpr int DOOR_SPREAD = 768;
constexpr double LEAVING_ALPHA = 0.5;

/// Invisible, and takes the id of a piece that could not be made.
class Placeholder : public Piece {
public:
    explicit Placeholder(std::string name) : Piece(std::move(name)) {
        add<RectShape>(Vec2{2, 2});
        setVisible(false);
    }
};

/// As in the editor, a machine lets go of its stickers before it changes, and a pinned sticker shows itself.
void unpin(Piece& piece) {
    piece.clearPinnedObjects();
    piece.updatePinnedAgent(false);
}

double randomDoorX() {
    return layout().CX + engine().random().integer(-DOOR_SPREAD, DOOR_SPREAD);
}

/// The pieces that are left at the end of a log, with their last positions and scales, by id.
std::map<int, operation::Add> finalPieces(const OperationLog& log) {
    // Ids count adds only and are not used again: after add, add, delete 0, add, the pieces left
    // are 1 and 2. Steps for a piece that is gone change nothing.
    std::map<int, operation::Add> pieces;
    int nextId = 0;
    for (const Operation& step : log.data) {
        if (const auto* add = std::get_if<operation::Add>(&step)) {
            pieces[nextId++] = *add;
        } else if (const auto* move = std::get_if<operation::Move>(&step); move && pieces.contains(move->id)) {
            pieces[move->id].position = move->position;
        } else if (const auto* scale = std::get_if<operation::Scale>(&step); scale && pieces.contains(scale->id)) {
            pieces[scale->id].scale = scale->scale;
        } else if (const auto* removal = std::get_if<operation::Delete>(&step)) {
            pieces.erase(removal->id);
        }
    }
    return pieces;
}

Piece& makePiece(Group& parent, BlockType type, const std::string& name, Vec2 cell) {
    if (type == BlockType::Block) return createMeshBlockThumb(parent, name, cell, {.withOutPolygon = true});
    // Special names are asked about before the general sticker case, which would otherwise take
    // those that are stickers.
    if (catalogue().isSpecialScalablePaster(name) || catalogue().isSpecialBaffle(name)) {
        return createPieceView(parent, name, {.noOutline = true});
    }
    if (type == BlockType::Paster) return parent.add<OutlineGroup>(name, PieceViewOptions{.noOutline = true});
    return parent.add<PicturePiece>(name, PicturePiece::Source::Thumb);
}

}  // namespace

OperationPlayer::OperationPlayer() : cell_(catalogue().cellSize()) {}

void OperationPlayer::setData(OperationLog log) {
    log_ = std::move(log);
    // Read afresh for each log, or the doubling for version 1.0 would add up over several calls.
    cell_ = catalogue().cellSize();
    if (log_.version == "1.0") cell_ *= 2;
}

std::optional<Rect> OperationPlayer::finalExtent() const {
    if (log_.bounds) return log_.bounds;
    std::optional<Rect> extent;
    for (const auto& [id, piece] : finalPieces(log_)) {
        const double width = getObjectWH(piece.blockType, piece.name, cell_).x * std::abs(piece.scale.x);
        // A block's x is its left edge, that of other pieces their centre: at x 300 and 100 wide,
        // a block spans 300 to 400 and a wheel 250 to 350. The absolute scale above keeps the
        // width of a flipped piece positive.
        const double left = piece.position.x - (piece.blockType == BlockType::Block ? 0 : width / 2);
        const Rect span = Rect::at({left, 0}, {width, 0});
        extent = extent ? extent->united(span) : span;
    }
    return extent;
}

void OperationPlayer::centeringData() {
    const std::optional<Rect> extent = finalExtent();
    if (!extent) return;
    if (extent->xMin < layout().L) {
        offsetX_ = layout().L - extent->xMin;
    } else if (extent->xMax > layout().R) {
        // The shift starts as the overhang and is taken back in half cells until the left edge
        // fits as well. With a screen from 0 to 1000, cells 100 wide and a vehicle from 150 to
        // 1200, 200 becomes 150, and the vehicle ends up from 0 to 1050. If nothing above 0 is
        // left, the vehicle stays put.
        double shift = extent->xMax - layout().R;
        while (extent->xMin - shift < layout().L) shift -= cell_.x / 2;
        if (shift > 0) offsetX_ = -shift;
    }
}

void OperationPlayer::play(ReplayOptions options) {
    if (!parent()) return;
    const double pace = appConfig().testMode ? 0 : 1;
    addTime_ = options.addTime.value_or(DEFAULT_ADD_TIME * pace);
    leaveTime_ = options.moveTime.value_or(DEFAULT_LEAVE_TIME * pace);
    moveTime_ = options.deleteTime.value_or(DEFAULT_MOVE_TIME * pace);
    isBusy_ = false;

    // The closure owns the index, so each play begins at the first step.
    auto tick = [this, next = size_t{0}, onComplete = std::move(options.onComplete)](const TimerEvent& event) mutable {
        // Reached with an empty log, for which onComplete is not called.
        if (next >= log_.data.size()) {
            event.source.cancel();
            return logger().debug("Operation play error! Empty data!");
        }
        // A refused step is offered again at the next tick. At the default times an add of 200 ms
        // holds back the next step for about ten ticks of 20 ms.
        if (read(log_.data[next])) ++next;
        if (next < log_.data.size()) return;
        event.source.cancel();
        logger().debug("Operation play complete!");
        if (onComplete) onComplete();
    };
    timerMgr.setInterval(options.interval.value_or(DEFAULT_INTERVAL * pace), std::move(tick));
}

bool OperationPlayer::read(const Operation& step) {
    if (isBusy_) return false;
    std::visit([this](const auto& operation) { perform(operation); }, step);
    return true;
}

void OperationPlayer::perform(const operation::Add& add) {
    Piece& piece = createObject(add.blockType, add.name);
    piece.operationId = nextId_++;
    // Blocks ignore the logged scale, since their size comes from the cell.
    if (!piece.isBlock()) piece.scaleTo(add.scale);
    piece.setPosition({randomDoorX(), layout().B + piece.height() / 2});
    animate(piece, {.time = addTime_, .x = add.position.x + offsetX_, .y = add.position.y});
}

void OperationPlayer::perform(const operation::Move& move) {
    Piece* piece = findObject(move.id);
    if (!piece) return;
    unpin(*piece);
    animate(*piece, {.time = moveTime_, .x = move.position.x + offsetX_, .y = move.position.y});
}

void OperationPlayer::perform(const operation::Scale& scale) {
    Piece* piece = findObject(scale.id);
    if (!piece) return;
    unpin(*piece);
    piece->scaleTo(scale.scale);
}

void OperationPlayer::perform(const operation::Order& order) {
    // The pieces are raised in turn, so later ids end up in front of earlier ones. Sorting comes
    // afterwards and keeps this order within a class.
    for (const int id : order.ids) {
        if (Piece* piece = findObject(id)) raisePiece(*piece);
    }
    sortIntoClasses(*this);
    updatePins(*this);
}

void OperationPlayer::perform(const operation::Delete& removal) {
    Piece* piece = findObject(removal.id);
    if (!piece) return;
    unpin(*piece);
    // The piece is removed only on arrival; until then isBusy_ keeps later steps of the replay
    // from reaching it.
    animate(*piece, {.time = leaveTime_,
                     .x = randomDoorX(),
                     .y = layout().T - piece->height() / 2,
                     .alpha = LEAVING_ALPHA,
                     .onComplete = [piece] { piece->removeSelf(); }});
}

void OperationPlayer::animate(Piece& piece, TweenOptions tween) {
    // Returns before isBusy_ is set, so a placeholder does not hold up the replay.
    if (piece.as<Placeholder>()) return;
    isBusy_ = true;
    tween.transition = easing::inOutQuart;
    tween.onComplete = [this, onArrival = std::move(tween.onComplete)] {
        isBusy_ = false;
        if (onArrival) onArrival();
    };
    transMgr.add(piece, std::move(tween));
}

Piece& OperationPlayer::createObject(BlockType type, const std::string& name) {
    Piece* piece = nullptr;
    try {
        piece = &makePiece(*this, type, name, cell_);
    } catch (const Error& error) {
        logger().error(error.what());
        piece = &add<Placeholder>(name);
    }
    piece->blockType = type;
    return *piece;
}

Piece* OperationPlayer::findObject(int id) const {
    const std::vector<Piece*> pieces = piecesOf(*this);
    const auto found = std::ranges::find(pieces, id, &Piece::operationId);
    return found == pieces.end() ? nullptr : *found;
}

void OperationPlayer::stop() {
    timerMgr.cancelAll();
    transMgr.cancelAll();
}

void OperationPlayer::clean() {
    // Timers and tweens end before the pieces they work on are removed.
    stop();
    removeChildren();
    nextId_ = 0;
    isBusy_ = false;
    offsetX_ = 0;
}

void OperationPlayer::clearSelf() {
    stop();
    removeSelf();
}

}  // namespace dz
