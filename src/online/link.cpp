/*
 * Sends requests to the web service and sorts their answers. Everything goes through send, which
 * checks the address and adds the headers. On top of it link posts a form and picks the callback
 * by the result, and report and requestChallenge are built on link. The crash reporter feeds
 * unhandled errors into report.
 */
#include "online/link.h"

#include "config/app_config.h"
#include "config/build_settings.h"
#include "engine/engine.h"
#include "engine/net/origin.h"
#include "engine/time/timers.h"
#include "foundation/storage/data.h"
#include "online/service_config.h"
#include "online/views/server_notice.h"
#include "shell/scene/scene_manager.h"

namespace dz::web_service {

Ticket send(const Owner& owner, HttpRequest request, HttpCallback onAnswer) {
    // Only a web address is asked for, and not one that hides where it leads, such as "http://service\@elsewhere/".
    if (!originOf(request.url)) {
        // A query may have been put behind an empty address.
        const bool hasAddress = !request.url.empty() && !request.url.starts_with('?');
        // For example, "?test=1" is a query behind an empty address and gives "no service
        // address".
        const HttpResponse failure{.error = !hasAddress                 ? "no service address"
                                            : isWebAddress(request.url) ? "not a plain web address"
                                                                        : "not a web address"};
        // Answered through a timer, so the callback does not run before send has returned its
        // ticket, and does not run at all if the owner goes first.
        return timers().after(owner, 0ms, [onAnswer = std::move(onAnswer), failure] { onAnswer(failure); });
    }
    // They carry the key and the install's id, which only the service itself may see, wherever it redirects.
    if (isSameOrigin(request.url, appConfig().network.baseURL)) {
        // Neither merge nor the emplace below replaces a header that the request already has.
        request.headers.merge(serviceConfig().genHeaders());
        request.keepsToOrigin = true;
    }
    request.headers.emplace("Accept", "application/json");
    // Replaces whatever timeout the caller put into the request.
    request.timeout = serviceConfig().timeout;
    return http().request(owner, std::move(request), std::move(onAnswer));
}

Ticket link(const Owner& owner, LinkOptions options) {
    return send(owner, {.method = options.mode, .url = options.url, .headers = FORM_HEADERS, .body = options.body},
                [onComplete = options.onComplete, onBlock = options.onBlock](const HttpResponse& answer) {
                    // Shown for successes and failures alike, and before the callback, which may
                    // be empty.
                    showServerNotice(answer);
                    if (const HttpCallback& next = isSuccess(answer) ? onComplete : onBlock) next(answer);
                });
}

Ticket report(const std::string& type, const std::string& content, ReportOptions options) {
    FormFields fields{{"type", type}, {"content", content}};
    if (options.detail) fields.emplace_back("detail", *options.detail);
    // Owned by the service's configuration and not by the caller, so a report goes on when the
    // scene that sent it closes.
    return link(serviceConfig(), {.url = options.url.empty() ? appConfig().network.report : options.url,
                                  .body = encodeForm(fields),
                                  .onComplete = std::move(options.onComplete),
                                  .onBlock = std::move(options.onBlock)});
}

void registerCrashReporter(const Owner& owner) {
    engine().onUnhandledError.connect(owner, [](const std::string& message) {
        const std::string& scene = sceneManager().currentName();
        report("error", fmt::format("SceneName: {}\n{}", scene.empty() ? "main" : scene, message));
        return false;
    });
}

Ticket requestChallenge(const Owner& owner, std::function<void(const Challenge&)> onChallenge, HttpCallback onBlock) {
    const auto onComplete = [onChallenge = std::move(onChallenge), onBlock](const HttpResponse& answer) {
        // A body that is no JSON becomes an empty value, and so takes the same path as a reply
        // without the code.
        const auto code = data().jsonDecode(answer.body).value_or(Json())["rcode"].asText();
        if (!code) return onBlock({.error = "Response is not valid"});
        // Called without a check, so onChallenge must be set: calling an empty std::function
        // throws.
        onChallenge({.rvalue = challengeAnswer(buildSettings().apiKey, *code), .rcode = *code});
    };
    return link(owner,
                {.url = serviceConfig().urls.request_a_short_rcode, .onComplete = onComplete, .onBlock = onBlock});
}

}  // namespace dz::web_service
