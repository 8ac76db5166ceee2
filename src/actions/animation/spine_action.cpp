/*
 * Swaps a level object for a role with an animated skeleton and plays animations on it. At the
 * first run the role is made or taken over, fitted to the object, given its identity, and recorded
 * in the context's `spineObjects`, where later runs find it again. Fitting comes before the body
 * is built, because the shapes are computed from the role's final scale. The helpers above the
 * action parse its text parameters and compute those shapes.
 */
#include <algorithm>

#include "actions/animation/animation_table.h"
#include "actions/animation/skeletal_role.h"
#include "engine/physics/physics.h"
#include "foundation/text/string_ext.h"
#include "graphics/geometry/poly.h"
#include "level/action/action_registry.h"
#include "level/action/action_text.h"
#include "level/context/object_fields.h"
#include "level/godot/body_builder.h"
#include "level/godot/godot_loader.h"
#include "level/godot/godot_path_follow.h"
#include "level/level_object.h"
#include "level/role/game_role.h"
#include "level/trigger/parser.h"
#include "skeleton/wheels/spine_driving_wheel.h"
#include "skeleton/wheels/spine_tread.h"

namespace dz {
namespace {

constexpr double OUTLINE_COARSENESS = 32;
/// Statements that have done their work once the role exists.
constexpr std::string_view SPENT_STATEMENTS[] = {"spine", "place_doodle", "doodle_complete"};

// Gives each skeleton class a function of one and the same signature, so that `spineClassNamed`
// can return it as a value.
template <class T>
SpineAnimation& addSkeleton(Group& parent, std::string_view name, const SpineOptions& options) {
    return parent.add<T>(name, options);
}

// The default names and an empty one yield an empty `SpineClass`, which leaves the choice to
// `newRole`; an unknown name fails the requirement.
SpineClass spineClassNamed(const std::string& name) {
    if (name.empty() || name == "spine_animation" || name == "spine_enemy") return {};
    if (name == "spine_tread") return addSkeleton<SpineTread>;
    require(name == "spine_driving_wheel", "spine: there is no skeleton class {}", name);
    return addSkeleton<SpineDrivingWheel>;
}

// The value "none" must not get here: `replace` filters it out beforehand.
BodyType bodyTypeNamed(const std::string& name) {
    if (name == "static") return BodyType::Static;
    if (name == "kinematic") return BodyType::Kinematic;
    require(name == "dynamic", "spine: physics={} is no body type", name);
    return BodyType::Dynamic;
}

/// "{walk=run,run=fall}"
MixExceptions parseMixExceptions(const std::string& text) {
    MixExceptions exceptions;
    if (text.empty()) return exceptions;
    const auto pairs = action_text::insideBraces(text);
    require(pairs, "spine: mixException={} is not a list in braces", text);
    for (const std::string& pair : string_ext::fastSplit(*pairs, ',')) {
        // The last sign splits the pair, so "a=b=c" reads as from "a=b" to "c". Pairs with the
        // same start add up: "{walk=run,walk=fall}" maps walk to both run and fall.
        const size_t sign = pair.rfind('=');
        require(sign != std::string::npos, "spine: the mix exception {} is not from=to", pair);
        exceptions[pair.substr(0, sign)].insert(pair.substr(sign + 1));
    }
    return exceptions;
}

/// Looks at whole statements only: neither a name that holds one of the words nor a nested list is touched.
std::string withoutSpentStatements(const std::string& list) {
    std::vector<std::string> kept;
    int depth = 0;
    std::string statement;
    // The added semicolon closes the last statement, which would otherwise never reach `kept`. A
    // semicolon within braces is copied like any other character: "spine,a;move,{x;y}" leaves
    // "move,{x;y}".
    for (const char c : action_text::withoutWhitespace(list) + ";") {
        depth += (c == '{') - (c == '}');
        if (c != ';' || depth > 0) {
            statement += c;
            continue;
        }
        // The text before the first comma must match in full. Without a comma the whole statement
        // is compared, since `substr` accepts `npos` as a length.
        const bool isSpent = std::ranges::count(SPENT_STATEMENTS, statement.substr(0, statement.find(','))) > 0;
        if (!isSpent && !statement.empty()) kept.push_back(statement);
        statement.clear();
    }
    return string_ext::join(kept, ";");
}

/// Shrinks the role to the object's width, mirrors it alike, and stands it on the object's bottom edge.
void fitToObject(GameRole& role, const DisplayObject& object, double extraScale) {
    // A mirrored object has a negative scale, and its size must stay positive for the divisions
    // below.
    const Vec2 size = object.size() * Vec2{std::abs(object.xScale()), std::abs(object.yScale())};
    SpineAnimation& spine = *role.spine;
    spine.rotate(object.rotation());
    // The cap of 1 applies before `extraScale`, so fitting alone never enlarges a skeleton. An
    // object 50 wide and a skeleton 200 wide give 0.25, which an `extraScale` of 2 turns into 0.5.
    const double scale = std::min(1.0, size.x / spine.contentWidth()) * extraScale;
    spine.scale(scale, scale);
    role.scale(object.xScale() < 0 ? -1 : 1, object.yScale() < 0 ? -1 : 1);
    role.setVisible(true);
    // Read after scaling, since the role's height depends on it. With an object 100 high and a
    // role 60 high the centre moves down by 20, and both bottom edges lie 50 below the object's
    // centre.
    role.setPosition(object.position() + Vec2{0, (size.y - role.contentHeight()) / 2});
}

/// The role takes the object's name, level, triggers and path; the object stays behind, hidden and harmless.
void takeIdentity(GameRole& role, DisplayObject& object) {
    object.parent()->insert(object.parent()->indexOf(object), role);
    object.setVisible(false);
    if (Body* body = object.body()) body->setSensor(true);

    // This is the object's own record, not a copy. It is cleaned before the role receives it, so
    // that the role's `onLoad` no longer holds the statement that created the role.
    LevelObject& fields = object.ensure<LevelObject>();
    if (const auto onLoad = fields.lhUserCustomInfo.find("onLoad"); onLoad != fields.lhUserCustomInfo.end())
        onLoad->second = withoutSpentStatements(onLoad->second);
    role.attach<LevelObject>(fields);
    role.setName(object.name());
    copyObjectFields(object, role);
    if (fields.loaderID) fields.loaderID->replaceInSpritesList(object, role);

    // The handover has to come first, because detaching takes the follower away from the object.
    if (auto* follower = object.find<GodotPathFollow>()) follower->handOver(role);
    object.detach<GodotPathFollow>();
}

// Only the first fixture's material counts. An object without any gets a sensor, which reports
// contacts but blocks nothing.
Fixture materialOf(DisplayObject& object) {
    const BodyBuilder* builder = object.as<BodyBuilder>();
    if (!builder || !builder->physicProperties || builder->physicProperties->fixtures.empty())
        return {.isSensor = true};
    return builder->physicProperties->fixtures.front().material;
}

/// A body knows nothing of its object's scale, so the role's mirroring must go into its shapes.
std::vector<FixtureShape> boxShapes(const GameRole& role) {
    // Mirroring moves a box's centre but not its half extents, which must stay positive: a centre
    // at x 10 goes to -10 under a scale of -1. Boxes from `RoleGrids` first pass through the
    // skeleton's transform, while the role's local bounds need no such step.
    const auto* grids = role.find<RoleGrids>();
    const auto boxAround = [&role](const Rect& local) {
        return FixtureBox{local.width() / 2, local.height() / 2, local.center() * role.scaleXY()};
    };
    if (!grids) return {boxAround(role.localBounds().value_or(Rect{}))};
    std::vector<FixtureShape> shapes;
    for (const FixtureBox& box : grids->boxes)
        shapes.emplace_back(boxAround(
            role.spine->transform().apply(Rect::around(box.center, {2 * box.halfWidth, 2 * box.halfHeight}))));
    return shapes;
}

/// The traced outlines of the parts named "body..." and "head...".
std::vector<FixtureShape> partShapes(SkeletalRole& record) {
    const GameRole& role = record.role();
    std::vector<FixtureShape> shapes;
    for (DisplayObject& part : role.spine->getSpineGroup().children()) {
        if (!part.name().starts_with("body") && !part.name().starts_with("head")) continue;
        const Poly outline = Poly::createByImage(role.spine->imageLoader(part.name()), OUTLINE_COARSENESS, part);
        for (const auto& [a, b, c] : outline.toTriangles(role))
            shapes.emplace_back(FixturePolygon{{a * role.scaleXY(), b * role.scaleXY(), c * role.scaleXY()}});
        // The count is cumulative and therefore taken after the part's triangles are added. If the
        // body gives 4 triangles and the head 3, the entries say 4 and 7, and the head owns the
        // fifth to seventh fixture.
        record.fixturesMap.push_back({part, static_cast<int>(shapes.size())});
    }
    return shapes;
}

/// Replaces its target by a skeleton at the first run, and plays that skeleton's animations.
class SpineAction final : public ObjectAction {
    using ObjectAction::ObjectAction;
    void describeExtension(ActionSchema& schema) const override {
        schema.keys.insert({"class", "is_spine_physics"});
        schema.lists.emplace("onComplete");
    }

