#pragma once

#include <map>

#include "foundation/display/node.h"
#include "ui/layout/layout_decode.h"

namespace dz {

/// The layer that an object was built from; an attachment of that object, which is named after the layer's key.
struct LayoutInfo {
    /// Keeps the whole document alive.
    std::shared_ptr<const LayoutElement> element;
    /// The picture that it shows or, for a placeholder, would have shown.
    std::string filePath;
};

/// Throws for an object that no layout has built.
const LayoutInfo& layoutInfoOf(const DisplayObject& object);

/// A group of a loaded layout, or its root: its children can be found by key.
class LayoutNode : public Node {
public:
    using Dictionary = std::map<std::string, Handle<DisplayObject>, std::less<>>;

    explicit LayoutNode(std::string loadPath) : loadPath_(std::move(loadPath)) {}

    /// Puts the object on top. An earlier child of that key stays, but is no longer found.
    void addChild(std::string key, DisplayObject& object);
    /// Records the object under the key, wherever it stands.
    void repalceChild(std::string key, DisplayObject& object) { childrenDict_[std::move(key)] = object; }
    /// Null when there is none.
    DisplayObject* getChild(std::string_view key) const;
    const Dictionary& getChildrenDictionary() const { return childrenDict_; }
    const LayerSetting* getChildCustomSetting(std::string_view key) const;

    /// Moves the origin to the centre of the children, which stay where they are on the screen.
    void centering();

    /// The layout's name or path, as its caller gave it.
    const std::string& loadPath() const { return loadPath_; }

private:
    std::string loadPath_;
    Dictionary childrenDict_;
};

}  // namespace dz
