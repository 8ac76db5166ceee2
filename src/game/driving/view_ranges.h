#pragma once

#include "engine/core/owner.h"

namespace dz {

class DisplayObject;
class Group;
class LoaderManager;

/// Invisible rectangles that move with the level.
struct ViewRanges {
    /// A vehicle below its bottom edge has fallen out.
    Handle<DisplayObject> safeBoundary;
    /// What the opening and the overview show.
    Handle<DisplayObject> panoramicViewRange;
    /// What a finger can pan over.
    Handle<DisplayObject> viewRange;
};

/// Measures the level as it stands on the screen now, narrowed by its view marks.
ViewRanges createViewRange(const Group& playGroup, const LoaderManager& level);

}  // namespace dz
