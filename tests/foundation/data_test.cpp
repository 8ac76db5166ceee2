/*
 * Saves JSON through data() and checks what is on the disk afterwards, also when a save fails, is
 * killed or is watched from another process. Names at the root of the documents are stored
 * enciphered with `_c` added, others as plain text. The StoredFileTest cases run on one name of
 * each kind and hold to one rule: a load gives the old value, the new one or the default, and no
 * mixture. Failures are brought about by WriteLimit, which caps the bytes that can be written, and
 * by child processes.
 */
#include "foundation/storage/data.h"

#include <sys/wait.h>
#include <unistd.h>

#include "config/app_config.h"
#include "config/build_settings.h"
#include "foundation/log.h"
#include "foundation/storage/cipher_adapter.h"
#include "foundation/storage/file_util.h"
#include "foundation/text/string_ext.h"
#include "support/engine/engine_test.h"
#include "support/foundation/write_limit.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// OLD, NEW and DEFAULT all differ, so the result of a load tells which of them it came from.
const Json OLD = Json::object({{"vehicles", Json::array({"digger"})}});
const Json NEW = Json::object({{"vehicles", Json::array({"digger", "crane", "mixer"})}});
const Json DEFAULT = Json::object({{"isDefault", true}});

class DataTest : public EngineTest {
protected:
    // The `data` folder has to exist first, since a save does not create missing folders.
    DataTest() {
        logger().setDebugMode(false);
        file_util::makeDirP("data");
    }

    // Lists files only, so folders left by a test do not show up in the comparisons.
    static std::vector<std::string> documents() { return file_util::dirRecursive("").files; }
};

TEST_F(DataTest, OnlyNamesAtTheRootOfTheDocumentsAreEnciphered) {
    EXPECT_TRUE(data().save("saved.data", NEW) && data().save("data/record.json", NEW));
    EXPECT_TRUE(data().save("scratch", NEW, Directory::Temporary));
    EXPECT_THAT(documents(), ElementsAre("data/record.json", "saved.data_c"));
    EXPECT_THAT(data().read("saved.data_c"), Not(HasSubstr("digger")));
    EXPECT_EQ(data().read("scratch", Directory::Temporary), NEW.dump());

    // A fresh engine has to get the value from the disk and not from anything the last one kept.
    restartEngine();
    EXPECT_EQ(data().load("saved.data"), NEW);
}

// The expected bytes come from the openssl command. If this fails, every player's saved files have become unreadable.
TEST_F(DataTest, TheCipherNeverChanges) {
    // The seven bytes of text become sixteen, written here as 32 hex digits.
    EXPECT_EQ(string_ext::toHex(cipher::encrypt("[1,2,3]", "testtest_key")), "905eec990f6a429c1c20d440f68a1759");
}

TEST_F(DataTest, APlainTwinIsReadUntilTheFirstSave) {
    data().savePlain("coins", OLD);
    EXPECT_EQ(data().loadJson("coins"), OLD);
    {
        // The block ends the limit before the next save, which needs the room.
        WriteLimit full(8);
        EXPECT_FALSE(data().save("coins", NEW));
    }
    // The failed save leaves neither an enciphered file nor a partial one, and the plain twin is
    // still there. Only the successful save below replaces it.
    EXPECT_THAT(documents(), ElementsAre("coins"));
    EXPECT_TRUE(data().save("coins", NEW));
    EXPECT_THAT(documents(), ElementsAre("coins_c"));

    // With both twins present the enciphered one wins. deleteCompatibly() then removes just that
    // one, and the plain twin is read again.
    data().savePlain("coins", OLD);
    EXPECT_EQ(data().load("coins"), NEW);
    data().deleteCompatibly("coins");
    EXPECT_EQ(data().load("coins"), OLD);
}

