/*
 * Lets a scene group's origin move apart from its contents, and turns a physic group's fixtures
 * into one body. Contents arrive in scene coordinates. recenter therefore shifts the node and its
 * contents by opposite amounts.
 */
#include "level/godot/godot_node.h"

#include "foundation/math/numbers.h"

namespace dz {

GodotNode::GodotNode(const godot::NodeRecord& record) {
    setName(record.name);
    setVisible(record.visible);
    setAlpha(record.alpha);
    attach<LevelObject>(LevelObject{.lhUniqueName = record.name, .lhUserCustomInfo = record.customInfo});
}

void GodotNode::recenter(Vec2 offset) {
    translate(offset);
    translateContents(-offset);
}

void GodotNode::translateContents(Vec2 offset) {
    for (DisplayObject& child : children()) {
        if (auto* node = child.as<GodotNode>(); node && node->isPlain()) {
            node->translateContents(offset);
        } else {
            child.translate(offset);
        }
    }
}

// The constructors do not apply the record's scale to the group. Only its signs are kept, so (-2,
// 3) gives (-1, 1), which mirrors the fixtures.
GodotPhysicGroup::GodotPhysicGroup(const godot::NodeRecord& record)
    : GodotNode(record),
      BodyBuilder(record.physicProperties),
      signs_{1.0 * sign(record.scale.x), 1.0 * sign(record.scale.y)} {}

void GodotPhysicGroup::buildBody(const godot::PhysicProperties& properties, const BodyOptions& options) {
    // Without this a rebuild would add to the previous body's fixtures.
    lhFixture_.clear();
    for (const godot::FixtureRecord& record : properties.fixtures) {
        // Polygon and chain shapes are skipped for a group, whereas GodotSprite::buildBody passes
        // them on.
        const bool isForSpritesOnly =
            std::holds_alternative<godot::Polygons>(record.shape) || std::holds_alternative<FixtureChain>(record.shape);
        if (isForSpritesOnly) continue;
        const std::vector<Fixture> fixtures = godot::makeFixtures(record, scaleXY() * signs_, options);
        lhFixture_.insert(lhFixture_.end(), fixtures.begin(), fixtures.end());
    }
    godot::addBody(*this, properties, lhFixture_).setBullet(options.isBullet || properties.isBullet);
}

}  // namespace dz
