/*
 * Keeps one JSON record that names a level and a vehicle. `peekData` reads it as stored, `getData`
 * hands it out only if it is enabled and valid, and `setLevelData` merges changes into an enabled
 * record. Outside developer builds reads give nothing and writes do nothing.
 */
#include "game/device_test.h"

#include "bricks/storage/gallery_list.h"
#include "bricks/tables/levels_setting.h"
#include "engine/core/error.h"
#include "engine/display/group.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "level/backgrounds/themes.h"
#include "shell/dev_pages.h"

namespace dz::device_test {
namespace {

bool isEnabled(const std::optional<Json>& record) {
    return record && record->isObject() && (*record)["enable"].boolean();
}

bool isGalleryVehicle(const std::string& name) {
    const GalleryList gallery = GalleryList::load();
    return std::ranges::any_of(gallery.entries, [&](const GalleryEntry& entry) { return entry.name == name; });
}

bool isKnownLevel(const std::string& levelId) {
    for (const LevelGroup& group : levelsSetting()) {
        if (std::ranges::any_of(group.levels, [&](const LevelInfo& level) { return level.levelId == levelId; }))
            return true;
    }
    return false;
}

/// Builds the background apart, off the screen, and takes it down again.
bool canBuildBackground(std::string_view name) {
    Group& scratch = stage().add<Group>();
    scratch.setVisible(false);
    TimerManager timerMgr;
    TransitionManager transMgr;
    bool isBuilt = true;
    try {
        newLevelBackground(scratch, name, {timerMgr, transMgr});
    } catch (const std::exception& error) {
        logger().info(fmt::format("device_test: the background \"{}\" cannot be built: {}", name, error.what()));
        isBuilt = false;
    }
    // Runs after a failed build too, so a half-built background does not stay on the stage. The
    // two managers given to it still exist at this point.
    scratch.removeSelf();
    return isBuilt;
}

}  // namespace

std::optional<Json> peekData() {
    if (!isDeveloperBuild()) return std::nullopt;
    return data().loadJson(FILE_NAME);
}

std::optional<Json> getData() {
    std::optional<Json> record = peekData();
    // `isEnabled` comes first: it rules out an absent record, and spares a disabled one the trial
    // build of a background.
    if (!isEnabled(record) || !isValid(*record)) return std::nullopt;
    return record;
}

void setData(const Json& record) {
    if (!isDeveloperBuild()) return;
    if (!data().save(FILE_NAME, record)) logger().error("device_test: cannot store the record");
}

void setLevelData(const Json& update) {
    std::optional<Json> record = peekData();
    if (!isEnabled(record) || !update.isObject()) return;
    // Top-level keys are replaced whole: an update with just `tank` keeps the stored `level`, but
    // a new `level` drops each field it lacks.
    for (const auto& [key, value] : update.members()) record->set(key, value);
    logger().debug("device_test: " + record->dump());
    // An invalid merge is dropped entirely, and the stored record stays as it was.
    if (isValid(*record)) setData(*record);
}

void setLevelData(const LevelInfo& level, const std::string& tank) {
    if (!isDeveloperBuild()) return;
    const Json info = Json::object({{"levelId", level.levelId},
                                    {"bkg", level.bkg},
                                    {"coin", level.coin},
                                    {"blur", level.blur},
                                    {"index", level.index}});
    setLevelData(Json::object({{"level", info}, {"tank", tank}}));
}

bool isValid(const Json& record) {
    const Json& level = record["level"];
    if (!isGalleryVehicle(record["tank"].text()) || !level.isObject() || !isKnownLevel(level["levelId"].text()))
        return false;
    // The costliest test comes last; a level whose `bkg` is not text passes without it.
    return !level["bkg"].isText() || canBuildBackground(level["bkg"].text());
}

}  // namespace dz::device_test
