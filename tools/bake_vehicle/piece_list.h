#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vec2.h"

namespace dz {

/// One piece to place. Positions are in grid cells, x to the right and y upwards, from any origin.
struct ListedPiece {
    std::string name;
    Vec2 at;                      ///< A block's bottom-left corner, in whole cells; any other piece's centre.
    std::optional<double> scale;  ///< Of a wheel or sticker, or along the axis of a stripe. The base scale when absent.
    bool isFlipped = false;
};

/// A vehicle to build: {"pieces": [{"name", "at": [x, y], "scale", "flip"}, ...]}, in the order of placing.
/// Throws when the file is not that.
std::vector<ListedPiece> readPieceList(const std::filesystem::path& file);

}  // namespace dz
