#pragma once

#include <map>
#include <optional>
#include <string>

namespace dz {

/// How far the scale slider may take a piece below and above its first scale.
struct ScaleRange {
    double down = 0;
    double up = 0;

    bool operator==(const ScaleRange&) const = default;
};

/// Widths, in picture pixels, of the edges that keep their size while the middle of a picture stretches.
struct SliceOffsets {
    double left = 0;
    double right = 0;
    double up = 0;
    double down = 0;
};

/// A sticker that stretches along one axis instead of scaling.
struct ScalablePasterInfo {
    bool x = false;
    bool y = false;
    ScaleRange range{0.3, 1.6};
    std::optional<SliceOffsets> offset;  ///< Absent: the picture repeats as it stretches.
};

using ScalablePasters = std::map<std::string, ScalablePasterInfo, std::less<>>;

/// The stretchable stickers by name. The longest length of those that stretch across is multiplied by `reach`.
ScalablePasters specialScalablePasters(std::optional<double> reach = std::nullopt);

}  // namespace dz
