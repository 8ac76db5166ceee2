#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/group.h"
#include "level/trigger/triggers.h"

namespace dz {

class LevelContext;

/// A layer over the level on which the child draws something for a level object. It starts hidden; when the drawing
/// is finished it says so through the object's `DoodleFinished`.
class DrawLayer : public Group {
public:
    virtual void show(Millis time) = 0;
    virtual void hide() = 0;
    /// Lets the child draw.
    virtual void start() = 0;
};

/// On a context whose host has a place for drawing layers over its level. No host gives one yet.
struct DrawLayerHost {
    Handle<Group> drawLayerGroup;
    std::vector<Handle<DrawLayer>> drawLayers;
};

/// Makes a drawing layer in `parent` for the object, showing the figure `config`. A layer above the level actions
/// fills it; empty until then.
using DrawLayerMaker =
    std::function<DrawLayer&(Group& parent, LevelContext& ctx, const std::string& config, DisplayObject& object)>;
DrawLayerMaker& drawLayerMaker();

}  // namespace dz
