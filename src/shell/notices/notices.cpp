#include "shell/notices/notices.h"

#include "engine/dialogs/alert.h"

namespace dz::native_alert {

void showAlert(const Owner& owner, TextTable notice, Callback onOk) {
    // Being dismissed counts as OK, so that no caller is left waiting.
    dz::showAlert(owner, {.message = language_helper::translate(notice)}, [onOk](int) {
        if (onOk) onOk();
    });
}

}  // namespace dz::native_alert
