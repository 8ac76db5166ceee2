#pragma once

#include <functional>

#include "playtest/script.h"

namespace dz::playtest {

using Condition = std::function<bool()>;

/// Reads what follows `expect` or `until`, such as "visible go-off.png" or "not scene home".
Condition readCondition(Words& words);

}  // namespace dz::playtest
