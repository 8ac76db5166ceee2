#pragma once

#include <string>

namespace dz {

/// What the parents' page and the banners do in one kind of store.
struct StorePage {
    enum class RateAction {
        GooglePopup,
        /// The device's app market, which knows the running app.
        Market,
        MarketById,
        PopupById,
        IosReviewPage,
        /// The review address of the build, else as `PopupById`.
        MacReviewPage,
        HostMarket,
    };
    enum class SiteAction { Browser, DeveloperPage, InPage };

    /// That of the build's payment type. A type without a page of its own has the common one.
    static const StorePage& current();

    /// Each answers whether anything has been opened.
    bool rateApp() const;
    static bool openIosReviewPage();

    /// The maker's list of apps for this store. Both are empty when the build does not say where that is.
    std::string websiteURL() const;
    static std::string iosDeveloperPage();

    bool isApple() const { return key.starts_with("apple_"); }
    bool showsSiteButton() const;

    std::string_view key;
    /// The end of the path of `websiteURL`. When empty it is made from the target store.
    std::string_view pathWord;
    RateAction rateAction = RateAction::Market;
    SiteAction siteAction = SiteAction::Browser;
    bool hasRateButton = true;
    /// Whether the like prompt comes before the rate action.
    bool asksFirst = true;
    /// The site button waits not only for the date, but also for its switch and for some visits to the home scene.
    bool isSiteButtonShy = false;
};

/// Whether the date has come from which the app may promote anything.
bool isPastEnableTime();

}  // namespace dz
