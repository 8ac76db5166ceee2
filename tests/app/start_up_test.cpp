/*
 * Runs the app's start-up on a test engine and checks what it shows, stores, removes and reports.
 * Start-up acts on what it finds, so the tests first prepare a device, preferences or files. They
 * then launch the app and count frames or wait for the home scene, or they call a single step such
 * as carryOutPendingDeletions() directly. Restarting the engine gives a fresh app on the same
 * files, which is how the tests tell what was kept from what was only in memory.
 */
#include "app/housekeeping.h"
#include "app/unhandled_errors.h"
#include "bricks/storage/editor_saved_data_manager.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/storage/gallery_recovery.h"
#include "config/app_config.h"
#include "engine/dialogs/alert.h"
#include "engine/input/keys.h"
#include "engine/platform/host.h"
#include "engine/time/timers.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "shell/app_hooks.h"
#include "shell/capture_screen.h"
#include "shell/logo.h"
#include "shell/notices/error_reports.h"
#include "shell/notices/notices.h"
#include "support/app/app_test.h"
#include "support/engine/played_sounds.h"
#include "support/online/with_service.h"

namespace dz {
namespace {

class StartUpTest : public AppTest {
protected:
    /// With a bare scene in the home scene's place, so that start-up is all that runs.
    void launchBare() {
        launch();
        // Registered after the launch but before the test runs a frame, so it is in place when
        // start-up goes to the home scene.
        sceneManager().add<MyScene>(scene_name::HOME);
    }
    void startBare() {
        launchBare();
        ASSERT_TRUE(waitForScene(scene_name::HOME));
    }
    /// Frames until the logo is up.
    int framesToLogo() {
        // Counted from this call and not from the launch, so a test can step, resize or suspend
        // first and count only the frames that follow.
        const auto start = engine().frame();
        EXPECT_TRUE(waitUntil(logo::isShown));
        return static_cast<int>(engine().frame() - start);
    }
};

TEST_F(StartUpTest, ADesktopShowsTheLogoAtOnceAndThenTheHomeScene) {
    launchBare();
    EXPECT_EQ(framesToLogo(), 1);
    // The logo is up before there is any scene; the home scene follows within 100 ms.
    EXPECT_FALSE(sceneManager().current());
    wait(100ms);
    EXPECT_EQ(sceneManager().currentName(), scene_name::HOME);
}

TEST_F(StartUpTest, AHandheldWaitsForItsResizeOrHalfASecond) {
    restartEngine(*Device::named("phone"));
    launchBare();
    // Half a second is 30 frames at 60 a second, and the logo is up on the next one.
    EXPECT_EQ(framesToLogo(), 31);

    restartEngine(*Device::named("phone"));
    launchBare();
    step(5);
    // The resize ends the wait early: the logo comes on the very next frame, the sixth, and not on
    // the 31st.
    engine().resize(1600, 720);
    EXPECT_EQ(framesToLogo(), 1);

    restartEngine(*Device::named("ipad"));
    launchBare();
    engine().post(SystemEvent::Suspend);
    // Four times the usual wait passes without a logo. After the resume the full 31 frames are
    // still to come, so time spent suspended does not count.
    wait(2s);
    EXPECT_FALSE(logo::isShown());
    engine().post(SystemEvent::Resume);
    EXPECT_EQ(framesToLogo(), 31);
}

TEST_F(StartUpTest, ANearlyFullHandheldIsWarnedTwiceInItsLanguage) {
    const std::tuple<Platform, std::int64_t, int> cases[] = {
        {Platform::Android, 200, 2}, {Platform::Ios, 201, 0}, {Platform::Ohos, 1, 0}, {Platform::Win32, 1, 0}};
    for (const auto& [platform, megabytes, expected] : cases) {
        // The shift turns megabytes into bytes: 200 << 20 is 209,715,200.
        restartEngine({.platform = platform, .language = "de", .freeSpace = megabytes << 20});
        launchBare();
        int notices = 0;
        // Goes round once for each notice and ends when none comes within two seconds, so a notice
        // too few or too many shows in the count.
        for (; waitUntil([] { return Alert::topmost(); }, 2s); ++notices) {
            // The table's German is "de_de", which serves a device that names no region.
            EXPECT_THAT(Alert::topmost()->options().message,
                        testing::StartsWith("Auf dem Gerät ist zu wenig Speicher"));
            wait(1s);
            // An unanswered notice holds start-up back: a second later the app has still not
            // started.
            EXPECT_FALSE(app->hasStarted());
            // Dismissing the notice goes on as its button does.
            Alert::topmost()->answer(notices == 0 ? 0 : Alert::DISMISSED);
            step();
        }
        EXPECT_EQ(notices, expected) << megabytes;
        EXPECT_TRUE(app->hasStarted());
    }
    EXPECT_EQ(storageHint().size(), 43u);
    EXPECT_EQ(saveHint().size(), 43u);
}

TEST_F(StartUpTest, TheBackKeyAsksToExitOnAnAndroidHomeSceneOnly) {
    // Gives the alert that is up one frame after the key, or null when there is none.
    const auto pressBack = [this] {
        engine().post(SystemEvent::BackKey);
        step();
        return Alert::topmost();
    };
    startBare();
    EXPECT_FALSE(pressBack());

    restartEngine(*Device::named("phone"));
    startBare();
    ASSERT_TRUE(pressBack());
    // Answer 0 leaves the app running, while answer 1 at the end of the test exits it.
    Alert::topmost()->answer(0);
    sceneManager().add<MyScene>("other");
    sceneManager().gotoScene(SceneInfo("other"));
    step(2);
    // The key is pressed first, as || works from left to right, so the exit is looked for after
    // the press: on this scene it must neither ask nor leave.
    EXPECT_FALSE(pressBack() || engine().hasExited());

    sceneManager().gotoScene(scene_info::home());
    ASSERT_TRUE(pressBack());
    Alert::topmost()->answer(1);
    step(2);
    EXPECT_TRUE(engine().hasExited());
}

TEST_F(StartUpTest, TheScreenIsCapturedByKeyInTheSimulatorAndAtTheCardHostsRequest) {
    // A pictures folder that cannot be listed counts as holding none.
    const auto pictures = [] {
        return file_util::getFilesInDirectory("", Directory::Pictures).value_or(std::vector<std::string>()).size();
    };
    restartEngine(*Device::named("simulator"));
    startBare();
    std::vector<size_t> picturesAtSignals;
    for (const auto signal : {CaptureScreen::SIG_START, CaptureScreen::SIG_END}) {
        // Notes how many pictures exist at the moment of each signal, which tells whether the
        // signal comes before or after the file is written.
        scene().signals.registerListener(signal, owner, [&] { picturesAtSignals.push_back(pictures()); });
    }
    keys().send({.keyName = "q"});
    keys().send({.keyName = "q", .isCtrlDown = true});
    // Two entries for two key presses: the plain key did nothing. With Ctrl, the start signal came
    // before the picture was written and the end signal after it.
    EXPECT_THAT(picturesAtSignals, testing::ElementsAre(0, 1));

    restartEngine({.platform = Platform::Android, .preferences = {{"isAndroidCard", "true"}}});
    startBare();
    keys().send({.keyName = "q", .isCtrlDown = true});
    host().onEvent.emit({"ANDROID_CAPTURE_SCREEN"});
    // One picture is left from the simulator and one comes from the host's event, so the key added
    // none on this device; otherwise there would be three.
    EXPECT_EQ(pictures(), 2u);
    EXPECT_THAT(playedSounds(), testing::ElementsAre("camera"));
}

TEST_F(StartUpTest, TheInstallIdIsMadeOnceAndKeptEnciphered) {
    // A stored id that begins with V1 is not kept: start-up puts a new one in its place.
    data().write("install_id", R"("V1old")");
    startBare();
    const std::string id = appConfig().network.installId;
    EXPECT_THAT(id, testing::MatchesRegex("V2300[56][0-9]{4}[0-9a-f]{32}_UV2"));
    restartEngine();
    // After the restart the id can only come from storage, so being the same and not a first
    // install proves that it was saved.
    EXPECT_FALSE(loadInstallId().isFirstInstall);
    EXPECT_EQ(loadInstallId().id, id);

    data().deleteCompatibly("install_id");
    // An id stored in the plain file is taken over as it stands. The first read removes that file,
    // so the second can succeed only if the first stored the id in another form.
    data().write("install_id", R"("V2plain")");
    EXPECT_EQ(loadInstallId().id, "V2plain");
    EXPECT_FALSE(file_util::exists("install_id"));
    EXPECT_EQ(loadInstallId().id, "V2plain");

    // What is no text counts as no id.
    data().deleteCompatibly("install_id");
    data().write("install_id", R"(["V2listed"])");
    const InstallId fresh = loadInstallId();
    EXPECT_TRUE(fresh.isFirstInstall);
    EXPECT_THAT(fresh.id, testing::StartsWith("V23"));
}

TEST_F(StartUpTest, RemovesTemporaryFilesAndDeletedVehiclesAndNothingElse) {
    for (const std::string name : {"a", "b", "kept"}) {
        file_util::makeDirP("data/" + name);
        file_util::write("data/" + name + "/data.json", "{}");
    }
    file_util::makeDirP("deep/down", Directory::Temporary);
    file_util::write("deep/down/file", "x", Directory::Temporary);
    ASSERT_TRUE(GalleryList{.entries = {{.name = "kept"}}}.save());
    // Beside the two real folders, the queue holds a name without a folder, entries that would
    // lead to the vehicles' folder itself or above it, and a number. "b" stands last, so it goes
    // only if all the odd entries before it are passed over without ending the work.
    data().save("delete.data", Json::array({"a", "gone", "", ".", "..", "/", 7, "b"}));
    startBare();
    EXPECT_THAT(*file_util::getFilesInDirectory("data"), testing::ElementsAre("kept"));
    EXPECT_TRUE(file_util::exists("data/kept/data.json"));
    EXPECT_TRUE(data().load("delete.data").empty());
    // The directory itself has to remain, since is_empty throws for a path that does not exist.
    EXPECT_TRUE(std::filesystem::is_empty(engine().directories().temporary));
}

// The queue's removals take what start-up's one rule removes as queued: the app never queues a listed vehicle nor one
// that start-up kept out, so a damaged or altered queue costs neither, and its mark goes. Older builds queued a folder
// without marking it, and so does a deletion on a disk that took no mark; such a one goes as a marked one does. With
// the list lost, what was queued had been taken out of it.
TEST_F(StartUpTest, AQueuedVehicleGoesUnlessTheListNamesItOrStartUpKeptItOut) {
    // The two values of stays are picked by isListLost, false being the first. "listed", with
    // {true, false}, therefore stays while the list can be read and goes once it is lost.
    const struct {
        const char* name;
        bool isMarked;
        bool isListed;
        bool isKeptOut;
        /// With the list kept, and with it lost.
        bool stays[2];
    } cases[] = {
        {"queued", true, false, false, {false, false}}, {"unmarked", false, false, false, {false, false}},
        {"listed", true, true, false, {true, false}},   {"listed_unmarked", false, true, false, {true, false}},
        {"kept_out", true, false, true, {true, true}},  {"kept_out_unmarked", false, false, true, {true, true}},
    };
    for (const bool isListLost : {false, true}) {
        SCOPED_TRACE(isListLost ? "with the list lost" : "with the list kept");
        // The second round must not meet folders, marks or a queue left by the first; the root
        // itself is needed again at once.
        file_util::removeDirRecursive("", Directory::Documents, /*keepRoot=*/true);
        GalleryList gallery;
        Json queue = Json::array();
        for (const auto& each : cases) {
            const std::string name = each.name;
            file_util::makeDirP("data/" + name);
            file_util::write("data/" + name + "/data.json", "{}");
            if (each.isListed) gallery.entries.push_back({.name = name});
            if (each.isKeptOut) {
                ASSERT_TRUE(markAsKeptOut(name, "its document reads as no vehicle's nor train's"));
            }
            if (each.isMarked) {
                ASSERT_TRUE(file_util::write(deletionMarkOf(name), ""));
            }
            queue.push(name);
        }
        // Saved first and overwritten afterwards, so a lost list is a file that cannot be read and
        // not one that is absent.
        ASSERT_TRUE(gallery.save());
        if (isListLost) file_util::write(data().getCryptInfo(GalleryList::savedFileName).name, "lost");
        ASSERT_TRUE(data().save("delete.data", queue));
        std::vector<std::string> lines;
        logger().setConsole([&](const std::string& line) { lines.push_back(line); });
        // Called without starting the app, so what goes or stays is the work of the queue alone
        // and not of a later start-up rule.
        carryOutPendingDeletions();
        // The console function refers to the local lines, so it has to be taken off before they go
        // out of scope.
        logger().setConsole({});
        for (const auto& each : cases) {
            SCOPED_TRACE(each.name);
            const bool stays = each.stays[isListLost];
            EXPECT_EQ(file_util::exists(fmt::format("data/{}/data.json", each.name)), stays);
            // A removal says what goes and why, as start-up's own do.
            const std::string removal =
                fmt::format("removing the folder {}, since it was queued for removal", each.name);
            // Exactly one line for a folder that goes and none for one that stays, so a removal
            // reported twice fails too.
            EXPECT_EQ(
                std::ranges::count_if(lines, [&](const std::string& line) { return line.find(removal) != line.npos; }),
                stays ? 0 : 1);
            if (!stays) continue;
            // Nor does its mark stay, which would keep a list rebuilt from the folders from naming it.
            EXPECT_FALSE(file_util::isPresent(deletionMarkOf(each.name)));
            // The comma ends the name: "keeping listed," is not found in a line about
            // "listed_unmarked".
            EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(fmt::format("keeping {},", each.name))));
        }
        EXPECT_TRUE(data().load("delete.data").empty());
    }
}

