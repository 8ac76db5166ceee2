#include "vehicle/train_picture.h"

#include "config/layout.h"
#include "engine/core/error.h"
#include "engine/display/rect_shape.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "foundation/log.h"
#include "foundation/storage/file_util.h"
#include "graphics/image.h"

namespace dz {
namespace {

/// Of the screen's design width: a row wider than this is drawn at that many pixels a unit.
constexpr double WIDE_TRAIN = 0.4;

/// Where the page showed it: the world's pose is the stage's, which the page's picture was taken of.
void placeAsShown(DisplayObject& picture, const TrainRecord::Item& item) {
    picture.setPosition(item.world.position);
    picture.setScaleXY(item.world.scale);
    picture.setRotation(item.world.rotation);
}

}  // namespace

double trainPicturePixelsPerUnit(double rowWidth) {
    return rowWidth > WIDE_TRAIN * layout().W ? WIDE_TRAIN : 1;
}

bool drawTrainPicture(const TrainRecord& train, std::string_view trainFolder, const std::string& path) {
    // A capture ignores that an ancestor is hidden.
    Group& studio = stage().add<Group>();
    studio.setVisible(false);
    Group& row = studio.add<Group>();
    bool isDrawn = true;
    try {
        for (const TrainRecord::Item& chain : train.chains) {
            placeAsShown(images().newImageRect(row, std::string(CHAIN_PICTURES) + chain.name), chain);
        }
        for (const TrainRecord::CarriageEntry& carriage : train.carriages) {
            placeAsShown(row.add<RectShape>(textures().require(carriageFolder(carriage, trainFolder) + "thumb.png",
                                                               Directory::Documents)),
                         carriage);
        }
        isDrawn = renderer().save(row, file_util::pathForFile(path),
                                  {.pixelsPerUnit = trainPicturePixelsPerUnit(row.contentWidth())});
    } catch (const Error& error) {
        logger().error(fmt::format("cannot draw the picture of the train in {}: {}", trainFolder, error.what()));
        isDrawn = false;
    }
    studio.removeSelf();
    return isDrawn;
}

}  // namespace dz