TEST_F(DataTest, TextMayFollowATableButHardlyAScalar) {
    EXPECT_EQ(data().jsonDecode("{} and more"), Json::object());
    EXPECT_EQ(data().jsonDecode("12\n"), Json(12));
    // A scalar puts up with one character after it, here the x and above the line feed. With two,
    // as in `12 x`, the text is refused. A bare false or null is refused as well.
    EXPECT_EQ(data().jsonDecode("\"id\"x"), Json("id"));
    for (const char* text : {"12 x", "\"id\" x", "false", "null", ""}) EXPECT_FALSE(data().jsonDecode(text)) << text;
    // jsonDecodeExt() is stricter than jsonDecode(), which takes the same text.
    EXPECT_FALSE(data().jsonDecodeExt("12"));

    EXPECT_FALSE(data().loadJson("data/none.json"));
    EXPECT_THAT(appConfig().errorMsg, testing::StartsWith("data/none.json--> Data:loadJson() decode failed at 0: "));
}

TEST_F(DataTest, AFailedSaveSaysSo) {
    EXPECT_FALSE(data().save("nowhere/data.json", NEW));
    EXPECT_EQ(appConfig().errorMsg, "nowhere/data.json--> Data:save() error table");
    EXPECT_FALSE(data().write("nowhere/a", "text") || data().writeCrypt("nowhere/a", "text"));

    // The rename fails, since a folder is in the way.
    file_util::makeDirP("data/data.json/inside");
    // No file may remain, so the temporary one has to be cleared away after the failed rename.
    EXPECT_FALSE(data().save("data/data.json", NEW));
    EXPECT_THAT(documents(), ElementsAre());
}

/// Runs on an enciphered name and on a plain one.
class StoredFileTest : public DataTest, public testing::WithParamInterface<const char*> {
protected:
    const std::string name = GetParam();

    // The name on the disk: `saved.data` becomes `saved.data_c`, while `data/record.json` stays as
    // it is.
    std::string storedName() const { return data().getCryptInfo(name).name; }
    // Leaves NEW stored under the name, so callers save OLD again before they start.
    std::size_t sizeOfNew() const {
        data().save(name, NEW);
        return data().read(storedName()).size();
    }

    /// Runs `work` in a copy of this process.
    static pid_t spawn(const Callback& work) {
        // The parent gets the child's id at once and has to wait for it. The child leaves by
        // _exit(), so that it does not run on into the rest of the tests or the parent's cleanup.
        const pid_t child = fork();
        if (child != 0) return child;
        work();
        _exit(0);
    }
    // Also collects the child. One that finishes its work exits normally and gives false, so a
    // limit that was not reached would fail the test.
    static bool wasKilled(pid_t child) {
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFSIGNALED(status);
    }
};

INSTANTIATE_TEST_SUITE_P(Data, StoredFileTest, testing::Values("saved.data", "data/record.json"));

TEST_P(StoredFileTest, AMissingFileIsMadeFromTheDefaultOnly) {
    // Without a default the empty object is returned but not stored. A default is stored by the
    // load that uses it, which is why the later default of 5 has no effect on the 0.
    EXPECT_EQ(data().load(name), Json::object());
    EXPECT_FALSE(data().loadJsonSafe(name));
    EXPECT_THAT(documents(), ElementsAre());
    EXPECT_EQ(data().load(name, 0), Json(0));
    EXPECT_EQ(data().load(name, 5), Json(0));
}

TEST_P(StoredFileTest, WhatCannotBeReadBackIsNotSaved) {
    data().save(name, OLD);
    Json tooDeep;
    // Runs MAX_JSON_DEPTH + 1 times, which nests the arrays one deeper than the limit.
    for (std::size_t i = 0; i <= MAX_JSON_DEPTH; ++i) tooDeep = Json::array({tooDeep});
    for (const Json& value : {Json(), Json(false), tooDeep}) EXPECT_FALSE(data().save(name, value));
    EXPECT_EQ(data().load(name), OLD);
}

TEST_P(StoredFileTest, ADiskThatFillsAtAnyByteKeepsTheOldFile) {
    const std::size_t size = sizeOfNew();
    data().save(name, OLD);
    for (std::size_t room = 0; room < size; ++room) {
        // The limit ends with the expression, so the load below is free of it. `room` stops one
        // byte short of the full size, so no round has space for the whole file.
        const bool saved = (WriteLimit(room), data().save(name, NEW));
        ASSERT_FALSE(saved) << room;
        ASSERT_EQ(data().load(name), OLD) << room;
        ASSERT_THAT(documents(), ElementsAre(storedName()));
    }
}

