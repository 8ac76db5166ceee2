/*
 * Stacks a coloured piece's picture from its layer list, in list order. Each slot yields the layer
 * that suits the colour, which is then sized, placed and tinted; createForTexture() draws the same
 * stack onto one canvas.
 */
#include "bricks/views/pictures/colored_block.h"

#include "bricks/views/pictures/layer_list.h"
#include "bricks/views/pictures/piece_pictures.h"
#include "engine/display/rect_shape.h"
#include "graphics/image.h"

namespace dz {

ColoredBlock::ColoredBlock(std::string path, const ColorEntry& color, const ColoredBlockOptions& options)
    : path_(std::move(path)) {
    create(*this, path_, color, options);
}

void ColoredBlock::create(Group& group, const std::string& path, const ColorEntry& color,
                          const ColoredBlockOptions& options) {
    // The list and the sizes come from the base folder but the pictures from `path`, so thumb
    // pictures take the full pictures' dimensions.
    const std::string& base = options.imageBaseDir.empty() ? path : options.imageBaseDir;
    for (const LayerSlot& slot : genList(readLayerList(base), options.scale)) {
        const LayerEntry* entry = slot.entryFor(color.name);
        // A slot whose variants offer nothing for this colour is left out.
        if (!entry || entry->data.isHidden()) continue;
        const std::string file = fmt::format("/{}.png", entry->data.name);
        // genList() has scaled the positions only, so the size needs the same factor here.
        RectShape& layer = addPicture(group, path + file, images().requireImageInfo(base + file) * options.scale);
        layer.setPosition(entry->position);
        layer.attach<LayerData>(entry->data);
        applyLayerTint(layer, entry->data.isShape(), entry->data.value("tcol"), color.name, color.color);
    }
}

CanvasRef ColoredBlock::createForTexture(const std::string& path, const ColorEntry& color,
                                         const ColoredBlockOptions& options) {
    Group workbench;
    auto& layers = workbench.add<ColoredBlock>(path, color, options);
    CanvasRef canvas = Canvas::create(options.textureSize.value_or(layers.size()));
    // Drawn before returning, because the layers go away with the local workbench.
    canvas->draw(layers);
    canvas->invalidate();
    return canvas;
}

}  // namespace dz
