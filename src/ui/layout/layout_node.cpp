#include "ui/layout/layout_node.h"

#include "foundation/display/world.h"

namespace dz {

const LayoutInfo& layoutInfoOf(const DisplayObject& object) {
    const auto* info = object.find<LayoutInfo>();
    require(info, "[{}] is not a layer of a layout", object.name());
    return *info;
}

void LayoutNode::addChild(std::string key, DisplayObject& object) {
    insert(object);
    repalceChild(std::move(key), object);
}

DisplayObject* LayoutNode::getChild(std::string_view key) const {
    const auto found = childrenDict_.find(key);
    return found == childrenDict_.end() ? nullptr : found->second.get();
}

const LayerSetting* LayoutNode::getChildCustomSetting(std::string_view key) const {
    const DisplayObject* found = getChild(key);
    const auto* info = found ? found->find<LayoutInfo>() : nullptr;
    return info ? &info->element->setting : nullptr;
}

void LayoutNode::centering() {
    if (numChildren() > 0) display::resetGroupCenter(*this);
}

}  // namespace dz
