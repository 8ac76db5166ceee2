#pragma once

#include <functional>

namespace dz {

class DisplayObject;
class GodotBezierTrack;
class LevelContext;

/// Attached to ground that a roller can flatten, and to an object that the roller touches in its stead.
struct Compressible {
    std::function<void(DisplayObject* point)> handler;
};

struct CompressionOptions {
    /// How far the top of the ground sinks. With an agent, 0 or less means down to the agent's top.
    double amplitude = 64;
    /// The width of the slope between pressed and unpressed ground.
    double step = 64;
    bool isRightToLeft = false;
    /// What the roller touches instead of the terrain, which then stops being solid.
    DisplayObject* agent = nullptr;
};

/// Lets a roller press the terrain's picture down. At the far end the terrain sends "compressed_complete", once.
void makeCompressible(GodotBezierTrack& terrain, LevelContext& ctx, CompressionOptions options);

/// The roller calls this with its compress point when it starts to touch the object, and with null when it stops.
void compressHandler(DisplayObject& object, DisplayObject* point);

}  // namespace dz
