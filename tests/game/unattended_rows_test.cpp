/*
 * Checks that the play scripts cover every shipped vehicle on each level of the group that its
 * type opens. One side reads the rows from the scripts' "# run:" lines, the other builds the
 * expected rows from the vehicle folders, and whatever the scripts lack is listed.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "bricks/storage/saved_vehicle.h"
#include "bricks/tables/levels_setting.h"
#include "game/goto_game.h"
#include "support/bricks/bricks_test.h"

namespace dz {
namespace {

namespace fs = std::filesystem;

/// A run of `play/levels/unattended.steps`: a level, a vehicle, the hands and, for muddling, the seed.
using Row = std::tuple<std::string, std::string, std::string, int>;

/// The rows of every group's `unattended.play`; a go row counts whatever its seed, since the pedal alone draws on no
/// luck.
std::set<Row> unattendedRows() {
    // The second group matches only in the "--set" form. So "--set LEVEL=pond --seed 2" stores
    // pond under LEVEL and, with that group unmatched, 2 under SEED.
    const std::regex option(R"(--(set (LEVEL|HANDS|VEHICLE)=|seed )(\S+))");
    std::set<Row> rows;
    for (const fs::directory_entry& group : fs::directory_iterator("play/levels")) {
        std::ifstream script(group.path() / "unattended.play");
        // A group without a script yields no lines and so no rows.
        for (std::string line; std::getline(script, line);) {
            if (!line.starts_with("# run:")) continue;
            std::map<std::string, std::string> set;
            for (std::sregex_iterator at(line.begin(), line.end(), option), end; at != end; ++at)
                set[(*at)[2].matched ? (*at)[2].str() : "SEED"] = (*at)[3];
            // A row with hands other than "go" needs a seed, because std::stoi throws on the empty
            // string that an absent option gives.
            const int seed = set["HANDS"] == "go" ? 0 : std::stoi(set["SEED"]);
            rows.emplace(set["LEVEL"], set["VEHICLE"], set["HANDS"], seed);
        }
    }
    return rows;
}

using UnattendedRowsTest = EngineTest;

TEST_F(UnattendedRowsTest, PlayEveryLevelWithEveryShippedVehicleThatOpensIt) {
    const std::set<Row> rows = unattendedRows();
    // Gathered rather than checked one by one, so a single failure names every absent row.
    std::vector<std::string> missing;
    int vehicles = 0;
    for (const fs::directory_entry& folder :
         fs::directory_iterator(engine().directories().resource / "assets/vehicles")) {
        const std::string vehicle = folder.path().filename().string();
        // Installed first, since its data.json is then read through vehicleFolder.
        installVehicle(vehicle);
        ++vehicles;
        for (const LevelInfo& level : levelGroupFor(levelTypeOf(vehicleFolder(vehicle) + "data.json")).levels) {
            // Four runs are expected for each pairing. The 0 beside "go" has to match the seed
            // that unattendedRows stores for such rows.
            for (const auto& [hands, seed] : {std::pair{"go", 0}, {"muddle", 1}, {"muddle", 2}, {"muddle", 3}}) {
                if (!rows.contains({level.levelId, vehicle, hands, seed}))
                    missing.push_back(fmt::format("{} {} {} {}", level.levelId, vehicle, hands, seed));
            }
        }
    }
    // Without this an empty or nearly empty asset folder would let the test pass with nothing
    // compared.
    EXPECT_GT(vehicles, 20);
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace dz
