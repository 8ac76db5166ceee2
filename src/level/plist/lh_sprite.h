#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/millis.h"
#include "engine/display/rect_shape.h"
#include "engine/render/image_sheet.h"
#include "level/level_object.h"
#include "level/plist/lh_events.h"
#include "level/plist/lh_fixture.h"
#include "level/plist/lh_object.h"

namespace dz {

class LHAnimationNode;
class LHJoint;
class LHParallaxNode;
class LHPathNode;
class SceneLoader;

/// A named run of sheet frames that a sprite can show, one per animation it can play.
struct LHSpriteSequence {
    std::string name;
    ImageSheetRef sheet;
    /// Positions in the sheet, from 1.
    std::vector<int> frames;
    Millis time{};
    /// 0 plays for ever.
    int loopCount = 0;
};

/// The look that a sprite node asks for: a sheet frame, an animation, or a plain rectangle for a capture
/// placeholder or a tag mark.
struct LHSpriteLook {
    std::vector<LHSpriteSequence> sequences;
    std::vector<std::unique_ptr<LHAnimationNode>> animationNodes;
    /// Of a rectangle.
    Vec2 size;
    bool isLevelPlaceholder = false;
    bool isLevelTag = false;

    LHSpriteLook();
    LHSpriteLook(LHSpriteLook&&) noexcept;
    LHSpriteLook& operator=(LHSpriteLook&&) noexcept;
    ~LHSpriteLook();
};

/// A sprite of a property-list scene or of a sprite document: a sheet frame, an animated sprite that plays the
/// document's animations, or a rectangle. It keeps its node dictionary, from which its body is built later, and owns
/// its animation nodes, its path node and its fixture records. Its parent owns it.
class LHSprite : public RectShape {
public:
    /// The constructor in force: `originalSpriteWithDictionary` until the level entry switches to the dynamic-load
    /// variant. Made on top of `parent`; null, with nothing added, when no display object can be made.
    static LHSprite* spriteWithDictionary(Group& parent, const LHDictionary& node);
    static LHSprite* originalSpriteWithDictionary(Group& parent, const LHDictionary& node);
    /// Makes a sheet of its own for each sprite, without placeholders or tag marks.
    static LHSprite* mySpriteWithDictionary(Group& parent, const LHDictionary& node);
    static void setDynamicLoad(bool isDynamic);

    LHSprite(LHSpriteLook look, const LHDictionary& node);
    ~LHSprite() override;

    /// Tears down the animations, path movement, joints and fixtures, then takes the sprite out of the tree.
    void removeSelf() override;

    // Frames and animations.
    /// The `n`-th frame (from 1) of the current sequence.
    void showFrame(int n);
    const std::string& sequence() const;
    /// An unknown name keeps the current sequence.
    void setSequence(std::string_view name);
    const std::vector<LHSpriteSequence>& sequences() const { return sequences_; }

    void prepareAnimationNamed(std::string_view name);
    void playAnimation();
    void pauseAnimation();
    void restartAnimation();
    int currentAnimationFrame() const;
    void setAnimationFrame(int frame);
    void setNextFrame();
    void setPreviousFrame();
    void setNextFrameAndLoop();
    void setPreviousFrameAndLoop();
    bool isAnimationPaused() const;
    std::string animationName() const;
    int numberOfFrames() const;
    bool isAnimationAtLastFrame() const;
    void setAnimationHasEndedObserver(const Owner& owner, LHEventRegistry::Listener listener);
    void setAnimationHasChangedFrameObserver(const Owner& owner, LHEventRegistry::Listener listener);
    void removeAnimationHasEndedObserver() { lhAnimEndedObserver.cancel(); }
    void removeAnimationHasChangedFrameObserver() { lhAnimChangedFrameObserver.cancel(); }

    // The body.
    /// Chooses the physic properties of `node` (or of the document's entry when they say so), keeps them as
    /// `lhPhysicalInfo` and builds the body from them.
    void createPhysicObjectForSprite(const LHDictionary& node);
    /// Replaces the body and fixture records that this builder made before.
    void buildBody(const LHDictionary& physicProperties);

    // Joints, custom info and scale.
    const std::vector<Handle<LHJoint>>& jointsList() const { return lhAttachedJoint; }
    LHJoint* jointWithUniqueName(std::string_view name) const;
    void removeJoint(LHJoint* joint);
    void removeAllAttachedJoints();
    const std::string& userInfoClassName() const { return lhUserClassName; }
    const CustomInfo* userInfo() const;
    /// These rebuild the body from `lhPhysicalInfo`; a sprite whose body was never built stays without one.
    void transformScaleX(double scale);
    void transformScaleY(double scale);
    void transformScale(double scale);

