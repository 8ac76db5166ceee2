/*
 * Takes the running app straight into a level with a chosen vehicle, without going through the
 * menus. enterLevel waits for the app to settle, copies the vehicle into the documents folder and
 * changes the scene behind the loading curtain. driveGallery repeats this for each saved vehicle
 * and drives it by means of ordinary script commands.
 */
#include "playtest/level_entry.h"

#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "engine/platform/read_file.h"
#include "engine/render/bitmap.h"
#include "game/framework/game_info.h"
#include "playtest/commands.h"
#include "shell/logo.h"
#include "shell/scene/scene_helper.h"
#include "shell/scene/scene_manager.h"
#include "ui/popups/loading.h"

namespace dz::playtest {
namespace {

namespace fs = std::filesystem;

LevelInfo findLevel(const std::string& levelId) {
    for (const LevelGroup& group : levelsSetting()) {
        const auto found = std::ranges::find(group.levels, levelId, &LevelInfo::levelId);
        if (found != group.levels.end()) return *found;
    }
    // An id that no group lists still gets a level, with this background and index, instead of
    // failing.
    return {.levelId = levelId, .bkg = "bg3", .index = 1};
}

void awaitStart(Player& player) {
    require(player.waitUntil([&] { return player.hasStarted() && !sceneManager().isChanging(); }, PATIENCE),
            "the app has not started");
}

/// Answers the name of the copy.
std::string installVehicle(const fs::path& folder) {
    const Directories& directories = engine().directories();
    // The first folder with a data.json wins. An absolute path replaces whatever stands before the
    // slash, so for one all three candidates are the same.
    for (const fs::path& source :
         {folder, directories.resource / folder, directories.resource / "assets/vehicles" / folder}) {
        if (!exists(source / "data.json")) continue;
        // Resolving the path first removes dots, links and a trailing slash: "cars/../truck/"
        // yields "truck".
        const std::string name = canonical(source).filename();
        const fs::path copy = directories.resolve(vehicleFolder(name), Directory::Documents);
        create_directories(copy);
        // A vehicle from the gallery already lies in the documents folder and must not be copied
        // onto itself. The comparison needs both folders to exist, hence create_directories before
        // it.
        if (!equivalent(source, copy))
            fs::copy(source, copy, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        return name;
    }
    fail("there is no vehicle in {}", folder.string());
}

}  // namespace

void enterLevel(Player& player, const std::string& levelId, const fs::path& vehicleFolder) {
    awaitStart(player);
    logo::removeAtOnce();
    loading().start();
    const auto game =
        scene_info::game2(1, {.levelInfo = findLevel(levelId), .rolePathName = installVehicle(vehicleFolder)});
    // The curtain went up between two frames, and endFrame goes by the state noted earlier, so
    // without this the costly scene change would count as an open frame.
    player.meter.noteCover();
    player.meter.charge([&] { gotoScene(game); });
}

void driveGallery(Player& player, int count) {
    awaitStart(player);
    const std::vector<GalleryEntry> entries = GalleryList::load().entries;
    require(std::ssize(entries) == count, "the gallery lists {} vehicles", entries.size());
    for (const GalleryEntry& entry : entries) {
        const fs::path folder = engine().directories().resolve(vehicleFolder(entry.name), Directory::Documents);
        require(Bitmap::decode(readFile(folder / "thumb.png").value_or("")), "{} has no picture", entry.name);
        enterLevel(player, levelGroupFor("").levels.front().levelId, folder);
        runCommand(player, Words({"expect", "visible", "pad_go"}));
        // Holds the pedal until the centre of main_car is to the right of that of coin_1. As no
        // "within" is given, each vehicle has PATIENCE to get there.
        runCommand(player, Words({"hold", "pad_go", "until", "right", "main_car", "coin_1"}));
    }
}

}  // namespace dz::playtest
