#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level/action/value.h"

namespace dz {

class GodotLoader;
class LevelContext;

/// What `level_insert_game` hands a piece's mini-game: the piece, its context, the objects that it marked with an
/// `ext_id`, the one marked "MINI_GAME_END", and the options that `set_level_props` stored.
struct MiniGameSetup {
    GodotLoader& loader;
    LevelContext& ctx;
    std::vector<Handle<DisplayObject>> objects;
    Handle<DisplayObject> endObject;
    Properties options;
    /// "<level> (!<piece>)", for every message about the piece.
    std::string where;

    /// The last marked object with that id, or null.
    DisplayObject* part(std::string_view extId) const;
    /// Stops, naming the level and the piece, when there is none.
    DisplayObject& requiredPart(std::string_view extId) const;
    std::vector<DisplayObject*> parts(std::string_view extId) const;
    /// An option's text, or the fallback when it is missing or empty.
    std::string option(std::string_view key, std::string_view fallback) const;
    std::optional<double> numberOption(std::string_view key) const;
};

/// The `ext_id` that level data gave an object, or "".
std::string extIdOf(const DisplayObject& object);

}  // namespace dz
