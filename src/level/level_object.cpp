/*
 * Reads level data with shared blank constants as fallback, so callers need no null check. A found
 * text is a reference into the caller's map.
 */
#include "level/level_object.h"

#include "engine/display/display_object.h"

namespace dz {
namespace {

const LevelObject BLANK;
const std::string NO_TEXT;

}  // namespace

const LevelObject& levelObject(const DisplayObject& object) {
    const LevelObject* fields = object.find<LevelObject>();
    return fields ? *fields : BLANK;
}

const std::string& onLoadText(const CustomInfo& info) {
    const auto entry = info.find("onLoad");
    return entry == info.end() ? NO_TEXT : entry->second;
}

}  // namespace dz
