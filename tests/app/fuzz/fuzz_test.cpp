// Damaged input of every kind that comes from outside. It may be refused or half understood, but must raise no error
// and leave no curtain down. tools/soak.py runs these with many more cases.
#include "app/fuzz/mutator.h"
#include "app/online/online_test.h"
#include "bricks/storage/conversions.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "engine/platform/read_file.h"
#include "engine/video/video.h"
#include "foundation/storage/zip_util.h"
#include "foundation/text/number_text.h"
#include "online/media/video_rect.h"
#include "shell/scene/scene_helper.h"

namespace dz {
namespace {

namespace fs = std::filesystem;

constexpr int USUAL_CASES = 3;
/// Clips are quick to try, with no app to start.
constexpr int USUAL_CLIPS = 20;
// What installSample() copies for a vehicle. Every sample folder has to hold all four, as read()
// throws for one that is absent.
constexpr const char* FILES[] = {"data.json", "record.json", "thumb.png", "body.png"};

// Falls back both when the variable is unset and when its text is no integer.
int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? toInteger(text).value_or(fallback) : fallback;
}

// A directory is listed in no fixed order, so without the sort one seed could pick different
// samples on different machines.
std::vector<fs::path> sortedContents(const fs::path& folder) {
    std::vector<fs::path> paths{fs::directory_iterator(folder), fs::directory_iterator()};
    std::ranges::sort(paths);
    return paths;
}

// Walks the app through its scenes with damaged vehicles, lists and answers. One random source
// feeds both the tests' choices and the mutator, so a seed settles a whole case. Most tests hand a
// case to forEachCase(), build it on installSample() and visit(), and end with
// expectSomeDriving().
class Fuzz : public OnlineTest {
protected:
    Fuzz() {
        for (const char* folder : {"assets/vehicles", "assets/course"}) {
            for (const fs::path& path : sortedContents(engine().directories().resource / folder)) {
                if (is_directory(path)) samples.push_back(path);
            }
        }
        // The set drops repeats and sorts, which keeps the word list the same from run to run.
        std::set<std::string> names{"block", "wheel", "paster"};
        for (const fs::path& sample : samples) {
            for (const PieceRecord& piece : parseSavedVehicle(*parseJson(read(sample / "data.json"))).children)
                names.insert(piece.name);
        }
        mutate.words.assign(names.begin(), names.end());
    }

    /// Each case has a seed of its own and a fresh install, so that it can be repeated alone.
    void forEachCase(const Callback& run) {
        const int first = setting("DOZOMAT_FUZZ_SEED", 1);
        // With seed 40 and 3 cases this runs 40, 41 and 42, and stops at the first failure, so the
        // last seed printed is the one to repeat.
        for (int seed = first; seed < first + setting("DOZOMAT_FUZZ_CASES", USUAL_CASES) && !HasFailure(); ++seed) {
            // Printed first, since a crash leaves no other trace.
            fmt::print(stderr, "DOZOMAT_FUZZ_SEED={}\n", seed);
            random.seed(seed);
            // The running app goes before its files are cleared, so that nothing it still writes
            // outlives the clearing, and the new one starts from an empty folder.
            app.reset();
            file_util::removeDirRecursive("", Directory::Documents, /*keepRoot=*/true);
            relaunch();
            run();
        }
    }

    static std::string read(const fs::path& file) { return readFile(file).value(); }
    static std::string fileOf(const char* name) { return vehicleFolder("v") + name; }

    /// Puts any sample in the gallery, as "v".
    void installSample() {
        // All four files come from one sample, so the record and pictures fit the document until a
        // test changes one.
        const fs::path sample = random.pick(samples);
        file_util::makeDirP(vehicleFolder("v"));
        for (const char* name : FILES) file_util::write(fileOf(name), read(sample / name));
        ASSERT_TRUE(GalleryList{.entries = {{.name = "v"}}}.save());
    }

    void damage(const std::string& path) {
        const std::string sound = file_util::read(path).value();
        file_util::write(path, path.ends_with(".png") ? mutate.bytes(sound) : mutate.json(sound));
    }