    // Path movement, once a path node has been made for the sprite.
    /// A paused movement along the bezier of that name, from the sprite's path defaults. The bezier is looked for in
    /// the sprite's own main layer first, then in those of every loaded scene; an earlier movement stops.
    void prepareMovementOnPathWithUniqueName(std::string_view name);
    void startPathMovement();
    void pausePathMovement();
    bool isPathMovementPaused() const;
    void restartPathMovement();
    void stopPathMovement();
    const std::string& pathUniqueName() const;
    void setPathMovementRelative(bool isRelative);
    bool pathMovementRelative() const;
    // Without a path node the setters do nothing and the getters give the value in brackets.
    void setPathMovementSpeed(double seconds);
    double pathMovementSpeed() const;  // (0)
    /// 0 or 1; another value is refused with a console line.
    void setPathMovementStartPoint(int point);
    int pathMovementStartPoint() const;  // (-1)
    void setPathMovementIsCyclic(bool isCyclic);
    bool pathMovementIsCyclic() const;
    void setPathMovementRestartsAtOtherEnd(bool restarts);
    bool pathMovementRestartsAtOtherEnd() const;
    /// 0 none, 1 along x, 2 along y; another value is refused with a console line.
    void setPathMovementOrientation(int orientation);
    int pathMovementOrientation() const;  // (-1)
    void setPathMovementFlipXAtEnd(bool flip);
    bool pathMovementFlipXAtEnd() const;
    void setPathMovementFlipYAtEnd(bool flip);
    bool pathMovementFlipYAtEnd() const;
    int pathMovementCurrentPoint() const;  // (-1)
    void setPathMovementHasEndedObserver(const Owner& owner, LHEventRegistry::Listener listener);
    void setAPathmovementHasChangedPointObserver(const Owner& owner, LHEventRegistry::Listener listener);
    void removePathMovementHasEndedObserver() { lhPathMoveEndedObserver.cancel(); }
    void removePathMovementHasChangedPointObserver() { lhPathMoveChangedPointObserver.cancel(); }

    double lhZOrder = 0;
    std::string lhNodeType = "LHSprite";
    std::string shSceneName, shSheetName, shSpriteName;
    /// The node dictionary, for the body built later.
    std::optional<LHDictionary> spriteInfo;
    double lhScaleWidth = 1;
    double lhScaleHeight = 1;
    std::vector<Handle<LHJoint>> lhAttachedJoint;
    std::optional<std::vector<LHFixture>> lhFixtures;
    std::string lhUserClassName;
    std::optional<LHDictionary> lhPhysicalInfo;
    Handle<SceneLoader> lhParentLoader;

    std::string lhPathUniqueName;
    bool pathDefaultFlipX = false;
    bool pathDefaultFlipY = false;
    bool pathDefaultIsCyclic = false;
    bool pathDefaultRelativeMove = false;
    int pathDefaultOrientation = 0;
    bool pathDefaultRestartOtherEnd = false;
    double pathDefaultSpeed = 0.2;
    bool pathDefaultStartAtLaunch = false;
    int pathDefaultStartPoint = 0;
    std::unique_ptr<LHPathNode> lhPathNode;
    /// The parallax that moves it, if any.
    Handle<LHParallaxNode> lhParallaxNode;

    /// Other animations first, the main one last.
    std::vector<std::unique_ptr<LHAnimationNode>> lhAnimationNodes;
    LHAnimationNode* lhActiveAnimNode = nullptr;
    bool isLevelPlaceholder = false;
    bool isLevelTag = false;
    /// Set while the scene loader holds the movement or the animation paused.
    bool lhSpritePathMovementWasPausedByLoader = false;
    bool lhSpriteAnimWasPausedByLoader = false;

    /// The per-sprite channel of the path and animation events.
    LHEventRegistry events;
    Subscription lhAnimEndedObserver, lhAnimChangedFrameObserver;
    Subscription lhPathMoveEndedObserver, lhPathMoveChangedPointObserver;

protected:
    void onRemove() override;

private:
    void applyTextureProperties(const LHDictionary& texture);
    void stopOwnedNodes();

    std::vector<LHSpriteSequence> sequences_;
    size_t sequenceIndex_ = 0;
    std::vector<std::unique_ptr<LHAnimationNode>> retiredAnimationNodes_;
    std::vector<std::unique_ptr<LHPathNode>> retiredPathNodes_;
};

/// A sprite made straight from an entry of a sprite document, on top of `parent`. Null when any name is missing or
/// the document has no such entry. The entry keeps the document's name, as scenes give it to their sprites.
LHSprite* createSpriteFromSHDocument(Group& parent, std::string_view spriteName, std::string_view sheetName,
                                     std::string_view documentName);

}  // namespace dz
