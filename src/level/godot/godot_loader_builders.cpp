/*
 * Builds the objects for a scene's records, recursing through nested groups. A Registering value
 * chosen at the entry point travels down and decides whether the results land in sprites_ and
 * nodes_; a physic group switches it off for its contents. Joint records are stored either way.
 * Units and physic groups are recentred on their record's position once they are filled, while a
 * level_insert node stays empty and keeps its record for later.
 */
#include "level/godot/godot_animated_sprite.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_loader.h"
#include "level/godot/godot_node.h"
#include "level/godot/godot_path_follow.h"

namespace dz {

using godot::JointRecord;
using godot::NodeRecord;
using godot::PathRecord;
using godot::SpriteRecord;
using godot::TerrainRecord;

namespace {

/// A complaint about building the object gains its name.
template <class Build>
decltype(auto) buildingNamed(const std::string& name, Build&& build) {
    // The reference that build returns is passed through uncopied. GodotLoader::build later puts
    // the scene's name in front, so a message reads like: scene: reason (in "crate").
    try {
        return build();
    } catch (const Error& error) {
        fail("{} (in \"{}\")", error.what(), name);
    }
}

GodotBezierTrack& addTrack(Group& parent, const TerrainRecord& record) {
    return buildingNamed(record.name, [&]() -> GodotBezierTrack& { return parent.add<GodotBezierTrack>(record); });
}

}  // namespace

void GodotLoader::enlist(DisplayObject& object, Registering registering) {
    if (registering == Registering::Yes) addToSpritesList(object);
}

GodotNode& GodotLoader::createNode(Group& parent, const NodeRecord& record) {
    return buildNode(parent, record, Registering::Yes);
}

GodotNode& GodotLoader::createNode2(Group& parent, const NodeRecord& record) {
    return buildNode(parent, record, Registering::No);
}

GodotNode& GodotLoader::buildNode(Group& parent, const NodeRecord& record, Registering registering) {
    auto& node = parent.add<GodotNode>(record);
    const std::string& onLoad = onLoadText(record.customInfo);
    if (onLoad.starts_with("level_insert")) {
        node.godotChildrenInfo = record;
        // The copy is meant to be built later. With its customInfo left in place, that build would
        // take this same branch and leave the node empty again.
        node.godotChildrenInfo->customInfo.clear();
        enlist(node, registering);
        return node;
    }
    node.isUnity = onLoad.starts_with("sprite_insert");
    // Listing has to come before buildChildren, because translateSprite goes by the order of the
    // list.
    if (node.isUnity) enlist(node, registering);
    buildChildren(node, record, registering);
    // The shift works on contents that are already there, so it follows buildChildren. For a
    // record at (100, 50), a sprite at (120, 60) becomes (20, 10) inside the node and stays where
    // it was in the scene.
    if (node.isUnity) node.recenter(record.position);
    return node;
}

void GodotLoader::buildChildren(GodotNode& node, const NodeRecord& record, Registering registering) {
    for (const auto& [child] : record.children) {
        if (const auto* sprite = std::get_if<SpriteRecord>(&child)) {
            enlist(createSprite(node, *sprite), registering);
        } else if (const auto* terrain = std::get_if<TerrainRecord>(&child)) {
            enlist(addTrack(node, *terrain), registering);
        } else if (const auto* joint = std::get_if<JointRecord>(&child)) {
            // Only the record is kept, since the objects it joins may come later in the file.
            jointsData_.push_back(*joint);
        } else if (const auto* path = std::get_if<PathRecord>(&child)) {
            buildPath(node, *path, registering);
        } else if (const auto& group = std::get<NodeRecord>(child); group.isPhysicGroup) {
            // The group goes on the list as a single object, without its contents.
            enlist(createPhysicGroup(node, group), registering);
        } else {
            GodotNode& inner = buildNode(node, group, registering);
            // This runs after the recursion has returned, so for a group A that holds B the list
            // reads B, A.
            if (registering == Registering::Yes) nodes_.push_back(inner);
        }
    }
}

GodotPhysicGroup& GodotLoader::createPhysicGroup(Group& parent, const NodeRecord& record) {
    auto& group = parent.add<GodotPhysicGroup>(record);
    for (const auto& [child] : record.children) {
        // Contents are made unregistered, because the group moves and forms its body as one.
        // Joints, paths and physic groups directly inside it are passed over here.
        if (const auto* sprite = std::get_if<SpriteRecord>(&child)) createSprite(group, *sprite);
        if (const auto* terrain = std::get_if<TerrainRecord>(&child)) addTrack(group, *terrain);
        if (const auto* node = std::get_if<NodeRecord>(&child); node && !node->isPhysicGroup) createNode2(group, *node);
    }
    group.recenter(record.position);
    return group;
}

void GodotLoader::createPathFollow(Group& parent, const PathRecord& record) {
    buildPath(parent, record, Registering::Yes);
}

void GodotLoader::buildPath(Group& parent, const PathRecord& record, Registering registering) {
    // Empty until the first target's follower bakes it. Later targets are handed the same curve,
    // so a path with three targets bakes once.
    std::shared_ptr<const Curve> curve;
    const auto follow = [&](DisplayObject& target) {
        curve = target.attach<GodotPathFollow>(target, record.motion, curve).curve();
    };
    for (const auto& [child] : record.children) {
        if (const auto* sprite = std::get_if<SpriteRecord>(&child)) {
            DisplayObject& target = createSprite(parent, *sprite);
            enlist(target, registering);
            follow(target);
        } else if (const auto* group = std::get_if<NodeRecord>(&child); group && !group->isPhysicGroup) {
            GodotNode& target = buildNode(parent, *group, registering);
            // A unit already stands at its record's position through recenter. Any other group is
            // still at the parent's origin and is moved there, contents included, before the
            // follower can measure its offset from the path.
            if (!target.isUnity) target.translate(group->position);
            follow(target);
        }
    }
}

DisplayObject& GodotLoader::createSprite(Group& parent, const SpriteRecord& record) {
    return buildingNamed(record.name, [&]() -> DisplayObject& {
        // A caller's own maker takes precedence over both standard sprites. The animation test
        // comes before the plain sprite, which would show just the first frame. The lambda spells
        // out its return type because the branches return references to different classes.
        if (options_.onCreateSprite) return options_.onCreateSprite(parent, record);
        if (record.animation) return parent.add<GodotAnimatedSprite>(record);
        return parent.add<GodotSprite>(record);
    });
}

}  // namespace dz
