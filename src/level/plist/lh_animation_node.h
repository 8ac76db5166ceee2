#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/ticket.h"
#include "graphics/texture_store.h"
#include "level/plist/lh_object.h"

namespace dz {

class LHSprite;

/// One frame of a frame animation, with its own copy of the values that its event carries.
struct LHAnimationFrameInfo {
    /// Nothing without an entry.
    static std::optional<LHAnimationFrameInfo> frameWithDictionary(const std::optional<LHDictionary>& entry);

    std::string lhFrameName;
    /// The frame's length in delay units.
    double lhDelayPerUnit = 0;
    std::map<std::string, LHScalar, std::less<>> lhNotifications;
    Vec2 lhOffset;
    LHRect lhRect;
    Vec2 lhFrameOffset;
    bool lhRectIsRotated = false;
    Vec2 lhFrameSize;
};

/// Steps a sprite through the frames of one animation of a sprite document, on the frame event, with per-frame
/// delays, repetitions or an endless loop, and events at every frame and every end. The sprite owns it.
class LHAnimationNode : public Owner {
public:
    /// Paused. Nothing, with a console line, without an entry.
    static std::unique_ptr<LHAnimationNode> animationWithDictionary(const std::optional<LHDictionary>& entry);

    /// In seconds.
    double animationTime() const;
    /// For each frame in order, the position (from 1) of every sheet frame of that name.
    std::vector<int> frameTableFromSheetImageOptionsBasedOnNames(const SheetFrameTable& table) const;
    int numberOfFrames() const { return static_cast<int>(lhFrames.size()); }

    /// One step; `now` in seconds.
    void enterFrame(double now);
    /// Frame 1, shown, and the repetitions counted afresh.
    void prepare();
    /// Outside 1 to the number of frames the current one stays; either way the sprite shows it again.
    void setCurrentFrame(int n);
    void stopAnimation();
    /// Unpauses and listens to the frame event. The time spent paused does not count.
    void play();
    /// Pauses and stops listening.
    void pause();
    void removeSelf();

    std::string lhUniqueName;
    std::string lhSheetName;
    std::string lhSheetImage;
    double lhDelayPerUnit = 0;
    int lhRepetitions = 0;
    bool lhLoop = false;
    bool lhRestoreOriginalFrame = false;
    bool lhAnimAtStart = false;
    std::vector<LHAnimationFrameInfo> lhFrames;

    Handle<LHSprite> kestroSprite;
    int currentFrame = 1;
    bool paused = true;
    double elapsedFrameTime = 0;
    double lastEventTime = -1;
    int repetitionsPerformed = 0;

private:
    void show(int frame) const;
    void send(const std::string& global, const std::string& perSprite,
              const std::map<std::string, LHScalar, std::less<>>& userInfo) const;

    Subscription listening_;
};

}  // namespace dz
