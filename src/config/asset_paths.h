#pragma once

#include <string>
#include <string_view>

namespace dz {

struct AssetFolders {
    std::string_view root = "assets";
    std::string_view images = "assets/images";
    std::string_view audios = "assets/audios";
    std::string_view spine = "assets/spine";
    std::string_view levels = "assets/levels";
    std::string_view levelSprites = "assets/levels/sprites";
};

/// Where the packaged files lie, relative to the resource directory.
inline constexpr AssetFolders ASSETS;

/// Each of these takes a path that starts with "/" and puts its folder in front.
inline std::string image(std::string_view path) {
    return std::string(ASSETS.images).append(path);
}
inline std::string sound(std::string_view path) {
    return std::string(ASSETS.audios).append(path);
}
inline std::string spineAssets(std::string_view path) {
    return std::string(ASSETS.spine).append(path);
}

}  // namespace dz
