/*
 * Builds a popup with two choices and a close button in a frame at the middle of the screen. Each
 * of the three ends in the callback made by removing(), which takes the popup away before it runs
 * the caller's option. The choices get there after their release animation, the close button by
 * way of the popup's own onClose.
 */
#include "screens/gallery/gallery_entry_select.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "config/platform.h"
#include "graphics/image.h"
#include "screens/menu/corners.h"
#include "ui/animation/pulses.h"

namespace dz::gallery_entry_select {
namespace {

constexpr Color VEIL = Color::grey(0.2, 0.5);
constexpr double PICTURE_SCALE = 1.25;
constexpr double PRESS_SCALE = 0.98;
/// From the frame's corner, in sizes of the close button.
constexpr double CLOSE_INSET = 0.05;

// Holds a handle, not a reference, because the popup may be gone by the time this runs; then the
// caller's callback is skipped too. An empty callback just removes the popup.
Callback removing(PopupGroup& popup, Callback then) {
    return [popup = Handle{&popup}, then = std::move(then)] {
        if (!popup) return;
        popup->removeSelf();
        if (then) then();
    };
}

ButtonGroup& addChoice(const UiContext& scene, Group& panel, std::string_view name, Callback onChosen) {
    const auto onEvent = [scene, onChosen = std::move(onChosen)](const ButtonEvent& event) {
        if (event.phase == ButtonPhase::Press) scene.sndMgr->tap();
        if (event.phase == ButtonPhase::Release) ui::releaseAnimate(scene.transMgr, event.target, onChosen);
    };
    const std::string picture = fmt::format("/scene/common/{}{}.png", name, pf().isMobile() ? "" : "-desktop");
    return ui::newButton(
        panel, {.image = image(picture), .defaultScale = PICTURE_SCALE, .overScale = PRESS_SCALE, .onEvent = onEvent});
}

}  // namespace

PopupGroup& create(const UiContext& scene, Group& parent, const Options& options) {
    auto& popup = parent.add<PopupGroup>();
    popup.setName("entry_select");
    popup.addDimmer(VEIL);
    auto& panel = popup.add<Group>();
    auto& frame = images().newImageRect(panel, image("/scene/common/ui2-kuang2.png"));
    frame.setScale(PICTURE_SCALE);
    // The frame's size is multiplied by its scale here, so that the placing below works in the
    // panel's units.
    const Vec2 frameSize = frame.size() * PICTURE_SCALE;

    ButtonGroup& edit = addChoice(scene, panel, "ui2-editor", removing(popup, options.onEdit));
    ButtonGroup& play = addChoice(scene, panel, "ui2-star", removing(popup, options.onGame));
    edit.setName("choice_edit");
    play.setName("choice_play");
    // Leaves three equal gaps when both buttons are equally wide. A frame of 1000 with buttons of
    // 350 gives gaps of 100 and centres at -225 and 225.
    const double gap = (frameSize.x - 2 * edit.width()) / 3;
    edit.setX(-(gap + edit.width()) / 2);
    play.setX((gap + play.width()) / 2);

    const Callback cancel = [&popup, onCancel = options.onCancel] { popup.onClose(removing(popup, onCancel)); };
    auto& close = ui::newButton(panel, menuButton(scene, "/scene/level_select/close.png", cancel));
    // The upper right corner: for a frame of 1000 by 600 and a face 100 square, the centre is at
    // {495, -295}.
    close.setPosition((frameSize / 2 - close.defaultFace().size() * CLOSE_INSET) * Vec2{1, -1});

    panel.setPosition(layout().center());
    popup.extend(scene.transMgr, panel);
    return popup;
}

}  // namespace dz::gallery_entry_select