// No save marks two folders for one successor, since a save replaces one folder: where two marks name the same one,
// queued or not, each goes and every folder stays, with the list kept and with it lost. The queue tells its folders as
// the marks stood before it dropped any, and leaves the mark of one whose successor another names too to the rule
// that start-up applies next, which tells all the folders so.
TEST_F(StartUpTest, TwoMarksThatNameOneSuccessorCostNoFolderWhetherQueuedOrNot) {
    namespace fs = std::filesystem;
    // Both folders are marked in every case; only what the queue holds differs.
    const struct {
        const char* state;
        std::vector<std::string> queued;
    } cases[] = {{"both queued", {"a", "b"}}, {"one queued", {"a"}}, {"the other queued", {"b"}}};
    const auto written = fs::file_time_type::clock::now();
    for (const auto& each : cases) {
        for (const bool isListLost : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, with the list {}", each.state, isListLost ? "lost" : "kept"));
            file_util::removeDirRecursive("", Directory::Documents, /*keepRoot=*/true);
            int age = 0;
            for (const char* name : {"a", "b", "c"}) {
                file_util::makeDirP(vehicleFolder(name));
                for (const char* file : {"data.json", "record.json", "thumb.png", "body.png"}) {
                    ASSERT_TRUE(file_util::copy(std::string("assets/vehicles/runabout/") + file, Directory::Resource,
                                                vehicleFolder(name) + file, Directory::Documents));
                }
                // The documents of "a", "b" and "c" are dated 1, 2 and 3 seconds after one common
                // moment, so their order by age does not hang on how fast the files were copied.
                last_write_time(file_util::pathForFile(vehicleFolder(name) + "data.json"),
                                written + std::chrono::seconds(++age));
            }
            // "c" has a whole folder but no entry, and start-up has to list it as well, as the
            // last checks show.
            ASSERT_TRUE((GalleryList{.entries = {{.name = "a"}, {.name = "b"}}}.save()));
            for (const char* name : {"a", "b"}) {
                ASSERT_TRUE(file_util::write(deletionMarkOf(name), Json::object({{"replacedBy", "c"}}).dump()));
            }
            Json queue = Json::array();
            for (const std::string& name : each.queued) queue.push(name);
            ASSERT_TRUE(data().save("delete.data", queue));
            if (isListLost) file_util::write(data().getCryptInfo(GalleryList::savedFileName).name, "lost");
            std::vector<std::string> lines;
            logger().setConsole([&](const std::string& line) { lines.push_back(line); });
            // The whole start-up runs here, and not the queue alone, because the rule that follows
            // the queue has its part in dropping the marks.
            startBare();
            logger().setConsole({});
            EXPECT_THAT(*file_util::getFilesInDirectory("data"), testing::UnorderedElementsAre("a", "b", "c"));
            for (const char* name : {"a", "b"}) {
                SCOPED_TRACE(name);
                EXPECT_TRUE(file_util::exists(vehicleFolder(name) + "data.json"));
                EXPECT_FALSE(file_util::isPresent(deletionMarkOf(name)));
                // Both phrases must stand in one line, and in only one: a mark dropped by the
                // queue must not be dropped and reported again by the next rule.
                EXPECT_EQ(std::ranges::count_if(lines,
                                                [&](const std::string& line) {
                                                    return line.find(fmt::format("dropping the mark of {},", name)) !=
                                                               line.npos &&
                                                           line.find("another folder's mark names too") != line.npos;
                                                }),
                          1);
            }
            std::vector<std::string> listed;
            for (const GalleryEntry& entry : GalleryList::load().entries) listed.push_back(entry.name);
            EXPECT_THAT(listed, testing::UnorderedElementsAre("a", "b", "c"));
            EXPECT_TRUE(data().load("delete.data").empty());
        }
    }
}

