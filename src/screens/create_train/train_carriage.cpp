/*
 * Measures a carriage by the vehicle in its picture and not by the picture's own edges.
 * `getBoundsInfo` turns a document's boxes into thumbnail pixels, and `createBounds` makes
 * invisible shapes of them that move and scale with the carriage. The getters then give either the
 * present bounds on the stage or the fixed size taken when the boxes were made.
 */
#include "screens/create_train/train_carriage.h"

#include "bricks/storage/saved_vehicle.h"
#include "engine/display/rect_shape.h"

namespace dz {
namespace {

/// A carriage whose size is not known stands out.
constexpr double UNMEASURED_ALPHA = 0.5;

Rect scaled(const Rect& box, double factor) {
    return {box.xMin * factor, box.yMin * factor, box.xMax * factor, box.yMax * factor};
}

}  // namespace

std::optional<CarriageBoundsInfo> getBoundsInfo(const SavedVehicle& document, TrainCarriage& carriage) {
    // The block bounds come first; the body bounds serve when there are none.
    const std::optional<Rect>& inner = document.blockBounds ? document.blockBounds : document.bodyBounds;
    // A box of no width gives no scale: such a document is measured by its picture, as one without bounds.
    if (!document.bounds || !inner || !document.imageWH || document.bounds->width() <= 0) {
        carriage.setAlpha(UNMEASURED_ALPHA);
        return std::nullopt;
    }
    // A thumbnail 200 wide for bounds 400 wide gives 0.5, so an edge at -150 lands at -75. The
    // width sets the factor for both axes.
    const double factor = document.imageWH->thumb.x / document.bounds->width();
    carriage.boundsInfo = CarriageBoundsInfo{.thumb = scaled(*document.bounds, factor), .body = scaled(*inner, factor)};
    return carriage.boundsInfo;
}

void TrainCarriage::createBounds(const std::optional<CarriageBoundsInfo>& info, double scale) {
    if (boundsGroup_) boundsGroup_->removeSelf();
    if (!info) {
        initWH_ = size() * scale;
        return;
    }
    auto& group = add<Group>();
    group.setVisible(false);
    thumbBox_ = group.add<RectShape>(info->thumb.size());
    bodyBox_ = group.add<RectShape>(info->body.size());
    // The whole vehicle's box sits at the origin, so the body is moved by the difference of the
    // centres: 30 against 10 gives 20.
    bodyBox_->setPosition(info->body.center() - info->thumb.center());
    boundsGroup_ = group;
    // Kept as a number that later scaling does not touch, so layouts can work from it repeatedly
    // without adding up changes.
    initWH_ = group.size() * scale;
}

Rect TrainCarriage::getRealBounds(Box box) const {
    if (!boundsGroup_) return contentBounds();
    return (box == Box::Body ? bodyBox_ : thumbBox_)->contentBounds();
}

double TrainCarriage::getRealContenWidth() const {
    return getRealBounds(Box::Thumb).width();
}

double TrainCarriage::getRealContenHeight() const {
    return getRealBounds(Box::Thumb).height();
}

double TrainCarriage::getInitContentWidth() const {
    return initWH_.x;
}

double TrainCarriage::getInitContentHeight() const {
    return initWH_.y;
}

}  // namespace dz
