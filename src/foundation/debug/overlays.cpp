/*
 * Puts a developer's marks and text lines on the stage. The marks pass through `removeAfter`,
 * which names them and sets a timer for their removal. The log and debug lines are made at first
 * use, kept by handle in `ScreenLines` and shown again through `show`, which also serves the live
 * texts. Timers come from `overlayTimers`, apart from the app's own.
 */
#include "foundation/debug/overlays.h"

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/time/timers.h"
#include "foundation/log.h"

namespace dz {
namespace {

constexpr Color MARK_RED{1, 0, 0, 0.5};
constexpr Color LINE_GREEN{0, 1, 0, 0.2};
constexpr Color LOG_MAGENTA{1, 0, 1};
constexpr Millis MARK_TIME = 3s;
constexpr Millis LINE_TIME = 1s;
constexpr Millis LOG_TIME = 4s;

/// The overlays' own timers, fired in every frame. The app's are for what its scenes and pages do, which a check that
/// one has left nothing behind counts: a developer build's marks must not hold that up.
struct OverlayTimers : Owner {
    OverlayTimers() {
        // Due timers are looked for once per frame, so a mark goes in the first frame after its
        // time is up.
        engine().onFrame(*this, [this] { timers.fireDue(); });
    }

    Timers timers;
};

Timers& overlayTimers() {
    return engine().service<OverlayTimers>().timers;
}

struct ScreenLines {
    // It holds one of the overlays' timers, so they must outlive it.
    ScreenLines() { overlayTimers(); }

    Handle<Text> log;
    // Replaced at each new text, together with the wait that it stands for.
    Subscription hidingLog;
    Handle<Text> debug;
};

// The object is also the timer's owner, because the callback holds a plain reference to it.
DisplayObject& removeAfter(Millis time, DisplayObject& object) {
    object.setName(std::string(OVERLAY_NAME));
    overlayTimers().after(object, time, [&object] { object.removeSelf(); });
    return object;
}

Text& addText(std::string text, Vec2 position, double fontSize, Color color) {
    auto& label = stage().add<Text>(TextOptions{.text = std::move(text), .fontSize = fontSize});
    label.setName(std::string(OVERLAY_NAME));
    label.setPosition(position);
    label.setFillColor(color);
    return label;
}

// Live texts come here in every frame, so unchanged text is not set again. Moving to the front
// each time keeps the label above objects that were added later.
void show(Text& label, std::string text) {
    if (text != label.text()) label.setText(std::move(text));
    label.setVisible(true);
    label.toFront();
}

}  // namespace

DisplayObject& rangeDisplay(const Rect& bounds) {
    auto& frame = stage().add<RectShape>(bounds.size());
    // The shape is placed by its centre: bounds from (0, 0) to (100, 40) put it at (50, 20).
    frame.setPosition(bounds.center());
    frame.clearFill();
    frame.setStrokeWidth(5);
    frame.setStrokeColor(MARK_RED);
    return removeAfter(MARK_TIME, frame);
}

DisplayObject& pointDisplay(Vec2 point) {
    auto& dot = stage().add<CircleShape>(8);
    dot.setPosition(point);
    dot.setFillColor(MARK_RED);
    return removeAfter(MARK_TIME, dot);
}

DisplayObject& lineDisplay(Vec2 from, Vec2 to) {
    auto& line = stage().add<LineShape>(from, to);
    line.setStrokeWidth(8);
    line.setStrokeColor(LINE_GREEN);
    return removeAfter(LINE_TIME, line);
}

DisplayObject& valueDisplay(std::string text, Vec2 position, Millis time) {
    return removeAfter(time, addText(std::move(text), position, 16, MARK_RED));
}

void logOnScreen(std::string text) {
    // Checked first, so that outside debug mode not even the label is made.
    if (!logger().debugMode()) return;
    auto& lines = engine().service<ScreenLines>();
    // The handle is empty before the first call and once the label is gone; either way a new one
    // is made.
    if (!lines.log) lines.log = addText("", {layout().CX, layout().T + 90}, 50, LOG_MAGENTA);
    Text& label = *lines.log;
    show(label, std::move(text));
    // Takes the place of the earlier timer: a text at 0 s and another at 3 s hide at 7 s, not at 4
    // s.
    lines.hidingLog = overlayTimers().after(label, LOG_TIME, [&label] { label.setVisible(false); });
}

void debugOnScreen(std::string text) {
    if (!logger().debugMode()) return;
    auto& lines = engine().service<ScreenLines>();
    if (!lines.debug) {
        lines.debug = addText("", {0, layout().RH - 100}, 64, Color::fromHex("#ff0000aa"));
        lines.debug->setAlpha(0.5);
    }
    show(*lines.debug, std::move(text));
}

// Calls `source` once right away for the first text, then in every frame, so whatever it refers to
// must live as long as the label. Hiding the label from outside lasts only until the next frame,
// as `show` makes it visible again.
DisplayObject& showLiveText(Vec2 position, double fontSize, Color color, std::function<std::string()> source) {
    Text& label = addText(source(), position, fontSize, color);
    engine().onFrame(label, [&label, source = std::move(source)] { show(label, source()); });
    return label;
}

}  // namespace dz
