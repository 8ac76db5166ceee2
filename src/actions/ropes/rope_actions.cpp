/*
 * Turns belt and rope actions into residents of the level context. Both kinds get their link
 * texture through `takeTexture`, which also hides a sprite that serves as the model, and then pass
 * the geometry and the texture to the class that builds the links. Belts and physical ropes go to
 * `physicsJoints`, ropes of pictures to `enterFrames`.
 */
#include "actions/ropes/physic_belt.h"
#include "actions/ropes/ropes.h"
#include "actions/ropes/ropes_table.h"
#include "engine/display/group.h"
#include "level/action/action_registry.h"
#include "level/action/action_text.h"
#include "level/godot/godot_sprite.h"

namespace dz {
namespace {

/// An action that builds something of links.
class LinkAction : public LevelAction {
protected:
    using LevelAction::LevelAction;

    /// A sprite that serves as the texture is put out of sight and, unless only pictures are made, out of the way.
    LinkTexture takeTexture(const Fixture& material) const {
        // An object of this name takes precedence over an image file, and `material` is used only
        // with the file.
        DisplayObject* model = findObject(texture_);
        if (!model) return LinkTexture("assets/images/ropes/" + texture_ + ".png", material);
        require(model->as<GodotSprite>(), "the texture {} is no sprite in {}", texture_, target().levelName);
        model->setVisible(false);
        if (Body* body = model->body(); body && !fake_) {
            body->setType(BodyType::Static);
            body->setSensor(true);
        }
        return LinkTexture(*model->as<GodotSprite>());
    }

    std::string texture_ = requiredText("texture");
    bool fake_ = flag("fake", false);
};

/// Lays a belt round the target's box.
class Belt final : public LinkAction {
    using LinkAction::LinkAction;

    void run(LevelContext& ctx) override {
        const LinkTexture texture = takeTexture(LinkTexture::defaultMaterial());
        // The texture is taken before this test, so a model sprite is hidden even when no belt is
        // laid.
        if (fake_ || !target().object) return;
        const DisplayObject& extent = *target().object;
        // A mirrored object has a negative scale, hence the absolute values. A box of 300 by 80
        // gives a belt 300 long with both ends 80 across, and the points lie one texture width
        // apart.
        const Vec2 size = extent.size() * Vec2{std::abs(extent.xScale()), std::abs(extent.yScale())};
        const BeltOptions options{extent.position(), size.x, size.y, size.y, extent.rotation(), texture.size().x};
        ctx.physicsJoints.add<PhysicBelt>(*extent.parent(), extent.parent()->indexOf(extent), options, texture);
    }
};

class Rope final : public LinkAction {
    using LinkAction::LinkAction;
    static constexpr Limits AMOUNT{0, 10000};
    std::string start_ = requiredText("start");
    std::string end_ = requiredText("end");
    Fixture material_{.density = number("density", 5, AMOUNT),
                      .friction = number("friction", 0.2, AMOUNT),
                      .bounce = number("bounce", 0, AMOUNT),
                      .filter = {.groupIndex = std::int16_t(number("groupIndex", -10, {-100, 100}))}};

    void run(LevelContext& ctx) override {
        RopePath path{object(start_)};
        // With `start` naming a and `end` listing b and c, the path is a, b, c, which makes two
        // stretches.
        for (const std::string& name : action_text::listItems(end_)) path.emplace_back(object(name));
        const LinkTexture texture = takeTexture(material_);
        if (fake_) {
            // The constructor has already laid the links once; `startUpdate` makes them follow the
            // path from then on.
            ctx.enterFrames.add<FakeRope>(path, texture).startUpdate();
        } else {
            ctx.physicsJoints.add<PhysicsRope>(path, texture);
        }
    }
};

}  // namespace

void addRopeActions(ActionRegistry& registry) {
    registry.addAction<Belt>("belt");
    registry.addAction<Rope>("rope");
}

}  // namespace dz
