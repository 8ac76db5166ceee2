#pragma once

#include "foundation/display/node.h"

namespace dz {

/// As it stands it never shows anything.
struct AdsConfig {
    struct Ad {
        /// Its folder, which holds a.png (the button that announces it), b.png (the action button) and c.png (the ad).
        std::string name;
        std::string url;
    };

    /// The chance for each launch.
    double rate = 0;
    /// How many passes through the list are allowed.
    int repeatTimes = 0;
    /// Launches before the first ad.
    int coachNums = 0;
    std::vector<Ad> advertisements;
    /// Also holds close.png.
    std::string baseImageDir = "extlib/vesu_services/ads/images/";
};

/// Advertisements whose pictures come with the app. Making one counts a launch, and may slide a button into the bottom
/// right corner that opens the ad whose turn it is.
class Ads : public Node {
public:
    explicit Ads(AdsConfig config = {});

    /// Drops the ad in on top of the stage. Its address opens behind the parental gate.
    Group& createAdsView(const AdsConfig::Ad& ad) const;

private:
    const AdsConfig::Ad* countLaunch() const;
    std::string picture(const AdsConfig::Ad& ad, const char* file) const;

    AdsConfig config_;
};

}  // namespace dz
