/*
 * Builds the strip of sample roads and turns a drag from it into a separate piece in one of two
 * level groups. onCreate sets up the cells, measures the strip and moves it into place; a drag
 * then passes through onNewItem, onDragBegan and onDragEnded. The RoadBlockInfo attached to a cell
 * is copied to its piece, and tells both which road to build and which group it belongs to.
 * `blocks` holds handles, so createRoadPhysics has to reckon with pieces that have gone since.
 */
#include "actions/dev/blocks_picker.h"

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/input/touches.h"
#include "foundation/display/world.h"
#include "graphics/grid/base_grid.h"
#include "graphics/road/bezier_mesh_road.h"
#include "graphics/road/image_mesh_road.h"

namespace dz {
namespace {

constexpr double CELL_GAP = 80;
/// The ground of a Bezier road in a cell, before scaling.
constexpr double CELL_GROUND_HEIGHT = 512;
constexpr Millis ROLL_DELAY = 500ms;
constexpr Millis ROLL_TIME = 1000ms;

Vec2 leftTopOf(const DisplayObject& road) {
    if (const auto* image = dynamic_cast<const ImageMeshRoad*>(&road)) return image->getLeftTop();
    if (const auto* bezier = dynamic_cast<const BezierMeshRoad*>(&road)) return bezier->getLeftTop();
    return road.position();
}

}  // namespace

BlocksPicker::BlocksPicker(const BaseGrid& grid, std::vector<RoadBlockItem> items, double scale, Group& targetGroup,
                           Group& frontGroup)
    : scaleValue(scale), grid_(grid), items_(std::move(items)), targetGroup_(targetGroup), frontGroup_(frontGroup) {}

DisplayObject& BlocksPicker::makeRoad(Group& parent, const RoadBlockItem& item, bool isPiece) const {
    if (item.isImage) {
        std::optional<double> height;
        // Without a height of its own, a picture piece gets the screen height less three strips,
        // divided by the scale that is applied to it later. With RH 1000, a strip of 200 and a
        // scale of 0.5 that is 800, shown as 400.
        if (isPiece) height = item.height.value_or((layout().RH - 3 * contentBounds().height()) / scaleValue);
        return parent.add<ImageMeshRoad>(item.data, ImageMeshRoad::Options{.height = height});
    }
    // Divided by the scale so that the ground of a piece is one screen height deep once it is
    // scaled.
    const double groundHeight = isPiece ? layout().RH / scaleValue : CELL_GROUND_HEIGHT;
    return parent.add<BezierMeshRoad>(BezierMeshRoad::Options{
        .data = item.data, .groundHeight = groundHeight, .track = item.track, .ground = item.ground});
}

void BlocksPicker::onCreate() {
    // Has to come before the measuring below, which reads the view that it fills.
    initialize(static_cast<int>(items_.size()),
               {.width = layout().RW, .padding = {ppi(50), ppi(50)}, .draggable = true});
    const Rect strip = view().contentBounds();
    const double height = strip.height();
    auto& background = add<RectShape>(Vec2{layout().RW, height}, Color::grey(1, 0.5));
    // The strip lies centred on the picker's origin.
    background.setPosition({0, contentToLocal(strip.center()).y});
    background.toBack();
    // Puts the middle of the strip half its height above the screen's bottom: with B at 1000 and a
    // height of 200 it lies at 900, and the strip spans 800 to 1000.
    translate(Vec2{layout().CX, layout().B - height / 2} - localToContent({0, contentToLocal(strip.center()).y}));
    bounds_ = layout().SCREEN_BOUNDS;
    initPos_ = position();
    roll(ROLL_DELAY, ROLL_TIME);
}

void BlocksPicker::onCellRender(int index) {
    const RoadBlockItem& item = items_[static_cast<size_t>(index)];
    DisplayObject& cell = makeRoad(view(), item, false);
    cell.ensure<RoadBlockInfo>() = {item, item.snapY.value_or(true)};
    cell.setName("road_block_" + std::to_string(index + 1));
    cell.setScale(scaleValue);
    // Its left edge at the running x, its middle on the strip's.
    const Rect box = cell.contentBounds();
    const Vec2 left = view().contentToLocal(box.topLeft());
    const Vec2 middle = view().contentToLocal(box.center());
    cell.translate({startX_ - left.x, -middle.y});
    // Twice the distance from left edge to middle is the cell's width: a left of 100 and a middle
    // of 250 advance by 300 plus the gap, 380. The running x carries over between calls, so the
    // cells must be rendered in order and once each.
    startX_ += (middle.x - left.x) * 2 + CELL_GAP;
}

// The piece is made in its level group from the start, not in the strip. A source without a
// RoadBlockInfo yields no piece.
DisplayObject* BlocksPicker::onNewItem(DisplayObject& source) {
    const RoadBlockInfo* info = source.find<RoadBlockInfo>();
    if (!info) return nullptr;
    Group& parent = getTargetLayer(info->info);
    DisplayObject& piece = makeRoad(parent, info->info, true);
    piece.setScale(scaleValue);
    piece.ensure<RoadBlockInfo>() = *info;
    piece.setName("road_piece");
    return &piece;
}

Group& BlocksPicker::getTargetLayer(const RoadBlockItem& item) const {
    return item.parent == "frontGroup" ? *frontGroup_ : *targetGroup_;
}

void BlocksPicker::onDragBegan(DisplayObject& piece, const CardTouch&) {
    piece.toFront();
}

void BlocksPicker::onDragEnded(DisplayObject& piece, const CardTouch&) {
    const Rect box = piece.contentBounds();
    // The point tested is midway across the piece and one strip height below its top, not its
    // centre. A tall piece therefore counts as placed by its upper part, though its ground reaches
    // down over the strip.
    const Vec2 test{box.xMin + box.width() / 2, box.yMin + contentBounds().height()};
    Rect area = bounds_;
    area.yMax = contentBounds().yMin;
    const RoadBlockInfo* info = piece.find<RoadBlockInfo>();
    const bool inside = test.x >= area.xMin && test.x <= area.xMax && test.y >= area.yMin && test.y <= area.yMax;
    if (!inside || !info) {
        // The piece may have been placed by an earlier drag, so its entry goes before the piece
        // does.
        std::erase_if(blocks, [&](const Handle<DisplayObject>& block) { return block == &piece; });
        piece.removeSelf();
        return;
    }
    Group& layer = getTargetLayer(info->info);
    // Back in its layer before the snap, which works in that layer's coordinates.
    if (piece.parent() != &layer) changeParent(piece, layer);
    // A piece that is moved again keeps its first place in the list and is not entered twice.
    if (std::ranges::find(blocks, Handle<DisplayObject>(piece)) == blocks.end()) blocks.emplace_back(piece);
    // The grid lies in the layer's own coordinates, in which the piece moves too.
    const Vec2 corner = layer.contentToLocal(leftTopOf(piece));
    // Moved by a difference, because the corner need not be the piece's origin: a corner at (130,
    // 70) with a grid position of (150, 50) moves it by (20, -20).
    piece.translate(grid_.getGridPosition(corner) - corner);
}

void BlocksPicker::createRoadPhysics() {
    for (const Handle<DisplayObject>& block : blocks) {
        DisplayObject* piece = block.get();
        if (!piece) continue;
        // Dragging ends before the body is made, so the piece cannot be pulled away from its
        // static ground.
        stopDragging(*piece);
        if (auto* image = dynamic_cast<ImageMeshRoad*>(piece)) image->createGroundPhysics();
        if (auto* bezier = dynamic_cast<BezierMeshRoad*>(piece)) bezier->createGroundPhysics();
    }
}

void BlocksPicker::show() {
    isHidden = false;
    setVisible(true);
}

void BlocksPicker::hide() {
    isHidden = true;
    setVisible(false);
}

}  // namespace dz
