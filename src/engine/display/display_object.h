#pragma once

#include <optional>
#include <string>

#include "engine/core/attachments.h"
#include "engine/core/signal.h"
#include "engine/core/transform.h"
#include "engine/input/touch_event.h"

namespace dz {

class Body;
class Group;
class Painter;
struct Mask;
struct Placement;

/// How a physics body hears about its object. The body lives in the object's attachments.
class BodyLink {
public:
    /// Code has set the position or the rotation.
    virtual void objectMoved() = 0;
    /// The object has left the tree for good.
    virtual void objectRemoved() = 0;

protected:
    ~BodyLink() = default;
};

/// Anything in the display tree. Made by `parent.add<T>(...)` and owned by that parent; everyone else holds a Handle.
/// Removal empties the handles and ends what the object owns at once; it is finalized and freed at the end of the
/// frame.
class DisplayObject : public Owner, public Attachments {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// For `Handle<Derived>` write `Handle{this}`.
    Handle<DisplayObject> handle() { return this; }
    /// Null when the object is not a `T`.
    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }

    /// What play scripts and error messages call the object. Pictures carry their path.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree.

    Group* parent() const { return parent_; }
    virtual Group* asGroup() { return nullptr; }
    bool isRemoved() const { return !isAlive(); }
    /// Takes the object and all below it out of the tree. Harmless the second time. An ancestor's removal does not
    /// come through here, so clean-up belongs in `onRemove`.
    virtual void removeSelf();
    /// Emitted by the object's own `removeSelf`, while it is still in the tree.
    Signal<>& removeSelfSignal();
    void toFront();
    void toBack();

    // Placement, in the parent's coordinates. Tweens and the short forms go through the virtual setters.

    Vec2 position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    virtual void setPosition(Vec2 position);
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    virtual void translate(Vec2 offset) { setPosition(position_ + offset); }

    /// Degrees clockwise, never wrapped.
    double rotation() const { return rotation_; }
    virtual void setRotation(double degrees);
    virtual void rotate(double degrees) { setRotation(rotation_ + degrees); }

    Vec2 scaleXY() const { return scale_; }
    double xScale() const { return scale_.x; }
    double yScale() const { return scale_.y; }
    virtual void setScaleXY(Vec2 scale);
    void setScale(double scale) { setScaleXY({scale, scale}); }
    void setXScale(double scale) { setScaleXY({scale, scale_.y}); }
    void setYScale(double scale) { setScaleXY({scale_.x, scale}); }
    /// Multiplies the present scale.
    virtual void scale(double x, double y) { setScaleXY(scale_ * Vec2{x, y}); }

    /// The point of the object's box that the position places; (0.5, 0.5) is its centre.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    void setAnchorX(double x) { setAnchor({x, anchor_.y}); }
    void setAnchorY(double y) { setAnchor({anchor_.x, y}); }
    /// The point of the object's own coordinates that its position places.
    virtual Vec2 anchorPoint() const;

    // Size.

    /// The box in the object's own coordinates. An empty group has none.
    virtual std::optional<Rect> localBounds() const = 0;
    /// Unscaled.
    Vec2 size() const { return localBounds().value_or(Rect{}).size(); }
    double width() const { return size().x; }
    double height() const { return size().y; }
    /// Shapes override these to resize themselves; anything else is scaled to the size.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(Vec2 size);

    /// The upright box on the stage, hidden children included. For an empty group, the point where it stands.
    Rect contentBounds() const;
    Vec2 contentSize() const { return contentBounds().size(); }
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }
    /// The upright box after `toSpace`, which maps the object's own coordinates.
    virtual std::optional<Rect> boundsThrough(const Transform& toSpace) const;

    // Coordinates.

    /// From the object's own coordinates to its parent's.
    Transform transform() const;
    /// From the object's own coordinates to the stage's.
    Transform contentTransform() const;
    Vec2 localToContent(Vec2 point = {}) const { return contentTransform().apply(point); }
    /// (0, 0) while a scale on the way is 0.
    Vec2 contentToLocal(Vec2 point) const;

    // Appearance.

    double alpha() const { return alpha_; }
    /// Clamped to 0..1.
    virtual void setAlpha(double alpha);
    bool isVisible() const { return isVisible_; }
    virtual void setVisible(bool isVisible) { isVisible_ = isVisible; }

    /// Null without one. It may be changed in place.
    Mask* mask() const { return mask_.get(); }
    void setMask(Mask mask);
    void clearMask();

    /// Called by the renderer, only while the object is visible. `placement` includes the object's own transform and
    /// alpha. It must not change the tree.
    virtual void draw(Painter& /*painter*/, const Placement& /*placement*/) const {}

    // Touch.

    /// Lets the object be touched while it is hidden or has alpha 0.
    bool isHitTestable() const { return isHitTestable_; }
    void setHitTestable(bool isHitTestable) { isHitTestable_ = isHitTestable; }
    /// False where a clip or a mask cuts the object, and all below it, away.
    virtual bool admitsTouchAt(Vec2 /*local*/) const { return true; }

    /// Listens for as long as the object lives. Answer true to keep the event from whatever lies below.
    Ticket onTouch(TouchListener listener) { return touchSignal().connect(*this, std::move(listener)); }
    Ticket onTap(TapListener listener) { return tapSignal().connect(*this, std::move(listener)); }
    /// For listeners that belong to someone else.
    Responders<const TouchEvent&>& touchSignal();
    Responders<const TapEvent&>& tapSignal();
    bool isTouchable() const;
    /// Hands an event to this object's listeners alone, with itself as the target.
    bool dispatchTouch(TouchEvent event);
    bool dispatchTap(TapEvent event);

    /// Emitted once at the end of the frame of the removal, after `onRemove`. The object itself has expired by then, so
    /// a listener needs another owner.
    Signal<>& finalizeSignal();

    // Physics.

    /// Null until `physics().addBody`. Ask again each time: a body may be removed or rebuilt.
    Body* body() const;
    void setBodyLink(BodyLink* link) { bodyLink_ = link; }
    /// Takes over the pose that the body has reached, without telling the body.
    void followBody(Vec2 position, double rotation);

protected:
    /// The second step of making an object: it has its parent now, and overrides can be called.
    virtual void onCreate() {}
    /// Runs once at the end of the frame in which the object or an ancestor was removed, parents first. The children
    /// are still there, but handles to them are empty.
    virtual void onRemove() {}

    /// Call whenever `localBounds` would answer differently.
    void boundsChanged();

private:
    friend class Group;
    friend class Engine;
    struct Listeners;
    using Owner::expire;
    using Owner::renew;

    Listeners& listeners();
    void placementChanged();
    void takeOut();
    void expireTree();
    void finalizeTree();
    void releaseTree();

    // What moving an object touches comes first, after its bases' fields, and what drawing it touches next.
    Group* parent_ = nullptr;
    BodyLink* bodyLink_ = nullptr;
    double rotation_ = 0;
    double alpha_ = 1;
    mutable bool isTransformStale_ = true;
    bool isVisible_ = true;
    bool isHitTestable_ = false;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5, 0.5};
    mutable Transform transform_;
    std::unique_ptr<Mask> mask_;
    std::unique_ptr<Listeners> listeners_;
    std::string name_;
};

}  // namespace dz
