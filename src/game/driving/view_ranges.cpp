/*
 * Measures the loaded level in content coordinates and lays three invisible rectangles over it,
 * for the fall test, the overview and finger panning. They are added to a layer of the level, so
 * they follow it when the view moves.
 */
#include "game/driving/view_ranges.h"

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "level/loader_manager.h"

namespace dz {

ViewRanges createViewRange(const Group& playGroup, const LoaderManager& level) {
    const double headroom = layout().RH / 2;
    Rect whole = playGroup.contentBounds();
    // y grows downwards, so this adds half of `RH` above the level's highest content.
    whole.yMin -= headroom;

    // Each view mark replaces one edge; an edge without a mark stays that of the whole level.
    Rect marked = whole;
    if (level.viewLeftTag) marked.xMin = level.viewLeftTag->contentBounds().xMin;
    if (level.viewRightTag) marked.xMax = level.viewRightTag->contentBounds().xMax;
    if (level.viewTopTag) marked.yMin = level.viewTopTag->contentBounds().yMin - headroom;
    if (level.viewBottomTag) marked.yMax = level.viewBottomTag->contentBounds().yMax;

    Group& layer = level.layer(LevelLayer::Behind);
    const auto addRange = [&layer](Vec2 center, Vec2 size) -> DisplayObject& {
        auto& range = layer.add<RectShape>(size);
        range.setPosition(layer.contentToLocal(center));
        range.setVisible(false);
        range.toBack();
        return range;
    };
    // The extra height is shared by both ends. For a level from 0 to 1000 with a headroom of 400,
    // `whole` runs from -400 to 1000 and the boundary from -600 to 1200, so a vehicle fails 200
    // below the lowest content.
    return {.safeBoundary = addRange(whole.center(), whole.size() + Vec2{0, headroom}),
            .panoramicViewRange = addRange(marked.center(), marked.size()),
            .viewRange = addRange({whole.center().x, marked.center().y}, {whole.width(), marked.height()})};
}

}  // namespace dz
