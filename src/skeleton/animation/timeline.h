#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "skeleton/data/definitions.h"

namespace dz {

class Skeleton;
struct Attachment;

enum class TimelineType {
    Rotate,
    Translate,
    Scale,
    Shear,
    Attachment,
    Color,
    Deform,
    Event,
    DrawOrder,
    IkConstraint,
    TransformConstraint,
    PathConstraintPosition,
    PathConstraintSpacing,
    PathConstraintMix,
    TwoColor,
};

/// What a keyed value is weighed against.
enum class MixBlend {
    Setup,    ///< The setup pose, which also holds before the first key.
    First,    ///< The current pose; before the first key it eases to the setup pose.
    Replace,  ///< The current pose, which is left alone before the first key.
    Add,      ///< Its difference from the setup pose is added to the current pose.
};

using SkeletonEventRef = std::shared_ptr<const SkeletonEvent>;

/// One request to pose a skeleton. Times are in seconds.
struct Posing {
    double lastTime = -1;  ///< Of the previous request; only events need it.
    double time = 0;
    std::vector<SkeletonEventRef>* firedEvents = nullptr;
    double alpha = 1;
    MixBlend blend = MixBlend::Setup;
    bool mixingOut = false;
    bool isReversed = false;  ///< Time runs downwards.
    /// Where a rotation remembers how far it had to turn last time, so that a cross-fade keeps going the same way round
    /// when the other way becomes shorter.
    std::optional<double>* lastTurn = nullptr;

    /// Whether the setup pose stands in for the keys before the first of them.
    bool restoresSetup() const { return blend == MixBlend::Setup || blend == MixBlend::First; }

    /// Blends `keyed` into `value`. Nothing keyed means a time before the first key.
    template <class T>
    void mix(T& value, const T& setup, const std::optional<T>& keyed) const {
        if (!keyed && !restoresSetup()) return;
        const T base = blend == MixBlend::Setup ? setup : value;
        value = base + (keyed.value_or(setup) - (blend == MixBlend::Add ? setup : base)) * alpha;
    }
};

/// What a timeline drives. Two timelines with the same property compete in a cross-fade.
struct TimelineProperty {
    int id = 0;
    const Attachment* attachment = nullptr;  ///< Deforms only.

    bool operator==(const TimelineProperty&) const = default;
};

/// The keys of one property of a skeleton. It is filled once, in ascending order of time, and keeps no playback state,
/// so any number of animations may share it.
class Timeline {
public:
    virtual ~Timeline() = default;

    virtual void apply(Skeleton& skeleton, const Posing& posing) const = 0;

    int getPropertyId() const { return (static_cast<int>(type) << 24) + target; }
    virtual TimelineProperty property() const { return {getPropertyId()}; }
    int getFrameCount() const { return static_cast<int>(times_.size()); }
    const std::vector<double>& times() const { return times_; }

    const TimelineType type;
    const int target;  ///< The index of its bone, slot or constraint; 0 for events and the draw order.

protected:
    Timeline(TimelineType type, int target) : type(type), target(target) {}

    void addTime(double time) { times_.push_back(time); }
    /// Replaces that frame's time, or appends one at the end.
    void setTime(int frame, double time) {
        if (frame < getFrameCount()) {
            times_[std::size_t(frame)] = time;
        } else {
            times_.push_back(time);
        }
    }
    /// The last frame at or before `time`; -1 before the first.
    int frameAt(double time) const;

private:
    std::vector<double> times_;
};

/// How a value goes from one key to the next.
class KeyCurve {
public:
    enum class Type { Linear, Stepped, Bezier };

    static KeyCurve stepped();
    /// From (0, 0) to (1, 1), by two control points.
    static KeyCurve bezier(Vec2 first, Vec2 second);

    Type type() const { return type_; }
    /// How far the value has come after that fraction of the time.
    double percentAt(double fraction) const;

private:
    Type type_ = Type::Linear;
    std::vector<Vec2> samples_;
};

/// A timeline that eases between its keys.
class CurveTimeline : public Timeline {
public:
    /// From this frame to the next; linear unless set.
    void setCurve(int frame, KeyCurve curve);
    KeyCurve::Type getCurveType(int frame) const;
    double getCurvePercent(int frame, double fraction) const;

protected:
    using Timeline::Timeline;

    /// The two frames around a time. From the last key on, both are the last.
    struct Between {
        int from;
        int to;
        double percent;
    };
    /// Nothing before the first key.
    std::optional<Between> locate(double time) const;

private:
    std::vector<KeyCurve> curves_;
};

/// A curve timeline whose keys are `N` numbers each.
template <size_t N>
class NumberTimeline : public CurveTimeline {
public:
    using Values = std::array<double, N>;

    void addFrame(double time, const Values& values) {
        addTime(time);
        frames_.push_back(values);
    }
    std::optional<Values> getFrameValue(int frame) const {
        return frame >= 0 && frame < getFrameCount() ? std::optional(frames_[frame]) : std::nullopt;
    }
    /// Replaces a frame, or appends one when `frame` is the frame count.
    void setFrame(int frame, double time, const Values& values) {
        if (frame >= getFrameCount()) return addFrame(time, values);
        setTime(frame, time);
        frames_[std::size_t(frame)] = values;
    }

protected:
    using CurveTimeline::CurveTimeline;

    /// Each of the numbers at a time; all are absent before the first key.
    std::array<std::optional<double>, N> sample(double time) const {
        std::array<std::optional<double>, N> values;
        if (const std::optional<Between> at = locate(time)) {
            for (size_t i = 0; i < N; ++i) values[i] = std::lerp(frames_[at->from][i], frames_[at->to][i], at->percent);
        }
        return values;
    }

    std::vector<Values> frames_;
};

/// A timeline whose keys each hold until the next.
template <class Value>
class StepTimeline : public Timeline {
public:
    void addFrame(double time, Value value) {
        addTime(time);
        frames_.push_back(std::move(value));
    }
    /// Null past the last frame.
    const Value* getFrameValue(int frame) const {
        return frame >= 0 && frame < getFrameCount() ? &frames_[frame] : nullptr;
    }
    /// Replaces a frame, or appends one when `frame` is the frame count.
    void setFrame(int frame, double time, Value value) {
        if (frame >= getFrameCount()) return addFrame(time, std::move(value));
        setTime(frame, time);
        frames_[std::size_t(frame)] = std::move(value);
    }

protected:
    using Timeline::Timeline;

    /// The key in force. Null before the first, and while the animation gives way to the setup pose.
    const Value* keyFor(const Posing& posing) const {
        return posing.mixingOut && posing.restoresSetup() ? nullptr : getFrameValue(frameAt(posing.time));
    }

    std::vector<Value> frames_;
};

}  // namespace dz
