/*
 * Keeps the best coin count of each level between runs. Loading gives a tally with two maps: the
 * stored counts, left as the mark to beat, and a working copy in which the level about to be
 * played starts from zero. Saving compares the two for that level and rewrites the whole document
 * only on an improvement.
 */
#include "game/driving/level_coins.h"

#include <charconv>

#include "bricks/tables/levels_setting.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"

namespace dz {
namespace {

constexpr std::string_view FILE_NAME = "level_coins";

// A level without an entry counts as 0, and asking does not add one.
int countOf(const std::map<int, int>& counts, int level) {
    return counts.contains(level) ? counts.at(level) : 0;
}

}  // namespace

CoinTally loadCoinTally(const LevelInfo& level) {
    CoinTally tally{.levelIndex = level.index, .levelCoins = level.coin};
    const Json stored = data().load(FILE_NAME);
    for (const auto& [key, count] : stored.members()) {
        int index = 0;
        // Keys that do not begin with a number that fits an int are passed over.
        if (std::from_chars(key.data(), key.data() + key.size(), index).ec == std::errc()) {
            tally.coinSavedData[index] = count.integer();
        }
    }
    // With 5 coins stored for level 3 and 2 for level 4, a run of level 3 starts as 0 and 2.
    // Ending it with 5 stores nothing, with 6 it stores 6 and 2: the other levels must be in the
    // copy, or saving would drop them.
    tally.coinData = tally.coinSavedData;
    tally.coinData[level.index] = 0;
    return tally;
}

void saveCoinTally(const CoinTally& tally) {
    if (countOf(tally.coinData, tally.levelIndex) <= countOf(tally.coinSavedData, tally.levelIndex)) return;
    Json counts = Json::object();
    for (const auto& [index, count] : tally.coinData) counts.set(std::to_string(index), count);
    if (!data().save(FILE_NAME, counts)) logger().error("cannot save the level's coins");
}

}  // namespace dz
