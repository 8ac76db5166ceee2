#include "shell/notices/notices.h"

#include "config/alert_text.h"
#include "engine/dialogs/alert.h"

namespace dz::native_alert {

void showAlert(const Owner& owner, TextTable notice, Callback onOk) {
    // Being dismissed counts as OK, so that no caller is left waiting.
    using language_helper::translate;
    dz::showAlert(owner, {.message = translate(notice), .buttons = {translate(alert_text::OK)}}, [onOk](int) {
        if (onOk) onOk();
    });
}

}  // namespace dz::native_alert
