#pragma once

#include <string>

namespace dz {

class LevelContext;
class LiquidSystem;

/// Attached to an object that `waterpool` has filled: what comes out when it is drilled into.
struct LiquidColor {
    std::string hex;
};

/// The liquid that the level's actions pour under this key, or null.
LiquidSystem* findLiquid(const LevelContext& ctx, std::string_view key);

}  // namespace dz
