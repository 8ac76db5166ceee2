#pragma once

#include "editor/dragging/piece_drag.h"

namespace dz {

class CourseBuild;
struct CourseSlot;
struct SlotClass;

/// Dragging in a course build: the place of the piece in hand blinks, and a piece dropped near a place of its name fits
/// there. The page owns it.
class CourseDrag final : public PieceDrag {
public:
    explicit CourseDrag(CourseBuild& page);

    /// Makes the piece for the first free slot, in the page's temp group. Null when all are taken.
    Piece* createPiece(const SlotClass& slots);

private:
    void pickUp(Piece& piece, const TouchEvent& event, bool isNew) override;
    void carry(Piece& piece, const TouchEvent& event, bool isFirstMove) override;
    void drop(Piece& piece, const TouchEvent& event) override;

    /// Takes a brick that overlaps another back to the last free cell that it passed. False when there is none.
    bool clearOfOthers(Piece& piece) const;
    void fit(Piece& piece, CourseSlot* slot);
    void discard(Piece& piece);

    CourseBuild& page_;
};

}  // namespace dz
