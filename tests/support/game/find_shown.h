#pragma once

#include <string_view>

#include "engine/display/group.h"

namespace dz {

/// The topmost visible object whose name ends so, or null.
inline DisplayObject* findShown(std::string_view name, DisplayObject& within = stage()) {
    if (!within.isVisible()) return nullptr;
    if (within.name().ends_with(name)) return &within;
    Group* group = within.asGroup();
    for (int index = group ? group->numChildren() : 0; index-- > 0;) {
        if (DisplayObject* found = findShown(name, group->child(index))) return found;
    }
    return nullptr;
}

/// The same, but it throws when there is none.
inline DisplayObject& shown(std::string_view name) {
    DisplayObject* found = findShown(name);
    require(found, "nothing called {} is shown", name);
    return *found;
}

}  // namespace dz
