/*
 * Reads a scene export, has the builders turn its records into display objects under a parent, and
 * keeps handles to them for later work. Removing an object leaves an empty handle in the lists, so
 * lookups have to pass over those. Joint records are only collected while building; createJoints
 * makes the joints from them afterwards. After construction the order is move, bodies, joints,
 * which addPhysics runs in one call.
 */
#include "level/godot/godot_loader.h"

#include <algorithm>

#include "foundation/log.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/text/pattern.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_node.h"
#include "level/godot/godot_path_follow.h"
#include "level/godot/records/record_reader.h"

namespace dz {
namespace {

/// The file's size is checked before it is read, and its objects are counted while it is decoded. Outside the
/// resources a scene is read through the store that keeps the documents, which may have enciphered it.
JsonReader readExport(const std::string& path, Directory directory) {
    const bool isPackaged = directory == Directory::Resource;
    std::optional<std::uintmax_t> bytes;
    if (isPackaged) {
        bytes = assets().size(path);
    } else if (const std::optional<file_util::Attributes> attributes =
                   file_util::getAttributes(data().getCryptInfo(path, directory).name, directory)) {
        // Outside the resources the stored file may go under another name, which getCryptInfo
        // supplies. The size is that of the stored file, before any deciphering.
        bytes = attributes->size;
    }
    require(bytes, "cannot read the scene {}", path);
    godot::requireSceneSize(path, *bytes);
    const std::optional<std::string> text =
        isPackaged ? file_util::read(path, directory) : data().readCompatibly(path, directory);
    // A file that has a size can still fail to be read.
    require(text, "cannot read the scene {}", path);
    return godot::decodeScene(*text, path);
}

// Takes the list by value, so the loader's own lists keep their empty handles, and callers can
// loop over the result while the loader's lists change.
template <class T>
std::vector<Handle<T>> living(std::vector<Handle<T>> handles) {
    std::erase_if(handles, [](const Handle<T>& handle) { return !handle; });
    return handles;
}

template <class T>
T* firstNamed(const std::vector<Handle<T>>& objects, std::string_view name) {
    // The handle is tested before it is dereferenced, since the object may have gone since it was
    // listed. Of several objects with one name, the first listed wins.
    const auto found = std::ranges::find_if(
        objects, [name](const Handle<T>& object) { return object && levelObject(*object).lhUniqueName == name; });
    return found == objects.end() ? nullptr : found->get();
}

}  // namespace

GodotLoader::GodotLoader(GodotLoaderOptions options) : options_(std::move(options)) {}

GodotLoader::GodotLoader(Group& parent, std::string path, GodotLoaderOptions options)
    : options_(std::move(options)), levelFile_(std::move(path)) {
    build(parent, godot::readScene(readExport(levelFile_, options_.baseDir)));
}

GodotLoader::GodotLoader(Group& parent, const godot::NodeRecord& root, GodotLoaderOptions options)
    : options_(std::move(options)), levelFile_(root.name) {
    build(parent, root);
}

GodotLoader::GodotLoader(Group& parent, const JsonReader& document, GodotLoaderOptions options)
    : GodotLoader(parent, godot::readScene(document), std::move(options)) {}

GodotLoader::~GodotLoader() = default;

void GodotLoader::build(Group& parent, const godot::NodeRecord& root) {
    logger().D("Load scene: " + levelFile_);
    // New objects go on top of the parent, so the root about to be built will take this index.
    const int index = parent.numChildren();
    try {
        // The root never goes into nodes_, and goes into sprites_ only when it is a level_insert
        // or sprite_insert node.
        view_ = root.isPhysicGroup ? createPhysicGroup(parent, root) : createNode(parent, root);
    } catch (const Error& error) {
        // A failed build can leave a half-filled root at that index. If the parent had 3 children,
        // the index is 3 and only a fourth child is taken out; when the failure came before the
        // root was added, the count is still 3 and nothing is removed.
        if (index < parent.numChildren()) parent.child(index).removeSelf();
        fail("{}: {}", levelFile_, error.what());
    }
}

ObjectList GodotLoader::allKestroSprites() const {
    return living(sprites_);
}

std::vector<Handle<GodotNode>> GodotLoader::allNodes() const {
    return living(nodes_);
}

void GodotLoader::addToSpritesList(DisplayObject& object) {
    sprites_.push_back(object);
}

void GodotLoader::replaceInSpritesList(const DisplayObject& old, DisplayObject& replacement) {
    for (Handle<DisplayObject>& sprite : sprites_) {
        // Replacing in place keeps the file order, on which translateSprite and anySpriteWithTag
        // rely. The loop does not stop at the first match, so an object listed twice is replaced
        // twice.
        if (sprite == &old) sprite = replacement;
    }
}

DisplayObject* GodotLoader::batchWithUniqueName(std::string_view name) const {
    return view_ ? firstNamed(view_->childHandles(), name) : nullptr;
}

DisplayObject* GodotLoader::spriteWithUniqueName(std::string_view name) const {
    return firstNamed(sprites_, name);
}

GodotNode* GodotLoader::nodeWithUniqueName(std::string_view name) const {
    return firstNamed(nodes_, name);
}

ObjectList GodotLoader::spritesWithTag(int tag) const {
    ObjectList tagged = allKestroSprites();
    // allKestroSprites has dropped the empty handles, so each remaining one can be dereferenced.
    std::erase_if(tagged, [tag](const auto& object) { return levelObject(*object).lhTag != tag; });
    return tagged;
}

DisplayObject* GodotLoader::anySpriteWithTag(int tag) const {
    const ObjectList tagged = spritesWithTag(tag);
    return tagged.empty() ? nullptr : tagged.back().get();
}

void GodotLoader::translateSprite(Vec2 offset) {
    // A unit is registered before its contents, and takes them along.
    std::vector<const Group*> units;
    for (const auto& object : allKestroSprites()) {
        // An object inside a unit already met must not be moved again: with an offset of 10 it
        // would end up 20 away.
        if (std::ranges::none_of(units, [&](const Group* unit) { return unit->contains(*object); })) {
            object->translate(offset);
        }
        if (const auto* node = object->as<GodotNode>(); node && node->isUnity) units.push_back(node);

        // The contents of a unit skip the move but still get these fields.
        LevelObject& fields = object->ensure<LevelObject>();
        fields.loaderID = this;
        fields.levelName = levelFile_;
    }
}

void GodotLoader::createPhysics() {
    for (const auto& object : allKestroSprites()) {
        // A physic group is listed by the builders without its contents, so it makes one body for
        // them all. Objects that are no BodyBuilder are passed over.
        if (auto* builder = object->as<BodyBuilder>()) builder->createPhysicObjectForSprite();
    }
}

void GodotLoader::addPhysics(Vec2 offset) {
    // Bodies are made where the objects stand, so the move comes first. Joints tie bodies
    // together, so they come last, here at the default scale of 1.
    translateSprite(offset);
    createPhysics();
    createJoints();
}

void GodotLoader::startAllPaths() {
    for (const auto& object : allKestroSprites()) {
        auto* follower = object->find<GodotPathFollow>();
        // A follower that is already running ignores the call, so starting all paths twice does no
        // harm to their progress.
        if (follower && follower->motion().startAtLaunch) follower->startPathMovement();
    }
}

void GodotLoader::createJoints(Vec2 scale) {
    // Starting from an empty list lets the method run again, for instance with another scale,
    // without doubling the joints. The records stay in jointsData_ for that.
    joints_.clear();
    // Gears couple other joints, so they come last.
    for (const bool gears : {false, true}) {
        for (const godot::JointRecord& record : jointsData_) {
            // Each pass takes one group of records: for a gear followed by two other joints, the
            // first pass makes the two and the second the gear, when the others are already in
            // joints_.
            if ((record.type == godot::JointKind::Gear) != gears) continue;
            joints_.push_back(std::make_unique<GodotJoint>(record, *this, scale));
        }
    }
}

std::vector<GodotJoint*> GodotLoader::allJoints() const {
    std::vector<GodotJoint*> joints;
    // The loader keeps ownership. A pointer given out here dangles once removeJoint drops that
    // joint, or once createJoints or removeSelf clears the list.
    for (const auto& joint : joints_) joints.push_back(joint.get());
    return joints;
}

GodotJoint* GodotLoader::jointWithUniqueName(std::string_view name) const {
    const auto found = std::ranges::find(joints_, name, &GodotJoint::name);
    return found == joints_.end() ? nullptr : found->get();
}

std::vector<GodotJoint*> GodotLoader::jointsWithPattern(std::string_view text) const {
    std::vector<GodotJoint*> joints = allJoints();
    std::erase_if(joints, [text](const GodotJoint* joint) { return !pattern::matches(joint->name(), text); });
    return joints;
}

void GodotLoader::removeJoint(std::string_view name) {
    const auto found = std::ranges::find(joints_, name, &GodotJoint::name);
    if (found == joints_.end()) return;
    (*found)->removeSelf();
    // Erasing destroys the GodotJoint, so removeSelf has to run before it. The record stays in
    // jointsData_, and a later createJoints makes the joint again.
    joints_.erase(found);
}

void GodotLoader::removeAllJoints() {
    // joints_ stays filled, so lookups by name still find these joints.
    for (const auto& joint : joints_) joint->removeSelf();
}

void GodotLoader::removeSelf() {
    // The root may already be gone, for example together with its parent.
    if (view_) view_->removeSelf();
    sprites_.clear();
    nodes_.clear();
    jointsData_.clear();
    joints_.clear();
    expire();
}

}  // namespace dz