    std::string name_ = text("name");
    std::string play_ = text("play");
    std::string after_ = text("after");
    std::string mixException_ = text("mixException");
    bool mix_ = flag("mix", false);
    int track_ = static_cast<int>(number("track", 0, {0, 10000}));
    double timeScale_ = number("timeScale", 1, {0, 10});
    double scale_ = number("scale", 1, {0, 100});
    std::string physics_ = text("physics", "none");
    bool loops_ = flag("loops", true);
    bool autoPath_ = flag("autoPath", false);
    Value onComplete_ = list("onComplete", {1, 100000});

    // An object that already has a record, as the role or as the one replaced, is not replaced
    // again but only played. A later run on an object without a record does nothing.
    void runOn(DisplayObject& object, LevelContext& ctx) override {
        if (isFirstRun() && !SkeletalRole::of(object)) replace(object, ctx);
        if (const SkeletalRole* record = SkeletalRole::of(object)) start(record->role());
    }

    void replace(DisplayObject& object, LevelContext& ctx) {
        GameRole& role = makeRole(ctx);
        fitToObject(role, object, scale_);
        takeIdentity(role, object);
        // The record must exist before the body, because `partShapes` writes its fixture map into
        // it.
        auto& record = ctx.spineObjects.add<SkeletalRole>(role, object, autoPath_);
        if (physics_ != "none") addBody(record, object);

        // From here on the action works on the role. The parser drops the object's signals before
        // it registers the role, which now carries the object's triggers.
        setTarget(role);
        Parser* parser = ctx.parser();
        if (!parser) return;
        parser->clearSignal(object);
        parser->replaceTarget(object, role);
        parser->parseAndRegister({role.handle()});
    }

