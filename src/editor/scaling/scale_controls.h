#pragma once

#include "foundation/display/node.h"

namespace dz {

class BuildPage;
class Piece;
class ScaleSlider;
class Text;

/// The scale slider and the flip button of the free build, and the selected wheel or sticker that they act on.
class ScaleControls final : public Node {
public:
    /// `strip` is where the brick toolbar's strip lies on the stage.
    ScaleControls(BuildPage& page, const Rect& strip);

    /// Null when nothing is selected.
    Piece* currentScaleTarget() const { return target_.get(); }
    /// Selects a wheel or sticker and brings the knob to its size. A brick is ignored.
    void setCurrentScaleTarget(Piece& piece);
    /// Fades the controls in if there is a target, or out. Hiding also deselects.
    void makeScaleSliderVisible(bool isVisible);

private:
    void createSlider(const Rect& strip);
    void createLevelLabel();
    void createFlipButton();
    void fadeTo(DisplayObject& control, bool isVisible) const;

    void press();
    void move();
    void release();
    void discard(Piece& piece);
    void flip();

    BuildPage& page_;
    ScaleSlider* slider_ = nullptr;
    Group* flipButton_ = nullptr;
    /// The size band of a wheel, in a bubble above the knob while that is held.
    Group* levelLabel_ = nullptr;
    Text* levelText_ = nullptr;
    /// The slider's x in the two steps.
    double blockX_ = 0, attachX_ = 0;
    Handle<Piece> target_;
    /// The target when the knob was pressed. It is scaled to the end, even if another finger deselects it.
    Handle<Piece> pressedTarget_;
};

}  // namespace dz