TEST_P(StoredFileTest, ASaveKilledAtAnyByteKeepsTheOldFile) {
    const std::size_t size = sizeOfNew();
    data().save(name, OLD);
    for (std::size_t written = 0; written < size; ++written) {
        ASSERT_TRUE(wasKilled(spawn([&] {
            // The limit is set in the child, so it kills that process and leaves the test running.
            WriteLimit limit(written, WriteLimit::Kills);
            data().save(name, NEW);
        })));
        ASSERT_EQ(data().load(name), OLD) << written;
    }
    EXPECT_TRUE(data().save(name, NEW)) << "over the temporary file that was left";
    EXPECT_THAT(documents(), ElementsAre(storedName()));
}

TEST_P(StoredFileTest, TheFileIsWholeAtEveryMomentOfASave) {
    constexpr int SAVES = 40;
    data().save(name, OLD);
    const pid_t saver = spawn([&] {
        for (int i = 0; i < SAVES; ++i) data().save(name, i % 2 ? OLD : NEW);
    });
    // What a reader sees at some moment is what a kill at that moment would leave.
    int broken = 0;
    // WNOHANG makes waitpid() give 0 while the child is still saving, so the file is read over and
    // over until then.
    while (waitpid(saver, nullptr, WNOHANG) == 0) {
        const std::optional<Json> seen = data().loadJson(name);
        // An empty result counts as broken too, since it equals neither value.
        broken += seen != OLD && seen != NEW;
    }
    EXPECT_EQ(broken, 0);
}

TEST_P(StoredFileTest, ACutOrDamagedFileGivesTheDefaultAndStays) {
    data().save(name, NEW);
    const std::string file = storedName(), whole = data().read(file);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // For each position the file is cut there, or that one byte is replaced. The cut at 0
        // leaves an empty file. An enciphered byte may happen to be 1 already, and that unchanged
        // case is skipped.
        for (const std::string& bytes : {whole.substr(0, length), std::string(whole).replace(length, 1, "\x01")}) {
            if (bytes == whole) continue;
            data().write(file, bytes);
            ASSERT_EQ(data().load(name, DEFAULT), DEFAULT) << length;
            ASSERT_EQ(data().loadJsonSafe(name, Directory::Documents, [] { return OLD; }), OLD);
            // Unlike a missing file, a damaged one is not overwritten with the default.
            ASSERT_EQ(data().read(file), bytes);
        }
    }
}

TEST_F(DataTest, TheBuildsSaveKeyIsTheDefaultAndNeverReachesTheLog) {
    std::string log;
    logger().setDebugMode(true);
    logger().setConsole([&](const std::string& line) { log += line + '\n'; });
    const std::string ownKey = buildSettings().saveKey;
    data().save("saved.data", NEW);
    EXPECT_EQ(data().read("saved.data_c"), cipher::encrypt(NEW.dump(), ownKey));

    buildSettings().saveKey = "otherkey_abcd";
    EXPECT_EQ(data().load("saved.data", DEFAULT), DEFAULT);
    EXPECT_EQ(data().load("saved.data", DEFAULT, Directory::Documents, ownKey), NEW);
    // This text deciphers correctly but breaks off after 7 characters, which is the position the
    // log has to name.
    data().write("saved.data_c", cipher::encrypt("{\"cut\":", "otherkey_abcd"));
    EXPECT_EQ(data().load("saved.data", DEFAULT), DEFAULT);

    EXPECT_THAT(log, HasSubstr("jsonDecode error at 7"));
    for (const std::string& key : {ownKey, std::string("otherkey_abcd")}) {
        EXPECT_THAT(log, Not(HasSubstr(key)));
        EXPECT_THAT(appConfig().errorMsg, Not(HasSubstr(key)));
    }
    // The console function refers to the local `log`, so it has to go before that string does.
    logger().setConsole({});
}

TEST_F(DataTest, AnotherKeyGivesTheDefault) {
    data().save("saved.data", NEW);
    // A wrong key yields different bytes each time, so many are tried: whatever comes out, the
    // result has to be the default.
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(data().load("saved.data", DEFAULT, Directory::Documents, std::to_string(i)), DEFAULT);
    }
}

}  // namespace
}  // namespace dz
