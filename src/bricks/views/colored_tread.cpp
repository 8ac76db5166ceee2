/*
 * Builds a piece from the attachments of its skeleton's JSON and recolours them in place, either
 * by a plain colour or to go with a texture. The constructor fills parts_ once, and each later
 * colour or texture call walks that list. changeTexture stores what switchTexture reads and then
 * calls it. As switchTexture is virtual, the same path ends in a blend over every part for
 * ColoredTread and in per-part fills and tints for ColoredSpine.
 */
#include "bricks/views/colored_tread.h"

#include "bricks/views/pictures/layer_list.h"
#include "bricks/views/pictures/piece_pictures.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/render/effect.h"
#include "foundation/display/paints.h"
#include "graphics/image.h"
#include "graphics/shader.h"
#include "skeleton/reading/spine_json_importer.h"
#include "skeleton/view/spine_config.h"

namespace dz {
namespace {

constexpr ScaleRange TREAD_SCALE_RANGE{0.2, 1};
// Both ends are equal, which leaves a single size.
constexpr ScaleRange CONTROLLER_SCALE_RANGE{0.2, 0.2};
constexpr std::string_view TREAD_COLOR_KEY = "wheel_ban";
constexpr Color UNTEXTURED_SHAPE = Color::rgb(0x8da559);
constexpr Color TEXTURE_SHADE = Color::grey(0.9);

/// Without a colour the picture shows its own again.
void blendOver(Shape& image, std::optional<Color> color) {
    if (color) {
        image.setEffect(shader::filters::BLENDING);
    } else {
        image.clearEffect();
    }
    // The fill colour is reset together with the effect, so that no earlier colour stays behind.
    image.setFillColor(color.value_or(Color{}));
}

}  // namespace

ColoredTread::ColoredTread(const std::string& name, const PieceViewOptions& options)
    : ColoredTread(name, options, spineBaseDir(name), TREAD_SCALE_RANGE) {}

ColoredTread::ColoredTread(const std::string& name, const PieceViewOptions& options, const std::string& folder,
                           ScaleRange range)
    : OutlinedPiece(name), scaleRange_(range) {
    const std::string path = catalogue().getBlockPath2(name).path;
    const Vec2 size = images().requireImageInfo(path) * layout().IPAD_PRO;
    // The parts come first because createFromSpine centres them on localBounds(); a size box or an
    // outline added earlier would count in those bounds.
    createFromSpine(folder);
    setView(addSizeBox(*this, size), path);
    if (!options.noOutline) setSelectedOutline(newOutlineImage(*this, size));
}

// Whatever stands before the word is dropped as well: "x-tread-12" gives COMPONENT_DIR followed by
// "12".
std::string ColoredTread::spineBaseDir(std::string_view name) {
    constexpr std::string_view WORD = "tread-";
    const size_t word = name.find(WORD);
    require(word != std::string_view::npos, "{} is not a tread", name);
    return fmt::format("{}{}", SpineConfig::COMPONENT_DIR, name.substr(word + WORD.size()));
}

void ColoredTread::createFromSpine(const std::string& folder) {
    const SpineJsonImporter importer(folder + "/export/psd.json");
    importer.eachAttachment([this](const std::string& imagePath, const SpineJsonImporter::Record& record) {
        RectShape& image = addPicture(*this, imagePath, record.size);
        image.setName(record.customData.name);
        image.setPosition(record.position);
        // Either mark is enough: a record name that begins with "shape", or the custom value "1".
        const bool isShape = record.name.starts_with("shape") || record.customData.get("shape") == "1";
        parts_.push_back({image, imagePath, record.customData, isShape});
    });
    // The centre is measured once, before any part is moved or scaled. With a centre of (10, 4)
    // and a layout scale of 0.5, a part at (30, 4) goes to ((30 - 10) * 0.5, 0) = (10, 0).
    const Vec2 center = localBounds().value_or(Rect{}).center();
    for (const Part& part : parts_) {
        part.image.setPosition((part.image.position() - center) * layout().IPAD_PRO);
        part.image.setScale(layout().IPAD_PRO);
    }
}

void ColoredTread::changeColor(Color color) {
    for (const Part& part : parts_) blendOver(part.image, color);
}

std::optional<Color> ColoredTread::textureColor(std::string_view colorKey) const {
    // With no callback set the result is empty, which callers treat as the part's own colours.
    return textureColors ? textureColors(texKey_, colorKey) : std::nullopt;
}

void ColoredTread::changeTexture(const std::string& /*texturePath*/, std::string textureKey) {
    if (!noColor) return;
    // The key has to be stored before the switch, because textureColor() passes texKey_ to the
    // callback.
    texKey_ = std::move(textureKey);
    switchTexture(true);
}

void ColoredTread::switchTexture(bool isOn) {
    // All parts share one colour key here. Switching off also clears a colour laid on by
    // changeColor().
    for (const Part& part : parts_) blendOver(part.image, isOn ? textureColor(TREAD_COLOR_KEY) : std::nullopt);
}

ColoredSpine::ColoredSpine(const std::string& name, const PieceViewOptions& options)
    : ColoredTread(name, options, spineBaseDir(name), CONTROLLER_SCALE_RANGE) {
    // The base constructor has already filled parts_, so the tint reaches every part. A name
    // without colour info keeps the pictures' own colours.
    if (const auto info = catalogue().getColoredBlockInfo(name)) changeColor(info->color);
}

std::string ColoredSpine::spineBaseDir(std::string_view name) {
    // Takes what follows the last hyphen. Without a hyphen, rfind gives npos, adding 1 wraps it to
    // 0, and the whole name is used.
    return fmt::format("{}attachments/{}", SpineConfig::SOURCE_DIR, name.substr(name.rfind('-') + 1));
}

void ColoredSpine::changeColor(const ColorEntry& colorInfo) {
    for (const Part& part : parts_)
        applyLayerTint(part.image, part.isShape, part.customData.get("tcol").value_or(""), colorInfo.name,
                       colorInfo.color);
}

void ColoredSpine::changeTexture(const std::string& texturePath, std::string textureKey) {
    if (!noColor) return;
    // Must be set before the base call, which ends in this class's switchTexture() and from there
    // in fillWithTexture().
    texturePath_ = texturePath;
    ColoredTread::changeTexture(texturePath, std::move(textureKey));
}

// Parts with a `tcol` follow the switch in either mode, whereas shapes are touched only while
// `noColor` is set.
void ColoredSpine::switchTexture(bool isOn) {
    for (const Part& part : parts_) {
        if (!part.isShape) {
            if (const auto key = part.customData.get("tcol"))
                tintLayer(part.image, isOn ? textureColor(*key) : std::nullopt);
        } else if (noColor && isOn) {
            fillWithTexture(part);
        } else if (noColor) {
            // fillWithTexture() replaced the paint, the effect and the colour, so the part's own
            // picture must go back before it is tinted.
            fillWithImagePaint(part.image, part.imagePath);
            tintLayer(part.image, UNTEXTURED_SHAPE);
        }
    }
}

void ColoredSpine::fillWithTexture(const Part& part) {
    if (texturePath_.empty()) return;
    // The texture is anchored to the stage, so that it runs on from one part to the next.
    Shape& image = part.image;
    const Vec2 textureSize = images().requireImageInfo(texturePath_);
    // Both values count in texture sizes. With a 200 x 200 texture, a top-left corner at (300,
    // 100) gives the offset (1.5, 0.5), and a 100 x 50 image at a combined scale of 0.5 gives the
    // tiling (0.25, 0.125).
    const TextureOffset lie{.offset = image.contentBounds().topLeft() / textureSize,
                            .tiling = image.size() / textureSize * scaleXY() * image.scaleXY()};
    fillWithCompositePaint(image, {part.imagePath}, {texturePath_});
    if (Effect* effect = image.setEffect(shader::composites::TEXTURE_TILING)) {
        effect->set("tilingX", lie.tiling.x);
        effect->set("tilingY", lie.tiling.y);
        effect->set("offsetX", lie.offset.x);
        effect->set("offsetY", lie.offset.y);
    }
    image.setFillColor(TEXTURE_SHADE);
    // Filling a slot again overwrites its entry, and switching the texture off leaves the entry in
    // place.
    offsets_[part.customData.slotName] = lie;
}

}  // namespace dz
