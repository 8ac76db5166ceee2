#pragma once

#include "screens/consent/page_popup.h"

namespace dz {

enum class PolicyKind { Agreement, Privacy, PrivacyForKids };

/// One of the maker's policies, read from the web site. It removes itself when it is closed.
class AgreementOrPrivacy : public PagePopup {
public:
    /// Pops it up on top of everything. Null in a build without a web site.
    static AgreementOrPrivacy* open(PolicyKind kind);

    explicit AgreementOrPrivacy(PolicyKind kind);

    Signal<> onClosed;

private:
    void onOpen() override;

    PolicyKind kind_;
};

}  // namespace dz
