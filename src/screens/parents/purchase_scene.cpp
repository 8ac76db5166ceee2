/*
 * Builds the parents' page around a `PurchaseView` made for the current store, and adds what
 * belongs to the scene: leaving for the home scene, the policy buttons and a hidden line of app
 * details. The view reports its back button through `onBack`, and the scene answers with the
 * release animation, then the loading screen, then the change of scene.
 */
#include "screens/parents/purchase_scene.h"

#include "config/app_config.h"
#include "config/language_helper.h"
#include "config/layout.h"
#include "config/stores.h"
#include "engine/display/text.h"
#include "foundation/display/full_screen.h"
#include "screens/consent/agreement_or_privacy.h"
#include "screens/parents/purchase_view.h"
#include "screens/parents/store_pages.h"
#include "shell/scene/scene_helper.h"
#include "ui/animation/pulses.h"
#include "ui/components/button.h"
#include "ui/popups/loading.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr Color SKY = Color::rgb(0xd4eeff);
constexpr Vec2 APP_INFO_INSET{16, 16};
constexpr Vec2 TRIGGER_INSET{100, 100};
constexpr Vec2 TRIGGER_SIZE{256, 256};
/// The layout's group of the policy buttons, by language.
constexpr Translation PRIVACY_GROUPS[] = {{"default", "privacy"}, {"zh_hans", "privacy_zh_cn"}};

}  // namespace

void PurchaseScene::onCreate() {
    appConfig().pushAction("Enter scene purchase");
    addFullScreenColorBackground(view(), SKY);
    auto& page = view().add<PurchaseView>(*this, StorePage::current());
    page.onBack.connect(*this, [this](DisplayObject& button) {
        ui::releaseAnimate(transMgr, button, [] { loading().start([] { gotoScene(scene_info::home()); }); });
    });
    initPrivacyButton(page);
    initAppInfo(page);
    // The loading screen is taken away shortly after the page has been built, not during its
    // creation.
    timerMgr.setTimeout(50ms, [] { loading().destroy(); });
}

void PurchaseScene::initPrivacyButton(PurchaseView& page) {
    // Without this need the group of policy buttons is neither shown nor wired.
    if (!checkIfNeedsAgreementAndPrivacyPopup()) return;
    // The same group name serves for showing the group and as the first key of both buttons, so
    // they always belong to the language shown.
    const std::string group = language_helper::translate(PRIVACY_GROUPS);
    page.payUI().getChild(group).setVisible(true);
    page.registerButton({group, "agreement"}, [] { AgreementOrPrivacy::open(PolicyKind::Agreement); });
    page.registerButton({group, "privacy"}, [] { AgreementOrPrivacy::open(PolicyKind::Privacy); });
}

void PurchaseScene::initAppInfo(Group& page) {
    auto headers = appConfig().network.genHeaders();
    const Vec2 corner = layout().SCREEN_BOUNDS.bottomRight();
    auto& line =
        page.add<Text>(TextOptions{.text = fmt::format("{} {} {}", headers["x-vesu-ver"], headers["x-vesu-appstore"],
                                                       headers["x-vesu-invzkdkjfkd"]),
                                   .fontSize = 40});
    line.setName("app_info");
    line.setFillColor(Color::rgb(0xaaaaaa));
    // Anchored at its own bottom right, the text grows to the left from a point 16 units inside
    // the corner, however long it is.
    line.setAnchor({1, 1});
    line.setPosition(corner - APP_INFO_INSET);
    line.setVisible(false);
    // An unmarked area at the corner toggles the line. The line and the area are both children of
    // the page, which is why the handler can hold a reference to the line.
    component::add<Button>(ui::addTouchArea(page, TRIGGER_SIZE, corner - TRIGGER_INSET),
                           {.onPress = [&line](const TouchEvent&) { line.setVisible(!line.isVisible()); }});
}

}  // namespace dz
