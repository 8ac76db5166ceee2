#pragma once

#include <string>
#include <vector>

namespace dz {

/// The pieces that are hit-tested and outlined by their box instead of a traced outline; bricks are listed in white.
/// The Catalogue adds the letter stickers.
std::vector<std::string> polygonExceptions();

}  // namespace dz