    // A role handed in is used as it is, so `name`, `class` and the mixes have no effect on it;
    // any other kind of object makes the cast throw. Otherwise `mixException` is parsed before the
    // role is made, even without `mix`.
    GameRole& makeRole(LevelContext& ctx) const {
        if (DisplayObject* given = extension()["ext_role"].object()) return dynamic_cast<GameRole&>(*given);
        const MixExceptions exceptions = parseMixExceptions(mixException_);
        GameRole& role = newRole(ctx, stage(), name_, 1, {.spineSourceDir = std::string(SpineConfig::LEVEL_SOURCE_DIR)},
                                 spineClassNamed(extension()["class"].toText()));
        if (mix_) role.spine->mixAll(exceptions);
        return role;
    }

    void addBody(SkeletalRole& record, DisplayObject& replaced) const {
        const bool followsParts = extension().has("is_spine_physics") && !extension().has("ext_role");
        std::vector<Fixture> fixtures;
        // Each shape becomes one fixture, in the same order, which the numbers in `fixturesMap`
        // rely on.
        for (FixtureShape& shape : followsParts ? partShapes(record) : boxShapes(record.role()))
            fixtures.emplace_back(materialOf(replaced)).shape = std::move(shape);
        Body& body = physics().addBody(record.role(), bodyTypeNamed(physics_), fixtures);
        if (replaced.body()) body.setGravityScale(replaced.body()->gravityScale());
    }

    void start(GameRole& role) {
        if (play_.empty()) return role.spine->clearTrack(track_);
        // An animation that is already current on the track runs on undisturbed, and this run's
        // `onComplete` is not attached to it.
        if (role.spine->getCurrentName(track_) == play_) return;
        const Callback finish = keep([this, &role] {
            runList(onComplete_);
            // The list that has just run may have removed the role, so this is asked only
            // afterwards.
            if (!after_.empty() && !role.isRemoved())
                role.playAnim(after_, {.loop = loops_, .timeScale = timeScale_}, track_);
        });
        // A following animation keeps this one from looping, and `loops` then applies to the
        // follower: with `loops` true and `after` set to idle, `play` runs once and idle repeats.
        role.playAnim(play_,
                      {.loop = loops_ && after_.empty(),
                       .timeScale = timeScale_,
                       .onComplete = [finish](TrackEntry&) { finish(); }},
                      track_);
    }
};

}  // namespace

void addSpineAction(ActionRegistry& registry) {
    registry.addAction<SpineAction>("spine");
}

}  // namespace dz
