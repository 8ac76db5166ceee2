#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"
#include "ui/buttons/button_bar.h"

namespace dz {

class CanvasManager;
class ScaleSlider;
class SwitchButton;

/// One colour of the brush toolbar.
struct BrushColorEntry {
    /// The picture's name in the drawing scene's folder, or its path once the toolbar has expanded it.
    std::string defaultImage, overImage;
    /// Six hexadecimal digits; anything after them is not read.
    std::string color;
    bool selected = false;
    /// Tints the selection mark.
    std::optional<std::string> memberColor;
    double width = 0, height = 110;
};

/// The eleven colours of the toolbar, the seventh selected at the start.
std::vector<BrushColorEntry>& tableViewList();

/// A strip of eleven colour buttons, an eraser and an upright size slider, driving a `CanvasManager`.
class BrushToolbar {
public:
    /// Built in `parent`; the manager may come later.
    BrushToolbar(Group& parent, CanvasManager* manager);
    ~BrushToolbar();

    /// Applies the slider's size, the marker and the colour selected at the start; never the eraser.
    void setCanvasManager(CanvasManager* manager);
    void clear();
    /// Keeps the button that leads on to the course, for the screen that shows the toolbar.
    void setOnCourseButton(DisplayObject& button) { onCourseButton = button; }

    Group& group() const { return *group_; }
    ButtonBar& brushes() const { return *brushes_; }
    SwitchButton& eraser() const { return *eraser_; }
    ScaleSlider& slider() const { return *slider_; }
    std::string initBrushColor;
    Handle<DisplayObject> onCourseButton;

private:
    void sizeChanged();

    CanvasManager* manager_ = nullptr;
    Handle<Group> group_;
    Handle<ButtonBar> brushes_;
    Handle<SwitchButton> eraser_;
    Handle<ScaleSlider> slider_;
};

}  // namespace dz
