#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/signal.h"

namespace dz {

class DisplayObject;
class GodotBezierTrack;

/// Attached to the part of a machine whose shape is dug out of the ground.
struct Eraser {
    /// The outline in the part's own coordinates, multiplied by its scale.
    std::vector<Vec2> shapeVertices;
};

/// Makes the terrain diggable, and sets its interact type.
void makeDestructibleTerrain(GodotBezierTrack& terrain, Color mudColor);

/// Cuts the outline of `eraser`, which carries an Eraser, out of the terrain's picture and body, as the two stand now.
/// Answers whether any ground went. Does nothing to an object that is not diggable.
bool cutTerrain(DisplayObject& terrain, const DisplayObject& eraser);

/// Tells of each cut that took some ground, with the box round the eraser on the stage.
Signal<const Rect&>& terrainCutEvent(DisplayObject& terrain);

/// The colour of what is dug out of the terrain; white for any other object.
Color mudColor(const DisplayObject& terrain);

}  // namespace dz
