#pragma once

#include "config/language_helper.h"
#include "engine/core/ticket.h"

namespace dz {

/// The device is nearly full.
TextTable storageHint();
/// A save has failed.
TextTable saveHint();

namespace native_alert {

/// Shows the notice in the current language, with one button. `onOk` runs when it is closed, if `owner` still lives.
void showAlert(const Owner& owner, TextTable notice, Callback onOk = {});

}  // namespace native_alert
}  // namespace dz
