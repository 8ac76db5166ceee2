/*
 * Changes the plain state of an object: sets its properties, fades it out or removes it. The
 * property action walks its extension and looks up each plain value's key in tables that pair keys
 * with setters, first those of the object, then those of its body. Keys that need more than one
 * setter call are handled by name after that, and what is left is stored as an object field.
 */
#include <algorithm>
#include <array>

#include "actions/animation/skeletal_role.h"
#include "actions/flow/flow_table.h"
#include "engine/display/shape.h"
#include "engine/physics/physics.h"
#include "foundation/text/string_ext.h"
#include "level/action/action_registry.h"
#include "level/context/object_fields.h"
#include "level/godot/godot_path_follow.h"

namespace dz {
namespace {

// One row of a number table: the key, the limits its value is parsed with, and the setter that
// gets the result. A property with a setter of this shape needs only a new row.
template <class Target>
struct NumberField {
    std::string_view key;
    Limits limits;
    void (Target::*set)(double);
};

template <class Target>
struct FlagField {
    std::string_view key;
    void (Target::*set)(bool);
};

constexpr auto OBJECT_NUMBERS = std::to_array<NumberField<DisplayObject>>({
    {"alpha", {0, 1}, &DisplayObject::setAlpha},
    {"anchorX", {-1, 1}, &DisplayObject::setAnchorX},
    {"anchorY", {-1, 1}, &DisplayObject::setAnchorY},
    {"x", {}, &DisplayObject::setX},
    {"y", {}, &DisplayObject::setY},
    {"rotation", {}, &DisplayObject::setRotation},
    {"xScale", {}, &DisplayObject::setXScale},
    {"yScale", {}, &DisplayObject::setYScale},
});
constexpr auto OBJECT_FLAGS = std::to_array<FlagField<DisplayObject>>({
    {"visible", &DisplayObject::setVisible},
    {"isHitTestable", &DisplayObject::setHitTestable},
});
constexpr auto BODY_NUMBERS = std::to_array<NumberField<Body>>({
    {"gravityScale", {-1000, 1000}, &Body::setGravityScale},
    {"angularVelocity", {-1000, 1000}, &Body::setAngularVelocity},
    {"angularDamping", {0, 1000}, &Body::setAngularDamping},
    {"linearDamping", {0, 1000}, &Body::setLinearDamping},
});
constexpr auto BODY_FLAGS = std::to_array<FlagField<Body>>({
    {"sensor", &Body::setSensor},
    {"isFixedRotation", &Body::setFixedRotation},
});
constexpr Limits VELOCITY_LIMITS{-100000, 100000};

/// Sets properties of the target and its body. A key that it does not know becomes a field for machines and scripts.
class Prop final : public ObjectAction {
    using ObjectAction::ObjectAction;
    void describeExtension(ActionSchema& schema) const override { schema.takesAnyKey = true; }

    template <class Target>
    void assign(Target* subject, const NumberField<Target>& field, const Value& value) const {
        // Parsed before the null test, so a body property goes through its limits even when the
        // object has no body to receive it.
        const double amount = type_parser::number(value, field.limits, field.key, target().name);
        if (subject) (subject->*field.set)(amount);
    }

    template <class Target>
    void assign(Target* subject, const FlagField<Target>& field, const Value& value) const {
        // Whatever does not equal "true" clears the flag.
        if (subject) (subject->*field.set)(value.is("true"));
    }

    /// False when the table lacks the key.
    template <class Table, class Target>
    bool assignFrom(const Table& table, Target* subject, const std::string& key, const Value& value) const {
        const auto field = std::ranges::find(table, key, &Table::value_type::key);
        if (field != table.end()) assign(subject, *field, value);
        // Tells whether the key is known, not whether it was applied. On an object without a body,
        // "sensor" is still used up here and does not end up as an object field.
        return field != table.end();
    }

    Vec2 velocityOf(const Value& value) const {
        std::vector<std::string> parts = string_ext::fastSplit(value.toText(), '_');
        // Both parts are read below, so a text without "_" gets an empty second part, and parts
        // after the second are dropped. "30_-5" gives the velocity {30, -5}.
        parts.resize(2);
        return {type_parser::number(parts[0], VELOCITY_LIMITS, "linearVelocity", target().name),
                type_parser::number(parts[1], VELOCITY_LIMITS, "linearVelocity", target().name)};
    }

    void set(DisplayObject& object, const std::string& key, const Value& value) const {
        // Fetched anew for each key, because a removePhysics earlier in the same list may have
        // taken the body away.
        Body* body = object.body();
        if (assignFrom(OBJECT_NUMBERS, &object, key, value) || assignFrom(OBJECT_FLAGS, &object, key, value)) return;
        if (assignFrom(BODY_NUMBERS, body, key, value) || assignFrom(BODY_FLAGS, body, key, value)) return;

        if (key == "color") {
            if (auto* shape = object.as<Shape>()) shape->setFillColor(Color::fromHex(value.toText()));
        } else if (key == "linearVelocity") {
            const Vec2 velocity = velocityOf(value);
            if (body) body->setLinearVelocity(velocity);
        } else if (key == "lhPath") {
            if (value.is("start")) startPathMovement(object);
            if (value.is("pause") || value.is("stop")) stopPathMovement(object);
        } else if (key == "removePhysics") {
            // The key alone is enough; its value is not read.
            physics().removeBody(object);
        } else {
            setObjectField(object, key, value);
        }
    }

    void runOn(DisplayObject& object, LevelContext&) override {
        for (const auto& [key, value] : extension()) {
            if (value.isPlain()) set(object, key, value);
        }
    }
};

/// Shrinks and fades the target. It stays in the level, with its body.
class Disappear final : public ObjectAction {
    using ObjectAction::ObjectAction;
    // The scale at which the shrinking ends, small but not zero.
    static constexpr double SPECK = 0.01;

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        if (!role()) return;
        const auto freeze = [&object] {
            if (SkeletalRole* skeletalRole = SkeletalRole::of(object)) skeletalRole->freeze();
        };
        // Runs when the shrinking completes, so the two steps take 50 ms and then 100 ms, and the
        // skeleton freezes after about 150 ms. It copies freeze because that local is gone by the
        // time the transition ends.
        const auto fade = [&ctx, &object, freeze] {
            ctx.transMgr.add(object, {.time = 100ms, .alpha = 0, .onComplete = freeze});
        };
        ctx.transMgr.add(object, {.time = 50ms, .xScale = SPECK, .yScale = SPECK, .onComplete = fade});
    }
};

class Remove final : public ObjectAction {
    using ObjectAction::ObjectAction;

    void runOn(DisplayObject& object, LevelContext&) override {
        // The skeletal role is looked up through the object, so it has to go before the object
        // does.
        if (SkeletalRole* skeletalRole = SkeletalRole::of(object)) skeletalRole->removeSelf();
        object.removeSelf();
    }
};

}  // namespace

void addObjectActions(ActionRegistry& registry) {
    registry.addAction<Prop>("prop");
    registry.addAction<Disappear>("disappear");
    registry.addAction<Remove>("remove");
}

}  // namespace dz
