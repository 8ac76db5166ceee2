/*
 * Builds the fixed layers around the scenes and covers spare screen width at both sides. The
 * constructor stacks background, container and scene stage; fitSideBars adds the bars above them
 * when they are first needed and afterwards only resizes and moves them, on desktop in answer to
 * resize events.
 */
#include "shell/screen_frame.h"

#include "config/layout.h"
#include "config/platform.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "foundation/display/full_screen.h"
#include "foundation/touch/blockers.h"

namespace dz {
namespace {

/// Keeps the background's white edge from showing beside the bars.
constexpr double BACKGROUND_TRIM = 3;
/// Less spare width than this is only rounding.
constexpr double LEAST_SPARE_WIDTH = 0.01;

DisplayObject& addBar(Group& parent, std::string name) {
    // One unit square until fitSideBars gives it its size.
    auto& bar = parent.add<RectShape>(Vec2{1, 1}, Color::grey(0));
    bar.setName(std::move(name));
    bar.onTouch(TOUCH_BLOCKER);
    return bar;
}

}  // namespace

ScreenFrame::ScreenFrame() : root_(stage().add<Group>()) {
    root_->toBack();
    defaultBackground_ = addScreenSheet(*root_);
    globalContainer_ = root_->add<Group>();
    sceneStage_ = globalContainer_->add<Group>();
    fitSideBars();
    // Elsewhere the first fit stands for the whole run.
    if (!pf().isDesktop()) return;
    engine().onSystemEvent.connect(*this, [this](SystemEvent event) {
        if (event == SystemEvent::Resize) fitSideBars();
    });
}

void ScreenFrame::fitSideBars() {
    const Rect screen = engine().screen().bounds();
    const double spareWidth = screen.width() - layout().AW;
    if (spareWidth < LEAST_SPARE_WIDTH) return;
    if (!leftBlackMask_) {
        leftBlackMask_ = addBar(*root_, "leftBlackMask");
        rightBlackMask_ = addBar(*root_, "rightBlackMask");
        defaultBackground_->setWidth(layout().RW - BACKGROUND_TRIM);
    }
    // Centred on the screen's edge, a bar shows half of itself.
    const Vec2 size{std::ceil(spareWidth), std::ceil(screen.height())};
    // With a screen 1100.4 wide and an AW of 1000, the spare width is 100.4 and each bar 101 wide;
    // its visible half, 50.5, covers the 50.2 on its side.
    leftBlackMask_->setSize(size);
    leftBlackMask_->setPosition({screen.xMin, layout().CY});
    rightBlackMask_->setSize(size);
    rightBlackMask_->setPosition({screen.xMax, layout().CY});
}

ScreenFrame& screenFrame() {
    return engine().service<ScreenFrame>();
}

}  // namespace dz
