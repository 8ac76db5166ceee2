#pragma once

#include "foundation/display/node.h"
#include "ui/layout/psd_ui_manager.h"
#include "ui/ui_context.h"

namespace dz {

class WebView;
struct StorePage;

/// The content of the parents' page: the About text, the rate button, and the tab with the maker's other apps. What
/// those do depends on the store.
class PurchaseView : public Node {
public:
    PurchaseView(const UiContext& scene, const StorePage& store);

    const PsdUiManager& payUI() const { return payUI_; }
    /// Wires a button of the layout, with the tap sound.
    DisplayObject& registerButton(PsdUiManager::KeyPath keys, Callback onRelease);

    /// With the back button. The view does not leave by itself.
    Signal<DisplayObject&> onBack;

private:
    void addBackButton();
    void addTexts();
    void addTabs();
    void onRateButtonPressed();
    void openSite();
    void selectTab(bool isSite);
    void hideWebView();

    const StorePage& store_;
    Callback tapSound_;
    PsdUiManager payUI_{*this, "pay"};
    /// Only where the site is shown inside the page.
    Handle<WebView> webView_;
};

}  // namespace dz
