#pragma once

#include <string_view>

namespace dz {

/// The identifier of the effect that draws an object as a box with a border. Its parameters are "wh_tiling" (the
/// object's width and height, and how often its picture repeats), "fillColor", "strokeColor" and "stroke_corner" (the
/// border's width, and twice the corners' radius).
std::string_view roundedRectFilter();

}  // namespace dz
