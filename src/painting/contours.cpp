/*
 * Fetches an outline from Poly, closes it, and hands it to canvas_utility as a dashed or a solid
 * line of stamps. Nothing is kept between calls. An outline without points adds no mesh and gives
 * null.
 */
#include "painting/contours.h"

#include "graphics/geometry/poly.h"
#include "painting/canvas_utility.h"

namespace dz::contours {
namespace {

// Corners A, B, C become A, B, C, A; otherwise the stamps would stop at C and leave the last side
// open. The empty check guards front().
std::vector<Vec2> closed(std::vector<Vec2> outline) {
    if (!outline.empty()) outline.push_back(outline.front());
    return outline;
}

// The default brush is a static object, so the returned reference stays valid after the call.
const BaseBrush& orDotted(const BaseBrush* brush) {
    return brush ? *brush : canvas_utility::defaultDottedLineBrush();
}

// Coarseness and scale shape the outline only; the distance between stamps is chosen separately by
// the callers.
std::vector<Vec2> imageOutline(const std::string& imagePath, double coarseness, double scale) {
    return closed(Poly::genOutlineByImage(imagePath, coarseness, scale).vertices);
}

}  // namespace

Mesh* createDottedContourByImage(Group& group, const std::string& imagePath, double coarseness, double spacing,
                                 const BaseBrush* brush, double scale) {
    return canvas_utility::createDottedMesh(imageOutline(imagePath, coarseness, scale), spacing, orDotted(brush),
                                            group);
}

Mesh* createDottedCountourByImage(Group& group, const std::string& imagePath, double coarseness, double spacing,
                                  const BaseBrush* brush, double scale) {
    return createDottedContourByImage(group, imagePath, coarseness, spacing, brush, scale);
}

// Keeps every sampled point, where the dotted form drops those between dashes.
Mesh* createCountourByImage(Group& group, const std::string& imagePath, double coarseness, double spacing,
                            const BaseBrush* brush, double scale) {
    return canvas_utility::createContourMesh(imageOutline(imagePath, coarseness, scale), spacing, orDotted(brush),
                                             group);
}

// There is no coarseness here: the path's own points are used as Poly returns them.
Mesh* createDottedContourByPSD(Group& group, const std::string& pathFile, double spacing, const BaseBrush* brush,
                               double scale) {
    return canvas_utility::createDottedMesh(closed(Poly::genOutlineByPSD(pathFile, scale)), spacing, orDotted(brush),
                                            group);
}

Mesh* createContourByPSD(Group& group, const std::string& pathFile, double spacing, const BaseBrush* brush,
                         double scale) {
    return canvas_utility::createContourMesh(closed(Poly::genOutlineByPSD(pathFile, scale)), spacing, orDotted(brush),
                                             group);
}

}  // namespace dz::contours
