#pragma once

#include <vector>

#include "ui/components/component.h"

namespace dz {

struct PinchEvent : TouchEvent {
    /// For `onMoved`: the step of the fingers' centre, in the coordinates of the target's parent.
    Vec2 delta;
    /// For `onScaled`: the ratio, and the stage point that it is about.
    double dScale = 1;
    Vec2 scaleCentre;
};

/// Moves its target with the centre of several fingers and zooms it with their spread, or only reports both. It never
/// turns it. Each finger is held by an invisible dot on the stage, so the target's own focus stays free.
class PinchZoomRotate : public Component {
public:
    using Listener = std::function<void(const PinchEvent&)>;
    struct ScaleRange {
        double min, max;
    };
    struct Options {
        /// Takes the touches in place of the target.
        DisplayObject* touch = nullptr;
        /// Nothing moves or zooms until more fingers than this are down.
        int numPinchFingers = 1;
        /// Whether the first finger may land at a stage point.
        std::function<bool(Vec2)> shape;
        std::optional<ScaleRange> scaleRange;
        bool zoom = true;
        bool move = true;
        /// When off, the target is left alone.
        bool autoMoveScale = true;
        Listener onFingers, onBegan, onEachMoved, onMoved, onScaled;
        Callback onScaleEnded;
        Listener onEnded, onCancelled;
    };

    PinchZoomRotate(DisplayObject& target, Options options);

    void enable() override;
    void disable() override;
    /// Forgets every finger, without a signal.
    void cancel();
    int getFingersCount() const { return static_cast<int>(dots_.size()); }

    /// Scales an object by `ratio` about a stage point.
    static void onAutoScale(DisplayObject& object, double ratio, Vec2 centre);

    /// The first finger has landed; any finger has.
    Signal<const PinchEvent&> onBegan, onFingers;
    /// Any finger has moved; their centre has; their spread has changed.
    Signal<const PinchEvent&> onEachMoved, onMoved, onScaled;
    /// One of several fingers is lifting.
    Signal<> onScaleEnded;
    /// A finger has lifted. A cancelled one takes all the others with it.
    Signal<const PinchEvent&> onEnded, onCancelled;

private:
    struct Dot {
        Handle<DisplayObject> object;
        /// To the centre of all.
        double distance = 0;
    };

    bool land(const TouchEvent& event);
    bool follow(DisplayObject& dot, const TouchEvent& event);
    void move(const TouchEvent& event);
    void zoom(const TouchEvent& event, double ratio);
    void lift(DisplayObject& dot, const TouchEvent& event);
    /// Takes the centre and the distances afresh. Answers how much the spread has grown; 0 where there was none.
    double measure();

    Options options_;
    Handle<DisplayObject> touchObject_;
    Subscription listener_;
    std::vector<Dot> dots_;
    Vec2 centre_;
};

}  // namespace dz
