/*
 * Turns a property-list scene into display objects under one group, and keeps its sprites, beziers
 * and joints findable by unique name. The constructor reads the file and builds the nodes;
 * addPhysics() comes later and gives the sprites their bodies before it makes the joints. Sprites
 * and beziers are held by handles, which lookups test because the object may be gone, while the
 * joints are owned here.
 */
#include "support/level/plist_scene.h"

#include "level/plist/lh_helpers.h"

namespace dz {

PlistScene::PlistScene(Group& parent, const std::string& path) : path_(path), view_(parent.add<Group>()) {
    std::optional<LHDictionary> read = readPropertyList(path);
    require(read, "no scene {}", path);
    root = *read;
    const std::optional<LHArray> nodes = root.arrayForKey("NODES_INFO");
    // Indices run from 1 to count() inclusive, as in the other loops over these arrays. A file
    // without NODES_INFO gives an empty scene.
    for (int i = 1; nodes && i <= nodes->count(); ++i) {
        if (const auto layer = nodes->dictAtIndex(i)) {
            if (const auto children = layer->arrayForKey("Children")) build(*view_, *children);
        }
    }
}

void PlistScene::build(Group& parent, const LHArray& children) {
    for (int i = 1; i <= children.count(); ++i) {
        const std::optional<LHDictionary> node = children.dictAtIndex(i);
        if (!node) continue;
        const std::string type = node->stringForKey("NodeType");
        if (type == "LHSprite") {
            if (LHSprite* made = LHSprite::spriteWithDictionary(parent, *node)) {
                made->lhParentLoader = sceneHandle();
                // A repeated name keeps its first sprite; later ones are built but cannot be
                // looked up, and addPhysics() passes them over.
                sprites_.emplace(levelObject(*made).lhUniqueName, made);
            }
        } else if (type == "LHBezier") {
            if (LHBezier* made = LHBezier::bezierWithDictionary(parent, *node))
                beziers_.emplace(made->lhUniqueName, made);
        } else if (type == "LHBatch") {
            // A batch becomes a plain group, while its sprites join the same maps, so nesting
            // makes no difference to a lookup.
            if (const auto more = node->arrayForKey("Children")) build(parent.add<Group>(), *more);
        }
    }
}

LHSprite& PlistScene::sprite(const std::string& name) const {
    const auto found = sprites_.find(name);
    require(found != sprites_.end() && found->second, "no sprite {}", name);
    return *found->second;
}

LHBezier& PlistScene::bezier(const std::string& name) const {
    const auto found = beziers_.find(name);
    require(found != beziers_.end() && found->second, "no bezier {}", name);
    return *found->second;
}

void PlistScene::addPhysics(Vec2 offset) {
    // Sprites move first, so that their bodies are created at the shifted positions.
    translateSprite(offset);
    for (const auto& [name, sprite] : sprites_) {
        if (sprite && sprite->spriteInfo) sprite->createPhysicObjectForSprite(*sprite->spriteInfo);
    }
    const std::optional<LHArray> list = root.arrayForKey("JOINTS_INFO");
    for (int i = 1; list && i <= list->count(); ++i) {
        if (auto joint = LHJoint::jointWithDictionary(list->dictAtIndex(i), this)) {
            const std::string name = joint->lhUniqueName;
            // Here the last joint of a repeated name wins and the earlier one is destroyed, unlike
            // sprites, which keep the first.
            joints.insert_or_assign(name, std::move(joint));
        }
    }
}

ObjectList PlistScene::allKestroSprites() const {
    ObjectList list;
    for (const auto& [name, sprite] : sprites_) {
        if (sprite) list.emplace_back(sprite.get());
    }
    return list;
}

void PlistScene::addToSpritesList(DisplayObject& object) {
    if (auto* sprite = object.as<LHSprite>()) sprites_.emplace(levelObject(*sprite).lhUniqueName, sprite);
}

DisplayObject* PlistScene::spriteWithUniqueName(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second.get();
}

ObjectList PlistScene::spritesWithTag(int tag) const {
    ObjectList list;
    for (const auto& entry : allKestroSprites()) {
        if (levelObject(*entry).lhTag == tag) list.push_back(entry);
    }
    return list;
}

DisplayObject* PlistScene::anySpriteWithTag(int tag) const {
    const ObjectList list = spritesWithTag(tag);
    // The list follows the sorted map, so this is the match whose name sorts last: of "a" and "c"
    // with the same tag, "c".
    return list.empty() ? nullptr : list.back().get();
}

void PlistScene::translateSprite(Vec2 offset) {
    // Beziers stay where they are. Calls add up: {10, 0} twice moves the sprites by 20.
    for (const auto& entry : allKestroSprites()) {
        entry->translate(offset);
        entry->ensure<LevelObject>().loaderID = sceneHandle();
    }
}

void PlistScene::removeJoint(std::string_view name) {
    // The joints map lacks the transparent comparator of sprites_, hence the string made for the
    // lookup. An unknown name does nothing.
    if (const auto found = joints.find(std::string(name)); found != joints.end()) found->second->removeSelf();
}

void PlistScene::removeAllJoints() {
    // Pointers are collected first because forgetJoint() erases from the map, which must not
    // happen while a loop walks it.
    std::vector<LHJoint*> all;
    for (const auto& [name, joint] : joints) all.push_back(joint.get());
    for (LHJoint* joint : all) joint->removeSelf();
}

void PlistScene::removeSelf() {
    // Joints go while the sprites they connect are still in the view.
    removeAllJoints();
    if (view_) view_->removeSelf();
    expire();
}

void PlistScene::forgetJoint(const LHJoint& joint) {
    // Matches by address, so a joint replaced under its name cannot take its successor out.
    // Erasing destroys the joint, and the reference is dead afterwards.
    std::erase_if(joints, [&joint](const auto& entry) { return entry.second.get() == &joint; });
}

}  // namespace dz
