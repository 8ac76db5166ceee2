#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/owner.h"
#include "engine/platform/directories.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_joint.h"
#include "level/plist/lh_object.h"
#include "level/scene_loader.h"

namespace dz {

class LHBatch;
class LHBezier;
class LHLayer;
class LHParallaxNode;
class LHSprite;
struct CollisionEvent;

/// What the editor writes as a scene's author; a file that says otherwise is not read.
inline constexpr std::string_view LEVEL_HELPER_AUTHOR = "Vesu Dozomat content bake";

/// The tag names that the editor offers, from 0.
inline constexpr int NUMBER_OF_TAGS = 40;
extern const std::array<std::string_view, NUMBER_OF_TAGS> LevelHelper_TAG;

/// A contact between two tagged objects, as a tag-pair callback gets it: the objects in the order of the pair, each
/// with the fixture that touches.
struct LHCollision {
    const CollisionEvent& event;
    Handle<DisplayObject> spriteA;
    Handle<DisplayObject> spriteB;
    std::string lhFixtureNameA;
    int lhFixtureIdA = 0;
    std::string lhFixtureNameB;
    int lhFixtureIdB = 0;
};
using LHCollisionCallback = std::function<void(const LHCollision&)>;

/// The options of `loadLevel` of the level entry, filled in for each object it gives.
struct LevelHelperEntryFields {
    /// The sprites of the main layer at load time, with its roads and grounds.
    ObjectList allKestroSprites;
    std::vector<Handle<LHBezier>> allBezierNodes;
};

/// Reads one property-list scene file and builds its display tree: a main layer of batches, sprites, beziers, roads
/// and grounds and nested layers; on request also its joints, parallaxes, path movement, gravity, world boundaries
/// and background. It answers lookups by name and tag through its main layer. The tree is built inside a group of its
/// own on `parent`, which the LoaderManager may spread over its layers; the loader removes what is left of it.
class LevelHelperLoader : public SceneLoader, public LHJointOwner {
public:
    /// Reads the file at once from the levels folder in force, else from the top of `baseDirectory`. A missing or
    /// foreign file leaves the loader empty, with a console line.
    LevelHelperLoader(Group& parent, std::string fileName, Directory baseDirectory = Directory::Resource);
    ~LevelHelperLoader() override;
    LevelHelperLoader(const LevelHelperLoader&) = delete;
    LevelHelperLoader& operator=(const LevelHelperLoader&) = delete;

    /// Whether a scene was read.
    bool isRead() const { return isRead_; }

    // Instantiating.
    /// The app's programme: the node tree and the views of its roads and grounds.
    void instantiateObjects();
    void instantiateSprites() { instantiateObjects(); }
    /// Everything, with loading progress events.
    void OriginalInstantiateObjects();
    void createGravity();
    void createAllNodes();
    void createAllBezierTracksView();
    void createBackgroundColor();
    void removeBackgroundColor();
    void createAllJoints();
    void createParallaxes();
    void startAllPaths() override;
    /// Static walls along the sides of the file's rectangle, in the main layer, moved by the offset.
    void createPhysicBoundaries(Vec2 offset = {});
    void callLoadingProgressWithValue(double progress);

    // Lookups through the main layer; null or empty, with a console line, before it exists.
    LHLayer* mainLayer() const { return mainLHLayer.get(); }
    LHLayer* layerWithUniqueName(std::string_view name) const;
    DisplayObject* batchWithUniqueName(std::string_view name) const override;
    /// After the level entry's load, the last of `allKestroSprites` of that name.
    DisplayObject* spriteWithUniqueName(std::string_view name) const override;
    LHBezier* bezierWithUniqueName(std::string_view name) const;
    std::vector<LHBatch*> allBatches() const;
    ObjectList allSprites() const;
    std::vector<LHBezier*> allBeziers() const;
    /// The main layer's, then the main layer itself.
    std::vector<LHLayer*> allLayers() const;
    std::vector<LHBatch*> batchesWithTag(int tag) const;
    ObjectList spritesWithTag(int tag) const override;
    std::vector<LHBezier*> beziersWithTag(int tag) const;
    std::vector<LHLayer*> layersWithTag(int tag) const;
    DisplayObject* anySpriteWithTag(int tag) const override;

    LHJoint* jointWithUniqueName(std::string_view name) const;
    LHParallaxNode* parallaxWithUniqueName(std::string_view name) const;
    std::vector<LHJoint*> allJoints() const;
    std::vector<LHParallaxNode*> allParallaxes() const;
    std::vector<LHJoint*> jointsWithTag(int tag) const;
    /// Those whose names hold a match of a text pattern.
    std::vector<LHJoint*> jointsWithPattern(std::string_view pattern) const;
    LHRect getGameWorldRect() const { return lhGameWorldRect; }
    bool isGravityZero() const;
    bool hasPhysicBoundaries() const;
    std::optional<LHRect> getPhysicBoundariesRect() const;

