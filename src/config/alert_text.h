#pragma once

#include "config/language_helper.h"

/// The words of the app's alerts: the exit dialog's, and the buttons of every alert that answers with OK or with OK and
/// Cancel, in each language of the notices.
namespace dz::alert_text {

extern const TextTable CONTENT;
extern const TextTable NO;
extern const TextTable YES;
extern const TextTable OK;
extern const TextTable CANCEL;

}  // namespace dz::alert_text
