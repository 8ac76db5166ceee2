#pragma once

namespace dz {

class DisplayObject;
class LevelContext;

/// Lets a picture glow for a moment, to show what the child has just taken over. Whatever does not show is left alone.
void bloom(DisplayObject& picture, LevelContext& ctx);

}  // namespace dz
