#pragma once

#include <map>
#include <string>

#include "engine/core/owner.h"
#include "foundation/signals/signal_registry.h"
#include "level/plist/lh_object.h"

namespace dz {

class DisplayObject;

/// What the path, parallax and animation nodes of property-list scenes report, by name.
struct LHEvent {
    std::string name;
    Handle<DisplayObject> object;
    std::map<std::string, LHScalar, std::less<>> userInfo = {};
    /// The node that sent it, for the nodes that are no display objects.
    Handle<Owner> sender = {};
};

using LHEventRegistry = SignalRegistry<const LHEvent&>;

/// The global channel of these events; each also goes to the sprite concerned, after it.
LHEventRegistry& lhGlobalEvents();

}  // namespace dz
