#pragma once

#include "engine/net/http.h"

namespace dz {

class Json;

/// The addresses of the service's endpoints. All are empty when there is no service.
struct Endpoints {
    std::string test, ad, oldUpload, upload, newest, best, json, report, rate;
    std::string request_a_short_rcode, validate_rcode_test, like, audit;
};

/// Completes the app's network configuration for the web service. An app-wide service, and the owner of the requests
/// that belong to no scene.
class ServiceConfig : public Owner {
public:
    /// Where the reply to the install event is kept.
    static constexpr const char* INSTALL_RESPONSE_FILE = "install_response";

    /// Copies its addresses into the network configuration.
    ServiceConfig();

    /// The common headers, with those that are known only after start-up.
    HttpHeaders genHeaders();

    const Endpoints urls;
    /// For a whole exchange.
    Millis timeout = 30s;

private:
    std::string installDate_;
};

ServiceConfig& serviceConfig();

/// A stored or received value as a header may carry it: a number, or a text without control characters. Else empty.
std::string headerValue(const Json& value);

}  // namespace dz
