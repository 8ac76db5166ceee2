// What the home scene offers of the web service, and to grown-ups.
#include "config/app_config.h"
#include "config/language_helper.h"
#include "config/layout.h"
#include "config/stores.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "foundation/touch/blockers.h"
#include "screens/feedback/local_rate.h"
#include "screens/home/home_scene.h"
#include "screens/menu/corners.h"
#include "screens/promotion/advertisement.h"
#include "shell/scene/scene_helper.h"
#include "ui/components/button.h"
#include "ui/popups/calculater.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr Vec2 COMPLAINT_SIZE{150, 128};
/// From the middle of the right edge.
constexpr Vec2 AD_OFFSET{-92.5, -191.25};

/// The complaint entry keeps a draft of its own.
struct ComplaintForm : LocalRate {};

}  // namespace

// The button goes into topLeft_, so it slides away with that group. Its handle is kept because
// askForParents() blocks it and opens the popup from it.
void HomeScene::addParentsButton() {
    ButtonOptions options = menuButton(*this, "/scene/home/ui1-i.png", [this] { askForParents(); });
    options.normalTouchBounds = true;
    parents_ = addCornerButton(*topLeft_, TopCorner::Left, options);
}

void HomeScene::askForParents() {
    // Blocks the button while the question is open, so that a second tap cannot open another;
    // onAfter lets it receive touches again.
    setStopReceiveTouchEvent(*parents_, true);
    // Both callbacks hold handles rather than plain pointers, because the scene or the button may
    // be gone when the popup calls them.
    const auto onPass = [scene = Handle{this}] {
        if (scene) scene->leaveFor(scene_info::purchaseView());
    };
    const auto onAfter = [button = parents_] {
        if (button) setStopReceiveTouchEvent(*button, false);
    };
    ui::createACalculater({.onPass = onPass, .onAfter = onAfter}).popupFrom(parents_->localToContent());
}

void HomeScene::openOnlineGallery() {
    // The veil lies over the scene while the test request runs. A failure removes it and leaves
    // the player here; on success it stays until the scene changes.
    auto& veil = view().add<PopupGroup>();
    veil.addDimmer(Color::grey(0.2, 0.5));
    // This goes to the next scene directly and not through leaveFor(), so the parade is taken down
    // later, by onHide().
    networkMgr_.networkTest([](const HttpResponse&) { gotoScene(scene_info::webview(), scene_transition::forward()); },
                            [&veil] { veil.removeSelf(); });
}

void HomeScene::addComplaintEntry() {
    if (!checkIfNeedsComplaintEntry()) return;
    auto& entry = view().add<Group>();
    entry.setName("complaint");
    // The centre lies 97.5 left of the corner and 64 above it, so the touch area, 128 high, ends
    // at the bottom edge.
    entry.setPosition(layout().SCREEN_BOUNDS.bottomRight() - COMPLAINT_SIZE * Vec2{0.65, 0.5});
    // A plate keeps the faint word legible on the bricks.
    entry.add<RoundedRectShape>(COMPLAINT_SIZE * Vec2{1.2, 0.8}, 30).setAlpha(0.9);
    ui::addTouchArea(entry, COMPLAINT_SIZE);
    entry.add<Text>(TextOptions{.text = "投诉", .fontSize = 74}).setFillColor(Color::grey(0, 0.4));
    component::add<Button>(entry, {.onRelease = [](const TouchEvent&) {
                               engine().service<ComplaintForm>().onDislike(language_helper::getCurrent());
                           }});
}

void HomeScene::addPromotion() {
    rate_.emplace(*this, view());
    // rate_ decides whether the other banner may appear, so it has to exist first.
    if (rate_->checkCanShowMoreApps()) moreApps_.emplace(*this, view());
    auto& ad = view().add<Advertisement>(*this);
    ad.setPosition(Vec2{layout().R, layout().CY} + AD_OFFSET);
    // The count is updated before it is copied, so that the config receives the new value.
    ad.updateOpenTimes();
    appConfig().homeOpenTimes = ad.getOpenTimes();
}

void HomeScene::showBanners() {
    // Either may be empty: both on a desktop, and moreApps_ also where rate_ has ruled it out.
    if (rate_) rate_->show();
    if (moreApps_) moreApps_->show();
}

}  // namespace dz
