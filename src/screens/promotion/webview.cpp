/*
 * Lays out a web page popup that fills the screen: a dimmer, a panel with a title bar and back
 * arrow, and the page below the bar. The page is made at once but stays hidden, and it is shown
 * and asked for its url only when the panel's animation has ended.
 */
#include "screens/promotion/webview.h"

#include "config/layout.h"
#include "engine/dialogs/dialog_style.h"
#include "engine/dialogs/web_view.h"
#include "engine/display/text.h"
#include "foundation/text/utf8.h"
#include "graphics/image.h"
#include "shell/sound/sound_manager.h"
#include "ui/components/button.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr double BAR_HEIGHT = 200;
constexpr Vec2 ARROW_SIZE{53, 82};
// The limit is in bytes, not characters: a Chinese title, at three bytes each in UTF-8, keeps
// about forty.
constexpr std::size_t MAX_TITLE_BYTES = 120;

}  // namespace

Webview::Webview(const std::string& title, std::string url, double ratio) {
    setName("ad_page");
    const Vec2 size = layout().size();
    const double bar = BAR_HEIGHT * ratio;
    // Relative to the panel's centre: with a height of 2048 and a bar of 200 this is -924, so the
    // bar's upper edge meets the screen's at -1024.
    const double barY = (bar - size.y) / 2;

    addDimmer(Color::grey(0.2, 0.5));
    auto& panel = add<Group>();
    panel.setPosition(layout().center());
    panel.add<RectShape>(size);
    panel.add<RectShape>(Vec2{size.x, bar}, dialog_style::BLUE).setY(barY);
    panel.add<Text>(TextOptions{.text = string_ext::utf8Prefix(title, MAX_TITLE_BYTES), .fontSize = 80 * ratio})
        .setY(barY);

    auto& back = panel.add<Group>();
    // The touch area is a square as high as the bar at its left end, much larger than the arrow
    // drawn in it.
    back.setPosition({(bar - size.x) / 2, barY});
    ui::addTouchArea(back, {bar, bar});
    back.add<SizedImage>("extlib/vesu_services/ad/back.png", ARROW_SIZE * ratio);
    component::add<Button>(back, {.onPress = [](const TouchEvent&) { SceneSoundManager().tap(); },
                                  .onRelease = [this](const TouchEvent&) { removeSelf(); }});

    // An advertisement opens behind the gate, where a grown-up may browse on.
    auto& page =
        add<WebView>(WebViewOptions{.size = size - Vec2{0, bar}, .hasBackground = false, .followsLinksOut = true});
    // Moved down by half a bar, the shortened page fills just the space under the bar. It is a
    // child of the popup and not of the panel, so it would not follow the panel's animation; hence
    // it is hidden until then.
    page.setPosition(layout().center() + Vec2{0, bar / 2});
    page.setVisible(false);
    extend(transMgr_, panel, [&page, url = std::move(url)] {
        page.setVisible(true);
        page.request(url);
    });
}

}  // namespace dz
