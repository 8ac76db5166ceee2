#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/owner.h"
#include "foundation/json/json.h"
#include "foundation/signals/signal_registry.h"

namespace dz {

class Tracked;

/// The one registry of every tracked record: "access_<identity>" and "update_<identity>" carry the record, the key
/// and the value read or about to be written.
using TrackSignals = SignalRegistry<const Tracked&, std::string_view, const Json&>;
TrackSignals& trackSignals();

/// A view of a table that tells of every read and write through it. The keys stay in the table; changing the table
/// directly tells nothing.
class Tracked : public Owner {
public:
    using Listener = TrackSignals::Listener;

    Tracked(Json& table, Listener onAccess, Listener onUpdate);
    ~Tracked() override;

    /// Signals "access_<identity>", then gives the stored value (null when missing).
    const Json& get(std::string_view key) const;
    /// Signals "update_<identity>" before storing.
    void set(std::string_view key, Json value);

    const std::string& identity() const { return identity_; }

private:
    Json* table_;
    std::string identity_;
};

/// Either listener may be empty.
inline Tracked track(Json& table, Tracked::Listener onAccess = {}, Tracked::Listener onUpdate = {}) {
    return Tracked(table, std::move(onAccess), std::move(onUpdate));
}

}  // namespace dz
