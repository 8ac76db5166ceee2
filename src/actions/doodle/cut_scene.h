#pragma once

#include <functional>
#include <string>

#include "engine/display/group.h"

namespace dz {

class LevelContext;

/// Where a cut scene finds its shape.
struct CutSceneOptions {
    /// The shape's skeleton, within the default skeleton folder.
    std::string coursePath;
    /// The layout of the sheet it is cut from.
    std::string dataPath;
    /// Scales the shape to fit the sheet, for "cut_fit".
    bool fit = false;
};

/// A scene over the level in which the child cuts a shape out. It tells once, of the cut-out shape or of being
/// cancelled, and is then removed by whoever opened it.
class CutScene : public Group {
public:
    void registerOnCompleteEvent(std::function<void(DisplayObject& cutout)> onComplete) {
        onComplete_ = std::move(onComplete);
    }
    void registerOnCancelEvent(std::function<void()> onCancel) { onCancel_ = std::move(onCancel); }
    void clearSelf() { removeSelf(); }

protected:
    void complete(DisplayObject& cutout) {
        if (onComplete_) onComplete_(cutout);
    }
    void cancel() {
        if (onCancel_) onCancel_();
    }

private:
    std::function<void(DisplayObject&)> onComplete_;
    std::function<void()> onCancel_;
};

/// Makes a cut scene, not yet in any parent's children: `parent` is where it will go. A layer above the level actions
/// fills it; empty until then.
using CutSceneMaker = std::function<CutScene&(Group& parent, LevelContext& ctx, const CutSceneOptions& options)>;
CutSceneMaker& cutSceneMaker();

}  // namespace dz
