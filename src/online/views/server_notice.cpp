/*
 * Turns a refusal from the service into an alert, optional or mandatory by its result code. Both
 * kinds send the address through openBehindGate. An optional notice ends with the first tap, while
 * a mandatory one schedules itself again after every tap, with or without an address.
 */
#include "online/views/server_notice.h"

#include "config/alert_text.h"
#include "engine/dialogs/alert.h"
#include "engine/time/timers.h"
#include "foundation/storage/data.h"
#include "foundation/text/utf8.h"
#include "online/outside.h"
#include "online/protocol.h"
#include "online/service_config.h"
#include "ui/popups/calculater.h"

namespace dz {
namespace {

constexpr int OK_BUTTON = 0;
/// Far more than fits on the screen, and still quick to lay out.
constexpr std::size_t MAX_MESSAGE_BYTES = 4000;

struct Notice {
    std::string message, url;
};

// The callback runs in both cases: after the gate when there is an address, at once when there is
// none. The mandatory notice relies on this to come back.
void openBehindGate(const std::string& url, Callback onAfter = {}) {
    if (!url.empty()) {
        ui::createACalculater({.onPass = [url] { outside::openURL(url); }, .onAfter = std::move(onAfter)});
    } else if (onAfter) {
        onAfter();
    }
}

void showOptional(const Notice& notice) {
    using language_helper::translate;
    const AlertOptions alert{.message = notice.message,
                             .buttons = {translate(alert_text::OK), translate(alert_text::CANCEL)}};
    showAlert(serviceConfig(), alert, [notice](int button) {
        if (button == OK_BUTTON) openBehindGate(notice.url);
    });
}

void showMandatory(const Notice& notice) {
    const AlertOptions alert{.message = notice.message, .buttons = {language_helper::translate(alert_text::OK)}};
    showAlert(serviceConfig(), alert, [notice](int) {
        // The timer lets the current alert's callback return before the next alert is shown,
        // instead of nesting one call in another. The lambdas copy the notice because this
        // function's argument is gone by then.
        openBehindGate(notice.url,
                       [notice] { timers().after(serviceConfig(), 1ms, [notice] { showMandatory(notice); }); });
    });
}

}  // namespace

void showServerNotice(const HttpResponse& answer) {
    // Any other failure's body may come from whatever stands between, such as a proxy's page: it is not the service's.
    if (!isServiceFailure(answer)) return;
    // A body that can't be decoded becomes an empty Json, which has no text message and so ends at
    // the next check.
    const Json body = data().jsonDecode(answer.body).value_or(Json());
    if (!body["message"].isText()) return;
    const Notice notice{string_ext::utf8Prefix(body["message"].text(), MAX_MESSAGE_BYTES), body["url"].text()};
    resultCode(answer) == CODE_MANDATORY_NOTICE ? showMandatory(notice) : showOptional(notice);
}

}  // namespace dz
