/*
 * Hands out the engine's own BuildSettings by reference, so changes reach later callers.
 */
#include "config/build_settings.h"

#include "engine/engine.h"

namespace dz {

BuildSettings& buildSettings() {
    return engine().service<BuildSettings>();
}

}  // namespace dz
