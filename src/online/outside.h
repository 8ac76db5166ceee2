#pragma once

#include <string>

/// The ways out of the app. The caller sees to it that a parent has passed the gate. Each answers whether anything has
/// been opened.
namespace dz::outside {

/// Only web addresses and app-store links; anything else is logged. An empty address opens nothing.
bool openURL(const std::string& url);

struct StorePopup {
    /// The one store that may show it, or empty.
    std::string store;
    /// Empty for the running app.
    std::string appId;
};

/// The platform's popup with the app's store page.
bool showStorePopup(const StorePopup& popup);
/// The app's page in the device's app market.
bool openMarket(const std::string& appId = {});

}  // namespace dz::outside
