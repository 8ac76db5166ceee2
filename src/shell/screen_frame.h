#pragma once

#include "engine/display/group.h"

namespace dz {

/// What stands round the scenes for the whole run, at the back of the stage: a white background, the group that holds
/// the scenes, and black bars over whatever the screen shows to the left and right of the usable area. An app-wide
/// service.
class ScreenFrame : public Owner {
public:
    ScreenFrame();

    /// Holds `sceneStage`. What is inserted at its bottom lies below every scene.
    Group& globalContainer() const { return *globalContainer_; }
    Group& sceneStage() const { return *sceneStage_; }

private:
    void fitSideBars();

    Handle<Group> root_;
    Handle<DisplayObject> defaultBackground_;
    Handle<Group> globalContainer_;
    Handle<Group> sceneStage_;
    Handle<DisplayObject> leftBlackMask_;
    Handle<DisplayObject> rightBlackMask_;
};

ScreenFrame& screenFrame();

}  // namespace dz
