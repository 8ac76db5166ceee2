#pragma once

#include "vehicle/machines/machine.h"
#include "vehicle/machines/parts/ropes.h"

namespace dz {

class SplashingMud;

/// A bit that bores into diggable ground, loosens standing pieces and taps water. While it drills, its part "body" is
/// fixed to the spot and the arm keeps still.
class MachineDrill final : public Machine {
public:
    using Machine::Machine;

    void onMove(ControlValue move1, ControlValue move2) override;
    void onControl(ControlValue control1, ControlValue control2) override;
    void clearSelf() override;

private:
    void initCollisonHandler() override;
    void enterFrame() override;
    void collision(const CollisionEvent& event) override;

    void bore(DisplayObject& terrain);
    void tap(DisplayObject& water);
    void loosen(DisplayObject& piece, Vec2 point);
    void splash();

    Handle<DisplayObject> drill_;
    Handle<DisplayObject> eraser_;
    Handle<DisplayObject> mainBody_;
    Handle<SplashingMud> particle_;
    TiledRope line_;

    bool drilling_ = false;
    /// The bit's pictures, in the order in which they are shown.
    std::vector<Handle<DisplayObject>> drillingFrames_;
    size_t drillingIndex_ = 0;
    int drillingFrameCount_ = 0;
};

}  // namespace dz
