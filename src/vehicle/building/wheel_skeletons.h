#pragma once

namespace dz {

class DisplayObject;
class Group;
class WheelSkeleton;

/// Adds to `parent` the skeleton of a component wheel or tread, where its picture stands and as high as that is; the
/// picture's name is the brick name. Null when there is no such skeleton.
WheelSkeleton* createWheelSkeleton(Group& parent, const DisplayObject& picture);

}  // namespace dz
