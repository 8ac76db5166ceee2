/*
 * Builds the service's addresses from one base, and the identifying headers from the device, the
 * build and the install id. A base that fails the address check becomes empty, which empties the
 * endpoints with it. Headers are gathered afresh on each call, so they follow the current install
 * id.
 */
#include "config/network_config.h"

#include "config/build_info.h"
#include "config/build_settings.h"
#include "config/language_helper.h"
#include "config/stores.h"
#include "engine/engine.h"

namespace dz {

namespace {

/// The headers carry the API key and the install id, so plain http must not leave this machine.
bool isSafeServiceAddress(std::string_view url) {
    if (url.starts_with("https://")) return true;
    for (const std::string_view loopback : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (!url.starts_with(loopback)) continue;
        const std::string_view rest = url.substr(loopback.size());
        // Skips an optional port, after which a "/" must follow: ":8080/" gives 5 and passes,
        // while a longer host name such as "localhost.example" fails. With nothing after the
        // digits the result is npos, which the range test below rejects.
        const std::size_t end = rest.starts_with(':') ? rest.find_first_not_of("0123456789", 1) : 0;
        return end < rest.size() && rest[end] == '/';
    }
    return false;
}

}  // namespace

// baseURL is declared before the addresses, whose initialisers call endpoint() and need it set.
NetworkConfig::NetworkConfig(std::string base) : baseURL(isSafeServiceAddress(base) ? std::move(base) : "") {}

std::string NetworkConfig::endpoint(const std::string& path) const {
    return baseURL.empty() ? "" : baseURL + "api/vesu_bricks_v1/" + path;
}

std::map<std::string, std::string> NetworkConfig::genHeaders() const {
    const Device& device = engine().device();
    const BuildSettings& build = buildSettings();
    const std::pair<const char*, std::string> fields[] = {
        {"app", "vesu_dozomat"},
        {"key", build.apiKey},
        {"ver", std::string(build_info::VERSION)},
        {"model", device.model},
        {"platform", std::string(device.platformName())},
        {"devzkdkjfkd", installId},
        {"invzkdkjfkd", installId},
        {"screen_width", std::to_string(device.pixelWidth)},
        {"screen_height", std::to_string(device.pixelHeight)},
        {"json_ver", "1"},
        {"data_ver", "4"},
        {"pkg", build.appId},
        {"appstore", getTargetStore()},
        {"cdd", build.channelId},
        {"add", build.appstoreAppId},
        {"country", device.country},
        {"lang", language_helper::getCurrent()},
        {"build_date", std::string(build_info::BUILD_DATE)},
    };
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : fields) {
        // Until installId is set, both headers that carry it are left out here.
        if (!value.empty()) headers[std::string("x-vesu-") + name] = value;
    }
    return headers;
}

}  // namespace dz
