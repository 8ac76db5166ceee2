/*
 * Holds an object's pose and listeners and carries it through removal. Setters only mark the
 * cached transform stale and tell the parent, whose box may have changed; the matrix is rebuilt
 * when next asked for. Removal takes ownership from the parent and gives it to the engine. The
 * tree walks cover expiry, finalizing and release, each handling an object before its children.
 * Release drops the very listeners that finalizing emits to, so it has to come after.
 */
#include "engine/display/display_object.h"

#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/render/paint.h"

namespace dz {

// Allocated on first use, so an object that nobody listens to carries just a null pointer.
struct DisplayObject::Listeners {
    Responders<const TouchEvent&> touch;
    Responders<const TapEvent&> tap;
    Signal<> removeSelf;
    Signal<> finalize;
    bool isRemovingSelf = false;
};

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    expire();
    clearAttachments();
}

void DisplayObject::removeSelf() {
    // The flag is set before emitting, so a listener that calls removeSelf again causes no second
    // signal. That inner call takes the object out at once, and the outer takeOut then finds no
    // parent and does nothing.
    if (listeners_ && !isRemoved() && !std::exchange(listeners_->isRemovingSelf, true)) listeners_->removeSelf.emit();
    takeOut();
}

void DisplayObject::takeOut() {
    if (isRemoved() || !parent_) return;
    engine().finalizeLater(parent_->release(*this));
}

void DisplayObject::expireTree() {
    expire();
    if (bodyLink_) bodyLink_->objectRemoved();
    if (Group* group = asGroup()) {
        for (DisplayObject& child : group->children()) child.expireTree();
    }
}

void DisplayObject::finalizeTree() {
    engine().guarded([this] {
        onRemove();
        if (listeners_) listeners_->finalize.emit();
    });
    if (Group* group = asGroup()) {
        for (DisplayObject& child : group->children()) child.finalizeTree();
    }
}

// Attachments and listeners may refer to the whole object, so they go while it is still whole.
void DisplayObject::releaseTree() {
    clearAttachments();
    listeners_.reset();
    if (Group* group = asGroup()) {
        for (DisplayObject& child : group->children()) child.releaseTree();
    }
}

void DisplayObject::toFront() {
    if (parent_) parent_->insert(*this);
}

void DisplayObject::toBack() {
    if (parent_) parent_->insert(0, *this);
}

void DisplayObject::setPosition(Vec2 position) {
    position_ = position;
    placementChanged();
    if (bodyLink_) bodyLink_->objectMoved();
}

void DisplayObject::setRotation(double degrees) {
    rotation_ = degrees;
    placementChanged();
    if (bodyLink_) bodyLink_->objectMoved();
}

void DisplayObject::followBody(Vec2 position, double rotation) {
    position_ = position;
    rotation_ = rotation;
    placementChanged();
}

void DisplayObject::setScaleXY(Vec2 scale) {
    scale_ = scale;
    placementChanged();
}

void DisplayObject::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    placementChanged();
}

void DisplayObject::setWidth(double newWidth) {
    // The width is unscaled, so repeating a call gives the same result: an object 50 wide set to
    // 200 gets scale 4 each time. One without width is left alone, as no scale could widen it.
    if (width() > 0) setXScale(newWidth / width());
}

void DisplayObject::setHeight(double newHeight) {
    if (height() > 0) setYScale(newHeight / height());
}

void DisplayObject::setSize(Vec2 size) {
    setWidth(size.x);
    setHeight(size.y);
}

void DisplayObject::setAlpha(double alpha) {
    alpha_ = std::clamp(alpha, 0.0, 1.0);
}

void DisplayObject::setMask(Mask mask) {
    // A mask without a texture removes the present one.
    mask_ = mask.texture ? std::make_unique<Mask>(std::move(mask)) : nullptr;
}

void DisplayObject::clearMask() {
    mask_.reset();
}

void DisplayObject::placementChanged() {
    isTransformStale_ = true;
    if (parent_) parent_->childrenChanged();
}

void DisplayObject::boundsChanged() {
    // The anchor's offset depends on the size, so a new box makes the transform stale as well.
    placementChanged();
}

Vec2 DisplayObject::anchorPoint() const {
    // Assumes a box centred on the origin: 100 by 40 with anchor (0, 0) gives (-50, -20). The
    // default anchor is answered without asking for the size, which can be costly to work out.
    return anchor_ == Vec2{0.5, 0.5} ? Vec2{} : (anchor_ - Vec2{0.5, 0.5}) * size();
}

Transform DisplayObject::transform() const {
    if (isTransformStale_) {
        transform_ = Transform::from(position_, rotation_, scale_);
        // Shifts the object so that its anchor point lands on the position. With position (10,
        // 20), scale 2 and the anchor point (-50, -20), the origin goes to (110, 60), and the
        // anchor point back to (10, 20).
        const Vec2 origin = transform_.apply(-anchorPoint());
        transform_.tx = origin.x;
        transform_.ty = origin.y;
        isTransformStale_ = false;
    }
    return transform_;
}

Transform DisplayObject::contentTransform() const {
    // Walks up to the root on each call; only the local matrices are cached.
    return parent_ ? parent_->contentTransform() * transform() : transform();
}

Vec2 DisplayObject::contentToLocal(Vec2 point) const {
    const auto inverse = contentTransform().inverse();
    return inverse ? inverse->apply(point) : Vec2{};
}

std::optional<Rect> DisplayObject::boundsThrough(const Transform& toSpace) const {
    const auto bounds = localBounds();
    if (!bounds) return std::nullopt;
    return toSpace.apply(*bounds);
}

Rect DisplayObject::contentBounds() const {
    const Transform toStage = contentTransform();
    return boundsThrough(toStage).value_or(Rect::at(toStage.apply(Vec2{})));
}

DisplayObject::Listeners& DisplayObject::listeners() {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

Signal<>& DisplayObject::removeSelfSignal() {
    return listeners().removeSelf;
}

Responders<const TouchEvent&>& DisplayObject::touchSignal() {
    return listeners().touch;
}

Responders<const TapEvent&>& DisplayObject::tapSignal() {
    return listeners().tap;
}

Signal<>& DisplayObject::finalizeSignal() {
    return listeners().finalize;
}

bool DisplayObject::isTouchable() const {
    // Listeners may exist for removal alone, so both touch lists are checked.
    return listeners_ && !(listeners_->touch.isEmpty() && listeners_->tap.isEmpty());
}

bool DisplayObject::dispatchTouch(TouchEvent event) {
    // The event is a copy, so the caller's target stays as it was.
    event.target = this;
    return isAlive() && listeners_ && listeners_->touch.emit(event);
}

bool DisplayObject::dispatchTap(TapEvent event) {
    event.target = this;
    return isAlive() && listeners_ && listeners_->tap.emit(event);
}

}  // namespace dz
