/*
 * Loads textures and puts them, or other kinds of fill, on shapes. A path can first be swapped for
 * its resolution variant, then goes through the texture cache, and the resulting reference is
 * handed to the shape. The current resource archive, if there is one, decides which suffixes are
 * tried and whether loaded pictures stay cached.
 */
#include "foundation/display/paints.h"

#include "config/app_config.h"
#include "config/platform.h"
#include "engine/render/texture_cache.h"
#include "foundation/archive/resource_archive.h"
#include "foundation/storage/assets_manager.h"

namespace dz {
namespace {

/// The screen's own suffix, and then those of the archive's that are of a lower scale, the highest first.
std::vector<std::string> suffixesToTry() {
    std::vector<std::string> suffixes{std::string(pf().imageSuffix())};
    const ResourceArchive* archive = assets().currentArchive();
    if (!archive) return suffixes;
    const auto& scales = archive->settings().imageSuffix;
    const auto own = scales.find(suffixes.front());
    // Without a scale for the screen's own suffix there is nothing to compare with. Returning here
    // also keeps `scales.at` in the sort from throwing.
    if (own == scales.end()) return suffixes;
    for (const auto& [suffix, scale] : scales) {
        if (scale < own->second) suffixes.push_back(suffix);
    }
    // The own suffix stays first, since the others all have a strictly lower scale. With an own
    // scale of 2 and archive scales 1, 1.5 and 4, the order is 2, 1.5, 1.
    std::ranges::stable_sort(suffixes, std::greater(), [&](const std::string& suffix) { return scales.at(suffix); });
    return suffixes;
}

}  // namespace

TextureRef loadPaint(const ImagePaint& paint) {
    TextureRef texture = textures().load(paint.filename, paint.baseDir);
    const ResourceArchive* archive = paint.baseDir == Directory::Resource ? assets().currentArchive() : nullptr;
    if (!archive) return texture;
    if (!texture) appConfig().errorMsg = "Error: [ResourceArchive] Texture load failed: " + paint.filename;
    // Only the cache's hold is dropped; `texture` still refers to the picture and goes to the
    // caller.
    if (!archive->settings().enableCache) textures().release(paint.filename);
    return texture;
}

bool clearTargetArchivedCache(const std::string& path) {
    return assets().isArchived() && textures().release(path);
}

std::string resolutionVariant(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (pf().imageSuffix().empty() || dot == std::string::npos) return path;
    for (const std::string& suffix : suffixesToTry()) {
        const std::string variant = std::string(path).insert(dot, suffix);
        if (assets().exists(variant)) return variant;
    }
    return path;
}

bool fillWithImagePaint(Shape& shape, const std::string& filename, Directory directory) {
    TextureRef texture = loadPaint({filename, directory});
    if (!texture) return false;
    shape.setFill(std::move(texture));
    return true;
}

bool fillWithCompositePaint(Shape& shape, const ImagePaint& first, const ImagePaint& second) {
    // Both are loaded before the shape is touched, so one failure leaves its old fill in place.
    TextureRef texture1 = loadPaint(first), texture2 = loadPaint(second);
    if (!texture1 || !texture2) return false;
    shape.setFill(std::move(texture1), std::move(texture2));
    return true;
}

bool fillWithPaintTable(Shape& shape, const PaintTable& paint) {
    if (const auto* image = std::get_if<ImagePaint>(&paint)) {
        return fillWithImagePaint(shape, image->filename, image->baseDir);
    }
    if (const auto* composite = std::get_if<CompositePaint>(&paint)) {
        return fillWithCompositePaint(shape, composite->paint1, composite->paint2);
    }
    if (const auto* frame = std::get_if<SheetPaint>(&paint)) {
        shape.setFill(frame->sheet->frame(frame->frame));
    } else if (const auto* gradient = std::get_if<Gradient>(&paint)) {
        shape.setFill(*gradient);
    } else if (const auto* color = std::get_if<Color>(&paint)) {
        // The null texture replaces any picture set earlier, so that the colour is not combined
        // with it.
        shape.setFill(TextureRef());
        shape.setFillColor(*color);
    } else {
        shape.clearFill();
    }
    return true;
}

}  // namespace dz
