/*
 * Holds the scripts that give a single level object a special behaviour: clipping, damage,
 * breaking up, a body that follows another object, and ground that can be flattened or concreted.
 * Some do all their work in the constructor, so they take effect when the script is created;
 * others wait for `run` or a method call. Most first test the target and do nothing without one.
 * What they set up is kept on the target, in a frame listener of the script, or in the context's
 * transitions.
 */
#include "actions/setup/setup_table.h"
#include "engine/display/container.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "foundation/display/world.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/context/object_fields.h"
#include "level/destruction/compression.h"
#include "level/destruction/concrete_info.h"
#include "level/destruction/damage.h"
#include "level/destruction/destructible.h"

namespace dz {
namespace {

/// Cuts off whatever of the target later leaves the box that it has now.
class AddContainer final : public LevelScript {
public:
    AddContainer(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        DisplayObject* object = target();
        if (!object) return;
        Group& parent = *object->parent();
        // The content size is converted to the parent's units, in which the window is measured.
        const Vec2 size = object->contentSize() / display::absGetWorldScale(parent);
        auto& window = parent.add<Container>(size);
        window.setPosition(object->position());
        // The window takes the object's place in the drawing order, which has to be looked up
        // while the object is still a child of `parent`.
        parent.insert(parent.indexOf(*object), window);
        // A body goes by its object's own position, so that has to stay as it is.
        auto& inParentSpace = window.add<Group>();
        // Cancels the window's offset. For an object at (300, 200) the window stands at (300, 200)
        // and this group at (-300, -200), so the object keeps both its coordinates and its place
        // on the screen.
        inParentSpace.setPosition(-object->position());
        inParentSpace.insert(*object);
    }
};

/// Runs `listener` when a hammer first strikes the target, or at the method "damage".
class AddDamageHandler final : public LevelScript {
public:
    AddDamageHandler(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        // The callback refers to `params`, so it is passed through `keep` before the target
        // receives it.
        if (target()) setDamageHandler(*target(), params.keep([&params] { params.onActionComplete("listener"); }));
    }

    void callMethod(std::string_view method, LevelAction&) override {
        if (method == "damage" && target()) damageHandler(*target());
    }
};

class MakeDestruction final : public LevelScript {
    using LevelScript::LevelScript;

    void run(LevelAction&) override {
        if (!target()) return;
        // The target is hidden, not removed, and stays hidden even when no pieces come of it.
        target()->setVisible(false);
        DestructibleGroup* pieces = createDestruction(*target());
        if (!pieces) return;
        // The pieces lie for one second, fade for two and are then removed. The context's manager
        // runs this, not one of the script's own.
        ctx_.transMgr.add(
            *pieces, {.time = 2000ms, .delay = 1000ms, .alpha = 0, .onComplete = [pieces] { pieces->removeSelf(); }});
    }
};

/// Keeps the target's body reaching from its own top down to the bottom of `refTarget`, while that is dynamic.
class PhysicUpdateTo : public LevelScript {
public:
    PhysicUpdateTo(LevelContext& ctx, LevelAction& params)
        : LevelScript(ctx, params), refTarget_(params.object(requiredKey("refTarget").toText())) {}

private:
    // The extent of the body in the parent's space. Subclasses change only this, and the result
    // may be upside down when the reference lies beyond the target's far edge.
    virtual Rect span(const Rect& own, const Rect& reference) const {
        return {own.xMin, own.yMin, own.xMax, reference.yMax};
    }

    void run(LevelAction&) override {
        // Nothing is followed until the script is run; creating it only looks up `refTarget`.
        frameListener_ = engine().onFrame(*this, [this] { enterFrame(); });
    }

    void enterFrame() {
        // Returning here leaves the body as it was last laid, for instance once the reference is
        // no longer dynamic.
        if (!target() || !refTarget_ || !refTarget_->body() || !refTarget_->body()->isDynamic()) return;
        DisplayObject& object = *target();
        // The identity is used when the parent's transform cannot be inverted, as with a scale of
        // zero.
        const Transform toParent = object.parent()->contentTransform().inverse().value_or(Transform{});
        const Rect box = span(toParent.apply(object.contentBounds()), toParent.apply(refTarget_->contentBounds()));
        // A box fixture takes half sizes and an offset from the object. With a target at y 120
        // whose top is at 100 and a reference whose bottom is at 300, the span is 200 high with
        // its centre at 200, so the half height is 100 and the offset 80. The absolute value
        // covers a span that is upside down.
        const FixtureBox shape{box.width() / 2, std::abs(box.height()) / 2, {0, box.center().y - object.y()}};
        physics().addBody(object, BodyType::Static, {.shape = shape});
    }

    Handle<DisplayObject> refTarget_;
    Subscription frameListener_;
};

/// The same from the top of `refTarget` down to the target's own bottom.
class PhysicUpdateTo2 final : public PhysicUpdateTo {
    using PhysicUpdateTo::PhysicUpdateTo;

    Rect span(const Rect& own, const Rect& reference) const override {
        return {own.xMin, reference.yMin, own.xMax, own.yMax};
    }
};

/// A roller that touches the target flattens `compressed_target`.
class SetCompressTerrian final : public LevelScript {
public:
    SetCompressTerrian(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        DisplayObject& terrain = params.object(requiredKey("compressed_target").toText());
        // The terrain is prepared even when the target turns out to be missing or to be the
        // terrain itself; only the contact handler below needs a separate target.
        helper::runAction(ctx, "compressed_terrian", terrain, {{"amplitude", key("amplitude")}, {"step", key("step")}});
        if (!target() || target() == &terrain) return;
        setInteractType(*target(), InteractType::CompressedTerrian);
        // The handler lives on the target and may outlast the terrain, so it captures a handle and
        // tests it at each contact.
        target()->ensure<Compressible>().handler = [terrain = terrain.handle()](DisplayObject* point) {
            if (terrain) compressHandler(*terrain, point);
        };
    }
};

class SetConcreteInfo final : public LevelScript {
public:
    SetConcreteInfo(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        if (!target()) return;
        auto& info = target()->attach<ConcreteInfo>();
        // The check points keep the order in which the level lists them.
        for (const std::string& name : names("checkPoints")) info.concreteCheckPoints.emplace_back(params.object(name));
        info.concreteRegion = params.object(requiredKey("region").toText());
        setInteractType(*target(), InteractType::Concrete);
    }
};

/// Levels may name it; it has no effect.
class Blink final : public LevelScript {
    using LevelScript::LevelScript;
};

}  // namespace

// Levels refer to scripts by these strings, so their spelling has to stay as it is.
void addObjectScripts(ActionRegistry& registry) {
    registry.addScript<AddContainer>("add_container");
    registry.addScript<AddDamageHandler>("add_damage_handler");
    registry.addScript<MakeDestruction>("make_destruction");
    registry.addScript<PhysicUpdateTo>("physic_update_to");
    registry.addScript<PhysicUpdateTo2>("physic_update_to2");
    registry.addScript<SetCompressTerrian>("set_compress_terrian");
    registry.addScript<SetConcreteInfo>("set_concrete_info");
    registry.addScript<Blink>("blink");
}

}  // namespace dz
