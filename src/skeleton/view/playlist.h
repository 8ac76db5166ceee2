#pragma once

#include <string>
#include <vector>

#include "foundation/time/timer_manager.h"

namespace dz {

class SpineAnimation;

/// Plays a sequence of animations and pauses on one track, over and over. Its skeleton node owns it.
///
/// "walk=2;delay=1.5;run=r_3;idle=0" walks twice, waits 1.5 s, runs one to three times, and then idles for ever.
class Playlist : public Owner {
public:
    struct Item {
        std::string animation;  ///< Empty for a pause.
        bool loop = false;
        Millis pause{};
    };

    Playlist(SpineAnimation& spine, std::string spec, int trackIndex = 0);

    /// Draws the random counts afresh.
    static std::vector<Item> decode(std::string_view spec);

    /// Starts the next item, unless one is running.
    void update();
    /// False lets the next item follow even one that loops.
    void setIsPlaying(bool isPlaying) { isPlaying_ = isPlaying; }
    /// Ends the playlist. What it has started plays on, and leads to nothing.
    void clearSelf() { expire(); }

private:
    SpineAnimation& spine_;
    std::string spec_;
    int trackIndex_;
    TimerManager timerMgr_{*this};
    std::vector<Item> list_;
    size_t index_ = 0;
    bool isPlaying_ = false;
};

}  // namespace dz
