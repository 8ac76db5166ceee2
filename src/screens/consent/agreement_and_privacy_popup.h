#pragma once

#include "config/language_helper.h"
#include "screens/consent/agreement_or_privacy.h"

namespace dz {

struct UrlRequest;

/// Asks for consent to the user agreement and the privacy policy, where the store wants that. It removes itself when
/// it has been given.
class AgreementAndPrivacyPopup : public PagePopup {
public:
    /// Runs `continuation` once there is consent: at once, answering null, when it is not needed or was given before.
    static AgreementAndPrivacyPopup* create(const Owner& owner, Callback continuation);

    AgreementAndPrivacyPopup();

    Signal<> onAgree;

private:
    void onOpen() override;
    void addButton(std::string name, TextTable label, Color color, double side, Callback onRelease);
    void loadConsentPage();
    void handleRequest(const UrlRequest& request);
    void openPolicy(Handle<AgreementOrPrivacy>& place, PolicyKind kind);
    void accept();

    /// Inside the HarmonyOS host it comes from the web site, for as long as that answers.
    std::string remotePage_;
    Handle<AgreementOrPrivacy> agreement_, privacy_;
};

}  // namespace dz
