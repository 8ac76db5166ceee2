#pragma once

#include <string>

namespace dz {

/// What differs from one build to the next, starting with the values of cmake/settings.cmake.
/// A test or a tool may change the engine's copy before the app starts. The keys are never logged.
struct BuildSettings {
    BuildSettings();

    std::string appstore;       ///< The target store id; read it through getTargetStore().
    std::string paymentType;    ///< The store-page type, or empty; read it through getPaymentType().
    std::string channelId;      ///< The distribution channel.
    std::string appstoreAppId;  ///< The app's id in its store.
    std::string appId;          ///< The store package id.
    std::string shareId;        ///< Part of policy addresses and share links.
    std::string developerId;    ///< The maker's id in the store.

    std::string serviceUrl;  ///< The web service, ending with "/"; empty when there is none.
    std::string siteUrl;     ///< The maker's web site, likewise.
    /// The developers' test server, plain HTTP and ending with "/", and the name of the course set there.
    std::string devServerUrl;
    std::string devSetKey;

    std::string contactEmail;
    std::string storeHost;      ///< The host name in the iOS store's links.
    std::string developerPage;  ///< The maker's page in the iOS store.
    std::string reviewUrl;      ///< The app's review page in the macOS store.

    std::string saveKey;
    std::string archiveKey;
    std::string apiKey;
    std::string digestPrefix;

    bool isAssetsArchived;
    bool debug;
    bool testMode;
};

BuildSettings& buildSettings();

}  // namespace dz
