/*
 * Builds one rectangle per layer slot and refills them on each colour change, without creating new
 * ones. The constructor resolves the frames of all layers up front; setFillAndColor() then picks
 * each slot's variant, its frame and its tint.
 */
#include "bricks/views/pictures/colored_block_thumb.h"

#include "engine/display/rect_shape.h"

namespace dz {

ColoredBlockThumb::ColoredBlockThumb(std::string path, std::vector<LayerEntry> layerList, std::span<const Rect> frames,
                                     const FrameIndex& frameIndexDict)
    : path_(std::move(path)) {
    // Runs over the raw list, so colour variants that are not showing yet are checked too, and the
    // later at() lookups find them.
    for (const LayerEntry& entry : layerList) {
        const auto frame = frameIndexDict.find(path_ + "/" + entry.data.name);
        require(frame != frameIndexDict.end() && frame->second >= 0 && frame->second < std::ssize(frames),
                "the palette has no frame {}/{}", path_, entry.data.name);
        frameOfLayer_[entry.data.name] = frame->second;
    }
    for (LayerSlot& slot : genList(std::move(layerList))) {
        const LayerEntry& entry = slot.entry;
        const Rect& frame = frames[frameOfLayer_.at(entry.data.name)];
        // A size given in the list wins over the frame's own.
        auto& rect = add<RectShape>(Vec2{entry.width.value_or(frame.width()), entry.height.value_or(frame.height())});
        rect.setPosition(entry.position);
        rect.setVisible(!entry.data.isHidden());
        // The slot is moved last, since `entry` refers into it.
        layers_.push_back({&rect, std::move(slot)});
    }
}

void ColoredBlockThumb::setFillAndColor(const ImageSheet& sheet, std::optional<Color> rgba,
                                        std::string_view colorName) {
    for (const auto& [rect, slot] : layers_) {
        const LayerData& data = slot.entry.data;
        const LayerEntry* shown = slot.entryFor(colorName);
        // If no variant suits the colour, the first entry's frame is filled in, but the next line
        // hides the rectangle.
        rect->setFill(sheet.frame(frameOfLayer_.at(shown ? shown->data.name : data.name)));
        rect->setVisible(shown && !data.isHidden());
        if (rgba) applyLayerTint(*rect, data.isShape(), data.value("tcol"), colorName, *rgba);
    }
}

}  // namespace dz
