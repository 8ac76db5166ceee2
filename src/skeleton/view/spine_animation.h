#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/millis.h"
#include "foundation/display/node.h"
#include "skeleton/animation/track_entry.h"
#include "skeleton/view/spine_config.h"

namespace dz {

class AnimationStateExt;
class Bone;
class Playlist;
class SkeletonData;
class SkeletonExt;

struct SpineOptions {
    std::string spineSourceDir{SpineConfig::SOURCE_DIR};  ///< Holds the skeletons that are given by name.
    /// Multiplies the file's lengths. While a file is in use, the scale that it was first read at holds.
    double spineScale = 1;
    SkeletonMode skeletonMode = SkeletonMode::Normal;
    std::string skin;
    Handle<Group> group;  ///< An existing group to draw into, which moves into the node.
    bool premultipliedAlpha = false;
};

/// Anything else is set on the entry that `play` answers.
struct SpinePlayOptions {
    bool loop = false;
    /// Played from its end to its start.
    bool reverse = false;
    Millis delay{};
    double timeScale = 1;
    TrackEventListener onEvent;
    TrackListener onComplete;
};

/// For an animation's name, the animations that it must not cross-fade into.
using MixExceptions = std::map<std::string, std::set<std::string>, std::less<>>;

/// A skeletal animation on screen: it loads one skeleton, draws it and advances it every frame. Its parent owns it.
/// Any of its callbacks may remove it; none is called after that.
class SpineAnimation : public Node {
public:
    static constexpr Millis DEFAULT_MIX = 200ms;

    /// A text that ends in "json" is the skeleton's file, "<base>/export/skeleton.json"; any other is a folder within
    /// the options' source folder. A missing or broken file throws an Error that names it, and adds nothing.
    explicit SpineAnimation(std::string_view nameOrJsonPath, SpineOptions options = {});
    ~SpineAnimation() override;

    // Playback. Higher tracks pose over lower ones. An unknown animation is an Error.

    /// Replaces what the track plays. The animation's events are not taken as commands.
    TrackEntryRef play(int track, std::string_view animationName);
    /// With options, even empty ones, events are also run as commands; see event_commands.h.
    TrackEntryRef play(int track, std::string_view animationName, SpinePlayOptions options);
    /// Queues behind the track's last entry: `delay` after that one's start or, when 0, at its end. Runs no commands.
    TrackEntryRef latePlay(int track, std::string_view animationName, SpinePlayOptions options = {});
    /// Empties the track and hands it to a new playlist, in place of any earlier one.
    void startPlaylist(int track, std::string spec);

    void setMix(const std::vector<std::string>& fromAnimations, const std::vector<std::string>& toAnimations,
                const MixExceptions& exceptions = {}, Millis duration = DEFAULT_MIX);
    void mixAll(const MixExceptions& exceptions = {}, Millis duration = DEFAULT_MIX);

    TrackEntryRef getCurrent(int track) const;
    std::optional<std::string> getCurrentName(int track) const;
    std::map<int, TrackEntryRef> getAllAnimateTracks() const;
    /// A finished animation stays on its track, and counts.
    bool isPlaying() const;
    std::shared_ptr<const Animation> findAnimation(std::string_view name) const;

    // These two stop at once and leave the pose as it is.
    void clearTrack(int track);
    void clearAnimations();
    /// Every track fades to the setup pose.
    void resetAnimation(Millis time);
    void setEmptyAnimation(int track, double hundredthsOfSecond);
    /// Listens to every entry of every track: `addSpineEventListener(&TrackListeners::onComplete, listener)`.
    void addSpineEventListener(TrackListener TrackListeners::*kind, TrackListener listener);
    void addSpineEventListener(TrackEventListener onEvent);

    // The pose.

    void setToSetupPose();
    /// Undoes every mesh deformation.
    void resetFFD();
    void resetToSetup();
    /// An empty name does nothing.
    void setSkin(std::string_view name);
    /// Advances and redraws at once, also while paused. `updateNow(10s)` jumps to the end of an animation.
    void updateNow(Millis time);
    /// Redraws the pose as it is.
    void updateAttachmentNow();
    bool isRendered() const { return isRendered_; }

    // Bones. Points are on the stage.

    Bone& getRootBone() const;
    Bone* findBone(std::string_view name) const;
    Vec2 getBoneWorldPosition(const Bone& bone) const;
    /// Throws when there is no such bone.
    Vec2 getBoneWorldPositionByName(std::string_view name) const;
    /// The position that would put the bone at `point`.
    Vec2 getBoneLocalPosition(const Bone& bone, Vec2 point) const;

    // The parts on screen, each named after its attachment.

    Group& getSpineGroup() const;
    DisplayObject* getChildByName(std::string_view name) const;
    std::vector<DisplayObject*> getChildrenByCondition(const std::function<bool(DisplayObject&)>& condition) const;
    /// First centres the drawing on the node's origin, so `translate({})` does only that.
    void translate(Vec2 offset) override;

    // The frame update, which runs from creation on.

    /// The first frame after a `stopUpdate` makes up for all the time since.
    void startUpdate();
    void stopUpdate() { frameListener_.cancel(); }
    /// Time spent paused is skipped.
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }
    bool isPurged() const { return isRemoved() || !parent(); }

    std::string getSkinRootPath() const { return basePath_ + "images/"; }
    std::string getJsonRootPath() const { return basePath_ + "export/"; }
    const std::string& getJsonFile() const { return jsonFileName_; }
    /// The skeleton's name within the source folder; nothing for a file elsewhere.
    std::optional<std::string> getRelativeJsonFilename() const;
    /// The picture file of an attachment's name or path.
    virtual std::string imageLoader(std::string_view path) const;

    SkeletonExt& skeleton() const { return *skeleton_; }
    AnimationStateExt& state() const { return *state_; }
    const SkeletonData& skeletonData() const;

protected:
    /// Loads the skeleton, draws its setup pose and starts the frame update.
    void onCreate() override;
    void onRemove() override;

    virtual std::shared_ptr<const SkeletonData> createSkeletonData();
    /// May answer other data, to be used instead.
    virtual std::shared_ptr<const SkeletonData> onDataImport(std::shared_ptr<const SkeletonData> data) { return data; }
    virtual std::unique_ptr<SkeletonExt> createSkeleton(std::shared_ptr<const SkeletonData> data, Group& group);
    /// Runs before the first draw, to install part factories.
    virtual void extendSkeleton();
    /// Every frame, after the pose and before the redraw.
    virtual void onUpdate(Millis /*deltaTime*/) {}
    virtual void onPlaylistUpdate();

    /// The picture of a region, at its listed size or, when it is not listed, at `size`.
    DisplayObject& addPartImage(Group& parent, const std::string& attachmentName, Vec2 size) const;

private:
    void enterFrame();
    /// False when a callback has removed the node.
    bool advance(Millis time);

    SpineOptions options_;
    std::string basePath_;
    std::string jsonFileName_;
    std::unique_ptr<SkeletonExt> skeleton_;
    std::unique_ptr<AnimationStateExt> state_;
    std::map<int, std::unique_ptr<Playlist>> playlists_;
    Subscription frameListener_;
    std::optional<Millis> lastTime_;
    bool isPaused_ = false;
    bool isRendered_ = false;
};

}  // namespace dz
