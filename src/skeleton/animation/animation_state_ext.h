#pragma once

#include <optional>
#include <string>
#include <vector>

#include "skeleton/animation/animation_state.h"

namespace dz {

/// An animation state that also plays animations backwards, slips one in ahead of those queued, sets an entry
/// without cross-fading, advances by a second rule, and makes new animations out of frames picked from others.
/// Reversed animations are posed at their mirrored times by the posing that it inherits.
class AnimationStateExt : public AnimationState {
public:
    /// A frame to pick: `meta` is "<animation>-<frame>", the frame counted from 1 and 1 when missing; `time` is in
    /// thirtieths of a second; `translate` is added to the root bone's moves.
    struct GeneratedFrame {
        double time = 0;
        std::string meta;
        Vec2 translate;
    };
    struct GenerateOptions {
        bool flipX = false;
        bool flipY = false;
        /// The bone whose moves are kept within a radius around `offset`, counted from 0.
        std::optional<int> boneIdx;
        std::optional<Vec2> radius;
        std::optional<Vec2> offset;
    };

    using AnimationState::AnimationState;

    /// Another way to advance: an entry waits out its delay untouched and is advanced by what is left of the time
    /// once it is over; a queued entry takes over once its forerunner has passed its delay. Nobody is told until the
    /// next `apply`.
    void updateEntry(double seconds);

    /// An entry of its own, not on any track.
    TrackEntryRef setAnimation2(AnimationRef animation, bool loop);
    /// Makes it the track's current entry at once, without a cross-fade or an interruption.
    TrackEntryRef setAnimationByName2(int track, std::string_view name, bool loop, TrackListener onStart = {});
    /// Starts it at once, fading out the current entry; whatever was queued after that follows one whole length of
    /// the new one later, less their cross-fade. Throws "animation cannot be null." for none.
    TrackEntryRef insertAnimation(int track, AnimationRef animation, bool loop, double delay = 0);
    TrackEntryRef insertAnimationByName(int track, std::string_view name, bool loop, double delay = 0);
    TrackEntryRef setAnimationReverseByName(int track, std::string_view name, bool loop);
    TrackEntryRef addAnimationReverseByName(int track, std::string_view name, bool loop, double delay = 0);

    /// From the frames, each taken from an animation that the skeleton data has added at run time, and adds it there
    /// too. A frame whose animation is missing, and a timeline without that frame, are passed over. Deforms are not
    /// copied.
    AnimationRef generateAnimation(const std::string& name, const std::vector<GeneratedFrame>& frames,
                                   const GenerateOptions& options);
    AnimationRef generateAnimation(const std::string& name, const std::vector<GeneratedFrame>& frames) {
        return generateAnimation(name, frames, GenerateOptions{});
    }

    /// The frame that a `meta` names, counted from 1, and its animation's name.
    static std::pair<std::string, int> parseMeta(std::string_view meta);
    /// Thirtieths of a second, as the frames are timed.
    static constexpr double FRAME_TIME = 0.0333;
};

}  // namespace dz
