#pragma once

#include <memory>
#include <string>

#include "engine/core/owner.h"
#include "engine/physics/joint.h"
#include "level/plist/lh_object.h"

namespace dz {

class LHSprite;
class SceneLoader;

/// One joint of a property-list scene between two of its sprites. The record exists also when no physics joint could
/// be made (a sprite missing, both the same, a kind that is not supported); the scene loader files it by name and
/// owns it, and both sprites list it while it holds a physics joint.
class LHJoint : public Owner {
public:
    /// Nothing, with a console line, without an entry. Without a loader, a record without a physics joint.
    static std::unique_ptr<LHJoint> jointWithDictionary(const std::optional<LHDictionary>& entry, SceneLoader* loader);
    void createJointFromDictionary(const LHDictionary& entry);
    /// Takes the record out of its loader's map and of both sprites' lists, and removes the physics joint.
    void removeSelf();

    Handle<Joint> kestroJoint;
    Handle<SceneLoader> lhParentLoader;
    std::string lhUniqueName;
    int lhTag = 0;
    Handle<LHSprite> lhSpriteA;
    Handle<LHSprite> lhSpriteB;
    std::string lhJointType = "distance";
};

/// How a scene loader lets go of a joint record that removes itself.
class LHJointOwner {
public:
    virtual void forgetJoint(const LHJoint& joint) = 0;

protected:
    ~LHJointOwner() = default;
};

}  // namespace dz
