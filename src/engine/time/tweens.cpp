/*
 * Moves numbers from start values to goals along an easing curve. Properties of a display object
 * are first turned into channels, so that one type of task serves them and the caller's own
 * numbers alike. A pass reads the clock once and advances a snapshot of the tasks: each starts
 * when its delay is over, sets its channels, and at the end of a round either ends or begins
 * another. Callbacks and setters may cancel the tween, so its activity is checked again after
 * them.
 */
#include "engine/time/tweens.h"

#include "engine/display/display_object.h"
#include "engine/engine.h"

namespace dz {
namespace {

struct Property {
    std::optional<double> TweenOptions::*option;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr Property PROPERTIES[] = {
    {&TweenOptions::x, &DisplayObject::x, &DisplayObject::setX},
    {&TweenOptions::y, &DisplayObject::y, &DisplayObject::setY},
    {&TweenOptions::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&TweenOptions::xScale, &DisplayObject::xScale, &DisplayObject::setXScale},
    {&TweenOptions::yScale, &DisplayObject::yScale, &DisplayObject::setYScale},
    {&TweenOptions::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    {&TweenOptions::width, &DisplayObject::width, &DisplayObject::setWidth},
    {&TweenOptions::height, &DisplayObject::height, &DisplayObject::setHeight},
};

class TweenTask : public ScheduledTask {
public:
    // The base is built first, so the delay is read before the options are moved.
    TweenTask(const Owner& owner, TweenOptions options)
        : ScheduledTask(&owner, engine().now() + options.delay), target(&owner), options_(std::move(options)) {
        if (options_.mode != TweenMode::From) return;
        // Swaps the goal and the present value: with x at 100 and a given 0, x jumps to 0 now,
        // before the delay, and 100 becomes the goal.
        for (TweenChannel& channel : options_.channels) channel.set(std::exchange(channel.value, channel.get()));
    }

    void advance(Millis now) {
        if (!isActive() || isPaused() || !hasReached(now, moment)) return;
        if (!hasStarted_) start();
        if (!isActive()) return;

        const bool isRoundOver = hasReached(now, moment + options_.time);
        // A finished round passes exactly 1, however late the frame is, and a time of 0 does not
        // reach the division.
        apply(options_.transition(isRoundOver ? 1 : (now - moment) / options_.time));
        if (!isRoundOver || !isActive()) return;

        const bool isLast = ++rounds_ == options_.iterations;
        // Added to the moment, not to `now`, so lateness carries over: a round of 500 begun at
        // 1000 and found over at 1530 is followed by one begun at 1500. One call finishes at most
        // one round.
        moment += options_.time;
        if (isLast) end();
        if (const Callback& callback = isLast ? options_.onComplete : options_.onRepeat) callback();
    }

    /// Only to tell whose tween this is.
    const Owner* const target;

private:
    void start() {
        hasStarted_ = true;
        // Runs once for a tween, so later rounds reuse these start values and By is added only
        // once: from 30, a given 20 makes the goal 50.
        for (TweenChannel& channel : options_.channels) {
            startValues_.push_back(channel.get());
            if (options_.mode == TweenMode::By) channel.value += startValues_.back();
        }
        if (options_.onStart) options_.onStart();
    }

    void apply(double share) {
        for (std::size_t i = 0; i < startValues_.size() && isActive(); ++i) {
            // The share can leave 0..1, as with Back, and the value then passes the ends: from 0
            // to 100, a share of -0.08 gives -8.
            options_.channels[i].set(std::lerp(startValues_[i], options_.channels[i].value, share));
        }
        if (options_.onUpdate && isActive()) options_.onUpdate(share);
    }

    TweenOptions options_;
    std::vector<double> startValues_;
    bool hasStarted_ = false;
    int rounds_ = 0;
};

}  // namespace

Tween Tweens::add(DisplayObject& target, TweenOptions options) {
    for (const Property& property : PROPERTIES) {
        if (const auto value = options.*property.option) {
            // The lambdas refer to the target, so an active tween must not outlive it. These
            // channels follow the caller's own and are set after them.
            options.channels.push_back({[&target, &property] { return (target.*property.get)(); },
                                        [&target, &property](double v) { (target.*property.set)(v); }, *value});
        }
    }
    return addValues(target, std::move(options));
}

Tween Tweens::addValues(const Owner& owner, TweenOptions options) {
    return Tween(tasks_.add(std::make_shared<TweenTask>(owner, std::move(options))));
}

std::vector<Tween> Tweens::tweensOf(const Owner& target) {
    std::vector<Tween> found;
    for (const auto& task : tasks_.snapshot()) {
        // Compares addresses alone. The cast holds because addValues, the one place that adds to
        // this list, makes only TweenTasks.
        if (static_cast<TweenTask&>(*task).target == &target) found.emplace_back(Ticket(task));
    }
    return found;
}

void Tweens::cancel(const Owner& target) {
    for (const Tween& tween : tweensOf(target)) tween.cancel();
}

void Tweens::pause(const Owner& target) {
    for (const Tween& tween : tweensOf(target)) tween.pause();
}

void Tweens::resume(const Owner& target) {
    for (const Tween& tween : tweensOf(target)) tween.resume();
}

void Tweens::advance() {
    const Millis now = engine().now();
    for (const auto& task : tasks_.snapshot()) {
        engine().guarded([&] { static_cast<TweenTask&>(*task).advance(now); });
    }
}

}  // namespace dz
