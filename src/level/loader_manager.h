#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/owner.h"
#include "engine/display/group.h"
#include "level/godot/godot_loader.h"
#include "level/scene_loader.h"

namespace dz {

/// The depth layers of a level, from back to front.
enum class LevelLayer {
    Backmost,
    Behind0,
    Concrete0,
    Concrete1,
    Behind,
    Behind2,
    Player,
    Grounds,
    Front0,
    Front,
    Front2,
    Front3,
    FrontCover,
    Foremost,
};

/// What level data calls each LevelLayer; also the name of its group.
inline constexpr std::array<std::string_view, 14> LEVEL_LAYER_NAMES{
    "backmost", "behind0", "concrete0", "concrete1", "behind", "behind2",    "player",
    "grounds",  "front0",  "front",     "front2",    "front3", "frontCover", "foremost"};

/// The tags that make a sprite one of a level's marks.
struct MarkerTags {
    int start = 1;
    int goal = 2;
    int test = 3;
    int viewLeft = 4;
    int viewRight = 5;
    int viewTop = 6;
    int viewBottom = 7;
};

/// Keeps the scenes on screen in fixed depth layers, owns their loaders and knows their marks. The host of a level
/// (the game, the test drive, the home scene) owns it.
class LoaderManager : public Owner {
public:
    /// Makes the depth layers inside `layer`, or inside a new group on the stage.
    explicit LoaderManager(Group& layer);
    LoaderManager();

    /// The group that holds all depth layers. These two throw after the manager's removal.
    Group& layer() const { return *layer_; }
    Group& layer(LevelLayer which) const { return *allLayers_[static_cast<size_t>(which)]; }
    /// The depth layer of that name, or null.
    Group* layerNamed(std::string_view name) const;
    /// The named layer; failing that, whichever of "behind", "grounds" and "front" the object lies in; else null.
    Group* getLayer(const DisplayObject& object, std::string_view name = {}) const;
    /// Moves the object's top-level group out of "behind", "grounds" or "front" into `group`.
    void addToLayer(DisplayObject& object, Group& group) const;

    /// Takes a freshly built scene's start and goal marks, spreads it over the layers and keeps its loader.
    template <std::derived_from<SceneLoader> T>
    T& addLoader(std::unique_ptr<T> loader) {
        T& kept = *loader;
        add(std::move(loader));
        return kept;
    }
    /// Moves the root's children into "behind", "grounds" and "front", around the one named "road", and notes them in
    /// the loader's `grounds` and `allKestroGroups`.
    void spreadOverLayers(SceneLoader& loader) const;
    /// Only keeps the loader, for callers that place its scene and read its marks themselves.
    template <std::derived_from<SceneLoader> T>
    T& keepLoader(std::unique_ptr<T> loader) {
        T& kept = *loader;
        keep(std::move(loader));
        return kept;
    }
    const std::vector<std::unique_ptr<SceneLoader>>& loaders() const { return loaders_; }

    /// Names are unique within a loader, not within a level. Null when there is no such object or no loader.
    DisplayObject* spriteWithUniqueName(std::string_view name, const Handle<SceneLoader>& loader) const;
    /// The registered objects of every loader on screen.
    ObjectList getAllSprites() const;
    /// Those that `addLoader` has gathered and that still exist.
    ObjectList allSprites() const;

    /// First phase of a level switch: the old level stays on screen, without joints and bodies. The vehicle keeps its.
    void clearPhysics();
    /// Second phase, once the next level is built: removes the old one.
    void clear();

    /// Removes every scene and the layer group.
    void removeSelf();
    /// The same, but the emptied layer group stays.
    void removeSelf2();

    void setLevelHelperTags(const MarkerTags& tags) { lhTag = tags; }

    MarkerTags lhTag;
    // A level switch leaves the marks alone, but each goes empty with its object.
    Handle<DisplayObject> carPosMark;
    Handle<DisplayObject> endPosMark;
    bool hasTestTag = false;
    Handle<DisplayObject> viewLeftTag;
    Handle<DisplayObject> viewRightTag;
    Handle<DisplayObject> viewTopTag;
    Handle<DisplayObject> viewBottomTag;

private:
    void add(std::unique_ptr<SceneLoader> loader);
    void keep(std::unique_ptr<SceneLoader> loader);
    bool isSceneLayer(const Group* group) const;

    Handle<Group> layer_;
    std::array<Handle<Group>, LEVEL_LAYER_NAMES.size()> allLayers_;
    std::vector<std::unique_ptr<SceneLoader>> loaders_;
    ObjectList allSprites_;
    ObjectList prevAllGroups_;
    std::vector<std::unique_ptr<SceneLoader>> preLoaders_;
};

}  // namespace dz
