/*
 * Asks on Android for consent to the app's agreement and privacy policy, as long as no consent
 * record exists. `create` puts the popup on the stage, opening it loads the consent page into the
 * web view, and each address the web view reports goes to `handleRequest`, which may open a policy
 * page. While a policy is up the web view is hidden; closing the policy shows it again and reloads
 * the consent page. Accepting removes the popup and saves the record.
 */
#include "screens/parents/agreement_and_privacy_popup.h"

#include "config/layout.h"
#include "config/platform.h"
#include "config/stores.h"
#include "engine/dialogs/web_view.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "screens/consent/consent_text.h"
#include "ui/components/button.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr const char* CONSENT_FILE = "agreement_and_privacy";
constexpr Vec2 WEB_VIEW_MARGINS{64, 300};
constexpr double BUTTON_HEIGHT = 200;
constexpr double LABEL_SIZE = 60;
/// These stores ask for consent in their own way.
constexpr std::string_view STORES_WITHOUT[] = {"google", "samsung", "amazon"};

constexpr Translation NOT_NOW[] = {{"default", "Not now"}, {"zh_hans", "暂不使用"}};

// The mere existence of the record is enough; what it holds is not read here.
bool isOffered() {
    const std::string store = getTargetStore();
    return pf().isAndroid() && std::ranges::find(STORES_WITHOUT, store) == std::end(STORES_WITHOUT) &&
           !data().existsCompatibly(CONSENT_FILE);
}

}  // namespace

LegacyConsentPopup* LegacyConsentPopup::create(const UiContext& context) {
    if (!isOffered()) return nullptr;
    auto& popup = stage().add<LegacyConsentPopup>(context);
    popup.popup();
    return &popup;
}

LegacyConsentPopup::LegacyConsentPopup(const UiContext& context) : PagePopup(WEB_VIEW_MARGINS), context_(context) {
    setName("legacy_consent");
    // Refusing writes no record and does not remove the popup, so `create` will offer it again
    // after a restart.
    addButton("not_now", NOT_NOW, Color::rgb(0x000000), -1, [] {
        if (pf().isAndroid()) engine().requestExit();
    });
    addButton("accept", consent_text::acceptButton, Color::rgb(0x66c1d6), 1, [this] { accept(); });
    const double thickness = 2 * layout().AH / engine().device().pixelWidth;
    auto& separator = selectGroup_->add<RectShape>(Vec2{panelSize().x, thickness}, Color::rgb(0x989696, 0.2));
    // This is the top edge of the button row. With a panel 1000 high it is 500 - 200 = 300, and
    // the buttons, centred at 400, fill 300 to 500.
    separator.setY(panelSize().y / 2 - BUTTON_HEIGHT);

    // Centred, the page would reach a quarter of the row into the buttons and take their touches.
    webview_->translate({0, -BUTTON_HEIGHT / 4});
    webview_->onUrlRequest.connect(*this, [this](const UrlRequest& request) { handleRequest(request); });
}

void LegacyConsentPopup::addButton(std::string name, TextTable label, Color color, double side, Callback onPress) {
    const Vec2 size{panelSize().x / 2, BUTTON_HEIGHT};
    auto& button = selectGroup_->add<Group>();
    button.setName(std::move(name));
    // In a panel 800 wide each button is 400 wide, so sides -1 and 1 give centres at -200 and 200
    // and the two meet in the middle.
    button.setPosition({side * size.x / 2, (panelSize().y - size.y) / 2});
    ui::addTouchArea(button, size);
    button.add<Text>(TextOptions{.text = language_helper::translate(label), .fontSize = LABEL_SIZE})
        .setFillColor(color);
    component::add<Button>(button, {.onPress = [onPress](const TouchEvent&) { onPress(); }, .overScale = 0.99});
}

void LegacyConsentPopup::loadConsentPage() {
    webview_->request(
        std::string(LegacyPolicyPage::FOLDER) + language_helper::translate(consent_text::agreementAndPrivacyPopupHtml),
        Directory::Resource);
}

void LegacyConsentPopup::handleRequest(const UrlRequest& request) {
    if (request.error) return;
    logger().info("You are visiting: " + request.url);
    // Only the end of the address counts, so the links in the consent page must end in exactly
    // these words.
    if (request.url.ends_with("user_agreement")) openPolicy(agreement_, consent_text::agreementHtml);
    if (request.url.ends_with("privacy_policy")) openPolicy(privacy_, consent_text::privacyHtml);
}

void LegacyConsentPopup::openPolicy(Handle<LegacyPolicyPage>& place, TextTable page) {
    // A policy that is still open is not opened a second time.
    if (place) return;
    webview_->setVisible(false);
    // Beside the popup, so that whoever holds the popup holds its pages too.
    auto& policy = (parent() ? *parent() : stage()).add<LegacyPolicyPage>(context_, page);
    place = policy;
    policy.onClose.connect(*this, [this] {
        webview_->setVisible(true);
        loadConsentPage();
    });
    policy.popup();
}

void LegacyConsentPopup::accept() {
    // Nothing after the removal uses a member, and that must stay so. If saving fails the popup is
    // gone all the same, but without a record it is offered again.
    removeSelf();
    if (!data().save(CONSENT_FILE, Json::object({{"agree", true}}))) logger().error("the consent could not be saved");
}

}  // namespace dz
