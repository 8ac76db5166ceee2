/*
 * Fills the "pay" layout with the About texts, the rate button and two tabs, following the
 * `StorePage` it is given. `addTabs` makes a web view only for stores that show the site inside
 * the page; elsewhere `openSite` hands the address to the outside and the tab does not change.
 * `selectTab` is the one place that switches between the two tabs, and it hides the web view each
 * time, so whoever wants it visible must show it afterwards.
 */
#include "screens/parents/purchase_view.h"

#include "config/build_settings.h"
#include "config/layout.h"
#include "engine/dialogs/web_view.h"
#include "engine/display/text.h"
#include "foundation/log.h"
#include "foundation/text/string_ext.h"
#include "online/outside.h"
#include "screens/feedback/local_rate.h"
#include "screens/parents/about_text.h"
#include "screens/parents/store_pages.h"

namespace dz {
namespace {

constexpr double BACK_BUTTON_INSET = 50;
/// How far the web view reaches up into the top bar.
constexpr double WEB_VIEW_OVERLAP = 8;
constexpr const char* ABOUT_ELEMENTS[] = {"text1", "byns0", "line"};

// The size comes from the layout's element, not from what is currently drawn in the region.
Vec2 sizeOf(const DisplayObject& region) {
    return layoutInfoOf(region).element->size;
}

void fillRegion(DisplayObject& region, TextOptions options, Color color) {
    region.asGroup()->add<Container>(sizeOf(region)).add<Text>(std::move(options)).setFillColor(color);
}

}  // namespace

PurchaseView::PurchaseView(const UiContext& scene, const StorePage& store)
    : store_(store), tapSound_(scene.tapSound()) {
    // The scale is set before the back button is placed, because that placement divides by it.
    payUI_.getLayout().setScale(layout().IPAD_PRO);
    payUI_.getChild("top-bg").setWidth(layout().RW);
    addBackButton();
    addTexts();
    registerButton({"byns0", "rate"}, [this] { onRateButtonPressed(); }).setVisible(store.hasRateButton);
    addTabs();
}

DisplayObject& PurchaseView::registerButton(PsdUiManager::KeyPath keys, Callback onRelease) {
    return payUI_.registerButton(
        keys, [this](const TouchEvent&) { tapSound_(); }, [onRelease](const TouchEvent&) { onRelease(); });
}

void PurchaseView::addBackButton() {
    DisplayObject& back = registerButton({"back"}, [this] {
        hideWebView();
        onBack.emit(payUI_.getChild("back"));
    });
    // The page is scaled, so a distance on the screen is divided by the scale. With a left edge of
    // -1000 and a scale of 0.5, the button's left side lands at -950 / 0.5 = -1900 in page units.
    back.setX((layout().L + BACK_BUTTON_INSET) / layout().IPAD_PRO + back.width() / 2);
    // Clear of a phone's rounded corner, in the coordinates of the scaled page.
    back.translate(layout().parentMoveToFit(back));
}

void PurchaseView::addTexts() {
    using language_helper::translate;
    DisplayObject& region = payUI_.getChild("text1", "region");
    // Both texts take the colour that the layout stores as a property of the body region.
    const Color color = Color::hex2rgb(layoutInfoOf(region).element->setting.get("prop").value_or(""));
    const std::string text = string_ext::replaceAll(translate(about_text::TEXT), "{}", buildSettings().contactEmail);
    fillRegion(region, {.text = text, .fontSize = 56, .width = sizeOf(region).x}, color);
    fillRegion(payUI_.getChild("text1", "region_title"), {.text = translate(about_text::TITLE), .fontSize = 64}, color);
}

void PurchaseView::addTabs() {
    if (store_.siteAction == StorePage::SiteAction::InPage) {
        const double top = payUI_.getChild("top-bg").contentBounds().yMax - WEB_VIEW_OVERLAP;
        const Rect area{layout().L, top, layout().R, layout().B};
        // The parents' page lies behind the gate, where a grown-up may browse on.
        webView_ = add<WebView>(WebViewOptions{.size = area.size(), .followsLinksOut = true});
        webView_->setPosition(area.center());
        webView_->onUrlRequest.connect(*this, [](const UrlRequest& request) { logger().debug(request.url); });
    }
    registerButton({"btns1", "btn-pay", "pay0"}, [this] { selectTab(false); });
    registerButton({"btns1", "btn-site", "site0"}, [this] { openSite(); });
    if (!store_.showsSiteButton()) {
        // Alpha is used because `selectTab` sets the visibility of both pictures and would bring
        // them back.
        for (const char* key : {"site0", "site1"}) payUI_.getChild("btns1", "btn-site", key).setAlpha(0);
    }
    // This comes after the web view is made, so that the page starts on the About tab with the web
    // view hidden.
    selectTab(false);
}

void PurchaseView::onRateButtonPressed() {
    // The reference is to the store page itself, not to this view, so the prompt's callback does
    // not depend on the view. The store page has to outlive both.
    const auto rateApp = [&store = store_] { store.rateApp(); };
    if (store_.asksFirst) {
        LocalRate::create({.onLike = rateApp});
    } else {
        rateApp();
    }
}

void PurchaseView::openSite() {
    const bool isInStore = store_.siteAction == StorePage::SiteAction::DeveloperPage;
    const std::string url = isInStore ? StorePage::iosDeveloperPage() : store_.websiteURL();
    if (!webView_) {
        outside::openURL(url);
        return;
    }
    // The order matters: `selectTab` stops and hides the web view, and only then is it shown and
    // given its address. With an empty address the tab still changes, but nothing is requested.
    selectTab(true);
    webView_->setVisible(true);
    if (!url.empty()) webView_->request(url);
}

// Each tab has two pictures, of which 0 is visible while the tab is not selected and can be
// tapped, and 1 while it is.
void PurchaseView::selectTab(bool isSite) {
    payUI_.getChild("btns1", "btn-pay", "pay0").setVisible(isSite);
    payUI_.getChild("btns1", "btn-pay", "pay1").setVisible(!isSite);
    payUI_.getChild("btns1", "btn-site", "site0").setVisible(!isSite);
    payUI_.getChild("btns1", "btn-site", "site1").setVisible(isSite);
    for (const char* key : ABOUT_ELEMENTS) payUI_.getChild(key).setVisible(!isSite);
    hideWebView();
}

// Also called on the way out through the back button, and harmless for stores without a web view.
void PurchaseView::hideWebView() {
    if (!webView_) return;
    webView_->stop();
    webView_->setVisible(false);
}

}  // namespace dz
