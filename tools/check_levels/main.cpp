// Checks the action lists of scene exports against the app's own action tables, so that a list which names an action,
// property, script or trigger that the app does not know stops the bake rather than a child's game. The bake runs it
// on every scene that it has written. Where a scene plays a matching game, the pictures of the match tables must be
// baked too.
#include <regex>

#include "actions/mini_games/configs/match_tables.h"
#include "app/registries/registries.h"
#include "engine/engine.h"
#include "engine/platform/read_file.h"
#include "foundation/json/json_reader.h"
#include "foundation/log.h"
#include "level/action/action_registry.h"
#include "level/context/root_context.h"
#include "level/godot/records/record_reader.h"
#include "level/trigger/list_check.h"

namespace dz {
namespace {

/// Whether a list starts a game that shows the match tables' pictures.
bool startsACardGame(const CustomInfo& info) {
    static const std::regex CARD_GAME(R"(set_level_props[^;]*script=(match|train_match|stone_match)\b)");
    return std::ranges::any_of(info, [](const auto& entry) { return std::regex_search(entry.second, CARD_GAME); });
}

/// Every object's faults, each line naming the object.
void checkRecords(ListCheck& check, const godot::Record& record, std::vector<std::string>& faults, bool& hasCardGame) {
    const auto report = [&](const std::string& name, const CustomInfo& info) {
        for (const std::string& fault : check.check(info)) faults.push_back(fmt::format("object {}, {}", name, fault));
        hasCardGame = hasCardGame || startsACardGame(info);
    };
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, godot::NodeRecord>) {
                report(value.name, value.customInfo);
                for (const godot::Record& child : value.children) checkRecords(check, child, faults, hasCardGame);
            } else if constexpr (std::is_same_v<T, godot::PathRecord>) {
                report(value.motion.name, value.motion.customInfo);
                for (const godot::Record& child : value.children) checkRecords(check, child, faults, hasCardGame);
            } else if constexpr (std::is_same_v<T, godot::SpriteRecord> || std::is_same_v<T, godot::TerrainRecord>) {
                report(value.name, value.customInfo);
            }
        },
        record.value);
}

/// The faults of one export, or the reason that it cannot be read, each naming the file.
std::vector<std::string> checkScene(ListCheck& check, const std::string& file, bool& hasCardGame) {
    std::vector<std::string> faults;
    try {
        const std::optional<std::string> text = readFile(file);
        require(text.has_value(), "{} cannot be read", file);
        checkRecords(check, {godot::readScene(JsonReader::parse(*text, file))}, faults, hasCardGame);
    } catch (const std::exception& error) {
        return {error.what()};
    }
    for (std::string& fault : faults) fault = fmt::format("{}: {}", file, fault);
    return faults;
}

/// Every picture that the matching games' tables name must be baked once a level plays one: the games stop at the
/// first that is not.
std::vector<std::string> checkMatchTables() {
    constexpr const char* IMAGE_INFO = "assets/image_info.json";
    const std::optional<std::string> text = readFile(IMAGE_INFO);
    if (!text) return {fmt::format("{} cannot be read", IMAGE_INFO)};
    const JsonReader info = JsonReader::parse(*text, IMAGE_INFO);
    std::vector<std::string> faults;
    const auto check = [&](const std::string& table, const ShapeGroup& pairs) {
        for (const ShapePair& pair : pairs) {
            for (const std::string& path : pair) {
                if (!info.has(path))
                    faults.push_back(fmt::format("the match table {} names {}, which is not baked", table, path));
            }
        }
    };
    for (const auto& [type, groups] : trainMatchList()) {
        for (const ShapeGroup& group : groups) check(type, group);
    }
    for (const auto& [theme, pairs] : matchImagesList()) check(theme, pairs);
    if (!info.has(CARD_BASE)) faults.push_back(fmt::format("the card pickers need {}, which is not baked", CARD_BASE));
    return faults;
}

}  // namespace
}  // namespace dz

int main(int argc, char** argv) {
    using namespace dz;
    if (argc < 2) {
        fmt::print(stderr, "usage: check_levels SCENE.json...\n");
        return 2;
    }
    const ScratchFolder scratch;
    Engine engine(EngineOptions::repeatable({}, scratch.path()));
    logger().setDebugMode(false);
    fillRegistries();
    RootContext root;
    ListCheck check(actionRegistry(), root);

    int faulty = 0;
    bool hasCardGame = false;
    for (int index = 1; index < argc; ++index) {
        const std::vector<std::string> faults = checkScene(check, argv[index], hasCardGame);
        for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
        faulty += faults.empty() ? 0 : 1;
    }
    for (const std::string& fault : hasCardGame ? checkMatchTables() : std::vector<std::string>{}) {
        fmt::print(stderr, "{}\n", fault);
        faulty = 1;
    }
    return faulty == 0 ? 0 : 1;
}
