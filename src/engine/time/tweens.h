#pragma once

#include <optional>
#include <vector>

#include "engine/core/task_list.h"
#include "engine/time/easing.h"
#include "engine/time/scheduled.h"

namespace dz {

class DisplayObject;

using Tween = PausableTicket;

/// Any other number for a tween to drive: an effect's parameter, a volume, a camera's zoom.
struct TweenChannel {
    std::function<double()> get;
    std::function<void(double)> set;
    double value = 0;

    /// For a variable that lives as long as the tween's target.
    static TweenChannel of(double& variable, double value) {
        return {[&variable] { return variable; }, [&variable](double v) { variable = v; }, value};
    }
};

enum class TweenMode {
    /// From the values that the object has when the delay ends, to the given ones.
    To,
    /// Jumps to the given values at once, and goes back to those that the object had.
    From,
    /// Adds the given values.
    By,
};

struct TweenOptions {
    Millis time = 500ms;
    Millis delay{};
    std::optional<double> x, y, rotation, xScale, yScale, alpha, width, height;
    std::vector<TweenChannel> channels;
    Easing transition;
    TweenMode mode = TweenMode::To;
    /// 0 or less repeats for ever.
    int iterations = 1;
    Callback onStart;
    /// After each step, with the eased share of the way.
    std::function<void(double)> onUpdate;
    Callback onRepeat;
    Callback onComplete;
};

/// Changes numbers over time. A tween belongs to its target: cancelling it, or removing the target, gives no
/// completion. Owned by the Engine.
class Tweens {
public:
    Tween add(DisplayObject& target, TweenOptions options);
    /// A tween of `channels` and `onUpdate` alone, for an owner that need not be a display object.
    Tween addValues(const Owner& owner, TweenOptions options);

    /// Each acts on every tween of the target, whoever started it.
    void cancel(const Owner& target);
    void pause(const Owner& target);
    void resume(const Owner& target);

    int activeCount() const { return tasks_.activeCount(); }
    void cancelAll() { tasks_.clear(); }
    void advance();

private:
    std::vector<Tween> tweensOf(const Owner& target);

    TaskList tasks_;
};

Tweens& tweens();

}  // namespace dz
