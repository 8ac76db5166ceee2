#pragma once

#include "skeleton/animation/track_entry.h"

namespace dz {

class SpineAnimation;

/// Runs an animation event whose name is a command, and does nothing for any other:
///
///     audio_a|b          plays one of the sounds, if it is loaded
///     audio-loop_a       audio-stop_a
///     animate_a|b,1,x    plays one of the animations: on track 0 or the one given, and looping if a third field
///     follows playlist_a=2;b     hands the event's track to a Playlist stop_1             clears a track;
///     stop_1,time=300 fades it out over 300 ms goto_tag,2         jumps to the event "tag", twice; after that it fires
///     as "gotoComplete_tag". 0 is for ever.
///
/// `onEvent` is given to the animations that it starts.
void runEventCommand(SpineAnimation& spine, TrackEntry& entry, const SkeletonEvent& event,
                     const TrackEventListener& onEvent);

}  // namespace dz
