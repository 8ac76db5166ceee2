/*
 * Looks up a mini-game's marked objects and options by text key. The object searches read each
 * mark through `extIdOf`, and skip a handle that is not set before reading through it.
 */
#include "actions/mini_games/mini_game_setup.h"

#include "engine/core/error.h"
#include "level/context/object_fields.h"

namespace dz {

std::string extIdOf(const DisplayObject& object) {
    const Value& id = objectField(object, "ext_id");
    // An object without the field gives "", so a search for "" would match the unmarked objects.
    return id.isSet() ? id.toText() : std::string();
}

DisplayObject* MiniGameSetup::part(std::string_view extId) const {
    DisplayObject* found = nullptr;
    for (const Handle<DisplayObject>& object : objects) {
        // There is no early exit: with the same id at positions 0 and 3, the object at 3 is
        // returned.
        if (object && extIdOf(*object) == extId) found = object.get();
    }
    return found;
}

DisplayObject& MiniGameSetup::requiredPart(std::string_view extId) const {
    DisplayObject* found = part(extId);
    require(found, "mini-game of {}: no object is marked ext_id={}", where, extId);
    return *found;
}

std::vector<DisplayObject*> MiniGameSetup::parts(std::string_view extId) const {
    std::vector<DisplayObject*> found;
    // Keeps duplicates, in the order of `objects`, and gives an empty list when none match.
    for (const Handle<DisplayObject>& object : objects) {
        if (object && extIdOf(*object) == extId) found.push_back(object.get());
    }
    return found;
}

std::string MiniGameSetup::option(std::string_view key, std::string_view fallback) const {
    const std::string given = options[key].toText();
    return given.empty() ? std::string(fallback) : given;
}

std::optional<double> MiniGameSetup::numberOption(std::string_view key) const {
    return options[key].number();
}

}  // namespace dz
