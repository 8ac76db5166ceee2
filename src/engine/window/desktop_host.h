#pragma once

#include "engine/platform/host.h"

namespace dz {

/// All that a desktop does for the app: it hands an address to the user's browser, through no shell.
HostAnswer answerAsDesktop(const HostEvent& request);

}  // namespace dz
