#pragma once

#include "ui/components/gesture_component.h"
#include "ui/controls/step_clock.h"

namespace dz {

/// When the lever is set from code, only `rotation` is filled in.
struct LeverEvent : TouchEvent {
    double rotation = 0;
    int level = 0;
    double levelRatio = 0;
    Millis deltaTime{};
};

/// A lever that swings about a far origin, through a number of levels, and stays where it is let go.
class SliderStickPlus : public GestureComponent {
public:
    struct AngleRange {
        double min = 0;
        double max = 0;
    };
    struct Options {
        /// Degrees from where the lever stands at first.
        AngleRange angleRange;
        /// In the parent's coordinates: far below the lever unless given.
        std::optional<Vec2> origin;
        /// The highest level; the lowest is 0.
        int level = 0;
        std::optional<double> initAngle;
        std::function<void(const LeverEvent&)> onControl, onUpdate;
    };

    SliderStickPlus(DisplayObject& target, Options options);

    double currentLevel() const { return currentLevel_; }
    /// It need not be a whole level.
    void setLevel(double level);
    void setLevelRatio(double ratio) { setLevel(ratio * maxLevel_); }

    /// A finger has changed the level.
    Signal<const LeverEvent&> onControl;
    /// Any movement.
    Signal<const LeverEvent&> onUpdate;

private:
    void began(const TouchEvent& event) override;
    void moved(const TouchEvent& event) override;
    void place(double angle);
    double unitAngle() const { return (range_.max - range_.min) / maxLevel_; }

    AngleRange range_;
    Vec2 origin_;
    /// From the origin to the lever at rest.
    Vec2 arm_;
    int maxLevel_;
    double currentLevel_ = 0;
    Vec2 previous_;
    StepClock clock_;
};

}  // namespace dz
