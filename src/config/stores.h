#pragma once

#include <string>

namespace dz {

/// The id of the store this build is for. Throws when the build names an unknown one.
std::string getTargetStore();

/// The kind of store page that the rate prompt and the banners open; the target store unless the build names one.
std::string getPaymentType();

/// Whether the store wants consent asked at the first start.
bool checkIfNeedsAgreementAndPrivacyPopup();

/// Whether the store wants a complaint entry on the home scene.
bool checkIfNeedsComplaintEntry();

}  // namespace dz
