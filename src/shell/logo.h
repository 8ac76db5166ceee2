#pragma once

#include "engine/core/ticket.h"

/// The splash that covers the screen, and takes every touch, from start-up until the first scene sends it away.
namespace dz::logo {

void create();

/// False from the moment that `destroy` is called.
bool isShown();

/// Leaves the splash up for a second more, then fades it out. `onGone` follows, if `owner` still lives.
void destroy(const Owner& owner, Callback onGone = {});

void removeAtOnce();

}  // namespace dz::logo
