/*
 * Builds one gallery card from a tinted base, a face and the vehicle's thumbnail, added in that
 * order to one group. size() is the common measure: both panels are stretched to its width and the
 * thumbnail is fitted inside it. The scene lays out its grid with the same function, so a change
 * there moves the cells and the cards together.
 */
#include "screens/gallery/gallery_card.h"

#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "bricks/views/scalable_image.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/render/texture_cache.h"
#include "foundation/display/fitting.h"
#include "graphics/image.h"

namespace dz::gallery_card {
namespace {

constexpr std::string_view BASE = "/scene/gallery/gallery_base.png";
constexpr std::string_view FACE = "/scene/gallery/face.png";
constexpr Color BASE_TINT{0.1, 0.08, 0.25, 0.34};
constexpr double BASE_END = 150;
/// What the two columns leave of the screen's width.
constexpr double SPARE_WIDTH = 720;
constexpr double THUMB_MARGINS = 200;
constexpr double TRAIN_THUMB_MARGINS = 65;

ScalableImage& addPanel(Group& card, std::string name, std::string_view picture) {
    auto& panel = card.add<ScalableImage>(
        std::move(name), ScalableImageOptions{.x = true,
                                              .offset = SliceOffsets{.left = BASE_END, .right = BASE_END},
                                              .scale = 1,
                                              .filename = image(picture),
                                              .noOutline = true});
    // Only the width is scaled. The height stays the picture's own, which is why size() takes it
    // from the base picture.
    panel.scale(size().x / panel.width(), 1);
    return panel;
}

void addThumbnail(Group& card, const GalleryEntry& vehicle) {
    const TextureRef texture = textures().load(vehicleFolder(vehicle.name) + "thumb.png", Directory::Documents);
    if (!texture) return;
    auto& thumb = card.add<RectShape>(texture);
    thumb.setScale(layout().IPAD_PRO);
    // On a card 1000 wide, a train gets a box 935 wide and any other vehicle one of 800.
    const double margins = vehicle.isTrain ? TRAIN_THUMB_MARGINS : THUMB_MARGINS;
    zoomObject(thumb, size() - Vec2{margins, margins}, vehicle.isTrain ? ZoomMode::LetterBox : ZoomMode::Clamp);
}

}  // namespace

// With an RW of 2720, a card is (2720 - 720) / 2 = 1000 wide.
Vec2 size() {
    return {(layout().RW - SPARE_WIDTH) / 2, images().requireImageInfo(image(BASE)).y};
}

Group& add(Group& parent, const GalleryEntry& vehicle) {
    auto& card = parent.add<Group>();
    addPanel(card, "gallery_base", BASE).setFillColor(BASE_TINT);
    addPanel(card, "gallery_face", FACE);
    addThumbnail(card, vehicle);
    return card;
}

}  // namespace dz::gallery_card