// A plain file among the vehicles' folders is nothing that the app saved or queued, and stays, with a line.
TEST_F(StartUpTest, AQueuedNameOfAFileAmongTheVehiclesFoldersIsLeftWithALine) {
    file_util::makeDirP("data");
    ASSERT_TRUE(file_util::write("data/a_file", "not a folder"));
    ASSERT_TRUE(data().save("delete.data", Json::array({"a_file"})));
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    carryOutPendingDeletions();
    logger().setConsole({});
    EXPECT_EQ(file_util::read("data/a_file"), "not a folder");
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("leaving data/a_file/ alone")));
    // The queue is emptied although nothing was removed, so the name is not tried again at each
    // start.
    EXPECT_TRUE(data().load("delete.data").empty());
}

// Listed or not, a link among the vehicles' folders is nothing that the app saved or queued: nothing is removed
// through it, and it stays.
TEST_F(StartUpTest, AQueuedVehicleFolderThatIsALinkIsLeftWithWhatItLeadsTo) {
    namespace fs = std::filesystem;
    file_util::makeDirP("elsewhere");
    for (const char* file : {"data.json", "queued_for_removal"})
        ASSERT_TRUE(file_util::write(std::string("elsewhere/") + file, file));
    file_util::makeDirP("data");
    // A relative target is resolved from the folder that holds the link, so data/link leads to the
    // "elsewhere" beside "data".
    for (const char* link : {"listed_link", "link"})
        fs::create_directory_symlink("../elsewhere", file_util::pathForFile("data") / link);
    ASSERT_TRUE(GalleryList{.entries = {{.name = "listed_link"}}}.save());
    ASSERT_TRUE(data().save("delete.data", Json::array({"listed_link", "link"})));
    carryOutPendingDeletions();
    EXPECT_THAT(file_util::getFilesInDirectory("elsewhere"),
                testing::Optional(testing::ElementsAre("data.json", "queued_for_removal")));
    // symlink_status looks at the link itself, where status would follow it and tell of the folder
    // behind.
    for (const char* link : {"data/listed_link", "data/link"})
        EXPECT_TRUE(is_symlink(fs::symlink_status(file_util::pathForFile(link)))) << link;
    EXPECT_TRUE(data().load("delete.data").empty());
}

