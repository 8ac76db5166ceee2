/*
 * Converts stage steps to parent coordinates and retires components.
 */
#include "ui/components/component.h"

#include "engine/display/group.h"
#include "engine/engine.h"

namespace dz {

Vec2 Component::stepInParent(Vec2 from, Vec2 to) const {
    const Group* parent = target_.parent();
    // Subtracting two converted points cancels the parent's position but keeps its scale.
    return parent ? parent->contentToLocal(to) - parent->contentToLocal(from) : to - from;
}

void component::retire(std::unique_ptr<Component> component) {
    component->disable();
    engine().retire(std::move(component));
}

}  // namespace dz
