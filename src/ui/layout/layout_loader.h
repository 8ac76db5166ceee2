#pragma once

#include "ui/layout/layout_node.h"

namespace dz {

/// Builds the display tree of a layout, which then belongs to its parent; the loader is needed only for cloning.
/// A layout is named by a path that ends in ".json", or by a short name for "assets/psd/<name>/layout.json". Its
/// pictures lie in "images/" beside it.
class PSDLoader {
public:
    using Document = std::shared_ptr<const LayoutDocument>;

    /// `data` is used in place of the file, when given.
    PSDLoader(Group& parent, std::string path, Document data = {});

    static LayoutNode& createLayoutNode(Group& parent, std::string path, Document data = {});
    /// The file is read again only once nothing uses its document any more, or in test mode.
    static Document createLayoutJson(std::string_view path);
    static std::string getImagePath(std::string_view path);

    LayoutNode& node() const { return *node_; }
    const LayoutDocument& data() const { return *data_; }
    const std::string& imagePath() const { return imagePath_; }

    /// Builds an element of this layout, a leaf or a whole group, once more.
    DisplayObject& clone(Group& parent, const LayoutElement& element) const;

private:
    void loadChildren(LayoutNode& node, const std::vector<LayoutElement>& elements) const;
    DisplayObject& loadGroup(Group& parent, const LayoutElement& element) const;
    DisplayObject& loadChild(Group& parent, const LayoutElement& element) const;
    DisplayObject& createImage(Group& parent, const LayoutElement& element) const;
    DisplayObject& createPlaceholder(Group& parent, const LayoutElement& element) const;
    DisplayObject& createRect(Group& parent, const LayoutElement& element) const;
    std::string ownPicture(const LayoutElement& element) const;

    std::string loadPath_;
    std::string imagePath_;
    Document data_;
    Handle<LayoutNode> node_;
};

using LayoutLoader = PSDLoader;

}  // namespace dz