    /// Of today, or now and then of an old grid version.
    std::string anyDocument() {
        const std::vector<fs::path> old = sortedContents("bricks/fixtures");
        return read(random.chance(0.25) ? random.pick(old) : random.pick(samples) / "data.json");
    }

    void comeToRest() {
        settle();
        // A change of scene that has not begun yet would look like rest, hence the fixed wait
        // before the check.
        wait(1200ms);
        ASSERT_TRUE(waitUntil([] { return !loading().inLoading() && !sceneManager().isChanging(); }))
            << "the curtain stays down in " << sceneManager().currentName();
    }

    /// Taps one after another, as far as they are there.
    bool tryTaps(std::initializer_list<std::string_view> names) {
        // all_of stops at the first name not found, so later taps are not tried and the answer is
        // false. The pointer is only tested against null after the tap, since the object may be
        // gone by then.
        return std::ranges::all_of(names, [this](std::string_view name) {
            const DisplayObject* object = findShown(name);
            if (object) tap(*object);
            comeToRest();
            return object;
        });
    }

    void visit(SceneInfo scene) {
        app ? gotoScene(std::move(scene)) : startApp(std::move(scene));
        comeToRest();
    }

    void tryDriving() {
        // A damaged vehicle may rightly be refused, so no controls within ten seconds is no
        // failure; it merely leaves the count as it was.
        if (!waitUntil([] { return findShown("pad_go"); }, 10s)) return;
        ++drives;
        for (const char* control : {"pad_go", "knob1", "knob2", "hold_switch", "toggle_switch"}) {
            if (!findShown(control)) continue;
            const Vec2 middle = shown(control).contentBounds().center();
            drag(middle, middle + Vec2{0, random.between(-100, 100)}, 700ms);
        }
    }

    void replay() {
        visit(scene_info::gallery());
        if (tryTaps({"movie.png"})) wait(20s);
    }

    void drive() {
        visit(scene_info::gallery());
        if (tryTaps({"cell_1", "choice_play", "level_select/1.png"})) tryDriving();
    }

    /// Going on to the test drive saves it too.
    void edit() {
        visit(scene_info::gallery());
        if (!tryTaps({"cell_1", "choice_edit"})) return;
        if (tryTaps({"common/next.png"})) tryDriving();
    }

    /// Taps that had stopped reaching anything would otherwise pass for ever.
    void expectSomeDriving() const {
        fmt::print("{} drives\n", drives);
        // The count runs over all cases of the test, so single refusals pass but a run made of
        // refusals does not.
        EXPECT_GT(drives, 0);
    }