    // Joints and tracks.
    void removeAllJoints() override;
    void removeJoint(std::string_view name) override;
    void forgetJoint(const LHJoint& joint) override;
    /// A new road and ground of the same bezier with some options changed, sharing its holes, made on top of the
    /// track's parent.
    LHBezierTrack& cloneBezeirTrack(LHBezierTrack& track, const OnLoadAction& overrides = {});

    // Tag-pair collision callbacks: at most one runs for a contact, the one whose pair matches its order first.
    void useLevelHelperCollisionHandling();
    void registerBeginOrEndCollisionCallbackBetweenTags(int tagA, int tagB, LHCollisionCallback callback);
    void cancelBeginOrEndCollisionCallbackBetweenTags(int tagA, int tagB);
    void registerPreCollisionCallbackBetweenTags(int tagA, int tagB, LHCollisionCallback callback);
    void cancelPreCollisionCallbackBetweenTags(int tagA, int tagB);
    void registerPostCollisionCallbackBetweenTags(int tagA, int tagB, LHCollisionCallback callback);
    void cancelPostCollisionCallbackBetweenTags(int tagA, int tagB);
    void collision(const CollisionEvent& event);
    void preCollision(const CollisionEvent& event);
    void postCollision(const CollisionEvent& event);

    /// Pauses the path movement, animations and parallaxes that run, and resumes just those.
    void setPaused(bool paused);

    // Sprites on request.
    /// Another sprite of the file's node of that name, on top of the main layer.
    LHSprite* createSpriteWithUniqueName(std::string_view name);
    /// A sprite of a sprite document's entry, made on `parent` for the caller to place.
    static LHSprite* createSpriteFromSHDocument(Group& parent, std::string_view spriteName, std::string_view sheetName,
                                                std::string_view documentName);
    /// One with that animation prepared, on top of the main layer.
    LHSprite* createAnimatedSpriteFromSHDocument(std::string_view spriteName, std::string_view sheetName,
                                                 std::string_view documentName, std::string_view animationName,
                                                 const std::vector<std::string>& otherAnimationNames = {});

    // What the level entry adds.
    /// Moves every sprite of `allKestroSprites`, builds its body, gives it `loaderID` and `levelName`, then makes
    /// the joints, and the walls of a scene that has them.
    void addPhysics(Vec2 offset = {}) override;
    /// The same without bodies and joints.
    void translateSprite(Vec2 offset = {}) override;
    ObjectList getSpriteByTag(int tag) const { return spritesWithTag(tag); }
    std::vector<LHBatch*> getBatchesByName(int tag) const { return batchesWithTag(tag); }
    DisplayObject* getSpriteByUniqueName(std::string_view name) const;
    /// Takes the level out of the display, then removes the loader.
    void destroy();
    /// Called by the level entry once the level is built: the lists, and `layer`.
    void takeLevelFields(LevelHelperEntryFields fields);
    /// From now on a lookup by name gives the last of `allKestroSprites` of that name.
    void useLevelLookups() { hasLevelFields_ = true; }

    // SceneLoader.
    const std::string& levelFile() const override { return levelFile_; }
    Group& view() const override { return *view_; }
    ObjectList allKestroSprites() const override;
    void addToSpritesList(DisplayObject& object) override;
    void replaceInSpritesList(const DisplayObject& old, DisplayObject& replacement) override;
    void removeSelf() override;

    Handle<LHLayer> mainLHLayer;
    /// The main layer, once the level entry has loaded the scene.
    Handle<LHLayer> layer;
    /// The sprites, for a scene loaded by the level entry's `load`.
    ObjectList members;
    std::vector<Handle<LHBezier>> allBezierNodes;
    std::map<std::string, std::unique_ptr<LHJoint>, std::less<>> loadedJoints;
    std::map<std::string, std::unique_ptr<LHParallaxNode>, std::less<>> loadedParallaxes;
    std::optional<LHArray> lhNodes, lhJoints, lhParallaxes;
    std::optional<LHDictionary> lhWb;
    Vec2 lhSafeFrame;
    LHRect lhGameWorldRect;
    std::optional<LHRect> lhBackgroundColor;
    std::optional<Vec2> lhGravityInfo;
    Handle<DisplayObject> loadedBackgroundObj;
    using CallbackMap = std::map<int, std::map<int, LHCollisionCallback>>;
    CallbackMap beginOrEndCollisionMap, preCollisionMap, postCollisionMap;

private:
    bool hasMainLayer() const;
    void dispatch(const CallbackMap& map, const CollisionEvent& event) const;
    LHSprite* addToMainLayer(LHSprite* sprite) const;
    void finishTrackView(LHBezierTrack& track, const std::vector<DisplayObject*>& candidates);

    std::string levelFile_;
    Handle<Group> view_;
    bool isRead_ = false;
    bool hasLevelFields_ = false;
    ObjectList allKestroSprites_;
    std::vector<Ticket> collisionListening_;
};

}  // namespace dz
