#pragma once

#include <string>

namespace dz {

class DisplayObject;

/// "system:2048KB texture:12.345MB": the heap in use, and the pixels of the cached textures.
std::string getMemoryUsage();

/// How many objects, groups not counted, make up this one.
int getDisplayObjectsNum(DisplayObject& object);

/// Shows those two and the frame rate at the top of the screen, sampled once a second. A second call does nothing.
void showMemoryUsageOnScreenTop();

}  // namespace dz
