/*
 * Runs a scene's web requests and turns each answer into callbacks, a tip or a log line. A request
 * first gets a listener, whose making starts the spinner, and is then sent under an owner that
 * decides whether cancelAll reaches it. When the answer comes, the listener takes the spinner
 * away, checks that client and scene are still there, and judges the answer before it takes the
 * success or the failure path. Spinners are placed as listeners are made, so setLoadingParams has
 * to come before the request it is meant for.
 */
#include "online/network_module.h"

#include "config/app_config.h"
#include "config/layout.h"
#include "engine/display/sprite.h"
#include "engine/render/texture_cache.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/text/utf8.h"
#include "online/link.h"
#include "online/service_config.h"
#include "online/views/server_notice.h"
#include "shell/scene/my_scene.h"

namespace dz {
namespace {

/// A developer's words are cut short.
constexpr std::size_t MAX_DEVELOPER_TEXT_BYTES = 39;
/// Of an answer's body in the log.
constexpr std::size_t MAX_LOGGED_BYTES = 200;
constexpr std::string_view UNREADABLE = "Response is not valid";

/// Why a request failed that the service did not refuse itself.
std::string whatFailed(const HttpResponse& answer) {
    if (answer.isError()) return answer.error;
    if (!hasResultCode(answer)) return fmt::format("status {}", answer.status);
    // A success gets here only when the listener's isReadable refused it, since only failed
    // answers are described.
    return std::string(isSuccess(answer) ? UNREADABLE : "no result code");
}

/// Only the service's own refusal is told by its code. Any other failure is told as one to reach the service, whatever
/// the answer held: that goes to the log alone.
std::string failureText(const HttpResponse& answer, const NetworkOptions& options) {
    if (isServiceFailure(answer)) {
        return string_ext::utf8Prefix("Network Error: " + resultCode(answer), MAX_DEVELOPER_TEXT_BYTES);
    }
    if (!options.unreachable.empty()) return options.unreachable;
    // The prefix takes 21 of the 39 bytes and leaves 18 for the cause, so "Response is not valid"
    // ends as "Response is not va".
    return string_ext::utf8Prefix("Network Unavailable: " + whatFailed(answer), MAX_DEVELOPER_TEXT_BYTES);
}

void logFailure(const HttpResponse& answer) {
    if (isServiceFailure(answer)) return;
    // On one line, and cut where a character begins; the log replaces what is no UTF-8.
    std::string held = string_ext::utf8Prefix(answer.body, MAX_LOGGED_BYTES);
    // Line breaks and tabs become spaces. The byte is taken as unsigned because, where char is
    // signed, the bytes of a multi-byte character would be negative and be blanked too.
    std::ranges::replace_if(
        held, [](unsigned char c) { return c < ' '; }, ' ');
    logger().info(fmt::format("{} failed: {}{}{}", answer.url, whatFailed(answer), held.empty() ? "" : ": ", held));
}

}  // namespace

SharedWork SharedWork::parse(const Json& item) {
    return {.id = item["id"],
            .tb = item["tb"].text(),
            .url = item["url"].asText(),
            .dn = item["dn"].number(),
            .status = item["status"].integer()};
}

void ClientListener::operator()(const HttpResponse& answer) const {
    if (spinner) spinner->removeSelf();
    if (!client || !client->scene_) return showServerNotice(answer);
    // isReadable has to run before onOK: for a document request it also stores the document that
    // onOK then hands on.
    if (isSuccess(answer) && (!isReadable || isReadable(answer))) {
        if (onOK) onOK(answer);
        return;
    }
    logFailure(answer);
    if (failHandler) {
        failHandler();
    } else {
        network_fail_tips::create(client->scene().sndMgr, stage(), client->options_.tip,
                                  failureText(answer, client->options_));
    }
    showServerNotice(answer);
    // Tests client and scene again before onFail, since failHandler may have ended either.
    abandon();
}

void ClientListener::abandon() const {
    if (spinner) spinner->removeSelf();
    if (client && client->scene_ && onFail) onFail();
}

NetworkModule::NetworkModule(MyScene& scene, NetworkOptions options)
    : scene_(scene), options_(std::move(options)), loadingParent_(stage()) {
    // It completes the addresses in the configuration.
    serviceConfig();
}

// The spinners hang in the stage or another group, not in this object, so they have to be taken
// away here.
NetworkModule::~NetworkModule() {
    cancelAll();
}

void NetworkModule::setLoadingParams(Group& parent, Vec2 position) {
    loadingParent_ = parent;
    loadingPosition_ = position;
}

void NetworkModule::cancelAll() {
    pending_.renew();
    // The list is emptied before the loop, so the member holds no spinner while they are being
    // removed.
    for (const auto& spinner : std::exchange(loadingSprites_, {})) {
        if (spinner) spinner->removeSelf();
    }
}

DisplayObject& NetworkModule::networkLoading() {
    const SpinnerSheet& info = options_.loading;
    std::vector<Rect> frames;
    SpriteSequence sequence{.name = "loading", .time = info.time};
    for (int i = 0; i < info.numFrames; ++i) {
        // Frame i starts at x = i * frameSize: with the defaults the sheet is 768 by 64 and the
        // last frame, 11, starts at 704.
        frames.push_back(Rect::at({i * info.frameSize, 0}, {info.frameSize, info.frameSize}));
        sequence.frames.push_back(i);
    }
    const Vec2 sheetSize{info.numFrames * info.frameSize, info.frameSize};
    const ImageSheetRef sheet = ImageSheet::create(textures().require(info.path), frames, sheetSize);

    auto& spinner = (loadingParent_ ? *loadingParent_ : stage()).add<Sprite>(sheet, std::vector{sequence});
    spinner.setName("spinner");
    spinner.setPosition(loadingPosition_);
    // When the chosen parent has gone, the spinner hangs in the stage but stays hidden, as its
    // position was meant for that parent.
    spinner.setVisible(static_cast<bool>(loadingParent_));
    spinner.play();
    // Drops the handles of spinners that have gone, so the list does not grow with every request.
    std::erase_if(loadingSprites_, [](const auto& earlier) { return !earlier; });
    loadingSprites_.emplace_back(spinner);
    return spinner;
}

ClientListener NetworkModule::listenerMgr(HttpCallback onOK, Callback onFail, Callback failHandler) {
    return {this, networkLoading(), std::move(onOK), std::move(onFail), std::move(failHandler)};
}

void NetworkModule::send(HttpRequest request, ClientListener listener) {
    web_service::send(pending_, std::move(request), std::move(listener));
}

void NetworkModule::request(const std::string& url, const std::string& method, HttpCallback onOK, Callback onFail,
                            Callback failHandler) {
    send({.method = method, .url = url}, listenerMgr(std::move(onOK), std::move(onFail), std::move(failHandler)));
}

void NetworkModule::networkTest(HttpCallback onOK, Callback onFail) {
    setLoadingParams(stage(), layout().center());
    // Sent under the module itself and not under pending_, which is why cancelAll leaves it
    // running. The stage and its centre stay set for later requests too.
    web_service::send(*this, {.url = appConfig().network.test}, listenerMgr(std::move(onOK), std::move(onFail)));
}

void NetworkModule::checkUrl(const std::string& base, const std::string& name, HttpCallback onOK, Callback onFail,
                             Callback failHandler) {
    request(base + "/" + name, "HEAD", std::move(onOK), std::move(onFail), std::move(failHandler));
}

ClientListener NetworkModule::documentListener(std::function<bool(const Json&)> isWanted, OnDocument onOK,
                                               Callback onFail) {
    // Both callbacks share this one document, also when the listener is copied: isReadable fills
    // it and onOK reads it, so the body is decoded once.
    const auto document = std::make_shared<Json>();
    ClientListener listener = listenerMgr(
        [document, onOK = std::move(onOK)](const HttpResponse& answer) {
            if (onOK) onOK(*document, answer);
        },
        std::move(onFail));
    listener.isReadable = [document, isWanted = std::move(isWanted)](const HttpResponse& answer) {
        std::optional<Json> read = data().jsonDecode(answer.body);
        // A refused document is not stored, and the listener then takes the failure path without
        // calling onOK.
        if (!read || !isWanted(*read)) return false;
        *document = std::move(*read);
        return true;
    };
    return listener;
}

void NetworkModule::peekJson(const SharedWork& work, OnDocument onOK, Callback onFail,
                             std::function<bool(const Json&)> isWork) {
    const auto isWanted = [isWork = std::move(isWork)](const Json& document) {
        // The object test comes first, so isWork never sees an array, a number or a text.
        return document.isObject() && (!isWork || isWork(document));
    };
    send({.url = appConfig().network.json + "?id=" + urlencode(work.idText())},
         documentListener(isWanted, std::move(onOK), std::move(onFail)));
}

}  // namespace dz
