#pragma once

#include <string_view>

#include "engine/display/group.h"

namespace dz {

/// The first object of exactly that name, visible or not, or null.
inline DisplayObject* findNamed(std::string_view name, DisplayObject& within = stage()) {
    if (within.name() == name) return &within;
    if (Group* group = within.asGroup()) {
        for (DisplayObject& child : group->children()) {
            if (DisplayObject* found = findNamed(name, child)) return found;
        }
    }
    return nullptr;
}

/// How many visible objects have exactly that name.
inline int countShown(std::string_view name, DisplayObject& within = stage()) {
    if (!within.isVisible()) return 0;
    int count = within.name() == name;
    if (Group* group = within.asGroup()) {
        for (DisplayObject& child : group->children()) count += countShown(name, child);
    }
    return count;
}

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
