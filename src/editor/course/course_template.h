#pragma once

#include <string>
#include <vector>

#include "foundation/display/node.h"

namespace dz {

class Piece;
class RectShape;
struct SavedVehicle;

/// The place of one piece in a course model.
struct CourseSlot {
    Piece* ghost = nullptr;
    RectShape* dashedLine = nullptr;  ///< Its blinking outline.
    bool isFitOK = false;             ///< A placed piece sits on it.
    bool isUsed = false;              ///< A piece has been taken from the toolbar for it.
};

/// The slots for pieces of one name, in the order in which they are built.
struct SlotClass {
    std::string name;
    std::vector<CourseSlot*> slots;

    // Null when there is none.
    CourseSlot* firstFree() const;
    CourseSlot* firstUnfitted() const;
};

/// The model of a course build: a faint ghost with outlines, which knows which of its places are filled. The page owns
/// it, and puts the vehicle above it and `topGroup` above that.
class CourseTemplate final : public Node {
public:
    /// `topGroup` takes the ghosts of the stickers that are still missing, which bricks would hide otherwise.
    CourseTemplate(const SavedVehicle& model, Group& topGroup);

    /// The name whose first slot lies lowest comes first.
    const std::vector<SlotClass>& classifiedObjects() const { return classes_; }
    bool isAllFitted() const;

    /// The first slot of the class that the piece is near enough to, taken or not. Null when there is none.
    static CourseSlot* findFit(const SlotClass& slots, const Piece& piece);
    void setFitted(CourseSlot& slot, bool isFitted);

    /// Shows the slot's blinking outline on top of `page`, and puts it away again.
    static void showHint(CourseSlot& slot, Group& page);
    void cancelHint(CourseSlot& slot);

    void restoreTextures();

    /// Whether the slot at `a` is built before the one at `b`: from the bottom up, and from left to right where they
    /// lie more beside than above each other. Rounding can upset it on diagonals, so it is not for `std::sort`.
    static bool isBuiltBefore(Vec2 a, Vec2 b);

private:
    void addSlot(Piece& ghost);
    void classify();

    Group& topGroup_;
    Group& outlines_;
    Group& hints_;
    Group* ghosts_ = nullptr;
    std::vector<CourseSlot> slots_;
    std::vector<SlotClass> classes_;
};

}  // namespace dz
