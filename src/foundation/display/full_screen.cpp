/*
 * Adds rectangles made to the layout's measures to a group and moves each to the layout's centre.
 */
#include "foundation/display/full_screen.h"

#include "config/layout.h"
#include "foundation/display/paints.h"

namespace dz {

void centerOnSceen(DisplayObject& object) {
    object.translate(layout().center());
}

RectShape& addFullScreenBackground(Group& group, const std::string& path, ZoomMode mode) {
    TextureRef texture = loadPaint({resolutionVariant(path)});
    // Checked before the group is touched, so a failed load adds no child.
    require(texture, "cannot load the picture {}", path);
    auto& background = group.add<RectShape>(std::move(texture), Vec2{layout().W, layout().H});
    centerOnSceen(background);
    // The rectangle has the design's size W by H until here. Where AW by AH has other proportions,
    // the default mode lets it overhang on one axis.
    zoomObject(background, {layout().AW, layout().AH}, mode);
    return background;
}

RectShape& addFullScreenColorBackground(Group& group, Color color) {
    auto& background = group.add<RectShape>(Vec2{layout().AW, layout().AH}, color);
    centerOnSceen(background);
    return background;
}

RectShape& addScreenSheet(Group& group, Color color) {
    auto& sheet = group.add<RectShape>(layout().size(), color);
    centerOnSceen(sheet);
    return sheet;
}

}  // namespace dz
