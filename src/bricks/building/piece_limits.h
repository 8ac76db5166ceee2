#pragma once

#include "bricks/views/piece.h"

namespace dz {

/// How many wheels and stickers a vehicle may carry, in all and of each kind. A limit never refuses a piece: the one
/// registered last makes room for it. The building rules own it.
class PieceLimits {
public:
    /// Registers a piece whatever the limits.
    void enlist(Piece& piece);
    /// Registers a piece, and answers the one that has to go for it, if any.
    [[nodiscard]] Piece* increase(Piece& piece);
    void decrease(const Piece& piece);

    int wheelCount() const { return static_cast<int>(wheels_.size()); }

private:
    enum class Kind { Other, Particle, Machine, Tread };
    /// A piece that was removed behind the rules' back stays registered.
    struct Entry {
        Handle<Piece> piece;
        const Piece* identity;
        Kind kind;
    };

    static Kind kindOf(const Piece& piece);
    static std::optional<int> limitOf(Kind kind);
    std::vector<Entry>& listOf(const Piece& piece) { return piece.isWheel() ? wheels_ : pasters_; }

    std::vector<Entry> wheels_;
    std::vector<Entry> pasters_;
};

}  // namespace dz
