/*
 * Shows a policy page of the web site in the web view of the shared popup panel. open() puts the
 * page on the stage and pops it up; once it is open, onOpen() builds the address from the build
 * settings and the kind it was made for. The close button tells listeners first and then removes
 * the page.
 */
#include "screens/consent/agreement_or_privacy.h"

#include "config/build_settings.h"
#include "config/layout.h"
#include "config/stores.h"
#include "engine/dialogs/web_view.h"
#include "foundation/text/string_ext.h"
#include "screens/consent/consent_text.h"
#include "shell/sound/sound_manager.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

TextTable pageOf(PolicyKind kind) {
    if (kind == PolicyKind::Agreement) return consent_text::agreementHtml;
    return kind == PolicyKind::Privacy ? TextTable(consent_text::privacyHtml) : consent_text::privacyPolicyKids;
}

}  // namespace

AgreementOrPrivacy* AgreementOrPrivacy::open(PolicyKind kind) {
    // Tested before anything is added to the stage, so a null answer leaves nothing behind for the
    // caller to remove.
    if (buildSettings().siteUrl.empty()) return nullptr;
    auto& page = stage().add<AgreementOrPrivacy>(kind);
    page.popup();
    return &page;
}

AgreementOrPrivacy::AgreementOrPrivacy(PolicyKind kind) : PagePopup({}), kind_(kind) {
    setName("policy_page");
    auto& close = ui::newButton(*this, {.image = std::string(consent_text::FOLDER) + "close.png",
                                        .overScale = 0.95,
                                        .onPress = [] { SceneSoundManager().tap(); },
                                        .onRelease =
                                            [this] {
                                                // The signal belongs to the page, so it has to go
                                                // out before the page removes itself.
                                                onClosed.emit();
                                                removeSelf();
                                            }});
    close.setPosition({layout().R - close.width() / 2, layout().T + close.height() / 2});
    // It is the only way back from the page: clear of a phone's rounded corner.
    close.translate(layout().parentMoveToFit(close));
}

void AgreementOrPrivacy::onOpen() {
    const BuildSettings& build = buildSettings();
    // Nothing is put between the site address and the page name, so siteUrl has to end in its own
    // slash. Both query values are encoded, since a bare "&" or "=" in them would split the query.
    webview_->request(fmt::format("{}{}?sid={}&ats={}", build.siteUrl, language_helper::translate(pageOf(kind_)),
                                  string_ext::urlEncode(build.shareId), string_ext::urlEncode(getTargetStore())));
}

}  // namespace dz