// The trains' reader is asked of each document that is no vehicle's, and so counts how often such a one is read.
TEST_F(StartUpTest, WithAGalleryListThatCannotBeReadEachDocumentIsReadOnce) {
    for (const std::string name : {"a", "b"}) {
        file_util::makeDirP("data/" + name);
        file_util::write("data/" + name + "/data.json", R"({"version": 1})");
    }
    file_util::write(data().getCryptInfo(GalleryList::savedFileName).name, "damaged");
    launchBare();
    int questions = 0;
    TrainDocuments& trains = trainDocuments();
    // The wrapper copies the reader in force before it takes its place, so every question is
    // counted and still gets its real answer.
    trains.read = [&questions, read = trains.read](const Json& document, std::string_view folder) {
        ++questions;
        return read(document, folder);
    };
    ASSERT_TRUE(waitForScene(scene_name::HOME));
    // One question for each of the two documents; reading each of them twice would give four.
    EXPECT_EQ(questions, 2);
}

TEST_F(StartUpTest, ADeletedCourseItemsFolderGoesAndNothingOutsideTheCourseFolders) {
    EditorSavedDataManager courses("course");
    for (const std::string name : {"m1", "m2", "m3"}) {
        file_util::makeDirP("course_data/" + name);
        file_util::write("course_data/" + name + "/data.json", "{}");
        ASSERT_TRUE(courses.add({.name = name, .target = name}, 1));
    }
    file_util::makeDirP("data/kept");
    file_util::write("data/kept/data.json", "{}");
    ASSERT_TRUE(GalleryList{.entries = {{.name = "kept"}}}.save());
    // Cell {1, 2} is that of "m2", the one folder found gone at the end.
    ASSERT_TRUE(courses.deleteCell({1, 2}));
    // As when the list could not be saved after the item was queued: it still names its folder.
    ASSERT_TRUE(queueVehicleDeletion("course_data/m3"));
    Json queue = data().load("delete.data");
    // Put straight into the stored queue. As paths they lead to the course folder itself, out of
    // it, into an item's folder or to a folder of another kind, and none may be acted on.
    for (const char* unsafe : {"course_data/", "course_data/..", "course_data/../data/kept", "course_data/m1/data.json",
                               "course_data\\m1", "other_data/m1"}) {
        queue.push(unsafe);
    }
    ASSERT_TRUE(data().save("delete.data", queue));

    carryOutPendingDeletions();
    // "m3" stays because the course list still names it, and "m1" although two of the entries
    // above point at it or into it.
    EXPECT_THAT(*file_util::getFilesInDirectory("course_data"), testing::UnorderedElementsAre("m1", "m3"));
    EXPECT_TRUE(file_util::exists("course_data/m1/data.json"));
    EXPECT_TRUE(file_util::exists("data/kept/data.json"));
    EXPECT_TRUE(data().load("delete.data").empty());
}

