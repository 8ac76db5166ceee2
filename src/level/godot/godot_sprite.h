#pragma once

#include "engine/display/rect_shape.h"
#include "level/godot/body_builder.h"
#include "level/godot/records/records.h"

namespace dz {

/// A picture, atlas region or invisible marker of a scene export, placed and named as its record says. It has no body
/// until its builder runs. `parent.add<GodotSprite>(other.godotData())` makes a copy.
class GodotSprite : public RectShape, public BodyBuilder {
public:
    /// Throws when the picture cannot be loaded. Of an animated record it shows the first frame.
    explicit GodotSprite(godot::SpriteRecord record);

    const godot::SpriteRecord& godotData() const { return godotData_; }
    bool isLevelTag() const { return godotData_.isLevelTag(); }

    /// Applies a record's placement, name, tag, colour, flips, custom info and body description.
    void setTexturePropertiesOnSprite(const godot::SpriteRecord& record);

protected:
    /// The picture of one of the record's animation frames.
    TextureRegion framePicture(int index) const;

private:
    void buildBody(const godot::PhysicProperties& properties, const BodyOptions& options) override;

    godot::SpriteRecord godotData_;
};

}  // namespace dz
