/*
 * Builds the end-of-level panel as one group: a full-screen dimmer that blocks touches, then a
 * centred panel with its picture and two buttons. The caller gets the whole group, so removing
 * that takes the dimmer away too.
 */
#include "level/host/finish_panel.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "foundation/display/full_screen.h"
#include "foundation/touch/blockers.h"
#include "graphics/image.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

/// From the panel's centre to a button's, in button widths.
constexpr double BUTTON_SPREAD = 0.75;

}  // namespace

Group& createFinishPanel(Group& parent, Callback onHome, Callback onReplay) {
    auto& group = parent.add<Group>();
    addFullScreenColorBackground(group, Color::grey(0.2, 0.5)).onTouch(TOUCH_BLOCKER);

    auto& panel = group.add<Group>();
    panel.setPosition(layout().center());
    images().newImageRect(panel, image("/scene/car/1.png"));
    auto& home = ui::newButton(panel, {.image = image("/scene/car/2.png"), .onRelease = std::move(onHome)});
    auto& replay = ui::newButton(panel, {.image = image("/scene/car/3.png"), .onRelease = std::move(onReplay)});
    // Each button is offset by its own width: at 200 wide they sit at -150 and 150, leaving a gap
    // of 100.
    home.setX(-BUTTON_SPREAD * home.defaultFace().width());
    replay.setX(BUTTON_SPREAD * replay.defaultFace().width());
    return group;
}

}  // namespace dz
