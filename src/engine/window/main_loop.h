#pragma once

#include <string>

#include "engine/core/ticket.h"

namespace dz {

/// Opens the window, makes the engine on the user's own folders, calls `start`, and runs frames in real time until the
/// app exits. Answers the process's exit status; a failure, such as having no display, is one line on standard error.
int runInWindow(const std::string& title, const Callback& start);

}  // namespace dz
