#pragma once

#include "bricks/views/pictures/layer_list.h"
#include "engine/render/image_sheet.h"
#include "foundation/display/node.h"

namespace dz {

class Shape;

/// A palette's thumbnail of a coloured piece: one rectangle for each layer, filled from the palette's sheet and
/// coloured afresh whenever the palette's colour changes.
class ColoredBlockThumb : public Node {
public:
    /// From "<piece key>/<layer name>" to a frame, counted from 0.
    using FrameIndex = std::map<std::string, int, std::less<>>;

    /// `path` is the piece's white key. Throws when a layer has no frame.
    ColoredBlockThumb(std::string path, std::vector<LayerEntry> layerList, std::span<const Rect> frames,
                      const FrameIndex& frameIndexDict);

    const std::string& path() const { return path_; }

    /// Without `rgba` the layers are filled, but keep whatever colouring they had.
    void setFillAndColor(const ImageSheet& sheet, std::optional<Color> rgba, std::string_view colorName);

private:
    struct Layer {
        Shape* rect;
        LayerSlot slot;
    };

    std::string path_;
    std::vector<Layer> layers_;
    FrameIndex frameOfLayer_;
};

}  // namespace dz
