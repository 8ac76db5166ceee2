/*
 * Builds the dimmed screen, the panel and a hidden web view in its constructor, then hands the
 * panel to extend(), whose callback reveals the web view and lets the subclass load its content
 * through onOpen().
 */
#include "screens/consent/page_popup.h"

#include "config/layout.h"
#include "engine/dialogs/web_view.h"
#include "engine/display/outline_shapes.h"

namespace dz {
namespace {

constexpr double SHARE_OF_SCREEN = 0.8;

}  // namespace

Vec2 PagePopup::panelSize() {
    return layout().size() * SHARE_OF_SCREEN;
}

PagePopup::PagePopup(Vec2 margins) {
    addDimmer(Color::grey(0.2, 0.5));
    selectGroup_ = add<Group>();
    selectGroup_->setPosition(layout().center());
    selectGroup_->add<RoundedRectShape>(panelSize(), std::floor(ppi(32)));

    webview_ = add<WebView>(WebViewOptions{.size = panelSize() - margins, .hasBackground = false});
    webview_->setPosition(layout().center());
    webview_->setVisible(false);
    // onOpen() is pure virtual here and cannot be called straight from this constructor, because
    // the subclass is not built yet.
    extend(transMgr_, *selectGroup_, [this] {
        webview_->setVisible(true);
        onOpen();
    });
}

}  // namespace dz
