/*
 * Hands out one shared registry of scene events, wrapped in its own type as an engine service.
 */
#include "level/plist/lh_events.h"

#include "engine/engine.h"

namespace dz {
namespace {

struct GlobalEvents {
    LHEventRegistry registry;
};

}  // namespace

LHEventRegistry& lhGlobalEvents() {
    return engine().service<GlobalEvents>().registry;
}

}  // namespace dz
