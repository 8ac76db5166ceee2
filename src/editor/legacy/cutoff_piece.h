#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/display/group.h"

namespace dz {

class TouchEvent;

/// What a cut-off piece tells of itself: enough to draw it again where it lies.
struct CutoffRecord {
    std::string name;
    /// The outline around the piece's origin.
    std::vector<Vec2> outline;
    Vec2 position;
    double rotation = 0;
    Vec2 scale{1, 1};
    Color paint;

    bool operator==(const CutoffRecord&) const = default;
};

/// A piece cut out of a shape and filled with one paint, for the older vehicle view. It hit-tests its shape, describes
/// itself, and can be dragged by a finger while its carriage lets it.
class CutoffPiece : public Group {
public:
    /// The outline lies around the piece's origin, which stands at `initPos`.
    CutoffPiece(std::vector<Vec2> outline, Color paint, Vec2 initPos);

    /// A point on the stage.
    virtual bool shapeContains(Vec2 point) const;
    virtual CutoffRecord toData() const;
    Color getPaint() const { return paint_; }
    /// Takes the piece out of its carriage, and off the screen.
    virtual void clearSelf() { removeSelf(); }
    /// The outline in the frame in which the piece stood at `initPos`.
    std::vector<Vec2> shapeVertices() const;

    /// Dragging by a finger. The carriage adds and removes this listener.
    bool touch(const TouchEvent& event);
    void listen(bool on);
    bool isListening() const { return listener_.isActive(); }

    Vec2 initPos;

private:
    std::vector<Vec2> outline_;
    Color paint_;
    Ticket listener_;
    std::optional<Vec2> grip_;
};

}  // namespace dz
