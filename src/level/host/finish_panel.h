#pragma once

#include "engine/core/ticket.h"

namespace dz {

class Group;

/// A plain end-of-level panel with a home and a replay button, over a dimmed screen that takes no touches.
Group& createFinishPanel(Group& parent, Callback onHome, Callback onReplay);

}  // namespace dz
