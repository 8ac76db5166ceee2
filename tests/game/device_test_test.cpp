/*
 * Checks when the stored device test record may change and when it is handed out. setData writes a
 * whole record, setLevelData merges a level and a vehicle into it after checking both, and getData
 * answers only for an enabled record that is complete. The tests compare these answers with the
 * file itself.
 */
#include "game/device_test.h"

#include "bricks/storage/gallery_list.h"
#include "bricks/tables/levels_setting.h"
#include "config/app_config.h"
#include "foundation/storage/data.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class DeviceTestRecord : public EngineTest {
protected:
    DeviceTestRecord() {
        appConfig().testMode = true;
        GalleryList gallery;
        // These two are the only vehicles that a record may name.
        gallery.entries = {{.name = "v1"}, {.name = "v2"}};
        EXPECT_TRUE(gallery.save());
        level = levelsSetting().at(0).levels.at(0);
    }

    // Without a background the key is left out altogether, which is not the same as a null value.
    static Json levelJson(const std::string& levelId, std::optional<std::string> bkg) {
        Json json = Json::object({{"levelId", levelId}});
        if (bkg) json.set("bkg", *bkg);
        return json;
    }
    // Reads the file past the module's own checks, so it also shows records that getData
    // withholds.
    static std::optional<Json> stored() { return data().loadJson(device_test::FILE_NAME); }

    LevelInfo level;
};

TEST_F(DeviceTestRecord, AnEnabledRecordFollowsTheGamesThatAreValid) {
    const Json start = Json::object({{"enable", true}, {"tank", "v1"}, {"note", "kept"}});
    device_test::setData(start);
    // The record is enabled but names no level yet, so there is nothing to hand out.
    EXPECT_FALSE(device_test::getData());

    device_test::setLevelData(level, "v2");
    const std::optional<Json> record = device_test::getData();
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["tank"].text(), "v2");
    EXPECT_EQ((*record)["level"]["levelId"].text(), level.levelId);
    EXPECT_EQ((*record)["note"].text(), "kept");

    struct Case {
        const char* what;
        Json update;
    };
    for (const Case& refused :
         {Case{"a vehicle the gallery lacks", Json::object({{"tank", "gone"}})},
          Case{"an unknown level", Json::object({{"level", levelJson("nowhere/100", std::nullopt)}})},
          Case{"a background that cannot be built", Json::object({{"level", levelJson(level.levelId, "no_such")}})},
          Case{"no level", Json::object({{"level", Json()}})}}) {
        SCOPED_TRACE(refused.what);
        device_test::setLevelData(refused.update);
        // One bad field refuses the whole update, and the file stays equal to the last valid
        // record.
        EXPECT_EQ(stored(), record);
    }
    // A level without a background passes.
    device_test::setLevelData(Json::object({{"level", levelJson(level.levelId, std::nullopt)}}));
    // The missing background is accepted as it is, and no default is written for it.
    EXPECT_FALSE((*stored())["level"].has("bkg"));
}

TEST_F(DeviceTestRecord, ADisabledRecordOrAReleaseBuildChangesNothing) {
    const Json off = Json::object({{"enable", false}, {"tank", "v1"}});
    device_test::setData(off);
    device_test::setLevelData(level, "v2");
    EXPECT_EQ(stored(), off);
    EXPECT_FALSE(device_test::getData());

    const Json on = Json::object({{"enable", true}, {"tank", "v1"}});
    device_test::setData(on);
    // With both flags off, writing and peeking do nothing, so the enabled record must outlive the
    // attempt to replace it.
    appConfig().testMode = appConfig().debug = false;
    device_test::setLevelData(level, "v2");
    device_test::setData(off);
    EXPECT_FALSE(device_test::peekData());
    appConfig().testMode = true;
    EXPECT_EQ(stored(), on);
}

}  // namespace
}  // namespace dz
