#pragma once

#include "bricks/views/outlined_piece.h"

namespace dz {

/// The view of a wheel, an ordinary sticker or a machine sticker. While a sticker is pinned it is hidden, and a copy of
/// it rides inside a part of the machine.
class OutlineGroup : public OutlinedPiece {
public:
    /// Throws when the piece has no picture, or is a machine that cannot be made.
    explicit OutlineGroup(std::string name, const PieceViewOptions& options = {});

    /// Null unless this is a machine sticker.
    MachineView* machine() const { return machine_; }
    /// Null unless the sticker is pinned.
    Group* pinnedCopy() const { return pinnedCopy_.get(); }
    /// For the wheels of a course, which have their places marked already.
    void disableCalibrateLine() { wantsCalibrateLine_ = false; }

    void removeSelf() override;
    void setOutlineVisible(bool isVisible) override;
    void scaleOutline() override;
    void flipScale(double x, double y) override;
    void updateCalibrateLine(bool isVisible, Group* parent = nullptr) override;

    bool isPinned() const override { return static_cast<bool>(pinnedCopy_); }
    void updatePinnedAgent(bool isPinned, Group* part = nullptr, MachineView* machine = nullptr) override;
    bool checkPinned(Piece& sticker) override;
    void clearPinnedObjects() override;
    std::vector<PinnedObject> getPinnedObjects() const override;

protected:
    void onRemove() override;

private:
    void pinTo(Group& part, MachineView* machine);
    void release();
    void makePinnedCopy(Group& part);
    void showCopy(bool isShown);
    void rescalePinnedCopy();

    LoadType srcType_;
    Vec2 wh_;  ///< The main picture's listed size.
    MachineView* machine_ = nullptr;
    bool wantsCalibrateLine_ = true;
    Handle<DisplayObject> calibrateLine_;
    Handle<Group> pinnedCopy_;
    Handle<DisplayObject> pinnedOutline_;
    Handle<MachineView> pinnedTarget_;
};

}  // namespace dz
