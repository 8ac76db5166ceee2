#pragma once

#include "engine/display/display_object.h"
#include "foundation/display/display_ext.h"

namespace dz {

/// The place of one record in a pager or a list, and the object that shows it once that has been made.
struct PagerSlideViewCell {
    /// The record's number, from 1.
    int id = 1;
    /// The centre, in the coordinates of the group that holds the cells' objects.
    Vec2 position;
    Vec2 size;
    Handle<DisplayObject> displayObject;

    /// The record's place in a list, from 0.
    int index() const { return id - 1; }
    void clearDisplayObject() {
        if (displayObject) cleanGroup(*displayObject);
    }
};

}  // namespace dz
