#pragma once

#include <string_view>

namespace dz {

class LevelContext;
class LiquidSystem;

/// The liquid that the level's actions pour under this key, or null.
LiquidSystem* findLiquid(const LevelContext& ctx, std::string_view key);

}  // namespace dz