TEST_F(StartUpTest, CanBeBuiltAndDestroyedAgainOnOneEngineAtAnyPoint) {
    // After 0 and 1 frames the app is destroyed before it has started, after 8 and 60 when it has.
    // Each round launches on the engine that the last one left.
    for (const int frames : {0, 1, 8, 60}) {
        launchBare();
        step(frames);
        EXPECT_EQ(app->hasStarted(), frames >= 8);
        app.reset();
        // Gives anything left behind a second in which to act, before the checks that no logo,
        // scene, timer or tween remains.
        wait(1s);
        EXPECT_FALSE(logo::isShown() || sceneManager().current());
        EXPECT_EQ(timers().activeCount() + tweens().activeCount(), 0);
    }
}

TEST_F(StartUpTest, SystemEventsReachTheHooksInOrder) {
    startBare();
    std::string heard;
    // Connected in another order than the one expected, so the order heard comes from the hooks
    // and not from the connecting. Both events are posted before the single frame that delivers
    // them.
    appHooks().onResumeCustom.connect(owner, [&] { heard += "custom "; });
    appHooks().onResume.connect(owner, [&] { heard += "resume "; });
    appHooks().onSuspend.connect(owner, [&] { heard += "suspend "; });
    engine().post(SystemEvent::Suspend);
    engine().post(SystemEvent::Resume);
    step();
    EXPECT_EQ(heard, "suspend resume custom ");
}

