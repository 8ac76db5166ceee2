#pragma once

#include <memory>
#include <string_view>

#include "devtools/base.h"

namespace dz {

class GodotLoader;
class GodotSprite;

/// The loader of scene exports at work: a small garden scene that a drag anywhere moves about. Three checks come with
/// it, each also an experiment of the start-up switch: a butterfly that a path export built here flies round a loop
/// (`curve`), a stone cut out of an atlas by a sprite record built here (`sprite`), and the physics of the physics
/// pages (`physics`).
class TestGodotKestroEditor final : public TestBase {
public:
    static constexpr const char* SCENE = "assets/levels/export/test/test02.json";
    /// The experiments' names for the switch, the default first.
    static constexpr std::string_view EXPERIMENTS[] = {"scene", "curve", "sprite", "physics"};

    TestGodotKestroEditor();
    ~TestGodotKestroEditor() override;

    /// Builds the path export's follower in `group`, puts it on the screen's centre and starts it.
    void testCurve(Group& group);
    /// Builds the sprite record's stone at the screen's centre and logs its fields.
    void testSprite();
    void initPhysics();

    /// What the scene was loaded into: the group that the finger drags.
    Handle<Group> scene;
    Handle<DisplayObject> follower;
    Handle<GodotSprite> stone;
    bool physics = false;

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;

    std::unique_ptr<GodotLoader> sceneLoader_;
    std::unique_ptr<GodotLoader> pathLoader_;
};

}  // namespace dz
