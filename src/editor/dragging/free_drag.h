#pragma once

#include <string>

#include "editor/dragging/piece_drag.h"

namespace dz {

class FreeBuild;

/// Dragging in the free build, for both of its toolbars: the building rules lead the piece, the alignment guide follows
/// it, and the controls make way. The page owns it.
class FreeDrag final : public PieceDrag {
public:
    explicit FreeDrag(FreeBuild& page);

    /// Makes the piece of a palette's card, in the page's temp group. A wheel or sticker becomes the scale target.
    Piece& createPiece(const std::string& name);

private:
    void pickUp(Piece& piece, const TouchEvent& event, bool isNew) override;
    void carry(Piece& piece, const TouchEvent& event, bool isFirstMove) override;
    void drop(Piece& piece, const TouchEvent& event) override;

    Piece& createWheel(const std::string& name);
    /// The brick toolbar pales while a wheel is held, since wheels may dip into it.
    void updateToolbarAlpha();

    FreeBuild& page_;
};

}  // namespace dz
