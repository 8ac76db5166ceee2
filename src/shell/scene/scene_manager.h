#pragma once

#include <functional>
#include <map>

#include "engine/core/owner.h"
#include "shell/scene/scene_info.h"
#include "shell/scene/scene_transition.h"

namespace dz {

class DisplayObject;
class MyScene;

/// Makes scenes by name and changes between them. Its table is filled in app/registries/scenes.cpp.
/// An app-wide service.
class SceneManager : public Owner {
public:
    using Factory = std::function<std::unique_ptr<MyScene>()>;

    SceneManager();
    ~SceneManager() override;

    template <class Scene>
    void add(std::string_view name) {
        add(name, [] { return std::make_unique<Scene>(); });
    }
    void add(std::string_view name, Factory factory) { factories_[std::string(name)] = std::move(factory); }
    bool has(std::string_view name) const { return factories_.contains(name); }

    /// The old scene is destroyed before the new one is created, unless a slide shows both. A change asked for during
    /// another follows it. Throws for a name that is not in the table.
    void gotoScene(SceneInfo info, SceneTransition transition = {});
    /// Hides and destroys the current scene, and enters none.
    void close();

    /// Null before the first scene, and while the old one fades out.
    MyScene* current() const { return current_.get(); }
    /// Empty when there is none.
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }
    bool isChanging() const { return isChanging_; }

private:
    struct Request {
        SceneInfo info;
        SceneTransition transition;
    };

    void fade(const SceneInfo& info, Millis time);
    void slide(const SceneInfo& info, SceneTransition transition);
    void beginLeaving();
    void finishLeaving();
    void beginEntering(const SceneInfo& info);
    void finishEntering();
    /// Covers the scenes, invisibly at first, so that neither can be touched during an animation.
    void raiseVeil();

    std::map<std::string, Factory, std::less<>> factories_;
    std::unique_ptr<MyScene> current_;
    std::unique_ptr<MyScene> leaving_;
    std::string currentName_;
    std::string previousName_;
    std::optional<Request> waiting_;
    Handle<DisplayObject> veil_;
    bool isChanging_ = false;
};

SceneManager& sceneManager();

}  // namespace dz
