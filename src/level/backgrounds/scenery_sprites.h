#pragma once

#include "level/godot/records.h"

namespace dz {

class Group;

/// Makes a background's sprite. One whose "onLoad" text is "animation,path=P" is a frame sprite of the sheet "P.json"
/// with the sequences of "P_sequence.json"; any other is a plain sprite.
/// With "gradient,to=rrggbb" it fades downwards from its own colour: a sky drawn so costs far less than a picture.
DisplayObject& createScenerySprite(Group& parent, const godot::SpriteRecord& record);

}  // namespace dz
