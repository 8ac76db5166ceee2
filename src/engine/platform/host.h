#pragma once

#include <map>
#include <string>

#include "engine/core/signal.h"

namespace dz {

struct HostEvent {
    std::string name;
    std::map<std::string, std::string, std::less<>> fields;
};

/// The native program that the app runs inside, on devices where there is one. A service of the engine.
struct Host {
    /// What the host tells the app. Tests stand in for it by emitting.
    Signal<const HostEvent&> onEvent;
};

Host& host();

}  // namespace dz
