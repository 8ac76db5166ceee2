/*
 * Loads a skeleton, draws it inside a display node and moves it on each frame. The constructor
 * only works out the file paths; onCreate loads the data and makes state_ and skeleton_, which the
 * pose, bone and playback methods use unchecked, so those need a created node. A frame goes from
 * the animation state into the bones, then through onUpdate and the playlists, and last to the
 * drawn parts. Callbacks on that path may remove the node, so isRemoved is asked between the
 * stages.
 */
#include "skeleton/view/spine_animation.h"

#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "foundation/display/display_ext.h"
#include "graphics/image.h"
#include "skeleton/animation/animation_state_ext.h"
#include "skeleton/reading/skeleton_cache.h"
#include "skeleton/view/playlist.h"
#include "skeleton/view/skeleton_ext.h"

// Loading, drawing and the frame update. Playback is in spine_playback.cpp.
namespace dz {
namespace {

/// "a/crane/" for "a/crane/export/skeleton.json".
std::string folderTwoLevelsUp(std::string_view file) {
    const size_t folderEnd = file.rfind('/');
    if (folderEnd == std::string_view::npos) return {};
    // For "a/crane/export/skeleton.json" the inner cut leaves "a/crane/export", whose last slash
    // is at 7, so 8 characters stay. For "export/skeleton.json" no slash is left, npos + 1 wraps
    // to 0 and the result is empty.
    return std::string(file.substr(0, file.substr(0, folderEnd).rfind('/') + 1));
}

}  // namespace

SpineAnimation::SpineAnimation(std::string_view nameOrJsonPath, SpineOptions options) : options_(std::move(options)) {
    const bool isPath = nameOrJsonPath.ends_with("json");
    basePath_ =
        isPath ? folderTwoLevelsUp(nameOrJsonPath) : fmt::format("{}{}/", options_.spineSourceDir, nameOrJsonPath);
    // Needs basePath_ to be set already, because getJsonRootPath builds on it.
    jsonFileName_ = isPath ? std::string(nameOrJsonPath) : getJsonRootPath() + "skeleton.json";
    setName(std::string(nameOrJsonPath));
}

SpineAnimation::~SpineAnimation() = default;

void SpineAnimation::onCreate() {
    try {
        const SkeletonDataRef data = onDataImport(createSkeletonData());
        Group& group = options_.group ? *options_.group : add<Group>();
        insert(group);
        // State and skeleton must share the data that onDataImport answered, which may differ from
        // what was loaded.
        state_ = std::make_unique<AnimationStateExt>(data, this);
        skeleton_ = createSkeleton(data, group);
        skeleton_->premultipliedAlpha = options_.premultipliedAlpha;
        extendSkeleton();
        setSkin(options_.skin);
        updateAttachmentNow();
    } catch (const Error&) {
        // Takes the half-built node out before the error travels on to the caller.
        removeSelf();
        throw;
    }
    // Comes last because enterFrame uses state_ and skeleton_ without a check.
    startUpdate();
}

void SpineAnimation::onRemove() {
    playlists_.clear();
}

SkeletonDataRef SpineAnimation::createSkeletonData() {
    // Goes through the virtual imageLoader, so a subclass that names pictures differently also
    // changes what the load looks for.
    const auto findPicture = [this](const std::string& path) { return imageLoader(path); };
    return skeletonCache().loadSkeletonData(jsonFileName_, findPicture, options_.spineScale);
}

std::unique_ptr<SkeletonExt> SpineAnimation::createSkeleton(SkeletonDataRef data, Group& group) {
    switch (options_.skeletonMode) {
        case SkeletonMode::SeperatedMesh: return std::make_unique<SkeletonSeperatedMesh>(std::move(data), group);
        case SkeletonMode::BatchedMesh: return std::make_unique<SkeletonBatchedMesh>(std::move(data), group);
        case SkeletonMode::Normal: break;
    }
    return std::make_unique<SkeletonExt>(std::move(data), group);
}

void SpineAnimation::extendSkeleton() {
    skeleton_->factory.createImage = [this](const Slot&, const RegionAttachment& region) {
        return &addPartImage(getSpineGroup(), region.name, region.size);
    };
}

DisplayObject& SpineAnimation::addPartImage(Group& parent, const std::string& attachmentName, Vec2 size) const {
    const std::string file = imageLoader(attachmentName);
    RectShape& image = images().getImageInfo(file) ? images().newImageRect(parent, file)
                                                   : parent.add<RectShape>(textures().require(file), size);
    image.setName(attachmentName);
    return image;
}

std::string SpineAnimation::imageLoader(std::string_view path) const {
    return fmt::format("{}{}.png", getSkinRootPath(), path);
}

std::optional<std::string> SpineAnimation::getRelativeJsonFilename() const {
    // With the source folder "assets/spine/shape/", start is 19; in
    // "assets/spine/shape/crane/export/skeleton.json" the end is at 24, which leaves "crane". A
    // file directly in "assets/spine/shape/export/" has its end at 18, before start, and gives
    // nothing.
    const size_t start = options_.spineSourceDir.size(), end = jsonFileName_.rfind("/export/");
    if (!jsonFileName_.starts_with(options_.spineSourceDir) || end == std::string::npos || end < start) return {};
    return jsonFileName_.substr(start, end - start);
}

const SkeletonData& SpineAnimation::skeletonData() const {
    return skeleton_->data();
}

void SpineAnimation::startUpdate() {
    // The check keeps a repeated call from registering a second listener.
    if (!frameListener_.isActive()) frameListener_ = engine().onFrame(*this, [this] { enterFrame(); });
}

void SpineAnimation::enterFrame() {
    // The time is stored before the pause check, so paused frames still move lastTime_ on. After
    // stopUpdate this method no longer runs and lastTime_ stays old, which makes the next
    // difference large. The very first frame has nothing to subtract from and only stores its
    // time.
    const std::optional<Millis> lastTime = std::exchange(lastTime_, engine().now());
    if (!lastTime || isPaused_) return;
    const Millis deltaTime = engine().now() - *lastTime;
    if (!advance(deltaTime)) return;
    onUpdate(deltaTime);
    if (!isRemoved()) onPlaylistUpdate();
    // Runs after both hooks, so that bones they have moved are drawn in the same frame.
    if (!isRemoved()) skeleton_->updateWorldTransformExt();
}

// The order matters: the clock moves, the tracks write their pose into the bones, and the world
// transforms are derived from that pose. A removal by a callback does not cut these steps short;
// it is only reported at the end.
bool SpineAnimation::advance(Millis time) {
    state_->update(toSeconds(time));
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
    return !isRemoved();
}

// Leaves lastTime_ alone, so the next frame adds its own time on top. Neither onUpdate nor the
// playlists run here.
void SpineAnimation::updateNow(Millis time) {
    if (advance(time)) skeleton_->updateWorldTransformExt();
}

void SpineAnimation::updateAttachmentNow() {
    if (isRemoved()) return;
    skeleton_->updateTransfroms();
    isRendered_ = true;
}

void SpineAnimation::setToSetupPose() {
    skeleton_->setToSetupPose();
}

void SpineAnimation::resetFFD() {
    for (Slot& slot : skeleton_->slots) slot.deform.clear();
}

void SpineAnimation::resetToSetup() {
    setToSetupPose();
    resetFFD();
    // Without this, tracks still playing would pose the skeleton again on the next frame.
    clearAnimations();
}

void SpineAnimation::setSkin(std::string_view name) {
    if (!name.empty()) skeleton_->setSkin(name);
}

Bone& SpineAnimation::getRootBone() const {
    return skeleton_->getRootBone();
}

Bone* SpineAnimation::findBone(std::string_view name) const {
    return skeleton_->findBone(name);
}

Vec2 SpineAnimation::getBoneWorldPosition(const Bone& bone) const {
    return getSpineGroup().localToContent(bone.worldPosition());
}

Vec2 SpineAnimation::getBoneWorldPositionByName(std::string_view name) const {
    const Bone* bone = findBone(name);
    require(bone, "{}: Bone not found: {}", jsonFileName_, name);
    return getBoneWorldPosition(*bone);
}

Vec2 SpineAnimation::getBoneLocalPosition(const Bone& bone, Vec2 point) const {
    // A parent with zero scale has no inverse; the identity then stands in, and the point comes
    // back in the group's coordinates.
    return bone.parentWorld().inverse().value_or(Transform{}).apply(getSpineGroup().contentToLocal(point));
}

Group& SpineAnimation::getSpineGroup() const {
    return skeleton_->group();
}

DisplayObject* SpineAnimation::getChildByName(std::string_view name) const {
    return findChild(getSpineGroup(), [name](DisplayObject& part) { return part.name() == name; });
}

std::vector<DisplayObject*> SpineAnimation::getChildrenByCondition(
    const std::function<bool(DisplayObject&)>& condition) const {
    std::vector<DisplayObject*> found;
    for (DisplayObject& part : getSpineGroup().children()) {
        if (condition(part)) found.push_back(&part);
    }
    return found;
}

void SpineAnimation::translate(Vec2 offset) {
    // Each child is centred by itself: a box from (10, 0) to (30, 40) moves by (-20, -20). The box
    // includes the child's earlier moves, so a second call finds it centred and adds only the
    // offset.
    for (DisplayObject& child : children()) {
        // Measured in the node's own coordinates, so that no turn or zero scale above it can shift the drawing.
        if (const std::optional<Rect> box = child.boundsThrough(child.transform())) child.translate(-box->center());
    }
    Node::translate(offset);
}

}  // namespace dz
