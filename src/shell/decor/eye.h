#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/input/touch_event.h"

namespace dz {

struct EyeOptions {
    std::string eyeBase, eye, eyelid;
    /// Laid over the whole eye; empty for none.
    std::string mask;
    /// How far the lids cover the open eye, as shares of its height.
    double tRatio = 0, bRatio = 0;
    /// How far a blink closes each lid, from open (0) to shut (1).
    double tBlinkRatio = 1, bBlinkRatio = 0;
    /// The share of its free range that the pupil uses.
    double wRatio = 1, hRatio = 1;
    /// Follows fingers anywhere on the screen, and shuts when poked.
    bool touchable = false;
};

/// A cartoon eye: a white, a pupil that looks where it is told, and two lids that blink, shut and squint. Linked eyes
/// squint when this one is poked. Its tweens and its listener are the engine's own, and end when it is removed, which
/// forgets the linked eyes too.
class Eye : public Group {
public:
    static constexpr Millis FIRST_ALERTNESS = 10ms;

    /// Adds one to `parent`.
    static Eye& create(Group& parent, EyeOptions options);
    explicit Eye(EyeOptions options);

    /// Looks toward a point on the stage, in the alertness time.
    void stare(Vec2 point);
    /// The same, at once.
    void enterFrameStare(Vec2 point);
    /// The pupil back to the middle after the delay, and the lids open after theirs.
    void resume(Millis delay = 250ms);
    /// When shut or squinting: the lids open in 100 ms after the delay, and the eye is at ease.
    void open(Millis delay = 500ms);
    void blink();
    void close();
    void squint();

    /// Replaces the listener to touches anywhere; an empty one removes it.
    void addTouchHandle(std::function<bool(const TouchEvent&)> listener);
    void setEyelidRatio(double t, double b);
    void setMoveRangeRatio(double w, double h);
    void setBlinkRatio(double t, double b);
    void setAlertness(Millis time) { alertness_ = time; }

    void tiedEyes(Eye& other) { tied_.emplace_back(other); }
    bool anyTiedEyesClosed() const;
    bool anyTiedEyesSquinting() const;
    bool anyTiedEyesDisturbed() const;

    bool isClosed() const { return isClosed_; }
    bool isSquinting() const { return isSquinting_; }
    bool isDisturbed() const { return isDisturbed_; }
    DisplayObject& getEye() const { return *pupil_; }
    DisplayObject& topLid() const { return *topLid_; }
    DisplayObject& bottomLid() const { return *bottomLid_; }
    /// Where each lid stands while the eye is open.
    double openTop() const;
    double openBottom() const;

private:
    bool touch(const TouchEvent& event);
    Vec2 lookingAt(Vec2 point) const;
    void moveLids(double top, double bottom, Millis time, Millis delay = {}, Callback onDone = {});

    EyeOptions options_;
    Handle<DisplayObject> base_, pupil_, topLid_, bottomLid_;
    Vec2 range_;
    Millis alertness_ = FIRST_ALERTNESS;
    bool isClosed_ = false, isSquinting_ = false, isDisturbed_ = false;
    std::vector<Handle<Eye>> tied_;
    Ticket touchListener_;
    Subscription openTimer_;
};

}  // namespace dz
