/*
 * Asks the player to accept the agreement and the privacy policy before the program goes on, and
 * skips the question when no answer is needed. `create` either runs the continuation at once or
 * puts up a popup whose accept button leads to it. The popup shows a web page whose links are
 * caught as URL requests and open the policy screens in its place. Accepting writes a file, and
 * the existence of that file is what stops the question next time.
 */
#include "screens/consent/agreement_and_privacy_popup.h"

#include "config/build_settings.h"
#include "config/layout.h"
#include "config/platform.h"
#include "config/stores.h"
#include "engine/dialogs/web_view.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/time/timers.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "screens/consent/consent_text.h"
#include "shell/host/host_requests.h"
#include "ui/components/button.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr const char* CONSENT_FILE = "agreement_and_privacy";
constexpr double BUTTON_HEIGHT = 200;

// All three conditions must hold. The saved file is tested only for existence, so what it contains
// makes no difference.
bool needsAsking() {
    return !appPreference("isAgreementAndPrivacyAccepted") && checkIfNeedsAgreementAndPrivacyPopup() &&
           !data().existsCompatibly(CONSENT_FILE);
}

void checkForStoreUpdate() {
    if (getTargetStore() == "huawei") host().request({"checkAppUpdate"});
}

// Leaves the program on the platforms named here; on others it does nothing and the popup stays
// open. Nothing is saved, so the question comes again at the next start.
void decline() {
    if (pf().isHarmonyOS()) {
        host_requests::terminate();
    } else if (pf().isAndroid() || pf().isOhos()) {
        engine().requestExit();
    }
}

// The page's name comes from the translation table, so each language can have its own page.
std::string pageName() {
    return language_helper::translate(consent_text::agreementAndPrivacyPopupHtml);
}

std::string localPage() {
    return std::string(consent_text::FOLDER) + pageName();
}

}  // namespace

// Returns null when there is nothing to ask, and by then the continuation has already run, inside
// this call. Otherwise it runs 100 ms after acceptance. `owner` is captured by reference and must
// outlive both the connection and the timer.
AgreementAndPrivacyPopup* AgreementAndPrivacyPopup::create(const Owner& owner, Callback continuation) {
    if (!needsAsking()) {
        checkForStoreUpdate();
        if (continuation) continuation();
        return nullptr;
    }
    auto& popup = stage().add<AgreementAndPrivacyPopup>();
    popup.onAgree.connect(owner, [&owner, continuation] {
        checkForStoreUpdate();
        if (continuation) timers().after(owner, 100ms, continuation);
    });
    popup.popup();
    return &popup;
}

AgreementAndPrivacyPopup::AgreementAndPrivacyPopup() : PagePopup({ppi(64), ppi(300)}) {
    setName("consent");
    // An empty `remotePage_` stands for the page shipped with the program.
    if (pf().isHarmonyOS() && !buildSettings().siteUrl.empty()) remotePage_ = buildSettings().siteUrl + pageName();

    addButton("decline", consent_text::notNowButton, Color::rgb(0x000000), -1, decline);
    addButton("accept", consent_text::acceptButton, Color::rgb(0x66c1d6), 1, [this] { accept(); });
    const double thickness = 2 * layout().AH / engine().device().pixelWidth;
    auto& separator = selectGroup_->add<RectShape>(Vec2{panelSize().x, thickness}, Color::rgb(0x989696, 0.2));
    // The panel's origin is its centre, so this height is the top edge of the button row.
    separator.setY(panelSize().y / 2 - ppi(BUTTON_HEIGHT));

    // Centred, it would reach into the buttons and take their touches.
    webview_->translate({0, -ppi(BUTTON_HEIGHT) / 4});
    webview_->onUrlRequest.connect(*this, [this](const UrlRequest& request) { handleRequest(request); });
    // Here the page is loaded by a short timer and `onOpen` leaves it alone; elsewhere `onOpen`
    // loads it. Either way, opening the popup loads it once.
    if (pf().isOhos()) {
        webview_->setVisible(true);
        timers().after(*this, 20ms, [this] { loadConsentPage(); });
    }
}

void AgreementAndPrivacyPopup::addButton(std::string name, TextTable label, Color color, double side,
                                         Callback onRelease) {
    const Vec2 size{panelSize().x / 2, ppi(BUTTON_HEIGHT)};
    auto& button = selectGroup_->add<Group>();
    button.setName(std::move(name));
    // `side` is -1 or 1. On a panel 800 wide each button is 400 wide and centred at -200 or 200,
    // so the two fill the row, flush with the bottom.
    button.setPosition({side * size.x / 2, (panelSize().y - size.y) / 2});
    ui::addTouchArea(button, size);
    button.add<Text>(TextOptions{.text = language_helper::translate(label), .fontSize = ppi(60)}).setFillColor(color);
    component::add<Button>(button, {.onRelease = [onRelease](const TouchEvent&) { onRelease(); }, .overScale = 0.99});
}

void AgreementAndPrivacyPopup::onOpen() {
    if (!pf().isOhos()) loadConsentPage();
}

void AgreementAndPrivacyPopup::loadConsentPage() {
    remotePage_.empty() ? webview_->request(localPage(), Directory::Resource) : webview_->request(remotePage_);
}

void AgreementAndPrivacyPopup::handleRequest(const UrlRequest& request) {
    if (request.error) {
        // Asking again for the page that has failed would never end.
        if (request.url == remotePage_) remotePage_.clear();
        // A failed remote page has just been cleared, so this load falls back to the local one. If
        // the local page fails too, nothing more is requested.
        if (request.url != localPage()) loadConsentPage();
        return;
    }
    logger().info("You are visiting: " + request.url);
    // The three endings exclude each other, since "privacy_policy_kids" does not end in
    // "privacy_policy"; one request opens at most one screen.
    if (request.url.ends_with("user_agreement")) openPolicy(agreement_, PolicyKind::Agreement);
    if (request.url.ends_with("privacy_policy")) openPolicy(privacy_, PolicyKind::Privacy);
    if (request.url.ends_with("privacy_policy_kids")) openPolicy(privacy_, PolicyKind::PrivacyForKids);
}

void AgreementAndPrivacyPopup::openPolicy(Handle<AgreementOrPrivacy>& place, PolicyKind kind) {
    // The link is only a signal, and leads to no page itself.
    loadConsentPage();
    // A screen that is still open is not opened twice. Both privacy kinds share one handle, so
    // they also block each other.
    if (place) return;
    place = AgreementOrPrivacy::open(kind);
    if (!place) return;
    webview_->setVisible(false);
    place->onClosed.connect(*this, [this] { webview_->setVisible(true); });
}

void AgreementAndPrivacyPopup::accept() {
    // The continuation waits on a timer, so the popup is removed and the answer saved before it
    // runs. The save comes after `removeSelf` and uses no member of the popup.
    onAgree.emit();
    removeSelf();
    data().save(CONSENT_FILE, Json::object({{"agree", true}}));
}

}  // namespace dz
