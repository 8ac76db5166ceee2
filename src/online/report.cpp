#include "online/report.h"

#include <algorithm>

#include "config/app_config.h"
#include "engine/engine.h"
#include "foundation/storage/data.h"
#include "online/link.h"
#include "online/service_config.h"

namespace dz {
namespace {

constexpr const char* CACHE_FILE = "report.cache";
constexpr int FRAMES_BETWEEN_RETRIES = 7200;

const char* textOf(Report::Type type) {
    return type == Report::Type::Install ? "install" : "rtest";
}

}  // namespace

Report::Report() {
    const auto& preferences = engine().device().preferences;
    if (const auto found = preferences.find("store_referrer"); found != preferences.end())
        storeReferrer_ = found->second;
    loadCache();
    engine().onFrame(*this, [this] { enterFrame(); });
    engine().onSystemEvent.connect(*this, [this](SystemEvent event) {
        if (event == SystemEvent::Exit) cache();
    });
}

void Report::add(Type type, Json content) {
    content.set("source", storeReferrer_);
    if (storeReferrer_.isNull()) content.erase("source");
    pending_.push_back({type, std::move(content), ++lastSerial_});
}

void Report::clearCache() {
    pending_.clear();
    queue_.clear();
    writeCache({});
}

void Report::enterFrame() {
    if (check() && !isBlocked()) send();
    if (++frameIndex_ > FRAMES_BETWEEN_RETRIES) {
        loadCache();
        frameIndex_ = 0;
    }
}

void Report::send() {
    queue_ = std::exchange(pending_, {});
    for (const Event& event : queue_) {
        const auto onAnswer = [this, event](const HttpResponse& answer) { finish(event, answer); };
        web_service::link(*this, {.url = appConfig().network.endpoint("stat_report"),
                                  .body = encodeForm({{"type", textOf(event.type)}, {"content", event.content.dump()}}),
                                  .onComplete = onAnswer,
                                  .onBlock = onAnswer});
    }
}

void Report::finish(const Event& event, const HttpResponse& answer) {
    std::erase_if(queue_, [&event](const Event& other) { return other.serial == event.serial; });
    if (event.type != Type::Install) return;
    const std::optional<Json> reply = isSuccess(answer) ? data().jsonDecode(answer.body) : std::nullopt;
    // An answer that holds no record is kept nowhere, and fails as any other.
    if (!reply || !reply->isObject()) return cacheAppend(event);
    data().save(ServiceConfig::INSTALL_RESPONSE_FILE, *reply);
}

std::optional<std::vector<Report::Event>> Report::readCache() {
    const std::optional<Json> stored = data().loadJsonSafe(CACHE_FILE);
    if (!stored) return std::nullopt;
    std::vector<Event> events;
    for (const Json& record : stored->items()) {
        for (const Type type : {Type::Install, Type::RTest}) {
            if (record["type"].text() == textOf(type)) events.push_back({type, record["content"]});
        }
    }
    return events;
}

void Report::writeCache(const std::vector<Event>& events) {
    Json list = Json::array();
    for (const Event& event : events)
        list.push(Json::object({{"type", textOf(event.type)}, {"content", event.content}}));
    data().save(CACHE_FILE, list);
}

void Report::cacheAppend(const Event& event) {
    std::vector<Event> events = readCache().value_or(std::vector<Event>());
    if (std::ranges::count(events, event.type, &Event::type) > 0) return;
    events.push_back(event);
    writeCache(events);
}

void Report::loadCache() {
    const auto events = readCache();
    if (!events) return;
    writeCache({});
    for (const Event& event : *events) add(event.type, event.content);
}

void Report::cache() {
    if (check()) {
        std::vector<Event> events = readCache().value_or(std::vector<Event>());
        for (Event& event : std::exchange(pending_, {})) events.push_back(std::move(event));
        writeCache(events);
    }
    for (const Event& event : queue_) {
        if (event.type == Type::Install) cacheAppend(event);
    }
}

Report& reportServer() {
    return engine().service<Report>();
}

}  // namespace dz
