/*
 * Holds the hand-written table of levels by group and finds the group for a level type. Each call
 * builds the table anew and numbers its rows, so callers own what they get and may change it. The
 * lookup goes through the same function, so its rows are numbered too.
 */
#include "bricks/tables/levels_setting.h"

#include <algorithm>

namespace dz {

std::vector<LevelGroup> levelsSetting() {
    // clang-format off
    std::vector<LevelGroup> groups = {
        {"default", {{"normal/level100", "bg5", 17}, {"normal/level200", "bg2", 17}, {"normal/level300", "bg3", 17},
                     {"normal/level400", "bg2", 17}, {"normal/level500", "bg2", 17}, {"normal/level600", "bg2", 18},
                     {"normal/level700", "bg6", 17}}},
        {"excavator", {{"excavator/200", "bg3", 17}, {"excavator/400", "bg2", 17}, {"excavator/100", "bg4", 17},
                       {"excavator/600", "bg5", 17}, {"excavator/300", "bg5", 17}, {"excavator/500", "bg4", 17}}},
        {"crane", {{"crane/100", "bg6", 17}, {"crane/200", "bg2", 17}, {"crane/300", "bg2", 17},
                   {"crane/400", "bg4", 17}, {"crane/500", "bg2", 17}, {"crane/600", "bg3", 17},
                   {"crane/700", "bg5", 17}}},
        {"hammer", {{"hammer/100", "bg5", 17}, {"hammer/200", "bg3", 17}, {"hammer/300", "bg6", 17},
                    {"hammer/400", "bg4", 17}}},
        {"lift", {{"lift/100", "bg3", 17}, {"lift/200", "bg2", 17}, {"lift/300", "bg6", 17},
                  {"lift/400", "bg4", 17}}},
        {"drill", {{"drill/100", "bg5", 17}, {"drill/200", "bg6", 17}, {"drill/300", "bg4", 17}}},
        {"dumptruck", {{"dumptruck/100", "bg3", 17}, {"dumptruck/200", "bg2", 17}, {"dumptruck/300", "bg4", 17}}},
        {"arm", {{"arm/100", "bg2", 17}, {"arm/200", "bg5", 17}, {"arm/300", "bg6", 17}}},
        {"roller", {{"roller/100", "bg3", 17}, {"roller/200", "bg4", 17}, {"roller/300", "bg2", 17}}},
        {"breaker", {{"breaker/100", "bg5", 17}, {"breaker/200", "bg3", 17}, {"breaker/300", "bg6", 17}}},
        {"forklift", {{"forklift/100", "bg3", 17}, {"forklift/200", "bg2", 17}, {"forklift/300", "bg4", 17},
                      {"forklift/400", "bg2", 17}}},
        {"concrete", {{"concrete/100", "bg3", 17}, {"concrete/200", "bg4", 17}, {"concrete/300", "bg2", 17},
                      {"concrete/400", "bg3", 17}}},
    };
    // clang-format on
    for (LevelGroup& group : groups) {
        // Counting restarts in each group and follows the order of the rows, not the level names:
        // "excavator/100" stands third and gets index 3. Moving a row renumbers its neighbours.
        int index = 0;
        for (LevelInfo& level : group.levels) level.index = ++index;
    }
    return groups;
}

LevelGroup levelGroupFor(std::string_view levelType) {
    constexpr std::string_view TEST_FOLDER = "test/";
    // "test/crane" becomes "crane", while a bare "crane" passes unchanged. Only the view is
    // shortened, not the caller's string.
    if (levelType.starts_with(TEST_FOLDER)) levelType.remove_prefix(TEST_FOLDER.size());
    const std::vector<LevelGroup> groups = levelsSetting();
    auto found = std::ranges::find(groups, levelType, &LevelGroup::name);
    // The "default" group has to stay in the table, because the result is dereferenced below with
    // no further check.
    if (found == groups.end()) found = std::ranges::find(groups, "default", &LevelGroup::name);
    // Returned as a copy, since the table is local to this call.
    return *found;
}

}  // namespace dz
