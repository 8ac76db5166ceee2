#include "online/outside.h"

#include <algorithm>

#include "engine/platform/host.h"
#include "foundation/log.h"
#include "online/protocol.h"

namespace dz::outside {
namespace {

constexpr std::string_view STORE_SCHEMES[] = {"itms-apps://", "macappstore://", "market://", "appmarket://", "amzn://"};

bool mayOpen(std::string_view url) {
    const bool isStoreLink = std::ranges::any_of(STORE_SCHEMES, [url](auto scheme) { return url.starts_with(scheme); });
    return (isWebAddress(url) || isStoreLink) && !hasControlCharacters(url);
}

bool ask(HostEvent request) {
    std::erase_if(request.fields, [](const auto& field) { return field.second.empty(); });
    return host().request(request).has_value();
}

}  // namespace

bool openURL(const std::string& url) {
    if (mayOpen(url)) return ask({Host::OPEN_URL, {{"url", url}}});
    if (!url.empty()) logger().error("will not open " + urlencode(url));
    return false;
}

bool showStorePopup(const StorePopup& popup) {
    return ask({"storePopup", {{"store", popup.store}, {"appId", popup.appId}}});
}

bool openMarket(const std::string& appId) {
    return ask({"marketUtil", {{"appId", appId}}});
}

}  // namespace dz::outside
