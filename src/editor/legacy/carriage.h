#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editor/legacy/cutoff_piece.h"
#include "foundation/display/node.h"

namespace dz {

/// A side of a box.
enum class Bound { XMin, XMax, YMin, YMax };

/// The older form of a vehicle view: a group of cut-off pieces that it walks, moves in and out, centres itself on and
/// describes. The selection outline, when the owner sets one, lies among its children but is no piece. Its data is the
/// list of its pieces' records.
class LegacyCarriage : public Node {
public:
    explicit LegacyCarriage(std::string typeName);

    /// Every piece in child order, until the visit answers true.
    void each(const std::function<bool(CutoffPiece&)>& visit);
    std::vector<CutoffPiece*> getChildren();
    int getChildrenNum();
    /// Whether a point on the stage lies on any piece.
    bool shapeContains(Vec2 point);

    /// Takes a piece in: `plain` keeps its local numbers, otherwise it keeps its place on the screen and the carriage
    /// centres itself on its pieces. A piece that is in already comes to the top.
    void addCutoff(CutoffPiece& piece, bool plain = false);
    void removeCutoff(CutoffPiece& piece) { piece.clearSelf(); }
    /// Each piece listens to its own touches while on, and never twice.
    void setDraggable(bool on);
    bool isDraggable() const { return isDraggable_; }

    /// The given scale, or the x scale, less `initScaleValue`; 0 without one.
    double getScaleValue(std::optional<double> scale = {}) const;
    const std::string& getTypeName() const { return typeName_; }
    void clearSelectedOutline();

    /// Moves the origin onto the pieces' centre without a change on the screen.
    void centering() { translate({0, 0}); }
    /// Centres itself, then moves everything by the offset.
    void translate(Vec2 offset);
    /// Centres its children on the origin, then moves by the point less the pieces' former centre; from a centred
    /// carriage, the pieces end there.
    void translateTo(Vec2 point);
    /// The centre of the outline points that the test accepts, on the stage; not a number both ways when it accepts
    /// none. The test gets a point and the carriage's content bound of that side.
    Vec2 getShapeBoundaryPoint(Bound side, const std::function<bool(Vec2 point, double edge)>& test);

    std::vector<Color> getPaints();
    std::vector<CutoffRecord> toData();
    /// Clears every piece and then the carriage. A piece that does not leave by itself goes with the carriage.
    void clearSelf();

    Handle<DisplayObject> selectedOutline;
    std::optional<double> initScaleValue;

private:
    /// The centre of the content bounds, in the parent's coordinates.
    Vec2 centerInParent() const;

    std::string typeName_;
    bool isDraggable_ = true;
};

}  // namespace dz
