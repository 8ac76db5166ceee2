/*
 * Shows one work large over the dimmed scene and offers a single action. The constructor stacks a
 * dim layer, the panel, a second dim layer and the spinner layer, puts the panel on the card at
 * the card's scale, and tweens it to the screen's centre. Releasing the action button removes both
 * buttons, fades in the second dim layer and emits `onAction`. From then on the popup waits for
 * its owner to call `close` or `closeTo`, which shrinks the panel and ends in `removeSelf`.
 */
#include "screens/online_gallery/action_popup.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "foundation/display/full_screen.h"
#include "foundation/touch/blockers.h"
#include "graphics/image.h"
#include "screens/online_gallery/work_card.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

constexpr Millis OPEN_TIME = 250ms;
constexpr double THUMB_ZOOM = 1.5;
constexpr double THUMB_RISE = 80;
constexpr double ACTION_INSET = 90;
constexpr double CLOSE_INSET = 40;
/// The spinner is made for a card.
constexpr double SPINNER_ZOOM = 2;

}  // namespace

ActionPopup::ActionPopup(const UiContext& scene, const WorkCard& card, const std::string& actionImage)
    : scene_(scene), home_(card.localToContent()) {
    setName("action_popup");
    dim_ = addDimLayer();
    // The layer starts at alpha 0, yet it has to hold touches back from the first frame on.
    dim_->setHitTestable(true);
    dim_->onTouch(TOUCH_BLOCKER);
    panel_ = add<Group>();
    busyDim_ = addDimLayer();
    spinnerLayer_ = add<Group>();
    spinnerLayer_->setPosition(layout().center());
    spinnerLayer_->setScale(SPINNER_ZOOM);

    const Vec2 frame = images().newImageRect(*panel_, image("/scene/webview/ui5-kuang.png")).size();
    // `value()` throws when the card has no thumbnail, so the caller checks `tiedThumb` before it
    // opens a popup.
    Thumb thumb = card.tiedThumb().value();
    thumb.scale *= THUMB_ZOOM;
    if (DisplayObject* picture = thumb.addTo(*panel_)) picture->setY(-THUMB_RISE);
    addButtons(actionImage, frame);

    // Measured with the picture and buttons in place and before the panel is scaled. The larger
    // ratio wins, so the panel fits the card both ways: twice as wide and 2.5 times as high as the
    // card's frame gives 1 / 2.5 = 0.4.
    homeScale_ = 1 / std::max(panel_->width() / card.frameSize().x, panel_->height() / card.frameSize().y);
    panel_->setPosition(home_);
    panel_->setScale(homeScale_);
    // The buttons stay deaf while the panel grows, and the tween's end wakes them.
    stopChildrenTouch(*buttons_, true);
    scene_.transMgr.add(*dim_, {.time = OPEN_TIME, .alpha = 1});
    scene_.transMgr.add(
        *panel_,
        {.time = OPEN_TIME, .x = layout().CX, .y = layout().CY, .xScale = 1, .yScale = 1, .onComplete = [this] {
             stopChildrenTouch(*buttons_, false);
         }});
}

DisplayObject& ActionPopup::addDimLayer() {
    auto& layer = addScreenSheet(*this, Color::grey(0.2, 0.5));
    layer.setAlpha(0);
    return layer;
}

void ActionPopup::addButtons(const std::string& actionImage, Vec2 frame) {
    buttons_ = panel_->add<Group>();
    ui::newButton(*buttons_, {.image = actionImage,
                              .position = {0, frame.y / 2 - ACTION_INSET},
                              .overScale = 0.98,
                              .onPress = scene_.tapSound(),
                              .onRelease = [this] {
                                  // Both buttons go before the signal, so the action cannot start
                                  // twice, nor the popup be closed by hand meanwhile.
                                  buttons_->removeSelf();
                                  scene_.transMgr.add(*busyDim_, {.time = 100ms, .alpha = 1});
                                  onAction.emit();
                              }});
    ui::newButton(*buttons_, {.image = image("/scene/level_select/close.png"),
                              .position = {frame.x / 2 - CLOSE_INSET, CLOSE_INSET - frame.y / 2},
                              .overScale = 0.95,
                              .onPress = scene_.tapSound(),
                              .onRelease = [this] {
                                  buttons_->removeSelf();
                                  close();
                              }});
}

void ActionPopup::closeTo(Vec2 position, double scale) {
    TransitionManager& tweens = scene_.transMgr;
    // An action that ends within 100 ms finds this layer still fading in, and that tween would
    // work against the fade below.
    tweens.cancel(*busyDim_);
    for (const auto& layer : {dim_, busyDim_}) tweens.add(*layer, {.time = 400ms, .alpha = 0});
    // Waits 200 ms and then fades for 200, so the panel is invisible at 400 ms, just before the
    // move ends at 420 and removes the popup.
    tweens.add(*panel_, {.time = 200ms, .delay = 200ms, .alpha = 0, .transition = easing::inCirc});
    tweens.add(
        *panel_,
        {.time = 420ms, .x = position.x, .y = position.y, .xScale = scale, .yScale = scale, .onComplete = [this] {
             removeSelf();
         }});
}

}  // namespace dz
