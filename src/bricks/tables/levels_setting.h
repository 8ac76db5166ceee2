#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dz {

/// One level that the level choice offers.
struct LevelInfo {
    std::string levelId;           ///< Group folder and level file, such as "crane/300".
    std::string bkg = "new_city";  ///< Names the background and its music.
    int coin = 0;                  ///< How many coins the level holds.
    bool blur = false;
    int index = 0;  ///< Position in its group, from 1; filled in for every row that the table hands out.
};

struct LevelGroup {
    std::string name;
    std::vector<LevelInfo> levels;
};

/// Every level group. A group is named after a machine's level type without its "test/".
std::vector<LevelGroup> levelsSetting();

/// The group for a level type ("test/crane") or group name ("crane"); "default" when there is no such group.
LevelGroup levelGroupFor(std::string_view levelType);

}  // namespace dz
