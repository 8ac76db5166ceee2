/*
 * Files the top-level groups of each scene into a fixed stack of depth layers and keeps the
 * loaders, so that scenes can be taken down later. A level switch has two steps: clearPhysics sets
 * the current loaders and groups aside, the next level is added to the same layers, and clear then
 * removes just what was set aside. Object lists hold handles, which go empty when an object is
 * removed elsewhere and so are tested before use.
 */
#include "level/loader_manager.h"

#include <algorithm>

#include "engine/display/group.h"
#include "engine/physics/physics.h"
#include "level/camera/camera_layer.h"

namespace dz {
namespace {

// Stops at the first body on each branch: a group that has one loses it, but its children are not
// visited.
void removeBodies(DisplayObject& object) {
    if (object.body()) {
        physics().removeBody(object);
    } else if (Group* group = object.asGroup()) {
        for (DisplayObject& child : group->children()) removeBodies(child);
    }
}

void append(ObjectList& list, const ObjectList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

LoaderManager::LoaderManager() : LoaderManager(stage().add<Group>()) {}

LoaderManager::LoaderManager(Group& layer) : layer_(layer) {
    // Creation order is depth order, and index i has to match both LevelLayer and
    // LEVEL_LAYER_NAMES.
    for (size_t i = 0; i < allLayers_.size(); ++i) {
        allLayers_[i] = layer.add<Group>();
        allLayers_[i]->setName(std::string(LEVEL_LAYER_NAMES[i]));
    }
}

Group* LoaderManager::layerNamed(std::string_view name) const {
    const auto found = std::ranges::find(LEVEL_LAYER_NAMES, name);
    return found == LEVEL_LAYER_NAMES.end() ? nullptr : allLayers_[found - LEVEL_LAYER_NAMES.begin()].get();
}

bool LoaderManager::isSceneLayer(const Group* group) const {
    return std::ranges::any_of(std::array{LevelLayer::Behind, LevelLayer::Grounds, LevelLayer::Front},
                               [&](LevelLayer which) { return allLayers_[static_cast<size_t>(which)] == group; });
}

Group* LoaderManager::getLayer(const DisplayObject& object, std::string_view name) const {
    if (Group* named = layerNamed(name)) return named;
    Group* group = object.parent();
    while (group && !isSceneLayer(group)) group = group->parent();
    return group;
}

void LoaderManager::addToLayer(DisplayObject& object, Group& group) const {
    // Climbs until the parent is a scene layer, so the whole top-level group moves, not the object
    // alone. Outside those layers nothing happens.
    for (DisplayObject* step = &object; step->parent(); step = step->parent()) {
        if (isSceneLayer(step->parent())) return group.insert(*step);
    }
}

void LoaderManager::add(std::unique_ptr<SceneLoader> loader) {
    if (DisplayObject* start = loader->anySpriteWithTag(lhTag.start)) carPosMark = start;
    if (DisplayObject* goal = loader->anySpriteWithTag(lhTag.goal)) endPosMark = goal;
    // Read after the start mark, so a test sprite overrides it as the car's position.
    if (DisplayObject* test = loader->anySpriteWithTag(lhTag.test)) {
        carPosMark = test;
        hasTestTag = true;
    }
    spreadOverLayers(*loader);
    allSprites_ = allSprites();
    append(allSprites_, loader->allKestroSprites());
    keep(std::move(loader));
}

void LoaderManager::spreadOverLayers(SceneLoader& loader) const {
    loader.grounds = loader.batchWithUniqueName("road");
    loader.allKestroGroups = loader.view().childHandles();
    // Children a, road, b go to "behind", "grounds" and "front"; without a road they all go to
    // "front".
    LevelLayer side = loader.grounds ? LevelLayer::Behind : LevelLayer::Front;
    for (const auto& child : loader.allKestroGroups) {
        const bool isRoad = child == loader.grounds;
        layer(isRoad ? LevelLayer::Grounds : side).insert(*child);
        if (isRoad) side = LevelLayer::Front;
    }
}

void LoaderManager::keep(std::unique_ptr<SceneLoader> loader) {
    loaders_.push_back(std::move(loader));
}

DisplayObject* LoaderManager::spriteWithUniqueName(std::string_view name, const Handle<SceneLoader>& loader) const {
    return loader ? loader->spriteWithUniqueName(name) : nullptr;
}

ObjectList LoaderManager::getAllSprites() const {
    ObjectList sprites;
    for (const auto& loader : loaders_) append(sprites, loader->allKestroSprites());
    return sprites;
}

ObjectList LoaderManager::allSprites() const {
    ObjectList sprites = allSprites_;
    std::erase_if(sprites, [](const auto& sprite) { return !sprite; });
    return sprites;
}

void LoaderManager::clearPhysics() {
    for (auto& loader : loaders_) {
        loader->removeAllJoints();
        preLoaders_.push_back(std::move(loader));
    }
    loaders_.clear();
    for (const auto& group : allLayers_) {
        // The player layer is left out of the list as well, so its children also survive clear.
        if (!group || group == allLayers_[static_cast<size_t>(LevelLayer::Player)]) continue;
        removeBodies(*group);
        append(prevAllGroups_, group->childHandles());
    }
}

void LoaderManager::clear() {
    // The list is emptied before the loop, so a second call finds nothing to remove.
    for (const auto& group : std::exchange(prevAllGroups_, {})) {
        if (group) group->removeSelf();
    }
    for (const auto& loader : std::exchange(preLoaders_, {})) loader->removeSelf();
}

void LoaderManager::removeSelf() {
    removeSelf2();
    if (layer_) layer_->removeSelf();
}

void LoaderManager::removeSelf2() {
    clear();
    for (const auto& loader : std::exchange(loaders_, {})) {
        loader->removeAllJoints();
        loader->removeSelf();
    }
    for (const auto& group : allLayers_) {
        const auto* rendered = group ? group->find<RenderedLayer>() : nullptr;
        if (rendered && rendered->renderTarget) rendered->renderTarget->removeSelf();
    }
    if (layer_) layer_->removeChildren();
    allSprites_.clear();
    hasTestTag = false;
}

}  // namespace dz
