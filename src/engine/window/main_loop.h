#pragma once

#include <string>

#include "engine/core/ticket.h"

namespace dz {

/// Opens the window, makes the engine on the user's own folders, calls `start`, and runs frames in real time until the
/// app exits. Answers the process's exit status; a failure, such as having no display, is one line on standard error.
/// What `start` makes is destroyed while the engine is still whole.
int runInWindow(const std::string& title, const std::function<std::unique_ptr<Owner>()>& start);

}  // namespace dz
