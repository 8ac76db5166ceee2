#pragma once

#include "level/context/root_context.h"

// The best coin count of each level, kept in the document "level_coins". A level is known by its position alone, so all
// level sets share the entries.
namespace dz {

struct LevelInfo;

/// The tally of a run that starts with no coins.
CoinTally loadCoinTally(const LevelInfo& level);
/// Stores the run's count if it beats the stored one, even beyond what the level is said to hold.
void saveCoinTally(const CoinTally& tally);

}  // namespace dz
