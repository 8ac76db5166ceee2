#pragma once

#include <string>
#include <string_view>

#include "engine/display/shape.h"
#include "engine/platform/directories.h"

// Covering a shape with copies of a listed picture at its own size. An effect does the repeating; when the named one
// is not registered, the shape shows the picture once. An unlisted picture throws.
namespace dz {

/// Which parameters an effect takes the repeats in.
enum class RepeatFunction {
    Plain,         ///< "tilingX" and "tilingY", the shape's scale left out.
    Image,         ///< "tilingX" and "tilingY".
    SpecialShape,  ///< "wh" and "tiling".
    Shape,         ///< "wh_tiling".
};

/// What a repeat fill leaves on its shape, as an attachment, so that it can be done again with another picture.
struct Tiling {
    /// How many copies span the shape.
    Vec2 repeats;
    /// The width of an outline around it, in content units.
    double width = 3;
    std::string shaderName;
    RepeatFunction repaetFunction = RepeatFunction::Plain;
    std::string textureName;
    /// The picture's size.
    Vec2 wh;
};

/// With the "tiling" filter. Does nothing when the shape was last filled this way with the same picture.
void repeatFill(Shape& shape, const std::string& path, Directory directory = Directory::Resource);

void repeatFillWith(RepeatFunction function, Shape& shape, std::string_view effectName, const std::string& path,
                    Directory directory = Directory::Resource);

inline void repeatFillImage(Shape& shape, std::string_view effectName, const std::string& path,
                            Directory directory = Directory::Resource) {
    repeatFillWith(RepeatFunction::Image, shape, effectName, path, directory);
}

enum class FillOutline { Circle, Ellipse, Rect, Trapezoid, Triangle, PointedShape };

/// With the effect that cuts the fill to that outline.
void repeatFillOutline(FillOutline outline, Shape& shape, const std::string& path,
                       Directory directory = Directory::Resource);

/// Two pictures and a composite effect, whose "tilings" are the repeats of both.
void compositeRepeatFill(Shape& shape, std::string_view effectName, const std::string& path1, const std::string& path2,
                         Directory directory1 = Directory::Resource, Directory directory2 = Directory::Resource);

}  // namespace dz
