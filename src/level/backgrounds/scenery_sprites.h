#pragma once

#include "engine/display/group.h"
#include "level/backgrounds/scenery_info.h"
#include "level/godot/records/records.h"

namespace dz {

class SpineAnimation;

/// A skeleton in a background, in place of a sprite whose "onLoad" text is "spine,name=N[,scale=S,play=A,loop=false]".
/// It stands on the sprite's bottom edge, and can follow a path like any sprite.
class ScenerySkeleton : public Group {
public:
    ScenerySkeleton(const godot::SpriteRecord& record, SceneryEntry settings);

    SpineAnimation& spine;
};

/// Makes a background's sprite. One whose "onLoad" text is "animation,path=P" is a frame sprite of the sheet "P.json"
/// with the sequences of "P_sequence.json"; "spine," makes a ScenerySkeleton; any other is a plain sprite.
/// With "gradient,to=rrggbb" it fades downwards from its own colour: a sky drawn so costs far less than a picture.
DisplayObject& createScenerySprite(Group& parent, const godot::SpriteRecord& record);

}  // namespace dz
