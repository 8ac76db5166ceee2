/*
 * Answers questions about a brick from its name: its scale, its picture's path and which special
 * rules hold for it. The constructor sizes the grid for the device and fills the name sets from
 * packaged lists; no method changes them later, so lookups are plain reads. A piece's scale is a
 * grid-based one times a factor by kind of piece, while the sticker tests build on one another,
 * down to the dictionary and the sets.
 */
#include "bricks/catalogue/config.h"

#include "bricks/tables/polygon_exceptions.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "config/platform.h"
#include "engine/engine.h"
#include "foundation/math/numbers.h"
#include "foundation/storage/assets_manager.h"

namespace dz {
namespace {

constexpr double WHEEL_AND_PASTER_GRID_SCALE = 2.5;
constexpr double TREAD_SCALE = 1.25;
constexpr double PHONE_TREAD_SCALE = 1.334;
constexpr double MACHINE_SCALE = 1.486;
/// On a phone the longest stripe follows the screen's width, less this.
constexpr double PHONE_STRIPE_MARGIN = 200;

// Both bounds are equal, so the range leaves a single size: 150 on a tablet that is not a desktop,
// 350 elsewhere.
Catalogue::OffsetRange deviceOffsetRange() {
    const double offset = pf().isTablet() && !pf().isDesktop() ? 150 : 350;
    return {offset, offset};
}

std::optional<double> stripeReach() {
    if (pf().isTablet()) return std::nullopt;
    return (layout().RW - PHONE_STRIPE_MARGIN) / layout().W;
}

}  // namespace

Catalogue::Catalogue()
    : realBlockW(ppi(200)),
      realBlockH(ppi(150)),
      gridW(ppi(40)),
      gridH(ppi(30)),
      offsetRange(deviceOffsetRange()),
      scalablePasters_(specialScalablePasters(stripeReach())) {
    const auto addTo = [](NameSet& set, const std::vector<std::string>& names) {
        set.insert(names.begin(), names.end());
    };
    addTo(decolines_, readNameLists("assets/images/pasters-deco.json"));
    addTo(physicsPasters_, readNameLists("assets/images/pasters-mix.json"));
    addTo(physicsPasters_, readNameLists("assets/images/pasters-window.json"));
    addTo(polygonExceptions_, readNameLists("assets/images/pasters-letter.json"));
    addTo(polygonExceptions_, polygonExceptions());
}

Vec2 Catalogue::cellSize(std::optional<double> gridScale) const {
    const double scale = gridScale.value_or(appConfig().game.gridScale) * subGridScale;
    return {roundHalfUp(gridW * scale), roundHalfUp(gridH * scale)};
}

double Catalogue::getBlockScale(std::optional<double> gridScale) const {
    return gridScale.value_or(appConfig().game.gridScale) * gridW / realBlockW;
}

double Catalogue::getWheelOrPasterScale() const {
    return getBlockScale(WHEEL_AND_PASTER_GRID_SCALE);
}

// A tread wheel gets 1.25 on a tablet and 1.25 * 1.334 = 1.6675 elsewhere; the device plays no
// part for other pieces.
double Catalogue::getBlockScaleExt(std::string_view name) const {
    if (isTreadWheel(name)) return TREAD_SCALE * (pf().isTablet() ? 1 : PHONE_TREAD_SCALE);
    return pasterIsMachine(name) ? MACHINE_SCALE : 1;
}

Vec2 Catalogue::getUploadWH() const {
    return {std::floor(layout().RW), std::floor(layout().H)};
}

PiecePicture Catalogue::getBlockPath2(std::string_view name) const {
    const std::optional<BrickColorInfo> info = getColoredBlockInfo(name);
    if (!info) return {getBlockPath(name), false};
    // A tread wheel keeps the plain path here, yet is still reported as coloured.
    return {isTreadWheel(name) ? getBlockPath(name) : layerFolder(*info) + ".png", true};
}

std::string Catalogue::layerFolder(const BrickColorInfo& info) {
    if (pasterIsMachine(info.key)) return fmt::format("{}/{}", MACHINE_IMAGES, info.key);
    return fmt::format("{}/{}/{}", EDITOR_IMAGES, info.subDir, info.key);
}

std::string Catalogue::thumbLayerFolder(const BrickColorInfo& info) {
    return fmt::format("{}/{}/{}", THUMB_IMAGES, info.subDir, info.key);
}

// The pointer leads into the catalogue's own table, which stays unchanged after construction.
const ScalablePasterInfo* Catalogue::scalablePasterInfo(std::string_view name) const {
    const auto row = scalablePasters_.find(name);
    return row == scalablePasters_.end() ? nullptr : &row->second;
}

bool Catalogue::isSpecialBaffle(std::string_view name) const {
    const std::optional<BrickColorInfo> info = getColoredBlockInfo(name);
    return info && info->category == "pasters/baffle";
}

// Told by elimination, so a new kind of sticker counts as pinned unless it is excluded here.
bool Catalogue::isPinnedPaster(std::string_view name) const {
    return name.starts_with("pasters") && !pasterIsMachine(name) && !isSpecialScalablePaster(name) &&
           !isSpecialBaffle(name);
}

bool Catalogue::pasterHasPhysics(std::string_view name) const {
    return physicsPasters_.contains(name) || isSpecialBaffle(name);
}

// Blocks are looked up by their whiteKey, other pieces by the full name.
bool Catalogue::checkPolygonalBlock(std::string_view name) const {
    return !isPolygonException(brickField(name, DIRECTORY_FIELD) == "blocks" ? whiteKey(name) : std::string(name));
}

const Catalogue& catalogue() {
    return engine().service<Catalogue>();
}

// Group names are dropped and repeats kept; the sets that take the result fold them.
std::vector<std::string> readNameLists(const std::string& path) {
    std::vector<std::string> names;
    if (!assets().exists(path)) return names;
    for (const auto& [group, list] : readPackagedJson(path).members())
        std::ranges::copy(list.texts(), std::back_inserter(names));
    return names;
}

}  // namespace dz
