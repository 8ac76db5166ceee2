#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "level/godot/records/records.h"

namespace dz {
class JsonReader;
}

namespace dz::godot {

/// The root record of a scene export. A malformed one throws, naming the file, the key and the object.
NodeRecord readScene(const JsonReader& document);

/// Refuses, naming the file, a scene export larger than any scene may be; asked before the file is read.
void requireSceneSize(std::string_view file, std::uintmax_t bytes);
/// The document of a scene export's text, refused naming the file and the layout as soon as the decoding meets more
/// objects in one of its layouts than a scene may have.
JsonReader decodeScene(std::string_view text, std::string file);

}  // namespace dz::godot
