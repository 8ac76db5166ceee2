#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/ticket.h"

namespace dz::storage_status {

/// The free space in megabytes. Known only on Android and iOS devices.
std::optional<std::int64_t> get();

/// Goes on at once, or after the storage notice when the device is nearly full.
void check(const Owner& owner, Callback next);

/// Runs `afterNotice` once the storage notice has been closed or, when there is no need for one, `otherwise` at once.
void check2(const Owner& owner, Callback afterNotice, Callback otherwise);

}  // namespace dz::storage_status
