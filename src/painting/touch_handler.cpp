/*
 * Turns touch events into brush strokes, dragged objects, scrolled strips, puzzle pieces that snap
 * into place and bugs that vanish in pairs. An installer leaves its state on the touched display
 * object and registers a lambda that refers to both; the ticket kept in the state ends that
 * registration when the state is destroyed. A press records where the finger is, each move works
 * from the position left by the event before it, and the remaining phases settle the object and
 * release the focus. Distances are in content coordinates, so positions given to a tween are first
 * converted to the parent's.
 */
#include "painting/touch_handler.h"

#include <cmath>

#include <fmt/format.h>

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/input/touches.h"
#include "engine/time/tweens.h"
#include "foundation/log.h"
#include "foundation/math/numbers.h"
#include "graphics/curves/bezier.h"
#include "skeleton/view/spine_animation.h"

namespace dz {

// Takes the smaller of two counts, one growing with length alone and one with length measured in
// fifths of the stamp's diameter, and adds one. For length 51 and diameter 20 they are ceil(20.4)
// = 21 and ceil(51 / 4) = 13, which gives 14. A large stamp thus needs fewer steps over the same
// distance. The diameter is a divisor and must be above zero.
int bezierSteps(double length, double stampDiameter) {
    const int a = static_cast<int>(std::ceil(0.4 * length));
    const int b = static_cast<int>(std::ceil(length / (0.2 * stampDiameter)));
    return a > 0 ? std::min(a, b) + 1 : 10;
}

StrokeListener::StrokeListener(DrawingSurface surface, Kind kind, std::function<void()> onMove,
                               std::function<void()> onEnd)
    : surface_(std::move(surface)), kind_(kind), onMove_(std::move(onMove)), onEnd_(std::move(onEnd)) {
    // The lambda holds `this`, so a listener must stay at one address for as long as the ticket is
    // live. The group is read from `surface_` because the parameter has already been moved from.
    ticket_ = surface_.group->onTouch([this](const TouchEvent& event) { return touch(event); });
}

void StrokeListener::flagCanvases(bool stopped) {
    for (bool* flag : surface_.canvasFlags) *flag = stopped;
    // The surface's own canvas may also be in the list just set, so its flag is cleared after the
    // loop; the other way round the loop would stop the canvas being drawn on. When a stroke ends,
    // the loop alone clears the listed flags.
    if (stopped && surface_.tiedCanvasFlag) *surface_.tiedCanvasFlag = false;
}

// Stamps once at the pressed point, so a tap without any movement still leaves a mark. `lastP` is
// the point the first segment starts from. `isFocus` stays false here, and the first move sets it.
void StrokeListener::begin(const TouchEvent& event) {
    touches().setFocus(*surface_.group, event.id);
    lastP = event.position;
    surface_.onDrawEvent(event.position);
    surface_.invalidate();
    flagCanvases(true);
}

bool StrokeListener::touch(const TouchEvent& event) {
    if (!canDraw) return false;
    return kind_ == Kind::Bezier ? bezierTouch(event) : linearTouch(event);
}

bool StrokeListener::bezierTouch(const TouchEvent& event) {
    const Vec2 point = event.position;
    switch (event.phase) {
        case TouchPhase::Began:
            begin(event);
            currP = point;
            break;
        case TouchPhase::Moved:
            // Runs on the first move after a press, and also when a move arrives without one, as
            // when the finger slides in from elsewhere. In that second case `lastP` is empty and
            // both points start at the finger.
            if (!isFocus) {
                isFocus = true;
                touches().setFocus(*surface_.group, event.id);
            }
            if (!lastP) currP = lastP = point;
            // A move of 4 units or less on both axes is passed over without touching `currP`, so
            // slow movement adds up until it crosses the threshold. `onMove_` is therefore not
            // called for such small moves.
            if (std::abs(point.x - currP->x) > 4 || std::abs(point.y - currP->y) > 4) {
                if (onMove_) onMove_();
                // Arcs run from midpoint to midpoint, with the finger's previous position as the
                // control point, so neighbouring arcs share a tangent where they meet and the
                // stroke has no corners. After a press at (0, 0), a move to (10, 0) draws to (5,
                // 0); a move on to (10, 10) draws from (5, 0) to (10, 5), bending towards (10, 0).
                const Vec2 mid = (point + *currP) * 0.5;
                const double length = lastP->distanceTo(mid);
                const int a = static_cast<int>(std::ceil(0.4 * length));
                const int b = static_cast<int>(std::ceil(length / (0.2 * surface_.getBrushSize())));
                // Same rule as `bezierSteps`. It is worked out afresh for each arc, so a value set
                // from outside does not last beyond the next drawn move. The 10 for zero length
                // keeps the divisor in `quadraticBezier` above zero.
                MAX_STEPS = a > 0 ? std::min(a, b) + 1 : 10;
                quadraticBezier(*currP, mid);
                currP = point;
            }
            break;
        default:
            touches().releaseFocus(*surface_.group);
            isFocus = false;
            if (lastP) {
                lastP.reset();
                currP.reset();
            }
            flagCanvases(false);
            if (onEnd_) onEnd_();
            break;
    }
    return false;
}

bool StrokeListener::linearTouch(const TouchEvent& event) {
    const Vec2 point = event.position;
    switch (event.phase) {
        case TouchPhase::Began: begin(event); break;
        case TouchPhase::Moved:
            if (!isFocus) {
                // A press leaves `isFocus` false, so its first move comes through here too. That
                // move makes its own point the start, has no distance to cover and stamps nothing;
                // stamping goes on from the second move.
                isFocus = true;
                lastP = point;
                touches().setFocus(*surface_.group, event.id);
            }
            if (!lastP) lastP = point;
            if (onMove_) onMove_();
            linearInterpolation(*lastP, point);
            break;
        default:
            touches().releaseFocus(*surface_.group);
            isFocus = false;
            lastP.reset();
            flagCanvases(false);
            if (onEnd_) onEnd_();
            break;
    }
    return true;
}

// Needs `lastP` to be set and `MAX_STEPS` to be above zero. The parameter starts at one step
// instead of zero because the start point was already stamped by the press or by the arc before.
// `lastP` then moves to the end, where the next arc begins, and the surface is invalidated once
// for the whole arc.
void StrokeListener::quadraticBezier(Vec2 control, Vec2 end) {
    const double step = 1.0 / MAX_STEPS;
    const Vec2 start = *lastP;
    for (double t = step; t <= 1 + step; t += step) {
        surface_.onDrawEvent(start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
    }
    lastP = end;
    surface_.invalidate();
}

void StrokeListener::quadraticBezier1(Vec2 control, Vec2 end) {
    constexpr double APPROXIMATION_SCALE = 200;
    logger().debug(fmt::format("pm: {}", APPROXIMATION_SCALE));
    for (const Vec2 point : subdivideQuadratic(*lastP, control, end, APPROXIMATION_SCALE)) surface_.onDrawEvent(point);
    // Advances `lastP` just as `quadraticBezier` does, so the next segment joins on whichever of
    // the two drew this one.
    lastP = end;
    surface_.invalidate();
}

void StrokeListener::interpolation(Vec2 from, Vec2 to) {
    const double length = from.distanceTo(to);
    const int count = static_cast<int>(std::floor(0.4 * length));
    const Vec2 unit = length > 0 ? (to - from) * (1 / length) : Vec2{};
    pointA = from;
    for (int i = 1; i <= count; ++i) {
        pointA = from + unit * i;
        surface_.onDrawEvent(pointA);
        surface_.invalidate();
    }
}

// Spaces stamps a fifth of the brush size apart unless that would take more stamps than 0.4 per
// unit of length. With brush size 20 and length 100 the spacing is 4 and the counts are 40 against
// 25, so 25 stamps are laid, at 4, 8 and so on up to 100. A zero length gives a zero direction and
// a limit of 0, so nothing is stamped.
void StrokeListener::linearInterpolation(Vec2 from, Vec2 to) {
    const double length = from.distanceTo(to);
    const Vec2 unit = length > 0 ? (to - from) * (1 / length) : Vec2{};
    const double a = std::ceil(0.4 * length);
    double step = 0.2 * surface_.getBrushSize();
    double limit = length;
    if (a < std::floor(length / step)) {
        limit = a;
        step = 1;
    }
    Vec2 last = from;
    int k = 1;
    for (double i = 1; i <= limit; i += step, ++k) {
        last = from + unit * (k * step);
        surface_.onDrawEvent(last);
    }
    surface_.invalidate();
    // Keeps the last stamp's position, not the finger's, so that the next move measures its
    // spacing from a real stamp. If this call stamped nothing, `lastP` stays at `from` and short
    // moves add up.
    lastP = last;
}

namespace touch_handler {
namespace {

struct StrokeListeners {
    std::vector<std::unique_ptr<StrokeListener>> listeners;
};

StrokeListener& install(DrawingSurface surface, StrokeListener::Kind kind, std::function<void()> onMove,
                        std::function<void()> onEnd) {
    auto& held = surface.group->ensure<StrokeListeners>().listeners;
    // Each listener lives in its own allocation, so the reference returned here and the `this`
    // inside its touch lambda stay valid when the vector grows. Listeners are added to those
    // already on the group; none is replaced.
    held.push_back(std::make_unique<StrokeListener>(std::move(surface), kind, std::move(onMove), std::move(onEnd)));
    return *held.back();
}

}  // namespace

StrokeListener& addCanvasTouchListener(DrawingSurface surface, std::function<void()> onMove,
                                       std::function<void()> onEnd) {
    return install(std::move(surface), StrokeListener::Kind::Bezier, std::move(onMove), std::move(onEnd));
}

StrokeListener& addCanvasTouchListener2(DrawingSurface surface, std::function<void()> onMove,
                                        std::function<void()> onEnd) {
    return install(std::move(surface), StrokeListener::Kind::Linear, std::move(onMove), std::move(onEnd));
}

DragEvent& addDragEvent(DisplayObject& object) {
    DragEvent& drag = object.attach<DragEvent>();
    drag.ticket = object.onTouch([&object, &drag](const TouchEvent& event) {
        if (drag.lock) return false;
        if (event.phase == TouchPhase::Began) {
            touches().setFocus(object, event.id);
            drag.isFocus = true;
            drag.start = event.position;
            if (drag.onPress) drag.onPress(event);
            return true;
        }
        // Ignores moves and releases whose press this object did not take, for instance one made
        // while `lock` was set.
        if (!drag.isFocus) return false;
        if (event.phase == TouchPhase::Moved) {
            object.translate(event.position - drag.start);
            // `start` follows the finger, so each move adds only the distance since the last
            // event. Left at the press point, it would add the whole distance again every time.
            drag.start = event.position;
            if (drag.onMoved) drag.onMoved(event);
        } else {
            if (event.phase == TouchPhase::Ended && drag.onRelease) drag.onRelease(event);
            touches().releaseFocus(object);
            drag.isFocus = false;
        }
        return true;
    });
    return drag;
}

namespace {

/// The box kept inside the bounds, left and top edges first; and whether it had to move.
std::pair<Vec2, bool> fitBox(const Rect& box, const Rect& bounds) {
    // Works out a centre, not a corner, because callers position by centre. For bounds from 0 to
    // 100, a box from 95 to 105 gets the centre 100 - 5 = 95. A box wider than the bounds that
    // sticks out on both sides is aligned with the left edge, since that test comes first.
    Vec2 centre = box.center();
    if (box.xMin < bounds.xMin) {
        centre.x = bounds.xMin + box.width() / 2;
    } else if (box.xMax > bounds.xMax) {
        centre.x = bounds.xMax - box.width() / 2;
    }
    if (box.yMin < bounds.yMin) {
        centre.y = bounds.yMin + box.height() / 2;
    } else if (box.yMax > bounds.yMax) {
        centre.y = bounds.yMax - box.height() / 2;
    }
    return {centre, centre != box.center()};
}

/// Where a content point lies in the object's parent.
Vec2 inParent(const DisplayObject& object, Vec2 point) {
    return object.parent() ? object.parent()->contentToLocal(point) : point;
}

// Covers the scale of the direct parent only; scales further up the tree are not multiplied in.
Vec2 parentScale(const DisplayObject& object) {
    return object.parent() ? Vec2{object.parent()->xScale(), object.parent()->yScale()} : Vec2{1, 1};
}

/// One axis of a strip: its position, the finger's, and its two bounds.
struct Axis {
    bool vertical;
    double of(Vec2 point) const { return vertical ? point.y : point.x; }
    double position(const DisplayObject& strip) const { return vertical ? strip.y() : strip.x(); }
    void place(DisplayObject& strip, double at) const { vertical ? strip.setY(at) : strip.setX(at); }
    double min(const Rect& bounds) const { return vertical ? bounds.yMin : bounds.xMin; }
    double max(const Rect& bounds) const { return vertical ? bounds.yMax : bounds.xMax; }
    // How far beyond a bound a glide may carry the strip before it is held.
    double reach() const { return 0.2 * (vertical ? layout().RH : layout().RW); }
};

/// A strip past an end is tweened back to it.
void pullBack(DisplayObject& strip, const ScrollStrip& state, Axis axis, Easing curve) {
    const double at = axis.position(strip);
    const double lower = axis.min(state.sliderBoundary), upper = axis.max(state.sliderBoundary);
    // Does nothing for a strip within its bounds, so a glide can call it at its end without
    // checking first.
    if (at >= lower && at <= upper) return;
    TweenOptions back{.time = 200ms, .transition = curve};
    (axis.vertical ? back.y : back.x) = at < lower ? lower : upper;
    tweens().add(strip, back);
}

// Takes its speed from the last two recorded touches, so it must run before `moveDots` is cleared.
// The timer is kept in `slideAuto`, which lets the next press stop the strip.
void glide(DisplayObject& strip, ScrollStrip& state, Axis axis) {
    const auto& dots = state.moveDots;
    if (dots.size() < 2) return;
    const TouchEvent& last = dots.back();
    const TouchEvent& before = dots[dots.size() - 2];
    // Two touches with the same time give no speed, and the division below would be by zero.
    if (last.time == before.time) return;
    double speed = (axis.of(last.position) - axis.of(before.position)) / double((last.time - before.time).count());
    const double direction = sign(speed), slowing = 0.05 * speed;
    state.slideAuto =
        timers().every(strip, 20ms, [&strip, &state, axis, speed, direction, slowing](const auto&) mutable {
            const double at = axis.position(strip);
            const double target = at + 15 * speed;
            const double lower = axis.min(state.sliderBoundary), upper = axis.max(state.sliderBoundary);
            // Past a bound only a tenth of the step is taken, which makes the strip drag. At -10
            // with speed 2 and an upper bound of 0, the target is 20, so the strip moves 3 to -7
            // instead of 30. The clamp then limits how far out repeated steps can take it.
            if (target < lower || target > upper) {
                axis.place(strip, clamp(at + (target - at) / 10, lower - axis.reach(), upper + axis.reach()));
            } else {
                axis.place(strip, target);
            }
            // Loses a twentieth of the initial speed per tick, so the glide lasts about 20 ticks,
            // or 400 ms. From speed 1 it covers roughly 15 * (1 + 0.95 + ... + 0.05) = 157.5 units
            // if no bound is met.
            speed -= slowing;
            // Rounding may carry the speed past zero without hitting it exactly, so a change of
            // sign ends the glide as well.
            if (speed == 0 || sign(speed) != direction) {
                state.slideAuto.cancel();
                pullBack(strip, state, axis, easing::outQuad);
            }
        });
}

}  // namespace

ScrollStrip& addTableViewTouchListener(DisplayObject& strip, ScrollStrip::Direction direction,
                                       std::function<void()> onMove) {
    ScrollStrip& state = strip.attach<ScrollStrip>();
    state.direction = direction;
    // The strip must already have a parent, and its content must be in place, because the bounds
    // are not measured again. For a parent from 0 to 100 and a strip from 0 to 300, x may run from
    // 100 - 300 = -200 to 0. These are offsets from where the strip stands now, compared later
    // with its own x and y, so they fit a strip that starts at zero.
    const Rect outer = strip.parent()->contentBounds(), inner = strip.contentBounds();
    state.sliderBoundary = {outer.xMax - inner.xMax, outer.yMax - inner.yMax, outer.xMin - inner.xMin,
                            outer.yMin - inner.yMin};
    const Axis axis{direction == ScrollStrip::Direction::Vertical};
    state.ticket = strip.onTouch([&strip, &state, axis, onMove = std::move(onMove)](const TouchEvent& event) {
        const double finger = axis.of(event.position);
        switch (event.phase) {
            case TouchPhase::Began:
                state.grab = finger - axis.position(strip);
                state.moveDots.push_back(event);
                state.isFocus = true;
                // Both the tween that pulls the strip back and the glide timer must stop, or they
                // would go on moving the strip under the finger.
                tweens().cancel(strip);
                state.slideAuto.cancel();
                break;
            case TouchPhase::Moved: {
                if (onMove) onMove();
                if (state.focusChild) {
                    state.focusChild->tapDelay.cancel();
                    // The callback is taken out before it is called, so later moves of the same
                    // drag find it empty and the press is undone once.
                    if (auto reset = std::exchange(state.focusChild->reset, {})) reset();
                    if (axis.vertical) state.focusChild.reset();
                }
                // Picks up a finger that reached the strip without pressing on it, taking its
                // present distance so that the strip does not jump.
                if (!state.isFocus || !state.grab) {
                    state.isFocus = true;
                    state.grab = finger - axis.position(strip);
                }
                // Focus is claimed on a move and not at the press, so a plain tap stays with the
                // strip's children.
                touches().setFocus(strip, event.id);
                const double wanted = finger - *state.grab;
                const double at = axis.position(strip);
                // Past a bound the strip goes half of the way, and `grab` is measured again from
                // where it ended up. With the strip at its upper bound 0, a finger moving 10 takes
                // it to 5, and another 10 takes it to 10. Without the new `grab`, the lag would be
                // counted again on the next move.
                if (wanted < axis.min(state.sliderBoundary) || wanted > axis.max(state.sliderBoundary)) {
                    axis.place(strip, at + (wanted - at) / 2);
                    state.grab = finger - axis.position(strip);
                } else {
                    axis.place(strip, wanted);
                }
                state.moveDots.push_back(event);
                break;
            }
            default: {
                glide(strip, state, axis);
                const double at = axis.position(strip);
                // A strip let go past a bound does not glide: the timer just started is cancelled
                // and a tween brings it straight back.
                if (at < axis.min(state.sliderBoundary) || at > axis.max(state.sliderBoundary)) {
                    state.slideAuto.cancel();
                    tweens().cancel(strip);
                    pullBack(strip, state, axis, easing::linear);
                }
                touches().releaseFocus(strip);
                state.grab.reset();
                state.moveDots.clear();
                state.isFocus = false;
                break;
            }
        }
        // Answers false in all phases, which is what lets the children have the touch too.
        return false;
    });
    return state;
}

PuzzlePiece& moveTouch(DisplayObject& piece, PuzzlePiece setup, DisplayObject& board,
                       std::function<void()> onAllPlaced) {
    PuzzlePiece& state = piece.attach<PuzzlePiece>(std::move(setup));
    state.ticket =
        piece.onTouch([&piece, &state, &board, onAllPlaced = std::move(onAllPlaced)](const TouchEvent& event) {
            if (state.isDead) return true;
            switch (event.phase) {
                case TouchPhase::Began:
                    touches().setFocus(piece, event.id);
                    state.isFocus = true;
                    state.last = event.position;
                    // The tween of an earlier drop may still be running and would pull the piece
                    // away from the finger.
                    tweens().cancel(board);
                    tweens().cancel(piece);
                    board.setAlpha(1);
                    return true;
                case TouchPhase::Moved:
                    if (!state.isFocus) return true;
                    {
                        // The finger moves in content units but `translate` works in the parent's.
                        // In a parent scaled by 2, a finger movement of 10 must shift the piece by
                        // 5 to keep up.
                        const Vec2 scale = parentScale(piece);
                        const Vec2 moved = event.position - state.last;
                        piece.translate({moved.x / scale.x, moved.y / scale.y});
                    }
                    state.last = event.position;
                    state.isPlaySound = true;
                    return true;
                default: break;
            }
            if (!state.isFocus) return true;
            PuzzleBoard& places = board.ensure<PuzzleBoard>();
            const auto place = places.edgeByName.find(state.name);
            // Every piece needs an entry under its own name on the board; dropping one without an
            // entry fails here, even if it lands far from any box.
            require(place != places.edgeByName.end(), "the puzzle board has no place for the piece {}", state.name);
            const Vec2 origin = piece.localToContent();
            if (place->second.contains(origin)) {
                // Set before the tween starts, so a touch during the 200 ms of snapping cannot
                // pick the piece up again.
                state.isDead = true;
                const Vec2 to = inParent(piece, place->second.center());
                tweens().add(piece, {.time = 200ms, .x = to.x, .y = to.y, .onComplete = [&state, &board, onAllPlaced] {
                                         if (state.tiedEdge) state.tiedEdge->setVisible(false);
                                         state.ticket.cancel();
                                         PuzzleBoard& left = board.ensure<PuzzleBoard>();
                                         // Counts down only when the snap has finished, so
                                         // `onAllPlaced` comes after the last piece is at rest.
                                         // The test is for exactly zero, so `count` must start as
                                         // the number of pieces to place.
                                         if (--left.count == 0 && onAllPlaced) onAllPlaced();
                                     }});
            } else {
                // Only the fitted x is used: the piece keeps its column, shifted if it would stick
                // out at the side, while its height is always set so that its lower edge rests on
                // the bottom.
                const auto [fitted, moved] = fitBox(Rect::around(origin, state.originalSize), layout().SCREEN_BOUNDS);
                const Vec2 to = inParent(piece, {fitted.x, layout().B - state.originalSize.y / 2});
                tweens().add(piece, {.time = 200ms, .x = to.x, .y = to.y});
            }
            board.setAlpha(0);
            touches().releaseFocus(piece);
            state.isFocus = false;
            state.isPlaySound = false;
            return true;
        });
    return state;
}

namespace {

// Undoes what the press changed: the speed saved in `prevSpeed` returns, the bug is free again and
// its animation goes back to normal pace. The timers are set anew so that time spent under the
// finger does not count.
void restore(Bug& state) {
    state.speed = state.prevSpeed;
    state.loseTheFreedom = false;
    state.checkBoundaryTime = -1;
    state.suspect_timer = -1;
    if (state.resetCounter) state.resetCounter();
    state.scared_timer = state.scared_timer_delay;
    if (state.spineMsg) state.spineMsg->play(0, "move", {.loop = true});
}

/// The first other bug of the same kind under the bug's origin.
DisplayObject* partnerOf(const DisplayObject& bug, const Bug& state, const Group& group) {
    const Vec2 at = bug.localToContent();
    for (int i = 0; i < group.numChildren(); ++i) {
        DisplayObject& other = group.child(i);
        const Bug* kind = other.find<Bug>();
        // The group may hold children that are not bugs; `find` gives null for them and they are
        // passed over.
        if (&other == &bug || !kind || kind->isDead || kind->nameId != state.nameId) continue;
        // The dragged bug's origin must lie inside the other's box; boxes that merely overlap make
        // no match. With several candidates, the one with the lowest child index wins.
        if (other.contentBounds().contains(at)) return &other;
    }
    return nullptr;
}

// The animation is handed to `removeDancer` before the handle is emptied, since afterwards there
// would be nothing left to pass. The object must carry a `Bug`, as the lookup is not checked.
void retire(DisplayObject& bug, const BugField& field) {
    Bug& state = *bug.find<Bug>();
    if (state.spineMsg && field.removeDancer) field.removeDancer(*state.spineMsg);
    bug.setVisible(false);
    state.spineMsg = {};
    state.state.clear();
    if (field.garbageGroup) field.garbageGroup->insert(bug);
}

void countPair(BugCounter& counter) {
    ++counter.count;
    if (!counter.text) return;
    Text& text = *counter.text;
    text.setText("x" + std::to_string(counter.count));
    // Placed after the text is set, because the width depends on the new number: "x10" is wider
    // than "x9" and has to start further from the edge.
    text.setX(layout().R - 0.7 * text.contentBounds().width());
    tweens().add(text, {.time = 100ms, .xScale = 2, .yScale = 2, .onComplete = [&text] {
                            tweens().add(text, {.time = 100ms, .xScale = 1, .yScale = 1});
                        }});
}

}  // namespace

Bug& addBugTouch(DisplayObject& bug, Bug setup, Group& group, BugField field) {
    Bug& state = bug.attach<Bug>(std::move(setup));
    state.ticket = bug.onTouch([&bug, &state, &group, field = std::move(field)](const TouchEvent& event) {
        if (state.isDead) return true;
        switch (event.phase) {
            case TouchPhase::Began:
                touches().setFocus(bug, event.id);
                state.isFocus = true;
                state.last = event.position;
                // The speed is saved before it is zeroed, so that `restore` can set the bug going
                // as it went before.
                state.prevSpeed = state.speed;
                state.speed = {};
                bug.toFront();
                state.loseTheFreedom = true;
                if (state.spineMsg) state.spineMsg->play(0, "move", {.loop = true, .timeScale = 2.5});
                return true;
            case TouchPhase::Moved:
                if (!state.isFocus) return true;
                bug.translate(event.position - state.last);
                state.last = event.position;
                return true;
            default: break;
        }
        if (!state.isFocus) return true;
        // Focus is released ahead of the partner test, so the early return after a match does not
        // leave the finger tied to a hidden bug.
        touches().releaseFocus(bug);
        state.isFocus = false;
        if (DisplayObject* partner = partnerOf(bug, state, group)) {
            retire(*partner, field);
            retire(bug, field);
            if (field.counter) countPair(*field.counter);
            return true;
        }
        const auto [fitted, moved] = fitBox(bug.contentBounds().grown(5), state.clampBoundary);
        if (moved) {
            // `fitBox` gives a centre for the box, while a tween moves the origin, so the offset
            // between the two is taken off. With the box centred on x 110, the origin at 100 and a
            // fitted centre of 90, the origin goes to 80. The bug gets its speed back only when it
            // has arrived.
            const Vec2 to = inParent(bug, fitted - (bug.contentBounds().center() - bug.localToContent()));
            tweens().add(bug, {.time = 200ms, .x = to.x, .y = to.y, .onComplete = [&state] { restore(state); }});
        } else {
            restore(state);
        }
        return true;
    });
    return state;
}

}  // namespace touch_handler
}  // namespace dz