    int drives = 0;
    Random random;
    // Declared after random because members are built in order of declaration and this one is
    // built from it.
    Mutator mutate{random};
    std::vector<fs::path> samples;
};

TEST_F(Fuzz, VideoClips) {
    const std::string clip = read(engine().directories().resource / "assets/videos/clip.ogv");
    const int first = setting("DOZOMAT_FUZZ_SEED", 1);
    int playable = 0;
    for (int seed = first; seed < first + setting("DOZOMAT_FUZZ_CASES", USUAL_CLIPS) && !HasFailure(); ++seed) {
        fmt::print(stderr, "DOZOMAT_FUZZ_SEED={}\n", seed);
        random.seed(seed);
        const std::string damaged =
            random.chance(0.3) ? clip.substr(0, random.integer(0, static_cast<int>(clip.size()))) : mutate.bytes(clip);
        ASSERT_TRUE(file_util::write("clip.ogv", damaged));
        if (const auto texture = video().newTexture("clip.ogv", Directory::Documents)) {
            ++playable;
            texture->play();
            // A damaged clip may never come to its end, so the frames are capped: 200 steps of at
            // most 100 ms make up to 20 seconds of clip time.
            for (int frame = 0; frame < 200 && texture->isActive(); ++frame) {
                texture->advance(random.between(0, 100) * 1ms);
                texture->invalidate();
            }
        }
        // The same clip also goes through the control on the stage, even when no texture came of
        // it above, and the steps after its removal give the clean-up a chance to fail.
        VideoRectControls& rect =
            addVideoRect(stage(), {.width = 64, .height = 36, .filename = "clip.ogv", .baseDir = Directory::Documents});
        rect.play();
        step(3);
        rect.shape().removeSelf();
        step(2);
    }
    fmt::print("{} of the clips played\n", playable);
}

TEST_F(Fuzz, VehicleDocuments) {
    forEachCase([this] {
        installSample();
        // Only the document is replaced, so the pictures and the record may belong to quite
        // another vehicle.
        file_util::write(fileOf("data.json"), mutate.json(anyDocument()));
        // Driving upgrades an old document, so the editor must sometimes come first.
        if (random.chance(0.5)) drive();
        edit();
        drive();
        visit(scene_info::createTrain(1, "v", {}));
        visit(scene_info::home());
    });
    expectSomeDriving();
}

// Start-up lists a vehicle only when its card drives it, whatever its document holds, with the list kept or lost, and
// keeps on disk what it does not list.
TEST_F(Fuzz, OnlyWhatDrivesIsListed) {
    forEachCase([this] {
        installSample();
        file_util::write(fileOf("data.json"), mutate.json(anyDocument()));
        if (random.chance(0.5)) file_util::write(data().getCryptInfo(GalleryList::savedFileName).name, "spoilt");
        visit(scene_info::home());
        const bool isListed = GalleryList::load().find("v");
        EXPECT_TRUE(file_util::isPresent(fileOf("data.json")));
        visit(scene_info::gallery());
        const bool isDriven = tryTaps({"cell_1", "choice_play", "level_select/1.png"}) &&
                              waitUntil([] { return findShown("pad_go"); }, 10s);
        EXPECT_EQ(isListed, isDriven) << (isListed ? "listed, but its card does not drive" : "drives, unlisted");
        // This test looks for pad_go itself rather than call tryDriving(), so it has to count its
        // drives here.
        drives += isDriven;
    });
    expectSomeDriving();
}

TEST_F(Fuzz, ImportedDocuments) {
    forEachCase([this] {
        visit(scene_info::home());
        // Empty until answered, then true or false by the callback. It is shared because the
        // callbacks copy the pointer and may be called after this case has ended.
        const auto isTaken = std::make_shared<std::optional<bool>>();
        const SavedVehicle document = parseSavedVehicle(parseJson(mutate.json(anyDocument())).value_or(Json()));
        genDownloadData(
            scene().timerMgr, document, 7, "v", [=] { *isTaken = true; }, [=] { *isTaken = false; });
        ASSERT_TRUE(waitUntil([=] { return *isTaken || Alert::topmost(); }));
        // An empty answer equals neither true nor false, so a case stopped by an alert expects no
        // entry, as a failed one does.
        ASSERT_EQ(GalleryList::load().entries.size(), *isTaken == true ? 1 : 0);
        if (*isTaken == true) drive();
    });
    expectSomeDriving();
}

TEST_F(Fuzz, LogsAndPictures) {
    forEachCase([this] {
        installSample();
        damage(fileOf("record.json"));
        damage(fileOf(random.chance(0.5) ? "thumb.png" : "body.png"));
        replay();
        drive();
        edit();
        replay();
    });
    expectSomeDriving();
}

TEST_F(Fuzz, GalleryList) {
    forEachCase([this] {
        installSample();
        const std::string stored = data().getCryptInfo(GalleryList::savedFileName).name;
        const std::string list =
            R"([{"name":"v","isTemp":false}, {"name":"v","id":3,"uploaded":true,"isTrain":false}])";
        if (random.chance(0.1)) {
            damage(stored);
        } else {
            // With the stored list deleted, the plain one is all there is to read. It names "v"
            // twice, so the reader also meets duplicates.
            file_util::deleteFile(stored);
            file_util::write(GalleryList::savedFileName, mutate.json(list));
        }
        visit(scene_info::home());
        visit(scene_info::webview());
        tryTaps({"ui7-icon-5-1.png", "cell_1", "ui7-icon-5-3.png"});
        replay();
        drive();
        edit();
        visit(scene_info::gallery());
        tryTaps({"delete_switch", "ui2-delete-1.png"});

        // What was deleted goes at the next start, and must take nothing else with it: a whole vehicle that no entry
        // names is taken back instead.
        file_util::makeDirP(vehicleFolder("bystander"));
        for (const char* name : FILES)
            file_util::write(vehicleFolder("bystander") + name, read(samples.front() / name));
        relaunch();
        visit(scene_info::home());
        EXPECT_TRUE(file_util::exists(vehicleFolder("bystander") + "data.json"));
        EXPECT_TRUE(GalleryList::load().find("bystander"));
    });
    expectSomeDriving();
}

TEST_F(Fuzz, Zips) {
    forEachCase([this] {
        const std::string sound = stub::zipOf({{"data.json", "[1, 2, 3]"}, {"custom/a.png", std::string(300, 'a')}});
        for (int attempt = 0; attempt < 20; ++attempt) {
            file_util::write("in.zip", mutate.bytes(sound), Directory::Temporary);
            int answers = 0;
            const auto onDone = [&](const std::vector<std::string>& files) {
                for (const std::string& file : files) EXPECT_TRUE(file_util::exists(file, Directory::Caches)) << file;
                ++answers;
            };
            // Exactly one of the two callbacks has to come, once, and within the two steps, since
            // both write to a counter that lives for this turn only.
            zip_util::uncompress(owner, {"in.zip", Directory::Temporary, Directory::Caches}, onDone,
                                 [&] { ++answers; });
            step(2);
            ASSERT_EQ(answers, 1);
        }
    });
}

TEST_F(Fuzz, ServiceAnswers) {
    service.addWork(samples.front());
    const std::string work = R"({"id":1, "tb":"1/thumb.png", "dn":3, "status":0})";
    const std::pair<const char*, std::string> answers[] = {
        {"/newest", fmt::format(R"({{"items":[{0},{0}], "thumb_url":"{1}app/works/"}})", work, service.url())},
        {"/json_file", read(samples.front() / "data.json")},
        {"/data.json", read(samples.front() / "data.json")},
        {".png", read(samples.front() / "thumb.png")},
        {"/ad", R"({"id":1, "title":"A game", "content":"Try it", "url":"none"})"},
        {"/stat_report", R"({"msg":"20300601"})"},
        {"/request_a_short_rcode", R"({"rcode":"abc"})"},
        {"/upload_data", R"({"message":"Not today", "url":"none"})"}};
    // Repeats weight the draw: 8 of the 11 entries are "1", so about 73 in 100 replies keep that
    // code.
    constexpr const char* CODES[] = {"1", "1", "1", "1", "1", "1", "1", "1", "", "-996", "x"};

    forEachCase([&] {
        for (const auto& [path, sound] : answers) {
            // Drawn before the choice below and in the order written, as braces guarantee, so a
            // seed gives the same replies again.
            const stub::Reply reply{
                .body = mutate.json(sound), .code = random.pick(CODES), .isCutOff = random.chance(0.05)};
            service.answer(path, random.chance(0.4) ? std::optional(reply) : std::nullopt);
        }
        installSample();
        visit(scene_info::home());
        // Alerts of earlier answers are dismissed first, however many there are, or they would
        // take the taps.
        const auto tryOnline = [this](std::initializer_list<std::string_view> taps) {
            visit(scene_info::webview());
            while (Alert::topmost()) answerAlert(Alert::DISMISSED);
            if (tryTaps(taps)) wait(3s);
        };
        tryOnline({"movie.png"});
        tryOnline({"cell_1", "ui7-icon-3-3.png"});
        tryOnline({"ui7-icon-5-1.png", "cell_1", "ui7-icon-5-3.png"});
        drive();
        // However the answers were damaged, the vehicle on the device has to stay listed.
        EXPECT_TRUE(GalleryList::load().find("v"));
    });
    expectSomeDriving();
}

}  // namespace
}  // namespace dz
