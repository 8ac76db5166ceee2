#pragma once

#include <map>
#include <memory>
#include <string>

#include "level/plist/lh_bezier.h"
#include "level/plist/lh_joint.h"
#include "level/plist/lh_sprite.h"
#include "level/scene_loader.h"
#include "support/engine/engine_test.h"

namespace dz {

/// Builds the nodes of a baked property-list scene, as far as sprites, beziers and joints go: enough of a scene loader
/// for their builders to find each other by name.
class PlistScene : public SceneLoader, public LHJointOwner {
public:
    static constexpr const char* SAMPLER = "assets/levels/sampler.plhs";

    /// Throws when the file is missing.
    PlistScene(Group& parent, const std::string& path = SAMPLER);

    LHSprite& sprite(const std::string& name) const;
    LHBezier& bezier(const std::string& name) const;
    /// Bodies for every sprite, then the joints.
    void addPhysics(Vec2 offset = {}) override;
    std::map<std::string, std::unique_ptr<LHJoint>> joints;
    LHDictionary root;

    const std::string& levelFile() const override { return path_; }
    Group& view() const override { return *view_; }
    ObjectList allKestroSprites() const override;
    void addToSpritesList(DisplayObject& object) override;
    void replaceInSpritesList(const DisplayObject&, DisplayObject&) override {}
    DisplayObject* batchWithUniqueName(std::string_view) const override { return nullptr; }
    DisplayObject* spriteWithUniqueName(std::string_view name) const override;
    ObjectList spritesWithTag(int tag) const override;
    DisplayObject* anySpriteWithTag(int tag) const override;
    void translateSprite(Vec2 offset = {}) override;
    void startAllPaths() override {}
    void removeJoint(std::string_view name) override;
    void removeAllJoints() override;
    void removeSelf() override;
    void forgetJoint(const LHJoint& joint) override;

private:
    void build(Group& parent, const LHArray& children);

    std::string path_;
    Handle<Group> view_;
    std::map<std::string, Handle<LHSprite>, std::less<>> sprites_;
    std::map<std::string, Handle<LHBezier>, std::less<>> beziers_;
};

}  // namespace dz
