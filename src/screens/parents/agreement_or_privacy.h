#pragma once

#include "config/language_helper.h"
#include "screens/consent/page_popup.h"
#include "ui/ui_context.h"

namespace dz {

/// The older page of one policy: the app's own copy of it, from the resources, with a close button. It removes itself
/// when it is closed.
class LegacyPolicyPage : public PagePopup {
public:
    /// The folder of the resources that holds the older pages.
    static constexpr std::string_view FOLDER = "config/html/";

    /// `page` names the file in each language. The context lends the tap sound.
    LegacyPolicyPage(const UiContext& context, TextTable page);

    /// Just before the page removes itself.
    Signal<> onClose;

private:
    void onOpen() override;

    std::string page_;
};

}  // namespace dz