TEST_F(StartUpTest, AnUnhandledErrorIsReportedWithWhereAndAfterWhat) {
    for (const bool isSimulator : {false, true}) {
        // 512 << 20 bytes are free, which the report below gives in megabytes as 512.
        restartEngine({.platform = Platform::Android, .isSimulator = isSimulator, .freeSpace = 512 << 20});
        startBare();
        std::string report;
        errorReports().onReport.connect(
            owner, [&](const std::string& content, const std::string& detail) { report += content + "|" + detail; });
        appConfig().errorMsg = "saving";
        appConfig().pushAction("bttn go");
        // Fails on every frame, so both steps throw. The text expected below holds the report
        // once, so the same error is not reported a second time.
        timers().every(owner, 0ms, [](const TimerEvent&) { fail("oops"); });
        EXPECT_THROW(step(), Error);
        EXPECT_THROW(step(), Error);
        EXPECT_EQ(report, isSimulator ? ""
                                      : "oops|SceneName: app/ui/scene_home\nGlobal errorMsg:saving\nFreeSpace:512\n"
                                        "ActionQueue:\nbttn go\n");
    }
}

TEST_F(StartUpTest, InAWindowAnErrorIsShownBeforeItEndsTheApp) {
    showUnhandledErrors(owner);
    timers().every(
        owner, 0ms, [](const TimerEvent&) { fail("oops"); }, 3);
    // The frames run through without throwing, since the error is held and shown. Only the step
    // after the answer throws it, with its message unchanged.
    step(5);
    ASSERT_TRUE(Alert::topmost());
    EXPECT_EQ(Alert::topmost()->options().message, "oops");
    Alert::topmost()->answer(0);
    EXPECT_THAT([this] { step(); }, testing::ThrowsMessage<Error>("oops"));
    EXPECT_FALSE(Alert::topmost());
}

