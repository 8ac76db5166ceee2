/*
 * Turns a sprite record into a textured rectangle and, when its builder runs, into a body. The
 * constructor keeps the record, chooses the fill from it and then applies the placement and the
 * level fields. buildBody later makes fixtures under the scale the sprite has at that time.
 */
#include "level/godot/godot_sprite.h"

#include "engine/render/image_sheet.h"
#include "engine/render/texture_cache.h"

namespace dz {
namespace {

TextureRegion cutOut(const std::string& path, const Rect& box, std::optional<Vec2> wholeSize) {
    return ImageSheet(textures().require(path), {box}, wholeSize).frame(0);
}

}  // namespace

GodotSprite::GodotSprite(godot::SpriteRecord record)
    : RectShape(record.size), BodyBuilder(std::nullopt), godotData_(std::move(record)) {
    // The parameter has been moved from, so everything below reads the stored record.
    const godot::SpriteRecord& data = godotData_;
    // A marker loads no picture. A visibility given in the record is applied afterwards and
    // overrides this hiding.
    if (isLevelTag()) {
        setVisible(false);
    } else if (data.animation) {
        setFill(framePicture(0));
        // The size comes from the first frame's box and replaces the record's size.
        setSize(data.animation->frames.front().box.size());
    } else if (data.region) {
        setFill(cutOut(data.resPath, Rect::at(data.region->topLeft, data.size), data.region->atlasSize));
    } else {
        setFill(textures().require(data.resPath));
    }
    setTexturePropertiesOnSprite(data);
}

TextureRegion GodotSprite::framePicture(int index) const {
    const godot::AnimationSet& set = *godotData_.animation;
    const godot::FrameRecord& frame = set.frames[index];
    // Frames are either boxes on one shared sheet or pictures with paths of their own.
    return set.isSheet ? cutOut(godotData_.resPath, frame.box, set.sheetSize)
                       : TextureRegion{textures().require(frame.resPath)};
}

void GodotSprite::setTexturePropertiesOnSprite(const godot::SpriteRecord& record) {
    setAnchor(record.anchor);
    setPosition(record.position);
    // A flip is a negative scale: (2, 1) with flipH becomes (-2, 1). buildBody hands this scale to
    // the fixtures, so they get the flip as well.
    setScaleXY(record.scale * Vec2{record.flipH ? -1.0 : 1.0, record.flipV ? -1.0 : 1.0});
    setRotation(record.rotation);
    setName(record.name);
    if (record.visible) setVisible(*record.visible);
    setFillColor(record.color);
    physicProperties = record.physicProperties;

    LevelObject& fields = ensure<LevelObject>();
    fields.lhUniqueName = record.name;
    fields.lhTag = record.tag;
    fields.lhUserCustomInfo = record.customInfo;
}

void GodotSprite::buildBody(const godot::PhysicProperties& properties, const BodyOptions& options) {
    // Only these four options reach the fixtures.
    const BodyOptions heeded{options.density, options.category, options.mask, options.groupIndex};
    std::vector<Fixture> all;
    for (const godot::FixtureRecord& record : properties.fixtures) {
        const std::vector<Fixture> fixtures = godot::makeFixtures(record, scaleXY(), heeded);
        all.insert(all.end(), fixtures.begin(), fixtures.end());
    }
    godot::addBody(*this, properties, all);
}

}  // namespace dz
