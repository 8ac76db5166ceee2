#pragma once

#include <string_view>

#include "engine/core/rect.h"

namespace dz {

class Group;
class OperationRecord;
class Piece;
class TransitionManager;

/// The share of its height by which a wheel may dip into the toolbar.
inline constexpr double WHEEL_DIP = 0.34;

enum class BuildSound {
    Place,    ///< A piece was put down.
    Vanish1,  ///< A block that overlaps another is gone.
    Vanish2,  ///< A piece dropped outside the build area is gone.
};

/// What the building rules need of the editor's scene and page. The defaults suit a host that shows nothing.
class BuildHost {
public:
    virtual ~BuildHost() = default;

    /// The placed pieces, and those on their way out of a toolbar. Neither group is moved or scaled.
    virtual Group& buildGroup() = 0;
    virtual Group& tempGroup() = 0;
    /// Where a wheel's calibrate line goes.
    virtual Group& sceneView() = 0;
    virtual TransitionManager& transitions() = 0;
    /// Null when the build is not logged.
    virtual OperationRecord* operationRecorder() { return nullptr; }

    /// The toolbar's box, on which blocks and wheels may not be dropped.
    virtual Rect getBounds() = 0;
    /// The box that a sticker must stay in: the screen above the toolbar, and for a machine somewhat more.
    virtual Rect getBounds2(std::string_view name);

    virtual void playBuildSound(BuildSound /*sound*/) {}
    virtual void makeScaleSliderVisible(bool /*isVisible*/) {}
    virtual void setCurrentScaleTarget(Piece& /*piece*/) {}
    virtual void setCanGoToNextStep(bool /*canGo*/) {}
    /// These two end the drag of a piece that a limit takes away, in case a finger holds it.
    virtual void removeShadow(Piece& /*piece*/) {}
    virtual void decreaseTouchCount() {}
};

}  // namespace dz
