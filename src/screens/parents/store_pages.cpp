/*
 * Holds a fixed table of what each kind of store does for rating and for the maker's other apps,
 * and carries those actions out. `current` picks the row by payment type; the methods then combine
 * the row with build settings and app configuration to make addresses or to choose a call to the
 * outside. Missing build settings give empty addresses.
 */
#include "screens/parents/store_pages.h"

#include <algorithm>

#include "config/app_config.h"
#include "config/build_settings.h"
#include "config/stores.h"
#include "engine/engine.h"
#include "online/outside.h"
#include "shell/host/host_requests.h"

namespace dz {
namespace {

using enum StorePage::RateAction;
using enum StorePage::SiteAction;

/// The first is the common page.
constexpr StorePage STORE_PAGES[] = {
    {.key = "google", .pathWord = "google_apps", .rateAction = GooglePopup, .isSiteButtonShy = true},
    {.key = "amazon", .pathWord = "amazon_apps"},
    {.key = "apple_ios",
     .pathWord = "ios_apps",
     .rateAction = IosReviewPage,
     .siteAction = DeveloperPage,
     .asksFirst = false},
    {.key = "apple_macos",
     .pathWord = "macos_apps",
     .rateAction = MacReviewPage,
     .siteAction = InPage,
     .asksFirst = false},
    {.key = "gdsa", .pathWord = "gdsa_apps", .isSiteButtonShy = true},
    {.key = "huawei", .pathWord = "huawei_apps"},
    {.key = "huawei_ohos", .pathWord = "huawei_apps", .rateAction = PopupById},
    {.key = "ohos", .pathWord = "huawei_apps", .rateAction = HostMarket, .asksFirst = false, .isSiteButtonShy = true},
    {.key = "onestore", .pathWord = "onestore_apps", .rateAction = MarketById},
    {.key = "samsung", .pathWord = "samsung_apps", .hasRateButton = false},
    {.key = "tencent"},
    {.key = "win32", .pathWord = "google_apps", .rateAction = GooglePopup},
    {.key = "wx"},
    {.key = "xiaomi", .pathWord = "xiao_apps", .siteAction = InPage},
};

// `path` must begin with a slash, as it directly follows the host. Without a host the whole link
// is empty, never a scheme with only a path.
std::string iosStoreLink(const std::string& path) {
    const std::string& host = buildSettings().storeHost;
    return host.empty() ? "" : "itms-apps://" + host + path;
}

}  // namespace

const StorePage& StorePage::current() {
    // The rows live as long as the program, so callers may keep the reference. An unknown payment
    // type gets the first row, which is why "google" must stay first.
    const StorePage* page = std::ranges::find(STORE_PAGES, getPaymentType(), &StorePage::key);
    return page == std::end(STORE_PAGES) ? STORE_PAGES[0] : *page;
}

bool StorePage::rateApp() const {
    const std::string& appId = appConfig().appstoreAppId;
    const std::string& reviewUrl = buildSettings().reviewUrl;
    switch (rateAction) {
        case GooglePopup: return outside::showStorePopup({.store = "google"});
        case Market: return outside::openMarket();
        case MarketById: return outside::openMarket(appId);
        case PopupById: return outside::showStorePopup({.appId = appId});
        case IosReviewPage: return openIosReviewPage();
        case MacReviewPage:
            return reviewUrl.empty() ? outside::showStorePopup({.appId = appId}) : outside::openURL(reviewUrl);
        // The host answers with a value, and anything but null counts as opened.
        case HostMarket: return !host_requests::openMarket().isNull();
    }
    // Reached only if the action is none of those listed.
    return false;
}

bool StorePage::openIosReviewPage() {
    return outside::openURL(iosStoreLink("/app/" + appConfig().appstoreAppId + "?action=write-review"));
}

std::string StorePage::websiteURL() const {
    if (buildSettings().siteUrl.empty()) return {};
    // The row "tencent" has no word of its own, so with the target store "tencent" the address
    // ends in "tencent_apps?" and the app id. The word follows the target store, not the key of
    // the row.
    const std::string word = pathWord.empty() ? getTargetStore() + "_apps" : std::string(pathWord);
    return buildSettings().siteUrl + word + "?" + appConfig().appId;
}

std::string StorePage::iosDeveloperPage() {
    const BuildSettings& build = buildSettings();
    // An explicit page wins over the id. When both are empty, the empty page is returned.
    if (!build.developerPage.empty() || build.developerId.empty()) return build.developerPage;
    return iosStoreLink("/developer/" + build.developerId);
}

bool StorePage::showsSiteButton() const {
    const AppConfig& config = appConfig();
    // The limit itself still holds back: with a limit of 3 the button is absent at 3 home visits
    // and may appear at 4.
    const bool isHeldBack = config.serviceCommon.aboutAdDisabled || config.homeOpenTimes <= config.homeOpenTimesLimit;
    // The date applies to all stores, the other two conditions only to shy ones. A row that is not
    // shy ignores the switch and the visits.
    return isPastEnableTime() && !(isSiteButtonShy && isHeldBack);
}

bool isPastEnableTime() {
    return engine().wallClock() >= std::chrono::system_clock::from_time_t(appConfig().enableTime.toTime());
}

}  // namespace dz
