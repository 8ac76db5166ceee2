/*
 * Reads a LevelHelper scene from a property list, then turns its records into display objects,
 * joints, parallaxes and boundaries on request. The constructor only fills the record fields;
 * instantiateObjects or OriginalInstantiateObjects must follow, since most later steps work on the
 * main layer that createAllNodes sets. takeLevelFields supplies the object list that addPhysics
 * moves and gives bodies, before it makes the joints. Joints and parallaxes are owned by maps
 * keyed by name, while display objects are held through handles that go empty with them.
 */
#include "level/plist/level_helper_loader.h"

#include <algorithm>

#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "foundation/display/world.h"
#include "foundation/log.h"
#include "foundation/text/pattern.h"
#include "level/level_object.h"
#include "level/plist/lh_batch.h"
#include "level/plist/lh_bezier.h"
#include "level/plist/lh_events.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/lh_layer.h"
#include "level/plist/lh_parallax_node.h"
#include "level/plist/lh_settings.h"
#include "level/plist/lh_sprite.h"
#include "level/plist/sh_document_loader.h"

namespace dz {
namespace {

constexpr std::string_view NO_MAIN_LAYER =
    "LevelHelper Error: Main Layer has not been created yet. Call this method after you have loaded the level";

template <class T>
std::vector<T*> values(const std::map<std::string, std::unique_ptr<T>, std::less<>>& map) {
    std::vector<T*> list;
    for (const auto& [name, value] : map) list.push_back(value.get());
    return list;
}

LHObject dictionaryValue(LHDictionary dictionary) {
    return LHObject::init(std::move(dictionary), LH_OBJECT_TYPE::LH_DICT_TYPE);
}

/// The name and id of the fixture of `sprite` that holds the body element at `element` (from 0).
std::pair<std::string, int> fixtureAt(const DisplayObject& sprite, int element) {
    std::pair<std::string, int> found{levelObject(sprite).lhUniqueName, 0};
    const auto* lh = dynamic_cast<const LHSprite*>(&sprite);
    if (!lh || !lh->lhFixtures) return found;
    for (const LHFixture& fixture : *lh->lhFixtures) {
        // Elements count from 0 and the stored ids from 1, hence the + 1. A fixture with ids 3 to
        // 4 owns elements 2 and 3; an element in no range gets the sprite's own name and id 0.
        if (element + 1 >= fixture.kestroMinFixtureIdForThisObject &&
            element + 1 <= fixture.kestroMaxFixtureIdForThisObject) {
            return {fixture.lhFixtureName, fixture.lhFixtureID};
        }
    }
    return found;
}

}  // namespace

// The index is the tag number: entry 3 is "TEST", the number MarkerTags gives to test by default.
// Inserting or reordering a name would shift the tags after it.
const std::array<std::string_view, NUMBER_OF_TAGS> LevelHelper_TAG{
    "DEFAULT_TAG", "START",  "GOAL",   "TEST",   "VIEW_LEFT", "VIEW_RIGHT", "VIEW_TOP", "VIEW_BOTTOM",
    "TAG_8",       "TAG_9",  "TAG_10", "TAG_11", "TAG_12",    "TAG_13",     "TAG_14",   "TAG_15",
    "TAG_16",      "TAG_17", "TAG_18", "TAG_19", "TAG_20",    "TAG_21",     "TAG_22",   "TAG_23",
    "TAG_24",      "TAG_25", "TAG_26", "TAG_27", "TAG_28",    "TAG_29",     "TAG_30",   "TAG_31",
    "TAG_32",      "TAG_33", "TAG_34", "TAG_35", "TAG_36",    "TAG_37",     "TAG_38",   "TAG_39"};

// Makes no scene object but the empty view. An early return skips the isRead_ mark at the end and
// leaves the record fields empty, so the create methods have nothing to loop over.
LevelHelperLoader::LevelHelperLoader(Group& parent, std::string fileName, Directory baseDirectory)
    : levelFile_(std::move(fileName)), view_(parent.add<Group>()) {
    view_->setName(levelFile_);
    LHSettings::sharedInstance().resourceDir = baseDirectory;
    if (levelFile_.empty()) {
        lh_print("Invalid level file given!");
        return;
    }
    const std::string& folder = levelHelperSettings().levelsSubfolder;
    // With the subfolder "levels" and the file "a.plhs", "levels/a.plhs" is tried first and plain
    // "a.plhs" second.
    std::string path = folder.empty() ? levelFile_ : folder + "/" + levelFile_;
    if (!lh_exists(path, baseDirectory)) path = levelFile_;
    if (!lh_exists(path, baseDirectory)) {
        lh_print("LEVELHELPER ERROR: Level file not found.");
        return;
    }
    const std::optional<LHDictionary> root = readPropertyList(path);
    if (!root || root->stringForKey("Author") != LEVEL_HELPER_AUTHOR ||
        root->stringForKey("CreatedWith") != "LevelHelper") {
        lh_print("This file was not created with LevelHelper or file is damaged.");
        return;
    }
    if (const std::optional<LHDictionary> preference = root->dictForKey("ScenePreference")) {
        lhSafeFrame = preference->pointForKey("SafeFrame");
        lhGameWorldRect = preference->rectForKey("GameWorld");
        // Read only when the key is there: an absent colour leaves the optional empty, by which
        // createBackgroundColor knows that there is nothing to draw.
        if (preference->objectForKey("BackgroundColor")) lhBackgroundColor = preference->rectForKey("BackgroundColor");
    }
    if (root->objectForKey("WBInfo")) lhWb = root->dictForKey("WBInfo");
    lhNodes = root->arrayForKey("NODES_INFO");
    lhJoints = root->arrayForKey("JOINTS_INFO");
    lhParallaxes = root->arrayForKey("PARALLAX_INFO");
    // An absent key has to stay distinct from a gravity of 0, 0: isGravityZero reports the first
    // as an error and accepts the second quietly.
    if (root->objectForKey("Gravity")) lhGravityInfo = root->pointForKey("Gravity");
    isRead_ = true;
}

LevelHelperLoader::~LevelHelperLoader() {
    removeSelf();
}

// Instantiating.

void LevelHelperLoader::instantiateObjects() {
    // The tracks come second because they are looked up in the main layer that createAllNodes
    // sets. Gravity, joints, parallaxes, paths and boundaries are left to separate calls.
    createAllNodes();
    createAllBezierTracksView();
}

// The full sequence in one call, with progress reported from 0 to 1 between the steps. Nodes come
// before the background, paths and boundaries, which need the main layer and return at once
// without it.
void LevelHelperLoader::OriginalInstantiateObjects() {
    callLoadingProgressWithValue(0);
    createGravity();
    callLoadingProgressWithValue(0.05);
    createAllNodes();
    callLoadingProgressWithValue(0.6);
    createBackgroundColor();
    callLoadingProgressWithValue(0.65);
    createAllJoints();
    callLoadingProgressWithValue(0.7);
    createParallaxes();
    callLoadingProgressWithValue(0.8);
    startAllPaths();
    callLoadingProgressWithValue(0.9);
    if (hasPhysicBoundaries()) createPhysicBoundaries();
    callLoadingProgressWithValue(1);
}

void LevelHelperLoader::callLoadingProgressWithValue(double progress) {
    constexpr const char* NAME = "LHLevelLoadingNotification";
    lhGlobalEvents().emit(NAME, LHEvent{NAME, nullptr, {{"progress", progress}}, this});
}

void LevelHelperLoader::createGravity() {
    // A zero or absent gravity leaves the world's current value as it is instead of setting zero.
    if (isGravityZero()) return;
    // The file's y axis points up and the stage's down, so y changes sign: 0, -10 in the file
    // becomes 0, 10 here.
    physics().setGravity({lhGravityInfo->x, -lhGravityInfo->y});
}

void LevelHelperLoader::createAllNodes() {
    // LHArray counts from 1, so the loop runs up to and including count(). The check of lhNodes
    // covers a scene that was not read.
    for (int i = 1; lhNodes && i <= lhNodes->count(); ++i) {
        const std::optional<LHDictionary> node = lhNodes->dictAtIndex(i);
        if (!node) {
            lh_print("just read a nil value from lhNodes");
            continue;
        }
        if (node->stringForKey("NodeType") != "LHLayer") continue;
        LHLayer* layer = LHLayer::layerWithDictionary(*view_, &*node);
        if (!layer) continue;
        layer->lhIsMainLayer = true;
        layer->lhParentLoader = sceneHandle();
        LHSettings::sharedInstance().addLHMainLayer(*layer);
        // With several top-level layers each one is built and registered, but the last one wins
        // here, and the lookups and later steps start from that one alone.
        mainLHLayer = layer;
    }
}

void LevelHelperLoader::createAllBezierTracksView() {
    if (!mainLHLayer) return;
    // Beziers and tracks are both candidates, since either kind can be a hole in a track. The
    // tracks are finished only once the whole list is gathered, so the order of the records does
    // not matter.
    std::vector<DisplayObject*> candidates;
    for (LHBezier* bezier : mainLHLayer->allBeziers()) candidates.push_back(bezier);
    const std::vector<LHBezierTrack*> tracks = mainLHLayer->allBezierTracks();
    candidates.insert(candidates.end(), tracks.begin(), tracks.end());
    for (LHBezierTrack* track : tracks) finishTrackView(*track, candidates);
}

void LevelHelperLoader::finishTrackView(LHBezierTrack& track, const std::vector<DisplayObject*>& candidates) {
    // Shared rather than copied, because cloneBezeirTrack hands the same list to its clones.
    auto holes = std::make_shared<std::vector<Handle<Group>>>();
    for (DisplayObject* candidate : candidates) {
        const TrackOptions* options = nullptr;
        if (const auto* bezier = dynamic_cast<const LHBezier*>(candidate); bezier && bezier->lhProp) {
            options = &*bezier->lhProp;
        } else if (const auto* other = dynamic_cast<const LHBezierTrack*>(candidate)) {
            options = &other->lhProp;
        }
        // The hole names its track, not the other way round: a bezier whose "hole" property is
        // "hill" becomes a hole of the track with the unique name "hill".
        if (options && options->has("hole") && options->text("hole") == track.lhUniqueName)
            holes->emplace_back(candidate->asGroup());
    }
    track.holes = holes;
    track.createViewWithHole();
    if (holes->empty()) track.lhBezierEvenlyPoints.reset();
    display::resetGroupCenter(track);
    track.lhInitPosition = track.position();
}

// The clone starts from a copy of the source's options, in which the overrides replace values of
// the same key, so the source keeps its own. This method does not enter the clone in
// allKestroSprites_; addPhysics handles it only after addToSpritesList.
LHBezierTrack& LevelHelperLoader::cloneBezeirTrack(LHBezierTrack& track, const OnLoadAction& overrides) {
    TrackOptions options = track.lhProp;
    for (const auto& [key, value] : overrides) options.values.insert_or_assign(key, value);
    // A track without a parent still gets a clone, which then goes into the scene's view.
    Group& parent = track.parent() ? *track.parent() : *view_;
    LHBezierTrack& clone = LHBezierTrack::bezierWithDictionary(parent, track.lhFullProperties, std::move(options));
    clone.holes = track.holes;
    clone.createViewWithHole();
    display::resetGroupCenter(clone);
    return clone;
}

void LevelHelperLoader::createBackgroundColor() {
    if (!lhBackgroundColor || !mainLHLayer) return;
    const LHRect& world = lhGameWorldRect;
    auto& background = mainLHLayer->add<RectShape>(world.size);
    // The shape is placed by its centre: a world at 0, 0 of 480 by 320 puts it at 240, 160.
    background.setPosition(world.origin + world.size / 2);
    // The colour is stored as a rectangle: origin x and y are the first two components, size x is
    // the third, and size y goes unread.
    background.setFillColor({lhBackgroundColor->origin.x, lhBackgroundColor->origin.y, lhBackgroundColor->size.x});
    // The shape was added last, in front of the layer's other children; index 0 moves it behind
    // them.
    mainLHLayer->insert(0, background);
    loadedBackgroundObj = background;
}

void LevelHelperLoader::removeBackgroundColor() {
    if (DisplayObject* background = loadedBackgroundObj.get()) background->removeSelf();
    loadedBackgroundObj.reset();
}

void LevelHelperLoader::createAllJoints() {
    for (int i = 1; lhJoints && i <= lhJoints->count(); ++i) {
        std::unique_ptr<LHJoint> joint = LHJoint::jointWithDictionary(lhJoints->dictAtIndex(i), this);
        if (!joint) continue;
        std::string name = joint->lhUniqueName;
        if (auto found = loadedJoints.find(name); found != loadedJoints.end()) {
            // The earlier record lets its physics joint be, as the editor's scenes expect; it no longer answers.
            found->second->lhParentLoader.reset();
        }
        loadedJoints.insert_or_assign(std::move(name), std::move(joint));
    }
}

void LevelHelperLoader::createParallaxes() {
    for (int i = 1; lhParallaxes && i <= lhParallaxes->count(); ++i) {
        std::unique_ptr<LHParallaxNode> node =
            LHParallaxNode::parallaxWithDictionary(lhParallaxes->dictAtIndex(i), this);
        if (!node) continue;
        std::string name = node->lhUniqueName;
        // A repeated name replaces the earlier node, which is removed first because overwriting
        // its entry destroys it.
        if (auto found = loadedParallaxes.find(name); found != loadedParallaxes.end()) found->second->removeSelf();
        loadedParallaxes.insert_or_assign(std::move(name), std::move(node));
    }
}

void LevelHelperLoader::startAllPaths() {
    if (!mainLHLayer) return;
    for (const Handle<DisplayObject>& object : mainLHLayer->allSprites()) {
        auto* sprite = dynamic_cast<LHSprite*>(object.get());
        if (!sprite) continue;
        if (!sprite->lhPathUniqueName.empty()) {
            sprite->prepareMovementOnPathWithUniqueName(sprite->lhPathUniqueName);
            sprite->setPathMovementRelative(sprite->pathDefaultRelativeMove);
        }
        // Decided apart from the path name: a sprite with a path but without this flag is
        // prepared, and not started here.
        if (sprite->pathDefaultStartAtLaunch) sprite->startPathMovement();
    }
}

// Makes four static edges along the world rectangle, each in a group of its own, so that a
// collision can tell the sides apart by name and tag.
void LevelHelperLoader::createPhysicBoundaries(Vec2 offset) {
    if (!mainLHLayer) return;
    if (!hasPhysicBoundaries()) {
        lh_print(
            "LevelHelper ERROR: Please create physic boundaries inside LevelHelper in order to call "
            "\"createPhysicBoundaries\" method.");
        return;
    }
    const LHRect box = lhWb->rectForKey("WBRect");
    const Vec2 o = box.origin;
    const double w = box.size.x, h = box.size.y;
    struct Line {
        std::string_view name;
        Vec2 from, to;
        std::string_view tagKey;
    };
    // y grows downwards. An origin of 0, 0 and a size of 480 by 320 give a top edge from 0, 0 to
    // 480, 0 and a bottom edge from 0, 320 to 480, 320.
    const std::array<Line, 4> lines{{{"LH_PHYSIC_BOUNDARIES_TOP", o, o + Vec2{w, 0}, "TagTop"},
                                     {"LH_PHYSIC_BOUNDARIES_LEFT", o, o + Vec2{0, h}, "TagLeft"},
                                     {"LH_PHYSIC_BOUNDARIES_RIGHT", o + Vec2{w, 0}, o + Vec2{w, h}, "TagRight"},
                                     {"LH_PHYSIC_BOUNDARIES_BOTTOM", o + Vec2{0, h}, o + Vec2{w, h}, "TagBottom"}}};
    Fixture fixture;
    fixture.density = lhWb->floatForKey("Density");
    fixture.friction = lhWb->floatForKey("Friction");
    fixture.bounce = lhWb->floatForKey("Restitution");
    fixture.filter = lh_filterOf(*lhWb);
    for (const Line& line : lines) {
        auto& boundary = mainLHLayer->add<Group>();
        LevelObject& fields = boundary.ensure<LevelObject>();
        fields.lhUniqueName = std::string(line.name);
        fields.lhTag = lhWb->integerForKey<int>(line.tagKey);
        boundary.setName(std::string(line.name));
        // The offset sits in the group's position, while the chain's points stay in the
        // rectangle's own coordinates.
        boundary.setPosition(offset);
        fixture.shape = FixtureChain{{line.from, line.to}};
        physics().addBody(boundary, BodyType::Static, fixture);
    }
}

// Lookups.

bool LevelHelperLoader::hasMainLayer() const {
    // The common guard of the lookups: without a main layer a message is logged and the caller
    // returns null or an empty list, so a lookup made too early does not throw.
    if (mainLHLayer) return true;
    lh_print(NO_MAIN_LAYER);
    return false;
}

LHLayer* LevelHelperLoader::layerWithUniqueName(std::string_view name) const {
    if (!hasMainLayer()) return nullptr;
    return mainLHLayer->lhUniqueName == name ? mainLHLayer.get() : mainLHLayer->layerWithUniqueName(name);
}

DisplayObject* LevelHelperLoader::batchWithUniqueName(std::string_view name) const {
    return hasMainLayer() ? mainLHLayer->batchWithUniqueName(name) : nullptr;
}

DisplayObject* LevelHelperLoader::spriteWithUniqueName(std::string_view name) const {
    // The name is then looked up in allKestroSprites_, which also holds what addToSpritesList has
    // added and follows replacements. The main layer is not asked, even when the name is not
    // found.
    if (hasLevelFields_) return getSpriteByUniqueName(name);
    return hasMainLayer() ? mainLHLayer->spriteWithUniqueName(name) : nullptr;
}

LHBezier* LevelHelperLoader::bezierWithUniqueName(std::string_view name) const {
    return hasMainLayer() ? mainLHLayer->bezierWithUniqueName(name) : nullptr;
}

std::vector<LHBatch*> LevelHelperLoader::allBatches() const {
    return hasMainLayer() ? mainLHLayer->allBatches() : std::vector<LHBatch*>{};
}

ObjectList LevelHelperLoader::allSprites() const {
    return hasMainLayer() ? mainLHLayer->allSprites() : ObjectList{};
}

std::vector<LHBezier*> LevelHelperLoader::allBeziers() const {
    return hasMainLayer() ? mainLHLayer->allBeziers() : std::vector<LHBezier*>{};
}

std::vector<LHLayer*> LevelHelperLoader::allLayers() const {
    if (!hasMainLayer()) return {};
    std::vector<LHLayer*> layers = mainLHLayer->allLayers();
    layers.push_back(mainLHLayer.get());
    return layers;
}

std::vector<LHBatch*> LevelHelperLoader::batchesWithTag(int tag) const {
    return hasMainLayer() ? mainLHLayer->batchesWithTag(tag) : std::vector<LHBatch*>{};
}

ObjectList LevelHelperLoader::spritesWithTag(int tag) const {
    return hasMainLayer() ? mainLHLayer->spritesWithTag(tag) : ObjectList{};
}

std::vector<LHBezier*> LevelHelperLoader::beziersWithTag(int tag) const {
    return hasMainLayer() ? mainLHLayer->beziersWithTag(tag) : std::vector<LHBezier*>{};
}

std::vector<LHLayer*> LevelHelperLoader::layersWithTag(int tag) const {
    return hasMainLayer() ? mainLHLayer->layersWithTag(tag) : std::vector<LHLayer*>{};
}

DisplayObject* LevelHelperLoader::anySpriteWithTag(int tag) const {
    // No message here, unlike in the other sprite lookups: LoaderManager asks each added scene for
    // its marks, and a missing layer just means no mark.
    if (!mainLHLayer) return nullptr;
    const ObjectList sprites = mainLHLayer->spritesWithTag(tag);
    // Of several sprites with the tag, the last in the layer's list is taken.
    return sprites.empty() ? nullptr : sprites.back().get();
}

LHJoint* LevelHelperLoader::jointWithUniqueName(std::string_view name) const {
    const auto found = loadedJoints.find(name);
    // The key is the name at creation. The second comparison makes a joint that was renamed since
    // unreachable under its old name, and under the new one there is no entry either.
    return found != loadedJoints.end() && found->second->lhUniqueName == name ? found->second.get() : nullptr;
}

LHParallaxNode* LevelHelperLoader::parallaxWithUniqueName(std::string_view name) const {
    const auto found = loadedParallaxes.find(name);
    return found != loadedParallaxes.end() && found->second->lhUniqueName == name ? found->second.get() : nullptr;
}

std::vector<LHJoint*> LevelHelperLoader::allJoints() const {
    return values(loadedJoints);
}

std::vector<LHParallaxNode*> LevelHelperLoader::allParallaxes() const {
    return values(loadedParallaxes);
}

std::vector<LHJoint*> LevelHelperLoader::jointsWithTag(int tag) const {
    std::vector<LHJoint*> joints = allJoints();
    std::erase_if(joints, [&](const LHJoint* joint) { return joint->lhTag != tag; });
    return joints;
}

std::vector<LHJoint*> LevelHelperLoader::jointsWithPattern(std::string_view pattern) const {
    std::vector<LHJoint*> joints = allJoints();
    std::erase_if(joints, [&](const LHJoint* joint) { return !pattern::matches(joint->lhUniqueName, pattern); });
    return joints;
}

bool LevelHelperLoader::isGravityZero() const {
    if (!lhGravityInfo) {
        lh_print("ERROR: Gravity info cound not be found");
        return true;
    }
    return lhGravityInfo->x == 0 && lhGravityInfo->y == 0;
}

bool LevelHelperLoader::hasPhysicBoundaries() const {
    if (!lhWb) return false;
    const LHRect box = lhWb->rectForKey("WBRect");
    // A box without width or height counts as none: 480 by 0 would leave the left and right edges
    // without length.
    return box.size.x != 0 && box.size.y != 0;
}

std::optional<LHRect> LevelHelperLoader::getPhysicBoundariesRect() const {
    if (!hasPhysicBoundaries()) {
        lh_print(
            "LevelHelper ERROR: Please create physic boundaries inside LevelHelper in order to call "
            "\"getPhysicBoundariesRect\" method.");
        return std::nullopt;
    }
    return lhWb->rectForKey("WBRect");
}

// Joints.

void LevelHelperLoader::removeAllJoints() {
    // Runs over a separate list of pointers, so that forgetJoint may erase from the map while a
    // joint is being removed. The clear afterwards drops the records that are still there.
    for (LHJoint* joint : allJoints()) joint->removeSelf();
    loadedJoints.clear();
}

void LevelHelperLoader::removeJoint(std::string_view name) {
    LHJoint* joint = jointWithUniqueName(name);
    if (!joint) return;
    logger().debug(fmt::format("Removed {}", name));
    joint->removeSelf();
}

void LevelHelperLoader::forgetJoint(const LHJoint& joint) {
    // Compares addresses, not names: a later joint may have taken over the name, and its entry
    // must stay. The map owns the joint, so the erase destroys it and the reference must not be
    // used afterwards.
    std::erase_if(loadedJoints, [&joint](const auto& entry) { return entry.second.get() == &joint; });
}

// Collisions.

void LevelHelperLoader::useLevelHelperCollisionHandling() {
    // A second connection would run each callback twice per collision, so repeated calls do
    // nothing while the tickets are held.
    if (!collisionListening_.empty()) return;
    CollisionSignals& signals = physics().collisions();
    collisionListening_.push_back(signals.collision.connect(*this, [this](const CollisionEvent& e) { collision(e); }));
    collisionListening_.push_back(
        signals.preCollision.connect(*this, [this](const CollisionEvent& e) { preCollision(e); }));
    collisionListening_.push_back(
        signals.postCollision.connect(*this, [this](const CollisionEvent& e) { postCollision(e); }));
}

void LevelHelperLoader::registerBeginOrEndCollisionCallbackBetweenTags(int tagA, int tagB,
                                                                       LHCollisionCallback callback) {
    // One callback per ordered pair: registering the same pair again replaces the earlier one.
    beginOrEndCollisionMap[tagA][tagB] = std::move(callback);
}

void LevelHelperLoader::cancelBeginOrEndCollisionCallbackBetweenTags(int tagA, int tagB) {
    // The pair has to be given in the order of its registration: cancelling 2, 1 leaves a callback
    // for 1, 2 in force. A find is used because [] would add an empty row for an unknown tag.
    if (auto found = beginOrEndCollisionMap.find(tagA); found != beginOrEndCollisionMap.end())
        found->second.erase(tagB);
}

void LevelHelperLoader::registerPreCollisionCallbackBetweenTags(int tagA, int tagB, LHCollisionCallback callback) {
    preCollisionMap[tagA][tagB] = std::move(callback);
}

void LevelHelperLoader::cancelPreCollisionCallbackBetweenTags(int tagA, int tagB) {
    if (auto found = preCollisionMap.find(tagA); found != preCollisionMap.end()) found->second.erase(tagB);
}

void LevelHelperLoader::registerPostCollisionCallbackBetweenTags(int tagA, int tagB, LHCollisionCallback callback) {
    postCollisionMap[tagA][tagB] = std::move(callback);
}

void LevelHelperLoader::cancelPostCollisionCallbackBetweenTags(int tagA, int tagB) {
    if (auto found = postCollisionMap.find(tagA); found != postCollisionMap.end()) found->second.erase(tagB);
}

void LevelHelperLoader::collision(const CollisionEvent& event) {
    dispatch(beginOrEndCollisionMap, event);
}

void LevelHelperLoader::preCollision(const CollisionEvent& event) {
    dispatch(preCollisionMap, event);
}

void LevelHelperLoader::postCollision(const CollisionEvent& event) {
    dispatch(postCollisionMap, event);
}

void LevelHelperLoader::dispatch(const CallbackMap& map, const CollisionEvent& event) const {
    const std::optional<int> first = levelObject(event.target).lhTag;
    const std::optional<int> second = levelObject(event.other).lhTag;
    // An object without a tag takes part in no pair, so the event ends here.
    if (!first || !second) return;
    const auto callbackFor = [&](int a, int b) -> const LHCollisionCallback* {
        const auto row = map.find(a);
        if (row == map.end()) return nullptr;
        const auto found = row->second.find(b);
        return found == row->second.end() ? nullptr : &found->second;
    };
    const auto call = [&](const LHCollisionCallback& callback, DisplayObject& a, int elementA, DisplayObject& b,
                          int elementB) {
        auto [nameA, idA] = fixtureAt(a, elementA);
        auto [nameB, idB] = fixtureAt(b, elementB);
        // A copy: the callback may cancel itself.
        const LHCollisionCallback run = callback;
        run(LHCollision{event, &a, &b, std::move(nameA), idA, std::move(nameB), idB});
    };
    // The event's own order is tried first, then the reverse with both sides swapped. A callback
    // for tags 1 and 7 thus gets the tag 1 object first even when the event's target has tag 7. At
    // most one callback runs per event.
    if (const LHCollisionCallback* callback = callbackFor(*first, *second)) {
        call(*callback, event.target, event.selfElement, event.other, event.otherElement);
    } else if (const LHCollisionCallback* reversed = callbackFor(*second, *first)) {
        call(*reversed, event.other, event.otherElement, event.target, event.selfElement);
    }
}

// Pausing.

void LevelHelperLoader::setPaused(bool paused) {
    if (!hasMainLayer()) return;
    for (const Handle<DisplayObject>& object : mainLHLayer->allSprites()) {
        auto* sprite = dynamic_cast<LHSprite*>(object.get());
        if (!sprite) continue;
        if (paused) {
            // Only what is not paused yet gets paused and marked. A sprite that the game had
            // paused before gets no mark, so resuming leaves it paused.
            if (!sprite->isPathMovementPaused()) {
                sprite->lhSpritePathMovementWasPausedByLoader = true;
                sprite->pausePathMovement();
            }
            if (!sprite->isAnimationPaused()) {
                sprite->lhSpriteAnimWasPausedByLoader = true;
                sprite->pauseAnimation();
            }
        } else {
            // The mark is read and cleared in one step, so a second resume does not restart a
            // sprite that was paused in the meantime.
            if (std::exchange(sprite->lhSpritePathMovementWasPausedByLoader, false)) sprite->startPathMovement();
            if (std::exchange(sprite->lhSpriteAnimWasPausedByLoader, false)) sprite->playAnimation();
        }
    }
    for (LHParallaxNode* parallax : allParallaxes()) {
        if (paused && !parallax->isPaused()) {
            parallax->setPaused(true);
            parallax->lhParallaxWasPausedByLoader = true;
        } else if (!paused && std::exchange(parallax->lhParallaxWasPausedByLoader, false)) {
            parallax->setPaused(false);
        }
    }
}

// Sprites on request.

LHSprite* LevelHelperLoader::addToMainLayer(LHSprite* sprite) const {
    // A sprite that already lies in the main layer is not inserted again, which keeps its place
    // among the children.
    if (sprite && mainLHLayer && sprite->parent() != mainLHLayer.get()) mainLHLayer->insert(*sprite);
    return sprite;
}

// Makes a new sprite from the scene's own record of that name or, failing that, from the document
// entry of an existing sprite. The search covers the direct children of the top-level layers and
// the sprites of their batches; layers nested deeper are not searched.
LHSprite* LevelHelperLoader::createSpriteWithUniqueName(std::string_view name) {
    if (!hasMainLayer()) return nullptr;
    const auto matches = [&](const LHDictionary& node) {
        return node.stringForKey("NodeType") == "LHSprite" && node.objectForKey("UniqueName") &&
               node.stringForKey("UniqueName") == name;
    };
    for (int i = 1; lhNodes && i <= lhNodes->count(); ++i) {
        const std::optional<LHDictionary> top = lhNodes->dictAtIndex(i);
        if (!top) {
            lh_print("just read a nil value from lhNodes");
            continue;
        }
        if (top->stringForKey("NodeType") != "LHLayer") continue;
        const std::optional<LHArray> children = top->arrayForKey("Children");
        for (int c = 1; children && c <= children->count(); ++c) {
            const std::optional<LHDictionary> child = children->dictAtIndex(c);
            if (!child) continue;
            if (child->stringForKey("NodeType") == "LHBatch") {
                const std::optional<LHArray> inBatch = child->arrayForKey("Children");
                for (int k = 1; inBatch && k <= inBatch->count(); ++k) {
                    const std::optional<LHDictionary> sprite = inBatch->dictAtIndex(k);
                    if (sprite && matches(*sprite)) {
                        // A record that yields no sprite does not end the search; a later one of
                        // the same name may still do.
                        if (LHSprite* made = LHSprite::spriteWithDictionary(*mainLHLayer, *sprite)) return made;
                    }
                }
            } else if (matches(*child)) {
                if (LHSprite* made = LHSprite::spriteWithDictionary(*mainLHLayer, *child)) return made;
            }
        }
    }
    const auto* existing = dynamic_cast<const LHSprite*>(mainLHLayer->spriteWithUniqueName(name));
    // The copy is made from the sprite document, so a sprite without a document name cannot serve
    // as the model.
    if (!existing || existing->shSpriteName.empty()) return nullptr;
    return addToMainLayer(
        createSpriteFromSHDocument(*mainLHLayer, existing->shSpriteName, existing->shSheetName, existing->shSceneName));
}

LHSprite* LevelHelperLoader::createSpriteFromSHDocument(Group& parent, std::string_view spriteName,
                                                        std::string_view sheetName, std::string_view documentName) {
    return dz::createSpriteFromSHDocument(parent, spriteName, sheetName, documentName);
}

LHSprite* LevelHelperLoader::createAnimatedSpriteFromSHDocument(std::string_view spriteName, std::string_view sheetName,
                                                                std::string_view documentName,
                                                                std::string_view animationName,
                                                                const std::vector<std::string>& otherAnimationNames) {
    // The sprite and its first animation are both required, and null comes back before anything is
    // built when either is missing from the document.
    if (spriteName.empty() || sheetName.empty() || documentName.empty() || !hasMainLayer()) return nullptr;
    SHDocumentLoader& documents = SHDocumentLoader::sharedInstance();
    const std::optional<LHDictionary> sprite = documents.dictionaryForSpriteNamed(spriteName, sheetName, documentName);
    const std::optional<LHDictionary> animation = documents.dictionaryForAnimationNamed(animationName, documentName);
    if (!sprite || !animation) return nullptr;
    const LHObject documentValue = LHObject::init(std::string(documentName), LH_OBJECT_TYPE::STRING_TYPE);
    // New dictionaries, so that the document's own entries stay as they are.
    LHDictionary played;
    for (const auto& [key, value] : animation->objects()) played.setObjectForKey(value, key);
    if (!otherAnimationNames.empty()) {
        LHArray others;
        for (const std::string& name : otherAnimationNames) {
            LHDictionary other;
            if (const auto found = documents.dictionaryForAnimationNamed(name, documentName)) {
                for (const auto& [key, value] : found->objects()) other.setObjectForKey(value, key);
            }
            other.setObjectForKey(documentValue, "SHScene");
            others.addObject(dictionaryValue(std::move(other)));
        }
        played.setObjectForKey(LHObject::init(std::move(others), LH_OBJECT_TYPE::LH_ARRAY_TYPE), "OtherAnimations");
    }
    LHDictionary node;
    for (const auto& [key, value] : sprite->objects()) node.setObjectForKey(value, key);
    // Set after the copying, so that these values replace what the sprite's entry brought along
    // under the same keys.
    node.setObjectForKey(dictionaryValue(std::move(played)), "AnimationsProperties");
    node.setObjectForKey(documentValue, "SHSceneName");
    LHSprite* made = LHSprite::spriteWithDictionary(*mainLHLayer, node);
    if (made) made->prepareAnimationNamed(animationName);
    return made;
}

// What the level entry adds.

void LevelHelperLoader::takeLevelFields(LevelHelperEntryFields fields) {
    // Call this after instantiateObjects, because `layer` is taken from mainLHLayer, which is
    // empty until then. The list replaces the current one, so objects added earlier by
    // addToSpritesList drop out of it.
    allKestroSprites_ = std::move(fields.allKestroSprites);
    allBezierNodes = std::move(fields.allBezierNodes);
    layer = mainLHLayer;
}

// Moves each listed object before its body is made, so that the body is created at the final
// place. The offset is added to the current position, so a second call, or one after
// translateSprite, would shift the objects twice.
void LevelHelperLoader::addPhysics(Vec2 offset) {
    for (const Handle<DisplayObject>& object : allKestroSprites_) {
        if (!object) continue;
        object->translate(offset);
        if (auto* sprite = dynamic_cast<LHSprite*>(object.get()); sprite && sprite->spriteInfo) {
            sprite->createPhysicObjectForSprite(*sprite->spriteInfo);
        } else if (auto* track = dynamic_cast<LHBezierTrack*>(object.get())) {
            track->createPhysicObjectForSprite();
        }
        LevelObject& fields = object->ensure<LevelObject>();
        // The loader's handle and the level's name stay on the object, so that code holding only
        // the object can find its scene.
        fields.loaderID = sceneHandle();
        fields.levelName = levelFile_;
    }
    // Joints come after the loop because the bodies they connect have to exist by then. The
    // boundaries are not in the list and so get the offset separately.
    createAllJoints();
    if (hasPhysicBoundaries()) createPhysicBoundaries(offset);
}

void LevelHelperLoader::translateSprite(Vec2 offset) {
    for (const Handle<DisplayObject>& object : allKestroSprites_) {
        if (!object) continue;
        object->translate(offset);
        LevelObject& fields = object->ensure<LevelObject>();
        fields.loaderID = sceneHandle();
        fields.levelName = levelFile_;
    }
}

DisplayObject* LevelHelperLoader::getSpriteByUniqueName(std::string_view name) const {
    // Searches from the back, so that of several objects with one name the one added last is
    // found.
    for (auto it = allKestroSprites_.rbegin(); it != allKestroSprites_.rend(); ++it) {
        if (*it && levelObject(**it).lhUniqueName == name) return it->get();
    }
    return nullptr;
}

void LevelHelperLoader::destroy() {
    if (LHLayer* main = layer.get()) main->removeSelf();
    // What is gone stays gone: removeSelf finds no main layer to remove again.
    removeSelf();
}

// SceneLoader.

ObjectList LevelHelperLoader::allKestroSprites() const {
    // Only the copy loses its empty handles; the loader's own list keeps them.
    ObjectList alive = allKestroSprites_;
    std::erase_if(alive, [](const Handle<DisplayObject>& object) { return !object; });
    return alive;
}

void LevelHelperLoader::addToSpritesList(DisplayObject& object) {
    allKestroSprites_.emplace_back(&object);
}

void LevelHelperLoader::replaceInSpritesList(const DisplayObject& old, DisplayObject& replacement) {
    for (Handle<DisplayObject>& entry : allKestroSprites_) {
        // The replacement takes over the old object's place, which keeps the order that
        // getSpriteByUniqueName depends on. An old object that is not listed changes nothing.
        if (entry.get() == &old) entry = &replacement;
    }
}

// Runs from destroy and again from the destructor, so it has to bear repetition: the records,
// handles, maps and lists are emptied as they are dealt with, and a second run finds them empty.
void LevelHelperLoader::removeSelf() {
    lhNodes.reset();
    lhJoints.reset();
    lhParallaxes.reset();
    lhBackgroundColor.reset();
    removeBackgroundColor();
    lhGravityInfo.reset();
    lhWb.reset();
    if (LHLayer* main = mainLHLayer.get()) main->removeSelf();
    mainLHLayer.reset();
    layer.reset();
    // The joint records stay for whoever still holds them; callers remove the joints first.
    for (auto& [name, joint] : loadedJoints) joint->lhParentLoader.reset();
    loadedJoints.clear();
    for (auto& [name, parallax] : loadedParallaxes) parallax->removeSelf();
    loadedParallaxes.clear();
    beginOrEndCollisionMap.clear();
    preCollisionMap.clear();
    postCollisionMap.clear();
    // The connected functions capture `this`, so they must not outlive the loader.
    for (const Ticket& ticket : std::exchange(collisionListening_, {})) ticket.cancel();
    allKestroSprites_.clear();
    members.clear();
    // The view goes after the layer and the parallaxes, and takes along what else still hangs in
    // it, such as clones of tracks that had no parent.
    if (Group* view = view_.get()) view->removeSelf();
    view_.reset();
    // Handles to the loader go empty, as objects' loaderID do.
    expire();
}

}  // namespace dz
