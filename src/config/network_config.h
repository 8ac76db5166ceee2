#pragma once

#include <map>
#include <string>

namespace dz {

/// The web service's addresses and the headers that go with every request. Part of the app configuration.
struct NetworkConfig {
    /// `base` ends with "/". When it is empty there is no service, and every address is empty too.
    explicit NetworkConfig(std::string base);

    /// The address of a path under the service's API.
    std::string endpoint(const std::string& path) const;

    /// The headers that identify the app, the build, the device and the install. Unknown values are left out.
    std::map<std::string, std::string> genHeaders() const;

    std::string baseURL;
    std::string test = endpoint("test");
    std::string upload = endpoint("upload");
    std::string newest = endpoint("newest");
    std::string best = endpoint("best");
    std::string json = endpoint("json_file");
    std::string report = endpoint("report");

    /// Set at start-up, before the first request.
    std::string installId;
};

}  // namespace dz
