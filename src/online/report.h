#pragma once

#include <vector>

#include "engine/core/owner.h"
#include "foundation/json/json.h"

namespace dz {

struct HttpResponse;

/// The queue of statistics events. It sends them from the frame loop, one batch at a time, and keeps on the disk those
/// that must not be lost. An app-wide service, which starts when it is first asked for: only after consent.
class Report : public Owner {
public:
    enum class Type {
        /// The first start of an installation. Tried again until it has arrived.
        Install,
        /// Dropped when it fails.
        RTest,
    };

    Report();

    /// The content's "source" becomes the store referrer. The event leaves with the next batch.
    void add(Type type, Json content = Json::object());

    /// Whether events wait to be sent.
    bool check() const { return !pending_.empty(); }
    /// Whether events wait for their answers. Until then no others leave.
    bool isBlocked() const { return !queue_.empty(); }

    /// Forgets every event, also those on the disk.
    void clearCache();
    /// Forgets those in flight.
    void clearLocalCache() { queue_.clear(); }

private:
    struct Event {
        Type type;
        Json content;
        int serial = 0;
    };

    static std::optional<std::vector<Event>> readCache();
    static void writeCache(const std::vector<Event>& events);
    static void cacheAppend(const Event& event);

    void enterFrame();
    void send();
    void finish(const Event& event, const HttpResponse& answer);
    void loadCache();
    void cache();

    std::vector<Event> pending_;
    /// In flight.
    std::vector<Event> queue_;
    Json storeReferrer_;
    int frameIndex_ = 0;
    int lastSerial_ = 0;
};

Report& reportServer();

}  // namespace dz
