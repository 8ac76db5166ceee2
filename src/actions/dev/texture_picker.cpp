/*
 * Gathers the road textures from two resource folders and shows them as coloured, named cells in
 * two rows. The constructor fills the list first, because onCreate hands its size to the picker
 * base, and onCellRender then turns an index into that list into a cell. A tap on a cell goes
 * through choose, which moves the one shared check mark there and emits the texture to the
 * connected listeners.
 */
#include "actions/dev/texture_picker.h"

#include <regex>

#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "foundation/storage/file_util.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr Vec2 CELL_SIZE{200, 100};
constexpr double CELL_GAP = 8;
// Row centres 108 apart with cells 100 high leave 8 between the rows, the same as CELL_GAP.
constexpr double ROW_Y = 54;  // above and below the strip's middle
constexpr double NAME_SIZE = 32;
constexpr Color GROUND_CELL = Color::rgb(0xcdb440), TRACK_CELL = Color::rgb(0x715b43),
                POWER_OF_TWO_CELL = Color::rgb(0x47e19b);
constexpr const char* CHECK_MARK = "/scene/draw/layout/icon-gou2-2.png";
constexpr double CHECK_SCALE = 2;

// The cast drops any fraction, so the comparison with the original rejects 256.5, and 0 or less
// fails at once. A power of two has a single bit set: 256 & 255 is 0, while 300 & 299 is 296.
bool isPowerOfTwo(double size) {
    const auto whole = static_cast<long>(size);
    return whole > 0 && whole == size && (whole & (whole - 1)) == 0;
}

}  // namespace

TexturePicker::TexturePicker(LevelContext& ctx) : ctx_(ctx) {
    // The subfolder names are appended directly, so the configured folder has to end with its
    // separator.
    const std::string& folder = appConfig().game.roadAssetsDir;
    items_ = getTextureInfoInDirectory(folder + "track", "track");
    for (TextureRecord& record : getTextureInfoInDirectory(folder + "ground", "soil"))
        items_.push_back(std::move(record));
}

std::vector<TextureRecord> TexturePicker::getTextureInfoInDirectory(std::string_view folder, std::string_view kind) {
    std::vector<TextureRecord> records;
    const auto files = file_util::getFilesInDirectory(folder, Directory::Resource);
    if (!files) return records;
    // The dot stands for any character, as it always has here.
    static const std::regex jpg(".jpg"), png(".png");
    for (const std::string& file : *files) {
        if (!file.ends_with(".png") && !file.ends_with(".jpg")) continue;
        const std::string path = std::string(folder) + "/" + file;
        const std::optional<Vec2> size = images().getImageInfo(path);
        // A picture without known dimensions is left out, since its record could not be filled.
        if (!size) continue;
        records.push_back({.width = size->x,
                           .height = size->y,
                           .name = std::regex_replace(std::regex_replace(file, jpg, ""), png, ""),
                           .filename = path,
                           .isPowerOfTwo = isPowerOfTwo(size->x) && isPowerOfTwo(size->y),
                           .typeName = std::string(kind)});
    }
    return records;
}

void TexturePicker::onCreate() {
    initialize(static_cast<int>(items_.size()),
               {.width = layout().RW, .padding = {ppi(50), ppi(50)}, .dragDisabled = true});
    const Rect strip = view().contentBounds();
    // The height is at least 208, two cells of 100 and the gap of 8, even when the view's content
    // is lower.
    auto& background =
        add<RectShape>(Vec2{layout().RW, std::max(strip.height(), 2 * CELL_SIZE.y + CELL_GAP)}, Color::grey(1, 0.6));
    // The strip lies centred on the picker's origin.
    background.setPosition({0, contentToLocal(strip.center()).y});
    background.toBack();
    background_ = background;
    initPos_ = position();
    // The mark is a child of the same view as the cells, so choose can give it a cell's position
    // unconverted.
    auto& check = images().newImageRect(view(), image(CHECK_MARK));
    check.setVisible(false);
    check.translate({check.width(), 0});
    check.setScale(CHECK_SCALE);
    selectImage_ = check;
}

void TexturePicker::onCellRender(int index) {
    const TextureRecord& texture = items_[static_cast<size_t>(index)];
    auto& cell = view().add<Group>();
    cell.setName("texture_" + texture.name);
    // Power-of-two sides take precedence over the kind, so a 256 by 256 "soil" texture gets the
    // power-of-two colour and not the ground one.
    const Color fill = texture.isPowerOfTwo ? POWER_OF_TWO_CELL : texture.typeName == "soil" ? GROUND_CELL : TRACK_CELL;
    cell.add<RectShape>(CELL_SIZE, fill);
    auto& label = cell.add<Text>(TextOptions{.text = texture.name, .fontSize = NAME_SIZE});
    label.setFillColor({0, 0, 0, 1});
    // A reference, so that the advance below moves only this cell's row. Cells are placed by their
    // centre: the first in a row lies at x 100, the edge moves on to 208, and the second lies at
    // 308.
    double& runningX = texture.typeName == "track" ? startX_ : startX2_;
    cell.setPosition({runningX + CELL_SIZE.x / 2, texture.typeName == "track" ? -ROW_Y : ROW_Y});
    runningX += CELL_SIZE.x + CELL_GAP;
    // The record is captured by copy, so the tap does not depend on the list staying as it is.
    cell.onTap([this, &cell, texture](const TapEvent&) {
        choose(cell, texture);
        return true;
    });
}

void TexturePicker::choose(DisplayObject& cell, const TextureRecord& texture) {
    // The choice is announced even if the mark no longer exists.
    if (DisplayObject* check = selectImage_.get()) {
        check->setPosition(cell.position());
        check->setVisible(true);
        check->toFront();
    }
    chosen_.emit(texture);
}

// Null when no cell has the name. If two textures share a name, the first in the view's child
// order is returned.
DisplayObject* TexturePicker::cellOf(std::string_view name) const {
    for (DisplayObject& cell : view().children()) {
        if (cell.name() == "texture_" + std::string(name)) return &cell;
    }
    return nullptr;
}

void TexturePicker::show() {
    isHidden = false;
    setVisible(true);
}

void TexturePicker::hide() {
    isHidden = true;
    setVisible(false);
}

}  // namespace dz
