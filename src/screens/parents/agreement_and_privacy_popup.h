#pragma once

#include "screens/parents/agreement_or_privacy.h"

namespace dz {

struct UrlRequest;

/// The older consent popup, offered only on Android in stores that ask for no consent of their own. It shows the app's
/// own consent page; a link to the user agreement or the privacy policy opens that page over it. Accept, acting as the
/// finger goes down, stores the same consent record as the start-up popup, so either suppresses both. It tells no one:
/// whoever needs to know reads the record.
class LegacyConsentPopup : public PagePopup {
public:
    /// Pops it up on top of everything when it is to be offered; otherwise null.
    static LegacyConsentPopup* create(const UiContext& context);

    explicit LegacyConsentPopup(const UiContext& context);

    /// The policy page open from here, or null.
    LegacyPolicyPage* agreementPage() const { return agreement_.get(); }
    LegacyPolicyPage* privacyPage() const { return privacy_.get(); }

private:
    void onOpen() override { loadConsentPage(); }
    void addButton(std::string name, TextTable label, Color color, double side, Callback onPress);
    void loadConsentPage();
    void handleRequest(const UrlRequest& request);
    void openPolicy(Handle<LegacyPolicyPage>& place, TextTable page);
    void accept();

    UiContext context_;
    Handle<LegacyPolicyPage> agreement_, privacy_;
};

}  // namespace dz
