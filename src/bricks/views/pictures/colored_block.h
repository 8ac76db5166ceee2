#pragma once

#include "bricks/catalogue/blocks_info_dict.h"
#include "engine/render/canvas.h"
#include "foundation/display/node.h"

namespace dz {

struct ColoredBlockOptions {
    /// Where the layer list and the layers' sizes come from, when the pictures are those of the thumb set.
    std::string imageBaseDir;
    double scale = 1;
    /// For `createForTexture`; the box around the layers when absent.
    std::optional<Vec2> textureSize;
};

/// The picture of a coloured piece in one colour: the layers of the folder `path`, as children around its origin.
/// Each carries its LayerData as an attachment.
class ColoredBlock : public Node {
public:
    /// Throws when the layer list or one of its pictures is missing.
    ColoredBlock(std::string path, const ColorEntry& color, const ColoredBlockOptions& options = {});

    /// Builds the layers into any group.
    static void create(Group& group, const std::string& path, const ColorEntry& color,
                       const ColoredBlockOptions& options = {});
    /// Flattens the layers into one picture, which then fades as a whole.
    static CanvasRef createForTexture(const std::string& path, const ColorEntry& color,
                                      const ColoredBlockOptions& options = {});

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace dz
