#pragma once

#include "level/godot/records/records.h"

namespace dz {
class JsonReader;
}

namespace dz::godot {

/// The root record of a scene export. A malformed one throws, naming the file, the key and the object.
NodeRecord readScene(const JsonReader& document);

}  // namespace dz::godot
