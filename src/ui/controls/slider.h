#pragma once

#include "ui/components/gesture_component.h"
#include "ui/controls/step_clock.h"

namespace dz {

struct SliderEvent : TouchEvent {
    /// 0..1 along the range.
    double value = 0;
    /// How far the knob has really moved along it.
    double deltaDistance = 0;
    Millis deltaTime{};
    /// Of a SliderStick.
    int level = 0;
};

/// A knob that is dragged along a straight range, and reports every move.
class Slider : public GestureComponent {
public:
    struct Options {
        /// Where the knob may go, in its parent's coordinates; without a width, the slider is vertical. Required.
        std::optional<Rect> region;
        std::function<void(const SliderEvent&)> onControl;
    };

    Slider(DisplayObject& target, Options options);

    Signal<const SliderEvent&> onControl;

protected:
    virtual void report(SliderEvent event) { onControl.emit(event); }
    bool isVertical() const { return region_.width() == 0; }
    const Rect& region() const { return region_; }

private:
    void began(const TouchEvent& event) override;
    void moved(const TouchEvent& event) override;
    double along(Vec2 v) const { return isVertical() ? v.y : v.x; }

    Rect region_;
    Vec2 previous_;
    StepClock clock_;
};

/// A slider with notches. It reports only a change of level, and springs to its notch when it is let go.
class SliderStick : public Slider {
public:
    struct Options {
        /// The highest level; the lowest is 0.
        int level = 0;
        std::optional<Rect> region;
        std::function<void(const SliderEvent&)> onControl;
    };

    SliderStick(DisplayObject& target, Options options);

    void disable() override;
    int currentLevel() const { return currentLevel_; }

private:
    void report(SliderEvent event) override;
    void finished(const TouchEvent& event) override;
    double levelRatio() const { return static_cast<double>(currentLevel_) / maxLevel_; }

    int maxLevel_;
    int currentLevel_ = 0;
    Subscription spring_;
};

}  // namespace dz