class StartUpOnlineTest : public WithService<AppTest> {
protected:
    StartUpOnlineTest() {
        // Set in the constructor, so lines logged before the test's own body are caught as well.
        logger().setConsole([this](const std::string& line) { log += line + '\n'; });
    }
    // The console function holds this fixture, so it has to go before the log that it writes to.
    ~StartUpOnlineTest() override { logger().setConsole({}); }

    std::string log;
};

TEST_F(StartUpOnlineTest, TheKeysNeverReachTheLogOrTheErrorReport) {
    appConfig().debug = true;
    startApp();
    settle();
    // A damaged file is loaded on purpose, so that storage has a failure to deal with while the
    // log is being caught.
    data().write("saved.data_c", "damaged");
    data().load("saved.data");

    // These three checks give the later ones their worth: a request went out with the key in its
    // header, and debug lines were logged. With an empty log, the search for keys would pass
    // without proving anything.
    ASSERT_THAT(service.requests(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(service.requests().at(0).header("x-vesu-key"), buildSettings().apiKey);
    EXPECT_THAT(log, testing::HasSubstr("[DEBUG]"));
    const BuildSettings& build = buildSettings();
    for (const std::string& key : {build.saveKey, build.archiveKey, build.apiKey, build.digestPrefix}) {
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(key)));
        EXPECT_THAT(appConfig().errorMsg, testing::Not(testing::HasSubstr(key)));
    }
}

}  // namespace
}  // namespace dz
