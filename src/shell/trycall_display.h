#pragma once

#include <optional>
#include <string>

#include "engine/core/ticket.h"

namespace dz {

/// Runs code that builds on the stage. If it throws, what it had added there is removed and the answer is the error.
std::optional<std::string> trycallDisplayFunction(const Callback& build);

}  // namespace dz
