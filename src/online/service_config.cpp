#include "online/service_config.h"

#include "config/app_config.h"
#include "config/platform.h"
#include "config/stores.h"
#include "engine/engine.h"
#include "foundation/storage/data.h"

namespace dz {
namespace {

Endpoints makeEndpoints(const NetworkConfig& network) {
    return {.test = network.endpoint("test"),
            .ad = network.endpoint("ad"),
            .oldUpload = network.endpoint("upload"),
            .upload = network.endpoint("upload_data"),
            .newest = network.endpoint("newest"),
            .best = network.endpoint("best"),
            .json = network.endpoint("json_file"),
            .report = network.endpoint("report"),
            .rate = network.endpoint("rate"),
            .request_a_short_rcode = network.endpoint("request_a_short_rcode"),
            .validate_rcode_test = network.endpoint("validate_rcode_test"),
            .like = network.endpoint("like"),
            .audit = network.endpoint("audit")};
}

/// An Android host leaves it among the app's preferences.
std::string androidApiLevel() {
    const auto& preferences = engine().device().preferences;
    const auto level = preferences.find("androidApiLevel");
    return pf().isAndroid() && !pf().isSimulator() && level != preferences.end() ? level->second : "";
}

}  // namespace

ServiceConfig::ServiceConfig() : urls(makeEndpoints(appConfig().network)) {
    // The others are the same already.
    appConfig().network.upload = urls.upload;
}

HttpHeaders ServiceConfig::genHeaders() {
    if (installDate_.empty()) installDate_ = headerValue(data().load(INSTALL_RESPONSE_FILE, Json::object())["msg"]);
    HttpHeaders headers = appConfig().network.genHeaders();
    headers["x-vesu-install_date"] = installDate_;
    headers["x-vesu-osver"] = androidApiLevel();
    headers["x-vesu-payment_type"] = getPaymentType();
    std::erase_if(headers,
                  [](const auto& header) { return header.second.empty() || hasControlCharacters(header.second); });
    return headers;
}

ServiceConfig& serviceConfig() {
    return engine().service<ServiceConfig>();
}

std::string headerValue(const Json& value) {
    if (value.isNumber()) return value.dump();
    return hasControlCharacters(value.text()) ? "" : value.text();
}

}  // namespace dz
