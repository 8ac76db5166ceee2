#pragma once

#include "ui/components/gesture_component.h"

namespace dz {

struct DragEvent : TouchEvent {
    /// The finger's step since the last event, in the coordinates of the target's parent. Zero except in a move.
    Vec2 delta;
};

/// Follows a finger and reports each step. It moves its target along, unless told not to.
class Draggable : public GestureComponent {
public:
    struct Options {
        /// Takes the touches in place of the target.
        DisplayObject* touch = nullptr;
        bool autoMove = true;
        /// May refuse a finger as it lands.
        TouchListener touchCheck;
        std::function<void(const DragEvent&)> onBegan, onMoved, onEnded, onCancelled;
    };

    Draggable(DisplayObject& target, Options options)
        : GestureComponent(target, options.touch), options_(std::move(options)) {}

private:
    bool accepts(const TouchEvent& event) override { return !options_.touchCheck || options_.touchCheck(event); }
    void began(const TouchEvent& event) override;
    void moved(const TouchEvent& event) override;
    void finished(const TouchEvent& event) override;

    Options options_;
    Vec2 previous_;
};

}  // namespace dz
