#pragma once

#include "bricks/catalogue/brick_name.h"
#include "bricks/tables/special_scalable_pasters.h"
#include "foundation/display/node.h"

namespace dz {

class MachineView;

/// What a piece was like when the present touch began; the operation log writes only what has changed since.
struct OperationMove {
    Vec2 position;
    Vec2 scale{1, 1};  ///< At the last press on the scale slider.
    int order = 0;     ///< Its index in its parent; NEW_PIECE_ORDER for a piece just pulled out of a toolbar.

    static constexpr int NEW_PIECE_ORDER = -1;
};

/// A sticker that rides on a part of a machine.
struct PinnedObject {
    Handle<DisplayObject> target;
    Handle<Group> parent;
    bool isAttachemnt = false;  ///< In the game: the target is the attachment made for the sticker.
};

/// A brick, wheel or sticker on screen; `name()` is its brick name. The editor, the building rules, the saver and the
/// vehicle use every piece through this protocol. Each default is the answer of a view that lacks the feature.
class Piece : public Node {
public:
    explicit Piece(std::string name);

    BlockType blockType;
    std::optional<std::string> gridId;  ///< A block's bottom-left cell, as last accepted.
    /// Its number in the operation log; absent before its "add" and after its "delete".
    std::optional<int> operationId;
    OperationMove operationMove;
    std::optional<double> initScaleValue;  ///< The scale that the scale slider works around.
    bool isNewest = false;                 ///< A wheel that snaps by its bottom instead of its centre.
    bool isTooSmall = false;               ///< Dragged at an offset from the finger.

    bool isBlock() const { return blockType == BlockType::Block; }
    bool isWheel() const { return blockType == BlockType::Wheel; }
    bool isPaster() const { return blockType == BlockType::Paster; }

    /// The picture inside the piece, without its selection outline.
    DisplayObject& view() const { return *view_; }
    const std::string& imagePath() const { return imagePath_; }

    using Group::contains;
    /// Whether a point of the stage that lies in the piece's box lies on the piece itself.
    virtual bool contains(Vec2 /*point*/) const { return true; }

    // Selecting and scaling.

    virtual void setOutlineVisible(bool /*isVisible*/) {}
    /// Refits the selection outline after the scale has changed.
    virtual void scaleOutline() {}
    /// The scale that the slider works on; negative when mirrored.
    virtual double getScale() const { return xScale(); }
    /// Nothing means the catalogue's range for this kind of piece.
    virtual std::optional<ScaleRange> getScaleRange() const { return std::nullopt; }
    /// Takes on a stored scale, in the view's own way of scaling.
    virtual void scaleTo(Vec2 scale) { setScaleXY(scale); }
    virtual void flipScale(double /*x*/, double /*y*/) {}
    /// Shows or hides the line under a dragged wheel, moving it into `parent` when one is given.
    virtual void updateCalibrateLine(bool /*isVisible*/, Group* /*parent*/ = nullptr) {}
    /// Draws again what the system may have dropped while the app was suspended.
    virtual void onSystemResume() {}

    // Stickers that ride on a machine.

    virtual bool isPinned() const { return false; }
    /// Pins the sticker to a part of a machine, or releases it.
    virtual void updatePinnedAgent(bool /*isPinned*/, Group* /*part*/ = nullptr, MachineView* /*machine*/ = nullptr) {}
    /// Whether the sticker's origin lies on this piece. A machine also pins it there.
    virtual bool checkPinned(Piece& /*sticker*/) { return false; }
    virtual void clearPinnedObjects() {}
    virtual std::vector<PinnedObject> getPinnedObjects() const { return {}; }

protected:
    void setView(DisplayObject& view, std::string imagePath);

private:
    DisplayObject* view_ = this;
    std::string imagePath_;
};

/// The pieces among a group's children, back to front. The loose layers of baffles are not pieces.
std::vector<Piece*> piecesOf(const Group& group);

/// The pieces of one vehicle, as the editor builds them, the loader makes them and the saver stores them.
class PieceGroup : public Group {
public:
    std::optional<double> gridScale;
    std::optional<std::string> courseName;  ///< The template that the vehicle came from.
    int editTimes = 0;

    double offsetX = 0;  ///< How far loading moved the vehicle to get it on screen.
    int offsetI = 0;     ///< The rows from the document's grid to this device's.
    int offsetJ = 0;     ///< The columns, likewise.

    bool wasShifted() const { return offsetX != 0 || offsetI != 0 || offsetJ != 0; }
};

}  // namespace dz
