/*
 * Builds polygon outlines from pictures, sprite frames, path files, offset files and plain sizes.
 * Traced outlines and boxes are centred on the origin and scaled, while points read from files are
 * just scaled. A picture that cannot be traced falls back to its path file, then to a box of its
 * size; a sprite falls back straight to the box. Sizes handed on beside a ring stay unscaled.
 */
#include "foundation/log.h"
#include "foundation/math/bezier.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_ext.h"
#include "graphics/geometry/outline_cache.h"
#include "graphics/geometry/poly.h"
#include "graphics/image.h"

#include <cmath>

namespace dz {
namespace {

using geometry::Ring;

Ring centredBox(Vec2 size) {
    // A size of (4, 2) gives (-2, -1), (2, -1), (2, 1), (-2, 1).
    const Vec2 half = size / 2;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

/// Empty, with a warning, when the trace gave no polygon.
std::optional<Ring> centred(Ring traced, const std::string& path, Vec2 size, Vec2 scale) {
    // Fewer than three points enclose no area. The log counts coordinates, so two points show as
    // 4.
    if (traced.size() < 3) {
        const std::string count = traced.empty() ? "nil" : std::to_string(traced.size() * 2);
        logger().debug(fmt::format("cannot outline {}: coordinates traced: {}", path, count));
        return std::nullopt;
    }
    // Tracing measures from the picture's corner. With size (100, 50) and scale 2, the corner (0,
    // 0) becomes (-100, -50). The ring was taken by value, so the caller's traced ring stays
    // unscaled and can serve other scales.
    for (Vec2& point : traced) point = (point - size / 2) * scale;
    return traced;
}

/// assets/images/x/k.png has assets/path/x/k.txt.
std::string pathFileOf(const std::string& picture) {
    using string_ext::replaceAll;
    // For example, assets/images/shape/k.png becomes assets/path/shape_ext/k.txt.
    return replaceAll(replaceAll(replaceAll(picture, "shape", "shape_ext"), "images", "path"), ".png", ".txt");
}

Ring imageOutline(const std::string& path, double coarseness, Vec2 size, Vec2 scale) {
    const Ring& traced = outlines().outlineOf(path, size, Rect::at({}, size), coarseness);
    if (auto ring = centred(traced, path, size, scale)) return std::move(*ring);

    const std::string pathFile = pathFileOf(path);
    logger().debug(pathFile);
    // A picture whose name lacks .png keeps its own ending, and the .txt test stops it from being
    // read as a path file.
    return pathFile.ends_with(".txt") && assets().exists(pathFile) ? Poly::genOutlineByPSD(pathFile, scale.x)
                                                                   : centredBox(size * scale);
}

SizedOutline spriteOutline(const std::string& path, double coarseness, double scale) {
    const auto info = images().getSheetInfo(path);
    const Vec2 size = info.frame.size();
    const Ring& traced =
        outlines().outlineOf(info.sheet->texture()->path(), info.sheet->contentSize(), info.frame, coarseness);
    // A 40 by 20 frame at scale 2 that cannot be traced gives a box from (-40, -20) to (40, 20),
    // returned with the size (40, 20).
    return {centred(traced, path, size, {scale, scale}).value_or(centredBox(size * scale)), size};
}

Vec2 listedSize(const std::string& path) {
    const auto size = images().getImageInfo(path);
    require(size, "{}", path);
    return *size;
}

Vec2 parsePoint(const std::string& text, const std::string& file) {
    const auto fields = string_ext::fastSplit(text, ',');
    // Fewer than two fields leave both numbers unset, which fails the check below. Fields after
    // the second are ignored.
    const auto x = fields.size() >= 2 ? toNumber(fields[0]) : std::nullopt;
    const auto y = fields.size() >= 2 ? toNumber(fields[1]) : std::nullopt;
    require(x && y, "{}: '{}' is not a point", file, text);
    return {*x, *y};
}

}  // namespace

Poly Poly::createByImage(const std::string& path, double coarseness, Target target, double scaleX,
                         std::optional<double> scaleY) {
    return createByImage2(path, coarseness, std::move(target), scaleX, scaleY.value_or(scaleX), listedSize(path));
}

void Poly::prepareByImage(const std::string& path, double coarseness) {
    // Passes the same path, size, area and coarseness as imageOutline, so a later createByImage
    // asks for the outline prepared here only if its coarseness matches. An unlisted picture is
    // skipped here, but fails there.
    if (const auto size = images().getImageInfo(path)) outlines().prepare(path, *size, Rect::at({}, *size), coarseness);
}

Poly Poly::createByImage2(const std::string& path, double coarseness, Target target, double scaleX, double scaleY,
                          Vec2 size) {
    return {imageOutline(path, coarseness, size, {scaleX, scaleY}), std::move(target)};
}

Poly Poly::createBySprite(const std::string& path, double coarseness, Target target, double scale) {
    SizedOutline outline = spriteOutline(path, coarseness, scale);
    return {std::move(outline.vertices), std::move(target), outline.wh, path};
}

Poly Poly::createByPSD(const std::string& path, Target target, double scale) {
    return {genOutlineByPSD(path, scale), std::move(target)};
}

Poly Poly::createByBox(const std::string& path, Target target, double scale) {
    const std::optional<Vec2> listed = images().getImageInfo(path);
    // The sheet is consulted only when the path is not a listed picture.
    const Vec2 size = listed ? *listed : images().getSheetInfo(path).frame.size();
    return {centredBox(size * scale), std::move(target), listed, path};
}

Poly Poly::createByWH(double width, double height, Target target, double scale) {
    const Vec2 size{width, height};
    return {centredBox(size * scale), std::move(target), size};
}

std::vector<Poly> Poly::createOffset(const std::string& path, Target target, double scale) {
    std::vector<Poly> polys;
    const std::string text = readPackagedFile(path);
    // Polygons are split at '|', points at ';' and coordinates at ','. At scale 2, "0,0;4,0;4,4"
    // gives (0, 0), (8, 0), (8, 8).
    for (const std::string& polygon : string_ext::fastSplit(string_ext::trim(text), '|')) {
        Ring ring;
        for (const std::string& point : string_ext::fastSplit(polygon, ';'))
            ring.push_back(parsePoint(point, path) * scale);
        // The target is copied, not moved, because the next polygon needs it too.
        polys.emplace_back(std::move(ring), target);
    }
    return polys;
}

SizedOutline Poly::genOutlineByImage(const std::string& path, double coarseness, double scale) {
    const Vec2 size = listedSize(path);
    return {imageOutline(path, coarseness, size, {scale, scale}), size};
}

SizedOutline Poly::genOutlineBySprite(const std::string& path, double coarseness) {
    return spriteOutline(path, coarseness, 1);
}

Ring Poly::genOutlineByPSD(const std::string& path, double scale) {
    // Each point of a path is three pairs.
    constexpr size_t ANCHOR = 0;
    constexpr size_t LEAVING = 1;
    constexpr size_t ENTERING = 2;
    /// A segment gets about one sample for this much of its leaving control arm.
    constexpr double ARM_PER_SAMPLE = 8;

    logger().debug("PathDecode: " + path);
    const std::vector<JsonReader> points = readPackagedJson(path)[size_t{0}].required().items();
    Ring ring;
    for (size_t i = 0; i < points.size(); ++i) {
        // The remainder joins the last point to the first, which closes the outline.
        const JsonReader& next = points[(i + 1) % points.size()];
        const BezierSegment piece{points[i][ANCHOR].vec2(), points[i][LEAVING].vec2(), next[ENTERING].vec2(),
                                  next[ANCHOR].vec2()};
        // An arm of 32 gives a step of 0.25 and samples at 0, 0.25, 0.5 and 0.75. An arm shorter
        // than 9 gives a step of at least 1, hence the anchor alone; the lower limit of 1 also
        // prevents division by zero.
        const double step = ARM_PER_SAMPLE / std::max(1.0, std::floor(piece.start.distanceTo(piece.startControl)));
        // The end at t = 1 is left out because the next segment starts there; including it would
        // double the point.
        for (double t = 0; t < 1; t += step) ring.push_back(piece.at(t) * scale);
    }
    return ring;
}

}  // namespace dz
