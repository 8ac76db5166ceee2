#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/core/vec2.h"
#include "engine/time/timers.h"

namespace dz {

class Group;
class Text;
struct TouchEvent;

/// The app's one recogniser of one-finger strokes. While started, it records every touch of the app (and never takes
/// one), and classifies each finished stroke as a swipe in one of eight directions, a clockwise or counter-clockwise
/// roll, or "stay", appending the result to a list that the caller reads. It can draw a fading trail of the sprites
/// that the caller puts into `group`, and play a sound while the finger moves. Owned by the Engine.
class Gesture : public Owner {
public:
    // The results.
    static constexpr std::string_view LEFT = "left", RIGHT = "right", UP = "up", DOWN = "down";
    static constexpr std::string_view LEFT_UP = "leftUp", LEFT_DOWN = "leftDown";
    static constexpr std::string_view RIGHT_UP = "rightUp", RIGHT_DOWN = "rightDown";
    static constexpr std::string_view CW_ROLLING = "CW", CCW_ROLLING = "CCW", STAY = "stay";

    /// Degrees within which a stroke counts as straight along an axis.
    static constexpr double ANGLE_DEVIATE = 15;
    /// Classifies what has been gathered this often, in timer mode.
    static constexpr Millis TIMER_PERIOD = 500ms;

    struct Options {
        /// Classifies every half second instead of when the finger lifts.
        bool timerFlag = false;
        /// The sound to play while the finger moves; none when empty.
        std::string openGestureAudio;
        bool openGestureTail = false;
    };

    /// How the sound is played, which the shell fills in: whether it is playing, and play it.
    struct SoundHooks {
        std::function<bool(std::string_view)> isPlaying;
        std::function<void(std::string_view)> play;
    };
    SoundHooks sounds;

    void create() { create(Options{}); }
    void create(Options options);
    void exit();
    void pause();
    void resume();

    const std::vector<std::string>& gestureResult() const { return resultList_; }
    void clearResultList() { resultList_.clear(); }
    /// Classifies the points, appends the result and empties them; nothing, and no result, for fewer than two.
    std::optional<std::string> checkGesture(std::vector<Vec2>& points);
    void reset() { points_.clear(); }

    /// A red label that shows the last result, at the content's centre unless placed.
    void showLabel(std::optional<Vec2> position = {});
    /// A trail straight from the last anchor to the finger, a sprite every other unit.
    void drawTail(Vec2 touch);

    bool isStart() const { return isStart_; }
    bool isPaused() const { return pause_; }
    const std::vector<Vec2>& points() const { return points_; }
    /// The trail's sprites, which the caller puts in.
    Group* group() const;

    /// The trail's colours.
    static const std::vector<std::string_view>& colorChange();

private:
    void touch(const TouchEvent& event);
    void curvedTail(Vec2 touch);
    void placeSprite(Vec2 point);
    std::string classify(const std::vector<Vec2>& points) const;

    bool isStart_ = false;
    bool pause_ = false;
    Options options_;
    std::vector<Vec2> points_;
    std::vector<std::string> resultList_;
    Handle<Group> group_;
    Handle<Text> label_;
    Vec2 prevPos_;
    Vec2 currPos_;
    int jetIdx_ = 0;
    Subscription touches_;
    Timer timer_;
};

Gesture& gesture();

}  // namespace dz
