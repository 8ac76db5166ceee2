/*
 * Shows one policy page from the app's resources. The language is settled at construction, the
 * file is requested only when the popup opens.
 */
#include "screens/parents/agreement_or_privacy.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/dialogs/web_view.h"
#include "ui/buttons/button_group.h"

namespace dz {

LegacyPolicyPage::LegacyPolicyPage(const UiContext& context, TextTable page)
    : PagePopup({}), page_(std::string(FOLDER) + language_helper::translate(page)) {
    setName("legacy_policy_page");
    auto& close = ui::newButton(*this, {.image = image("/scene/level_select/close.png"),
                                        .overScale = 0.95,
                                        .onPress = context.tapSound(),
                                        .onRelease = [this] {
                                            // Listeners hear of it while the page still exists;
                                            // the removal has to stay last, since it may take this
                                            // button along.
                                            onClose.emit();
                                            removeSelf();
                                        }});
    close.setPosition({layout().R - close.width() / 2, layout().T + close.height() / 2});
}

void LegacyPolicyPage::onOpen() {
    webview_->request(page_, Directory::Resource);
}

}  // namespace dz
