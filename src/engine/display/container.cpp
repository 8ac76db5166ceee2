/*
 * Gives a group a box of set size that clips drawing and touches, whatever its children cover.
 */
#include "engine/display/container.h"

#include "engine/render/painter.h"

namespace dz {

Container::Container(Vec2 size) : size_(size) {
    setAnchorChildren(true);
}

// Resizes the clip box itself where the base setter would scale, so the children keep their size.
void Container::setWidth(double width) {
    size_.x = width;
    boundsChanged();
}

void Container::setHeight(double height) {
    size_.y = height;
    boundsChanged();
}

bool Container::admitsTouchAt(Vec2 local) const {
    return clipBox().contains(local) && Group::admitsTouchAt(local);
}

void Container::draw(Painter& painter, const Placement& placement) const {
    painter.drawChildrenClipped(*this, clipBox(), placement);
}

}  // namespace dz
