/*
 * Holds the pieces of a broken object and brings them down. A piece has a body and a
 * DestructiblePiece whose flag says whether it still stands. A hit enters through
 * `checkConnection`, which loosens the piece and then searches the grid rows for others left
 * without support. `removePiece` clears the flag, frees the body and starts the fade; `blast` goes
 * through it too, while `removePhysics` and `dispear` clear the flag themselves.
 */
#include "level/destruction/destructible_group.h"

#include "engine/physics/physics.h"
#include "engine/render/canvas.h"
#include "level/context/level_context.h"
#include "level/destruction/damage.h"
#include "level/destruction/destructible.h"

namespace dz {
namespace {

// The fixed mask lacks the bit 0x1000 of loose pieces, so these fall through standing ones; the
// loose mask has it, so loose pieces hit one another.
constexpr CollisionFilter FIXED_PIECE{0x0001, 0x003F};
constexpr CollisionFilter LOOSE_PIECE{0x1000, 0x103F};
constexpr double PIECE_FRICTION = 0.8;
constexpr Millis FADE_DELAY = 500ms;
constexpr Millis PIECE_FADE_TIME = 500ms;
constexpr Millis GROUP_FADE_TIME = 1000ms;

bool isStanding(const Handle<DisplayObject>& cell) {
    return cell && isDestructiblePiece(*cell);
}

void markLoose(DisplayObject& piece) {
    if (auto* state = piece.find<DestructiblePiece>()) state->isAttached = false;
}

void endFadedPiece(DisplayObject& piece, RemovalOptions options) {
    if (!options.doNotRemoveBody) return piece.removeSelf();
    if (Body* body = piece.body()) {
        // The piece was falling as a dynamic body; making it static stops it where it faded.
        body->setType(BodyType::Static);
        body->setSensor(true);
    }
}

}  // namespace

DestructibleGroup::DestructibleGroup(LevelContext& ctx, const DestructibleParams& params)
    : context_(ctx), params_(params) {}

void DestructibleGroup::setTexture(std::shared_ptr<Canvas> texture) {
    texture_ = std::move(texture);
    context_->texturesLost.connect(*this, [this] { texture_->invalidateCache(); });
}

void DestructibleGroup::addPiece(DisplayObject& piece, Vec2 size) {
    piece.attach<DestructiblePiece>();
    physics().addBody(piece, params_.bodyType,
                      {.shape = FixtureBox{size.x / 2, size.y / 2},
                       .density = params_.density,
                       .friction = PIECE_FRICTION,
                       .filter = params_.filterType == 1 ? FIXED_PIECE : LOOSE_PIECE});
}

void DestructibleGroup::checkConnection(DisplayObject& piece) {
    removePiece(piece);
    if (!params_.detachable) return;
    dropLonePieces();
    dropUnsupportedRows();
}

void DestructibleGroup::dropLonePieces() {
    // The last row has nothing below it to rest on, so it is left out here.
    for (size_t r = 0; r + 1 < piecesList_.size(); ++r) {
        const Row& row = piecesList_[r];
        for (size_t c = 0; c < row.size(); ++c) {
            // A piece above does not hold one up. The lookup below uses the same column index, so
            // a row needs at least as many entries as the one over it.
            const bool isHeld = (c > 0 && isStanding(row[c - 1])) || (c + 1 < row.size() && isStanding(row[c + 1])) ||
                                isStanding(piecesList_[r + 1][c]);
            if (row[c] && !isHeld) removePiece(*row[c]);
        }
    }
}

// Goes from the bottom up: in five rows, if row 3 has no standing piece, rows 2, 1 and 0 come down
// and row 4 stays.
void DestructibleGroup::dropUnsupportedRows() {
    bool isAboveBreak = false;
    for (auto row = piecesList_.rbegin(); row != piecesList_.rend(); ++row) {
        isAboveBreak = isAboveBreak || std::ranges::none_of(*row, isStanding);
        if (!isAboveBreak) continue;
        for (const auto& piece : *row) {
            if (piece) removePiece(*piece);
        }
    }
}

void DestructibleGroup::removePiece(DisplayObject& piece, RemovalOptions options) {
    if (!isDestructiblePiece(piece)) return;
    // Cleared at once, not after the fade, so that the support checks that follow no longer count
    // this piece.
    markLoose(piece);
    if (Body* body = piece.body()) {
        body->setFilter(LOOSE_PIECE);
        body->setType(BodyType::Dynamic);
    }
    // Once the context has gone the piece still falls, but without a fade or removal.
    if (!context_) return;
    context_->transMgr.add(piece,
                           {.time = PIECE_FADE_TIME, .delay = FADE_DELAY, .alpha = 0, .onComplete = [&piece, options] {
                                endFadedPiece(piece, options);
                            }});
}

void DestructibleGroup::blast(Vec2 center, double strength, RemovalOptions options) {
    for (DisplayObject& piece : children()) {
        if (!isDestructiblePiece(piece)) continue;
        // Must come before the throw, since a static body takes no impulse. The piece stays a
        // child until its fade ends, so the loop can go on.
        removePiece(piece, options);
        throwPiece(piece, center, strength);
    }
}

void DestructibleGroup::removePhysics() {
    for (DisplayObject& piece : children()) {
        if (!isDestructiblePiece(piece)) continue;
        markLoose(piece);
        physics().removeBody(piece);
    }
}

void DestructibleGroup::dispear() {
    // A hit during the fade then finds no standing piece to handle.
    for (DisplayObject& piece : children()) markLoose(piece);
    if (!context_) return removeSelf();
    context_->transMgr.add(
        *this, {.time = GROUP_FADE_TIME, .delay = FADE_DELAY, .alpha = 0, .onComplete = [this] { removeSelf(); }});
}

}  // namespace dz
