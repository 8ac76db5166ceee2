/*
 * Looks up the fields of host events, and fetches the host service from the engine.
 */
#include "engine/platform/host.h"

#include "engine/engine.h"

namespace dz {

std::string HostEvent::field(std::string_view key) const {
    const auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second;
}

Host& host() {
    return engine().service<Host>();
}

}  // namespace dz
