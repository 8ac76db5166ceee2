/*
 * Decides at each construction whether an advertisement from the bundled list is due, and if so
 * slides in a button that opens it. The count of launches is kept in a file and determines whose
 * turn it is, so it goes on from one run to the next. Tapping the button replaces it with a popup,
 * whose action button leads through the parental gate to the ad's address.
 */
#include "screens/promotion/ads.h"

#include "config/layout.h"
#include "config/platform.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "graphics/image.h"
#include "online/outside.h"
#include "screens/promotion/banner.h"
#include "ui/buttons/button_group.h"
#include "ui/popups/calculater.h"

namespace dz {
namespace {

constexpr const char* STATE_FILE = "ads.data";

ButtonGroup& addButton(Group& parent, std::string image, Vec2 position, Callback onRelease) {
    return ui::newButton(parent, {.image = std::move(image),
                                  .position = position,
                                  .overScale = 0.95,
                                  .onPress = [] { SceneSoundManager().tap(); },
                                  .onRelease = std::move(onRelease)});
}

}  // namespace

Ads::Ads(AdsConfig config) : config_(std::move(config)) {
    // On these platforms the launch is not counted either.
    if (pf().isAndroid() || pf().isWin32()) return;
    const AdsConfig::Ad* ad = countLaunch();
    if (!ad) return;
    const std::vector pictures{picture(*ad, "a.png"), picture(*ad, "b.png"), picture(*ad, "c.png")};
    // All three pictures must be there, or no button appears. The launch has already been counted
    // by then, so the turn is used up.
    if (!file_util::filesAllExists(pictures, Directory::Resource)) return;

    auto& button = addButton(*this, pictures[0], {}, [this, ad] {
        removeChildren();
        createAdsView(*ad);
    });
    const Vec2 half = button.size() / 2;
    // The button starts just below the bottom edge, with its top touching it, and the tween brings
    // it up until its bottom stands on the edge.
    button.setPosition({layout().R - half.x, layout().B + half.y});
    tweens().add(button, {.time = 500ms, .delay = 500ms, .y = layout().B - half.y});
}

const AdsConfig::Ad* Ads::countLaunch() const {
    const auto save = [](double times) { data().save(STATE_FILE, Json::object({{"times", times}})); };
    const double times = data().loadJsonSafe(STATE_FILE).value_or(Json())["times"].integer(1) + 1.0;
    const bool isCoaching = times <= config_.coachNums;
    const bool counts = isCoaching || winsDraw(config_.rate);
    // A lost draw writes back the previous number, so the ad whose turn it is waits for a later
    // launch instead of being skipped.
    save(counts ? times : times - 1);
    if (isCoaching || !counts) return nullptr;

    const auto turn = static_cast<std::int64_t>(times) - config_.coachNums - 1;
    const auto count = std::ssize(config_.advertisements);
    // With 2 coaching launches, 2 ads and 2 repeats, a count of 5 gives turn 2; that is below 4,
    // and 2 % 2 picks the first ad again. From turn 4 on there are no more. An empty list fails
    // the comparison, so the remainder is never taken by zero.
    return turn < count * config_.repeatTimes ? &config_.advertisements[turn % count] : nullptr;
}

std::string Ads::picture(const AdsConfig::Ad& ad, const char* file) const {
    return config_.baseImageDir + ad.name + "/" + file;
}

Group& Ads::createAdsView(const AdsConfig::Ad& ad) const {
    auto& popup = stage().add<PopupGroup>();
    popup.addDimmer(Color::grey(0.2, 0.5));
    auto& panel = popup.add<Group>();
    const Vec2 size = images().newImageRect(panel, picture(ad, "c.png")).size();

    // The gate may be passed after the popup has gone, hence the handle. The address is copied, so
    // the callback needs neither the popup nor the ad.
    const auto onPass = [open = popup.handle(), url = ad.url] {
        if (open) open->removeSelf();
        outside::openURL(url);
    };
    // Positions are shares of the ad picture, measured from its centre: for 1000 by 800 the close
    // button is at (450, -360), the action button at (0, 336).
    addButton(panel, config_.baseImageDir + "close.png", size * Vec2{0.45, -0.45}, [&popup] { popup.removeSelf(); });
    addButton(panel, picture(ad, "b.png"), {0, 0.42 * size.y}, [onPass] { ui::createACalculater({.onPass = onPass}); });

    // The panel starts half its height above the centre and drops into place.
    panel.setPosition(layout().center() - Vec2{0, panel.height() / 2});
    tweens().add(panel, {.time = 1000ms, .y = layout().CY, .transition = easing::outElastic});
    return popup;
}

}  // namespace dz
