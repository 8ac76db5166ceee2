#pragma once

#include <string>
#include <vector>

namespace dz::playtest {

/// What keeps a child from touching every control in sight all over, one fault a line; empty when nothing does. A
/// control is an object with a button, tap, drag, slider, crank or wheel behaviour, or one marked as a control of its
/// own (`ui::TouchControl`), such as each item of a bar; its touch area is where a touch reaches it, found by the
/// engine's own hit test, which is also what hands an item of a bar the touches it takes. It must lie within the usable
/// area of the screen and clear of its rounded corners, and no other control may take a part of it. Controls of the
/// `hanging` names hang off an edge on purpose, as a pull tab does, and are held to the others alone.
std::string touchAreaFaults(const std::vector<std::string>& hanging);

}  // namespace dz::playtest
