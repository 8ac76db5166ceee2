/*
 * Exercises the stored user settings, the keyed digest, and the tracked view over a Json table.
 * The settings tests write through a SettingsStore and then reopen it, after a restart or after
 * editing the raw "usr" store underneath, so the values seen come from storage. A store that
 * doesn't match its digest has to fall back to the defaults. The tracking test lays two records
 * over one table and notes which reads and writes are signalled.
 */
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/digest.h"
#include "foundation/text/string_ext.h"
#include "shell/settings/track.h"
#include "shell/settings/user_settings.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::HasSubstr;
class SettingsTest : public EngineTest {
protected:
    SettingsTest() { logger().setDebugMode(false); }
};

const Json FRESH = Json::object({{"enter_home_scene_times", 0}, {"open_app_times", 0}});

// RFC 4231, case 2: a fault here would make every stored digest a different one.
TEST(KeyedDigest, MatchesTheStandardVector) {
    EXPECT_EQ(string_ext::toHex(digest::sha512Keyed("Jefe", "what do ya want for nothing?")),
              "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fd"
              "caeab1a34d4a6b4b636e070a38bce737");
}

TEST_F(SettingsTest, AFreshStoreSavesBothCountersAndReopeningKeepsTheCounts) {
    EXPECT_FALSE(data().existsCompatibly("usr"));
    SettingsStore settings = openUserSettings();
    EXPECT_EQ(settings.values(), FRESH);
    // Opening alone has written the store: it did not exist before, and nothing has called save
    // yet.
    EXPECT_EQ(data().loadJson("usr").value_or(Json())["values"], FRESH);

    settings.set("open_app_times", 3);
    ASSERT_TRUE(settings.save());
    restartEngine();
    EXPECT_EQ(openUserSettings().get("open_app_times"), Json(3));
    EXPECT_EQ(openUserSettings().get("enter_home_scene_times"), Json(0));
}

TEST_F(SettingsTest, AStoreChangedOutsideTheAppGivesTheDefaultsWithOneLogLine) {
    SettingsStore settings = openUserSettings();
    settings.set("open_app_times", 7);
    ASSERT_TRUE(settings.save());

    struct Change {
        const char* what;
        std::function<void(Json&)> change;
    };
    const Change changes[] = {
        {"a value", [](Json& stored) { stored.edit("values").set("open_app_times", 99); }},
        {"the digest", [](Json& stored) { stored.set("digest", "00"); }},
        {"no digest", [](Json& stored) { stored.erase("digest"); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each case starts from the valid store holding 7, which is put back at the end of the
        // round, so the changes never add up.
        Json stored = *data().loadJson("usr");
        const Json kept = stored;
        change.change(stored);
        ASSERT_TRUE(data().save("usr", stored));

        std::vector<std::string> lines;
        logger().setConsole([&](const std::string& line) { lines.push_back(line); });
        const SettingsStore reopened = openUserSettings();
        // The console callback refers to this round's lines, so it has to be unset before they go
        // out of scope.
        logger().setConsole({});
        EXPECT_EQ(reopened.values(), FRESH);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr("usr"));
        ASSERT_TRUE(data().save("usr", kept));
    }
    // A store under another key is as good as changed.
    EXPECT_EQ(createSetting(FRESH, "usr", "other").get("open_app_times"), Json(0));
}

TEST(Track, SignalsEveryReadAndWriteThroughItOnly) {
    Json table = Json::object({{"y", 1}});
    std::vector<std::string> heard;
    const Tracked* seen = nullptr;
    Tracked tracked = track(
        table,
        [&](const Tracked& record, std::string_view key, const Json& value) {
            seen = &record;
            heard.push_back(fmt::format("access {} {}", key, value.dump()));
        },
        [&](const Tracked& record, std::string_view key, const Json& value) {
            seen = &record;
            heard.push_back(fmt::format("update {} {} (held {})", key, value.dump(), table["x"].dump()));
        });

    // The update is signalled before the value is written, which is why the listener still finds
    // null under "x" while it is told of 5.
    tracked.set("x", 5);
    EXPECT_EQ(table["x"], Json(5));
    EXPECT_EQ(tracked.get("x"), Json(5));
    EXPECT_EQ(seen, &tracked);
    // A write straight to the table goes past the record and is not heard.
    table.set("y", 2);
    EXPECT_THAT(heard, testing::ElementsAre("update x 5 (held null)", "access x 5"));

    // Each record has signals of its own, and only what is given is listened to.
    Tracked quiet = track(table);
    // Signals are registered under the record's identity, so writing 6 through this second record
    // reaches the same table without waking the first one's listeners.
    EXPECT_NE(quiet.identity(), tracked.identity());
    quiet.set("x", 6);
    EXPECT_EQ(quiet.get("x"), Json(6));
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(trackSignals().hasRegistered("access_" + tracked.identity()));
    EXPECT_FALSE(trackSignals().hasRegistered("update_" + quiet.identity()));
}

}  // namespace
}  // namespace dz
