#pragma once

#include "engine/core/owner.h"
#include "engine/input/touch_event.h"

namespace dz {

class BuildPage;
class Piece;

/// Ties fingers to pieces, one to each, whether a piece stands on the grid or has just left a toolbar. What picking up,
/// carrying and dropping mean is the subclass's. A page or its toolbar owns it.
class PieceDrag : public Owner {
public:
    /// Lets fingers pick the piece up from now on.
    void adopt(Piece& piece);
    /// The same for a piece that a finger is pulling out of a toolbar; `began` lies on its card.
    void takeNew(Piece& piece, const TouchEvent& began);

    /// A finger that holds the piece goes on holding it.
    static void setTouchable(Piece& piece, bool isTouchable);
    static bool isHeld(const Piece& piece);

protected:
    explicit PieceDrag(BuildPage& page) : page_(page) {}

    virtual void pickUp(Piece& piece, const TouchEvent& event, bool isNew) = 0;
    virtual void carry(Piece& piece, const TouchEvent& event, bool isFirstMove) = 0;
    /// The finger has let go, or its touch was cancelled.
    virtual void drop(Piece& piece, const TouchEvent& event) = 0;

private:
    bool touch(Piece& piece, const TouchEvent& event);
    void grab(Piece& piece, const TouchEvent& event, bool isNew);
    void follow(Piece& piece, const TouchEvent& event);
    void letGo(Piece& piece, TouchEvent event);

    BuildPage& page_;
};

}  // namespace dz
