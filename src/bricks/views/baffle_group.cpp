/*
 * Builds a sticker from stacked layer pictures and lets those layers be drawn in other groups than
 * the sticker itself. The constructor makes the layers as children and keeps a handle to each. The
 * insert methods may move them out, after which enterFrame() copies position and scale to them. A
 * layer elsewhere no longer inherits anything from the baffle, so alpha and removal are passed on
 * by hand as well.
 */
#include "bricks/views/baffle_group.h"

#include "bricks/catalogue/config.h"
#include "bricks/views/pictures/layer_list.h"
#include "bricks/views/pictures/piece_pictures.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "foundation/display/world.h"
#include "graphics/geometry/poly.h"
#include "graphics/image.h"

namespace dz {
namespace {

/// A top layer grabs the baffle only when it is larger than this both ways, in picture pixels.
constexpr double MIN_GRAB_SIZE = 150;

void moveOnTop(DisplayObject& object, Group& group) {
    if (object.parent() == &group) return object.toFront();
    display::changeParent(object, group);
}

}  // namespace

BaffleLayer::BaffleLayer(OrderType orderType, Vec2 offset, std::string imageFile)
    : orderType_(orderType), offset_(offset), imageFile_(std::move(imageFile)) {}

BaffleLayer::~BaffleLayer() = default;

BaffleGroup::BaffleGroup(std::string name, const PieceViewOptions& options) : OutlinedPiece(std::move(name)) {
    const std::optional<BrickColorInfo> info = catalogue().getColoredBlockInfo(this->name());
    require(info, "{} is not a coloured piece", this->name());
    const std::string path = Catalogue::layerFolder(*info) + ".png";
    // Measured from the full picture even when thumbnails are drawn, so the box is the same either
    // way.
    const Vec2 size = images().requireImageInfo(path) * layout().IPAD_PRO;

    createFromJson(*info, options.useThumb);
    // Touches anywhere in the box reach the baffle, also when its layers are elsewhere.
    setView(addSizeBox(*this, size), path);
    view().setHitTestable(true);
    if (!options.noOutline) setSelectedOutline(newOutlineImage(*this, size));
    if (!options.withOutPolygon && !catalogue().isPolygonException(this->name())) traceHitPolygon();
    if (!options.noEnterFrame) engine().onFrame(*this, [this] { enterFrame(); });
}

void BaffleGroup::createFromJson(const BrickColorInfo& info, bool useThumb) {
    const std::string folder = Catalogue::layerFolder(info);
    const std::string pictureFolder = useThumb ? Catalogue::thumbLayerFolder(info) : folder;
    // The first top layer switches the side for all that follow: in a run of bottom, top, bottom,
    // the third counts as Top too.
    OrderType side = OrderType::Bottom;
    for (const LayerSlot& slot : genList(readLayerList(folder))) {
        const LayerEntry* entry = slot.entryFor(info.color.name);
        // A slot with nothing for this colour adds no layer and cannot switch the side.
        if (!entry) continue;
        if (entry->data.isTop()) side = OrderType::Top;
        const std::string file = fmt::format("/{}.png", entry->data.name);
        auto& layer = add<BaffleLayer>(side, entry->position, folder + file);
        RectShape& picture = addPicture(layer, pictureFolder + file, images().requireImageInfo(folder + file));
        if (entry->data.isShape()) tintLayer(picture, info.color.color);
        layer.setName(name());
        // The layer itself keeps the offset in picture pixels, because enterFrame() does its own
        // scaling.
        layer.setPosition(entry->position * layout().IPAD_PRO);
        layer.setScale(layout().IPAD_PRO);
        tiedObjects_.emplace_back(layer);
    }
}

void BaffleGroup::each(const std::function<void(BaffleLayer&)>& visit) const {
    for (const Handle<BaffleLayer>& layer : tiedObjects_) {
        if (layer) visit(*layer);
    }
}

void BaffleGroup::insertTo(Group& group) {
    moveOnTop(*this, group);
    // Each layer lands above the one before it, which keeps their drawing order.
    each([&](BaffleLayer& layer) { moveOnTop(layer, group); });
}

void BaffleGroup::insertTargetTypeTo(Group& group, OrderType orderType) {
    each([&](BaffleLayer& layer) {
        if (layer.orderType() == orderType) moveOnTop(layer, group);
    });
}

void BaffleGroup::makeTopTouchable(const TopTouchHandler& handler) {
    each([&](BaffleLayer& layer) {
        // The smaller side has to exceed the limit, so a layer of 400 by 150 is passed over.
        if (layer.orderType() != OrderType::Top || std::min(layer.width(), layer.height()) <= MIN_GRAB_SIZE) return;
        layer.polygon_ = std::make_unique<Poly>(Poly::createByImage(layer.imageFile_, HIT_COARSENESS, layer.handle()));
        // The outline is tested first, so a touch beside it returns false and the handler never
        // hears of it.
        layer.touch_ = layer.touchSignal().connect(*this, [this, &layer, handler](const TouchEvent& event) {
            return layer.polygon_->contains(event.position) && handler(*this, event);
        });
    });
}

void BaffleGroup::enterFrame() {
    const Vec2 scale = scaleXY() * layout().IPAD_PRO;
    for (const Handle<BaffleLayer>& layer : tiedObjects_) {
        // A layer still inside takes the baffle's position and scale from its parent; setting them
        // here too would apply them twice.
        if (!layer || layer->parent() == this) continue;
        layer->setScaleXY(scale);
        layer->setPosition(position() + layer->offset_ * scale);
    }
}

void BaffleGroup::setAlpha(double alpha) {
    each([alpha](BaffleLayer& layer) { layer.setAlpha(alpha); });
    OutlinedPiece::setAlpha(alpha);
}

void BaffleGroup::removeSelf() {
    removeLayers();
    OutlinedPiece::removeSelf();
}

void BaffleGroup::onRemove() {
    removeLayers();
}

void BaffleGroup::removeLayers() {
    // Reached both from removeSelf() and from onRemove(). A repeated call is harmless for layers
    // already gone, as each() skips empty handles.
    each([](BaffleLayer& layer) { layer.removeSelf(); });
}

}  // namespace dz
