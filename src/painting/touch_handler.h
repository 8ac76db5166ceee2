#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ticket.h"
#include "engine/display/display_object.h"
#include "engine/time/timers.h"

namespace dz {

class SpineAnimation;
class Text;

/// What a stroke listener draws on: the object that takes the touches, the canvases it may stand for, and how it
/// stamps. Points are content points.
struct DrawingSurface {
    Handle<DisplayObject> group;
    /// Their `stopReceiveTouchEvent` flags, set while a stroke is under way elsewhere.
    std::vector<bool*> canvasFlags;
    /// The flag of the canvas this surface draws on, when there is one.
    bool* tiedCanvasFlag = nullptr;
    std::function<double()> getBrushSize;
    std::function<void(Vec2)> onDrawEvent;
    std::function<void()> invalidate;
};

/// How many stamps an arc of this length gets: about one for every 2.5 units, and no fewer than one for every fifth
/// of the stamp's diameter; 10 for an arc of no length.
int bezierSteps(double length, double stampDiameter);

/// A stroke listener, installed on the surface's object.
class StrokeListener {
public:
    enum class Kind { Bezier, Linear };

    /// The Bezier listener answers no touch, so touches reach the objects below too; the linear one answers all.
    StrokeListener(DrawingSurface surface, Kind kind, std::function<void()> onMove = {},
                   std::function<void()> onEnd = {});
    ~StrokeListener() { ticket_.cancel(); }

    /// Stamps every unit along the way from one point to another; the last point is kept in `pointA`.
    void interpolation(Vec2 from, Vec2 to);
    /// One quadratic arc from `lastP` through the control point to the end, `MAX_STEPS` stamps.
    void quadraticBezier(Vec2 control, Vec2 end);
    /// The same arc, stamped at the points of its adaptive subdivision: more of them where it bends.
    void quadraticBezier1(Vec2 control, Vec2 end);
    void setMaxInterPolationSteps(int steps) { DEFAULT_STEPS = steps; }

    std::optional<Vec2> currP, lastP;
    Vec2 pointA, pointB;
    int MAX_STEPS = 30;
    int DEFAULT_STEPS = 25;
    bool canDraw = true;
    bool isFocus = false;

private:
    bool touch(const TouchEvent& event);
    bool bezierTouch(const TouchEvent& event);
    bool linearTouch(const TouchEvent& event);
    void begin(const TouchEvent& event);
    void linearInterpolation(Vec2 from, Vec2 to);
    void flagCanvases(bool stopped);

    DrawingSurface surface_;
    Kind kind_;
    std::function<void()> onMove_, onEnd_;
    Ticket ticket_;
};

namespace touch_handler {

StrokeListener& addCanvasTouchListener(DrawingSurface surface, std::function<void()> onMove = {},
                                       std::function<void()> onEnd = {});
StrokeListener& addCanvasTouchListener2(DrawingSurface surface, std::function<void()> onMove = {},
                                        std::function<void()> onEnd = {});

/// What a plain drag listener calls, each with the touch event; set them after `addDragEvent`.
struct DragEvent {
    std::function<void(const TouchEvent&)> onPress, onMoved, onRelease;
    bool lock = false;
    bool isFocus = false;
    Vec2 start;
    void removeDragEvent() { ticket.cancel(); }
    ~DragEvent() { ticket.cancel(); }
    Ticket ticket;
};

/// The object follows the finger. A cancelled touch lets go of the finger without `onRelease`.
DragEvent& addDragEvent(DisplayObject& object);

/// A child of a scrolling strip that has been pressed and waits to see whether the finger drags the strip instead.
struct StripChild {
    Timer tapDelay;
    /// Undoes the press; called once, at the strip's first move.
    std::function<void()> reset;
};

/// A strip of buttons longer than its parent, which a finger scrolls along one axis. Past either end it follows the
/// finger by half; let go, it glides on and slows down, and one past an end is pulled back to it.
struct ScrollStrip {
    enum class Direction { Horizontal, Vertical };

    /// The strip's positions that keep its parent covered, worked out once at installation.
    Rect sliderBoundary;
    Direction direction = Direction::Horizontal;
    /// The touches of the drag under way.
    std::vector<TouchEvent> moveDots;
    /// The finger less the strip's position, on the axis, while a finger is down.
    std::optional<double> grab;
    bool isFocus = false;
    /// The glide, while one runs.
    Timer slideAuto;
    std::optional<StripChild> focusChild;
    Ticket ticket;
    ~ScrollStrip() {
        ticket.cancel();
        slideAuto.cancel();
    }
};

/// Leaves every touch to the strip's children as well. `onMove` hears every move.
ScrollStrip& addTableViewTouchListener(DisplayObject& strip, ScrollStrip::Direction direction,
                                       std::function<void()> onMove = {});

/// A board of outlines that puzzle pieces snap into. It hangs on the board's display object, which shows while a piece
/// is dragged.
struct PuzzleBoard {
    /// For each piece's name, the box of content coordinates that its origin must be dropped in.
    std::map<std::string, Rect, std::less<>> edgeByName;
    /// Pieces still to place.
    int count = 0;
};

/// A piece of a shape puzzle.
struct PuzzlePiece {
    std::string name;
    Vec2 originalSize;
    /// Its outline on the board, hidden once it is placed.
    Handle<DisplayObject> tiedEdge;
    bool isFocus = false;
    bool isPlaySound = false;
    /// Placed: it takes no more part.
    bool isDead = false;
    Vec2 last;
    Ticket ticket;
    ~PuzzlePiece() { ticket.cancel(); }
};

/// The piece follows the finger. Dropped with its origin in its box it snaps to the box's centre, or else goes back to
/// the bottom of the screen; once the last piece has snapped, `onAllPlaced` is called.
PuzzlePiece& moveTouch(DisplayObject& piece, PuzzlePiece setup, DisplayObject& board,
                       std::function<void()> onAllPlaced = {});

/// The count of matched pairs, shown as "x" and the number at the right edge of the screen.
struct BugCounter {
    Handle<Text> text;
    int count = 0;
};

/// A bug that wanders about: a finger picks it up, and dropped on another of its kind both go.
struct Bug {
    Vec2 speed;
    Handle<SpineAnimation> spineMsg;
    std::string state;
    /// Its kind.
    std::string nameId;
    /// Restarts whatever the bug's own counter counts.
    std::function<void()> resetCounter;
    /// The box it is kept in, in content coordinates.
    Rect clampBoundary;
    double scared_timer_delay = 0;

    Vec2 prevSpeed;
    bool loseTheFreedom = false;
    double checkBoundaryTime = 0;
    double suspect_timer = 0;
    double scared_timer = 0;
    bool isFocus = false;
    bool isDead = false;
    Vec2 last;
    Ticket ticket;
    ~Bug() { ticket.cancel(); }
};

/// Where the bugs live: matched pairs go into `garbageGroup`, hidden, and `removeDancer` lets go of their animations.
struct BugField {
    Handle<Group> garbageGroup;
    std::function<void(SpineAnimation&)> removeDancer;
    BugCounter* counter = nullptr;
};

/// The bug, a child of `group` among the other bugs, follows the finger.
Bug& addBugTouch(DisplayObject& bug, Bug setup, Group& group, BugField field);

}  // namespace touch_handler
}  // namespace dz
