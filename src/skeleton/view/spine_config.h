#pragma once

#include <string_view>

namespace dz {

/// Where skeletons lie. One named N is "<folder>N/export/skeleton.json", with its pictures in "<folder>N/images/".
struct SpineConfig {
    /// The default: lights and stickers.
    static constexpr std::string_view SOURCE_DIR = "assets/spine/shape/";
    /// Those of levels and backgrounds.
    static constexpr std::string_view LEVEL_SOURCE_DIR = "assets/spine/shape2/";
    /// Wheels and treads.
    static constexpr std::string_view COMPONENT_DIR = "assets/images/components/";
};

/// How a skeleton is drawn: regions as images, everything as meshes, or like neighbours merged into one mesh.
enum class SkeletonMode { Normal, SeperatedMesh, BatchedMesh };

}  // namespace dz
