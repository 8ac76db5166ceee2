#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/time/tweens.h"

// Ways for things to come on screen and leave it.
namespace dz {

class TimerManager;
class TransitionManager;

/// Which way objectTransIn and objectTransOut last sent an object; an attachment of that object.
struct TransFlag {
    bool isShown = false;
};

/// The options of a panel's slide: those of a tween, but shorter by default.
struct TransOptions {
    Millis time = 300ms;
    Millis delay{};
    std::optional<double> x, y, rotation, xScale, yScale, alpha;
    Easing transition;
    Callback onComplete;
    /// When given, the tween goes through it, and only its tweens of the object are cancelled.
    TransitionManager* transMgr = nullptr;
};

/// Replaces the object's tweens by this one, unless it was last sent in. Answers whether it did.
bool objectTransIn(DisplayObject& object, const TransOptions& options);
/// The same, unless it was last sent out.
bool objectTransOut(DisplayObject& object, const TransOptions& options);

using Builder = std::function<DisplayObject&()>;

/// Runs the builders from `start` on, 100 ms apart, and fades in what each makes. The managers have one owner.
void delayLoad(TimerManager& timerMgr, TransitionManager& transMgr, std::vector<Builder> builders,
               std::size_t start = 0);

}  // namespace dz
