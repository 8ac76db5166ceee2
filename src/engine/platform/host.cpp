#include "engine/platform/host.h"

#include "engine/engine.h"

namespace dz {

Host& host() {
    return engine().service<Host>();
}

}  // namespace dz
