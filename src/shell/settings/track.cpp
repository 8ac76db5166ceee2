/*
 * Reports reads and writes through a `Tracked` view on one shared registry and passes them on to
 * the underlying table. The constructor registers the given listeners under names built from the
 * object's own address, and the destructor clears those names.
 */
#include "shell/settings/track.h"

#include <fmt/format.h>

namespace dz {

TrackSignals& trackSignals() {
    static TrackSignals signals;
    return signals;
}

Tracked::Tracked(Json& table, Listener onAccess, Listener onUpdate)
    : table_(&table), identity_(fmt::format("track: {}", static_cast<const void*>(this))) {
    if (onAccess) trackSignals().registerListener("access_" + identity_, *this, std::move(onAccess));
    if (onUpdate) trackSignals().registerListener("update_" + identity_, *this, std::move(onUpdate));
}

Tracked::~Tracked() {
    trackSignals().clearName("access_" + identity_);
    trackSignals().clearName("update_" + identity_);
}

const Json& Tracked::get(std::string_view key) const {
    const Json& value = (*table_)[key];
    trackSignals().emit("access_" + identity_, *this, key, value);
    return value;
}

void Tracked::set(std::string_view key, Json value) {
    // Signalled before the move, while `value` is still whole and the table still holds the old
    // one.
    trackSignals().emit("update_" + identity_, *this, key, value);
    table_->set(key, std::move(value));
}

}  // namespace dz
