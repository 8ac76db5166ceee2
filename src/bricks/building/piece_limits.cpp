/*
 * Keeps wheels and stickers in two lists, oldest first, and picks the piece that must leave when a
 * new one would exceed a limit. Blocks are not counted. The piece that increase returns has lost
 * its entry but is still in its group, so taking it away is up to the caller.
 */
#include "bricks/building/piece_limits.h"

#include "bricks/attachments/train_attachment_manager.h"

namespace dz {
namespace {

constexpr size_t MAX_WHEELS = 15;
constexpr size_t MAX_PASTERS = 30;
constexpr int MAX_TREADS = 3;
constexpr int MAX_PARTICLES = 2;
constexpr int MAX_MACHINES = 1;

}  // namespace

PieceLimits::Kind PieceLimits::kindOf(const Piece& piece) {
    if (attachmentTable().isParticle(piece.name())) return Kind::Particle;
    if (pasterIsMachine(piece.name())) return Kind::Machine;
    return isTreadWheel(piece.name()) ? Kind::Tread : Kind::Other;
}

std::optional<int> PieceLimits::limitOf(Kind kind) {
    switch (kind) {
        case Kind::Particle: return MAX_PARTICLES;
        case Kind::Machine: return MAX_MACHINES;
        case Kind::Tread: return MAX_TREADS;
        case Kind::Other: break;
    }
    return std::nullopt;
}

void PieceLimits::enlist(Piece& piece) {
    if (!piece.isBlock()) listOf(piece).push_back({piece, &piece, kindOf(piece)});
}

Piece* PieceLimits::increase(Piece& piece) {
    if (piece.isBlock()) return nullptr;
    std::vector<Entry>& list = listOf(piece);
    const Kind kind = kindOf(piece);
    const std::optional<int> kindLimit = limitOf(kind);

    Piece* replaced = nullptr;
    // The kind goes first: with 15 wheels of which 3 are treads, another tread replaces the newest
    // tread and the total stays 15, whereas an ordinary wheel replaces the newest wheel of any
    // kind.
    if (kindLimit && std::ranges::count(list, kind, &Entry::kind) >= *kindLimit) {
        // Searching backwards finds the newest entry; base() points one past it, hence the step
        // back.
        const auto last = std::prev(std::ranges::find(list.rbegin(), list.rend(), kind, &Entry::kind).base());
        replaced = last->piece.get();
        if (replaced) list.erase(last);
    } else if (list.size() >= (piece.isWheel() ? MAX_WHEELS : MAX_PASTERS)) {
        replaced = list.back().piece.get();
        list.pop_back();
    }
    enlist(piece);
    return replaced;
}

void PieceLimits::decrease(const Piece& piece) {
    // By address, since callers remove a piece first, which empties its handle. The newest entry is the right one
    // should an older piece have had the same address.
    std::vector<Entry>& list = listOf(piece);
    const auto entry = std::ranges::find(list.rbegin(), list.rend(), &piece, &Entry::identity);
    if (entry != list.rend()) list.erase(std::prev(entry.base()));
}

}  // namespace dz
