#pragma once

#include "foundation/display/node.h"
#include "ui/ui_context.h"

namespace dz {

class WorkCard;

/// Grows out of a card, shows its vehicle large, and offers to download or upload it. While that runs it has no
/// buttons, and keeps every touch from the scene. It removes itself when it has closed.
class ActionPopup : public Node {
public:
    ActionPopup(const UiContext& scene, const WorkCard& card, const std::string& actionImage);

    /// Where the spinner of the action belongs.
    Group& spinnerLayer() const { return *spinnerLayer_; }
    /// Back into the card.
    void close() { closeTo(home_, homeScale_); }
    void closeTo(Vec2 position, double scale);

    Signal<> onAction;

private:
    DisplayObject& addDimLayer();
    void addButtons(const std::string& actionImage, Vec2 frame);

    UiContext scene_;
    Handle<DisplayObject> dim_, busyDim_;
    Handle<Group> panel_, buttons_, spinnerLayer_;
    Vec2 home_;
    double homeScale_ = 1;
};

}  // namespace dz
