#include "app/screens/screen_test.h"
#include "bricks/storage/vehicle_pictures.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/dialogs/alert.h"
#include "engine/platform/read_file.h"
#include "engine/render/bitmap.h"
#include "foundation/display/display_ext.h"
#include "foundation/json/json.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "game/framework/game_info.h"
#include "screens/gallery/operation_preview.h"
#include "shell/scene/draw_scene_info.h"
#include "shell/scene/scene_helper.h"
#include "support/bricks/damaged_pictures.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Gallery : public ScreenTest {
protected:
    static std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const GalleryEntry& entry : GalleryList::load().entries) names.push_back(entry.name);
        return names;
    }

    static Json queued() { return data().load("delete.data"); }

    static void change(const std::string& name, const std::function<void(GalleryEntry&)>& how) {
        GalleryList list = GalleryList::load();
        how(*list.find(name));
        require(list.save(), "cannot change the gallery");
    }

    void enterDeleting(int count) {
        fillGallery(count);
        enter(scene_info::gallery());
        click(shown("delete_switch"));
    }

    /// Makes the vehicle a train of carriages "c1", "c2" and so on, each a copy of the vehicle that was there with its
    /// first so many pieces, kept as the train page keeps them: their documents and pictures, and no records of their
    /// builds. Gives the train's document.
    static std::string makeTrainOf(const std::string& name, const std::vector<int>& pieces = {6}) {
        const std::string folder = vehicleFolder(name);
        std::string carriages;
        for (size_t index = 0; index < pieces.size(); ++index) {
            const std::string carriage = fmt::format("c{}", index + 1);
            const std::string target = folder + carriage + "/";
            file_util::makeDirP(target);
            for (const std::string file : {"thumb.png", "body.png"})
                require(file_util::copy(folder + file, Directory::Documents, target + file, Directory::Documents),
                        "cannot copy the carriage's {}", file);
            Json document = *data().loadJson(folder + "data.json");
            document.edit("children").editItems().resize(pieces[index]);
            require(data().save(target + "data.json", document), "cannot write the carriage's document");
            carriages += fmt::format(R"({}{{"name": "{}", "transform": {{"x": {}, "y": 0}}}})", index ? ", " : "",
                                     carriage, 600 * index);
        }
        const std::string train =
            fmt::format(R"({{"version": 1, "data": {{"layout": {{"carriages": [{}], "chains": []}}}}}})", carriages);
        file_util::write(folder + "data.json", train);
        file_util::deleteFile(folder + "record.json");
        change(name, [](GalleryEntry& entry) { entry.isTrain = true; });
        return train;
    }

    /// Moves a point of the runabout's body outline 99,999 from its centre, far beyond any box of the vehicle.
    static void moveAnOutlinePointFar(Json& document) {
        document.edit("bodyShapes").edit("vertices").editItems().at(12) = Json(99999);
    }

    /// Makes the vehicle's box, or the box of the key given, that wide.
    static std::function<void(Json&)> boxWide(double width, const char* key = "bounds") {
        return [=](Json& document) { document.edit(key).set("xMax", document[key]["xMin"].number() + width); };
    }

    /// Removes the sizes of the vehicle's pictures, which are then measured from them, and makes its box of the key
    /// given that wide.
    static std::function<void(Json&)> noSizesAndBoxWide(double width, const char* key) {
        return [=](Json& document) {
            document.erase("imageWH");
            boxWide(width, key)(document);
        };
    }

    /// The pieces that the open replay shows, once it has had the time to bring them all.
    int replayedPieces() {
        wait(3s);
        const OperationPlayer& player = shown("operation_preview").as<OperationPreview>()->player();
        return static_cast<int>(piecesOf(player).size());
    }

    /// How many pieces each build that the open replay shows ends with, in the order in which they come, watched for
    /// that long: a build begins when the page shows the next, whether its pieces come one by one or all at once.
    std::vector<int> replayedBuilds(Millis time) {
        const OperationPreview& preview = *shown("operation_preview").as<OperationPreview>();
        std::vector<int> builds{0};
        for (Millis watched{}; watched < time; watched += 50ms) {
            const size_t build = preview.shownBuild();
            if (build != builds.size() - 1) {
                EXPECT_EQ(build, builds.size()) << "the page went from build " << builds.size() - 1 << " to " << build;
                builds.push_back(0);
            }
            builds.back() = static_cast<int>(piecesOf(preview.player()).size());
            wait(50ms);
        }
        return builds;
    }
};

TEST_F(Gallery, ASecondDeleteTapDuringTheSlideIsIgnored) {
    enterDeleting(3);
    tap(inside("cell_1", "ui2-delete-1.png"));
    tap(inside("cell_2", "ui2-delete-1.png"));
    wait(1s);
    EXPECT_THAT(listed(), ElementsAre("v1", "v2"));
    EXPECT_EQ(queued(), Json::array({"v3"}));
    EXPECT_TRUE(file_util::exists("data/v3/data.json"));

    click(inside("cell_2", "ui2-delete-1.png"));
    EXPECT_THAT(listed(), ElementsAre("v2"));
    click(inside("cell_1", "ui2-delete-1.png"));
    ASSERT_TRUE(waitForScene(scene_name::HOME));
    EXPECT_FALSE(findShown("ui1-hualang-logo.png"));
}

TEST_F(Gallery, DeletingTheLastOfAPageTurnsBack) {
    sceneVariables().galleryPageNo = 2;
    enterDeleting(5);
    click(inside("cell_5", "ui2-delete-1.png"));
    EXPECT_THAT(listed(), ElementsAre("v2", "v3", "v4", "v5"));
    EXPECT_TRUE(layout().SCREEN_BOUNDS.contains(shown("cell_1").localToContent()));
}

TEST_F(Gallery, WhenTheListCannotBeSavedNothingIsQueuedOrDropped) {
    enterDeleting(2);
    file_util::makeDirP("saved.data_c@tmp/in_the_way");
    click(inside("cell_1", "ui2-delete-1.png"));
    EXPECT_TRUE(Alert::topmost());
    EXPECT_THAT(listed(), ElementsAre("v1", "v2"));
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(findShown("cell_2"));
}

TEST_F(Gallery, TwoHundredVehiclesMakeNoMoreCellsThanThreePagesHold) {
    fillGallery(200);
    sceneVariables().galleryPageNo = 20;
    enter(scene_info::gallery());
    const auto thumbnails = [] {
        return std::ranges::count_if(getAllChildren(stage()),
                                     [](auto& each) { return each->name().ends_with("thumb.png"); });
    };
    EXPECT_EQ(thumbnails(), 12);
    drag(layout().center() + Vec2{700, 0}, layout().center() - Vec2{700, 0});
    wait(1s);
    EXPECT_EQ(thumbnails(), 12);
    EXPECT_TRUE(layout().SCREEN_BOUNDS.contains(shown("cell_81").localToContent()));
}

TEST_F(Gallery, ADamagedVehicleSpoilsOnlyItsOwnCell) {
    fillGallery(2);
    // Spoilt while the app runs: start-up would keep it out of the list.
    enter(scene_info::home());
    for (const std::string file : {"data.json", "record.json", "thumb.png"})
        file_util::write("data/v2/" + file, "{\"ch");
    gotoScene(scene_info::gallery());
    wait(1s);
    EXPECT_FALSE(findShown("thumb.png", shown("cell_1")));
    click(shown("cell_1"));
    EXPECT_FALSE(findShown("entry_select"));
    // Neither its record nor its document can show it being built.
    click(inside("cell_1", "movie.png"));
    EXPECT_FALSE(findShown("operation_preview"));
    EXPECT_FALSE(findShown("movie.png", shown("cell_1")));

    playFirstLevel("cell_2");
    ASSERT_TRUE(waitForScene(scene_name::GAME));
    EXPECT_EQ(scene().info().params<GameSceneData>().rolePathName, "v1");
}

// Start-up draws a listed vehicle's pictures again from its document where they are lost or spoilt, so that its card
// shows it and it drives.
TEST_F(Gallery, PicturesThatAreMissingEmptyOrDoNotDecodeAreDrawnAgainAtStartUp) {
    // As many as the first page shows.
    const std::span damages(PICTURE_DAMAGES, 4);
    const int count = std::ssize(damages);
    const auto sizeOf = [](int number, const char* picture) -> std::optional<PixelSize> {
        const auto bitmap = Bitmap::load(file_util::pathForFile(fmt::format("data/v{}/{}", number, picture)));
        return bitmap ? std::optional(bitmap->size()) : std::nullopt;
    };
    fillGallery(count);
    const std::optional<PixelSize> sizes[] = {sizeOf(1, "thumb.png"), sizeOf(1, "body.png")};
    for (int number = 1; number <= count; ++number) {
        for (const char* picture : {"thumb.png", "body.png"}) {
            const std::string path = fmt::format("data/v{}/{}", number, picture);
            const auto damaged = damages[number - 1].second(file_util::read(path).value());
            ASSERT_TRUE(damaged ? file_util::write(path, *damaged) : file_util::deleteFile(path));
        }
    }

    enter(scene_info::gallery());
    // The newest stands first.
    for (int cell = 1; cell <= count; ++cell) {
        const int number = count + 1 - cell;
        const char* damage = damages[number - 1].first;
        EXPECT_EQ(sizeOf(number, "thumb.png"), sizes[0]) << damage;
        EXPECT_EQ(sizeOf(number, "body.png"), sizes[1]) << damage;
        EXPECT_TRUE(findShown("thumb.png", shown(fmt::format("cell_{}", cell)))) << damage;
    }
    for (int cell = 1; cell <= count; ++cell) {
        playFirstLevel(fmt::format("cell_{}", cell));
        EXPECT_TRUE(waitUntil([] { return findShown("pad_go") && findShown("main_car"); }))
            << damages[count - cell].first;
        enter(scene_info::gallery());
    }
}

// A kept vehicle whose document has lost the sizes of its pictures, or holds none that a picture can have, drives from
// the gallery as it would with them written: its pictures tell them.
TEST_F(Gallery, AVehicleWhoseDocumentCannotTellItsPictureSizesDrives) {
    const std::function<void(Json&)> losses[] = {
        [](Json& document) { document.erase("imageWH"); },
        [](Json& document) {
            document.edit("imageWH").set("body", Json::array({0, 0}));
        },
        [](Json& document) {
            document.edit("imageWH").set("thumb", Json::array({1e308, 1e308}));
        },
    };
    const int count = std::ssize(losses);
    fillGallery(count);
    for (int number = 1; number <= count; ++number) {
        const std::string file = fmt::format("data/v{}/data.json", number);
        Json document = *data().loadJson(file);
        losses[number - 1](document);
        ASSERT_TRUE(data().save(file, document));
    }
    enter(scene_info::gallery());
    for (int cell = 1; cell <= count; ++cell) {
        SCOPED_TRACE(fmt::format("v{}", count + 1 - cell));
        playFirstLevel(fmt::format("cell_{}", cell));
        EXPECT_GT(distanceOnGo(), 500);
        enter(scene_info::gallery());
    }
}

// A vehicle is built by its box: the one written or, where none is read or it gives the thumbnail a scale beyond reach,
// the one measured from its pieces; and its body by the body's box so. That holds whether the document tells the sizes
// of the pictures or they are measured from the pictures. A body outline that reaches beyond the vehicle's box,
// whatever it is, is left out, and the vehicle drives from the gallery with its box's outline.
TEST_F(Gallery, AVehicleWhoseBodyOutlineReachesBeyondItsBoxDrivesWhateverTheBox) {
    const std::pair<const char*, std::function<void(Json&)>> boxes[] = {
        {"a box as written", [](Json&) {}},
        {"no box", [](Json& document) { document.erase("bounds"); }},
        {"a box 0.01 wide", boxWide(0.01)},
        {"a box of no size", boxWide(0)},
        {"a box beyond reach", boxWide(1e308)},
        {"no sizes, a box 0.01 wide", noSizesAndBoxWide(0.01, "bounds")},
        {"no sizes, a box 50,000 wide", noSizesAndBoxWide(50'000, "bounds")},
        {"no sizes, a body box 0.01 wide", noSizesAndBoxWide(0.01, "bodyBounds")},
        {"no sizes, a body box 50,000 wide", noSizesAndBoxWide(50'000, "bodyBounds")},
    };
    // The size that the body's picture is laid over the body at, as the vehicle was saved.
    std::optional<Vec2> bodyAsSaved;
    for (const auto& [box, change] : boxes) {
        SCOPED_TRACE(box);
        if (app) restartEngine();
        file_util::removeDirRecursive("", Directory::Documents, /*keepRoot=*/true);
        fillGallery(1);
        Json document = *data().loadJson("data/v1/data.json");
        moveAnOutlinePointFar(document);
        change(document);
        ASSERT_TRUE(data().save("data/v1/data.json", document));
        enter(scene_info::gallery());
        EXPECT_THAT(listed(), ElementsAre("v1"));
        playFirstLevel("cell_1");
        const bool hasControls = waitUntil([] { return findShown("pad_go") && !loading().inLoading(); });
        EXPECT_TRUE(hasControls) << "the controls never came, in " << sceneManager().currentName();
        if (hasControls) {
            const DisplayObject* body = findShown("v1/body.png", shown("main_car"));
            ASSERT_TRUE(body) << "the vehicle shows no body";
            const Vec2 size = body->contentSize();
            if (!bodyAsSaved) bodyAsSaved = size;
            EXPECT_THAT(size, IsNear(*bodyAsSaved, bodyAsSaved->x / 10)) << "the body's picture is not the body's size";
            EXPECT_GT(distanceOnGo(), 500);
        }
    }
}

TEST_F(Gallery, AnUnfinishedVehicleOpensStraightInTheEditor) {
    fillGallery(2);
    change("v1", [](GalleryEntry& entry) { entry.isTemp = true; });
    enter(scene_info::gallery());
    tap(shown("cell_2"));
    ASSERT_TRUE(waitForScene(scene_name::DRAW));
    EXPECT_EQ(scene().info().params<DrawSceneInfo>().dataPath, "data/v1/data.json");
}

TEST_F(Gallery, AFailedUpgradeTakesCurtainAndLevelChoiceAway) {
    fillGallery(1);
    // Spoilt while the app runs: start-up would keep it out of the list.
    enter(scene_info::home());
    file_util::write("data/v1/data.json", R"({"children": [{"name": "no-such-piece"}]})");
    gotoScene(scene_info::gallery());
    wait(1s);
    playFirstLevel("cell_1");
    wait(2s);
    EXPECT_EQ(sceneManager().currentName(), scene_name::GALLERY);
    EXPECT_FALSE(loading().inLoading());
    EXPECT_FALSE(findShown("level_select"));
}

// Each was listed, and its card did nothing or stopped short of the level, or showed no picture; with the list lost
// too. Now start-up lists only what its card drives, by one check for a vehicle, a train and a list rebuilt from the
// folders, keeps the rest on disk and names it; and where a folder stands in a picture's place, it is kept aside and
// the picture drawn, so that the vehicle drives.
TEST_F(Gallery, AtStartUpOnlyWhatTheCardDrivesIsListedAndTheRestIsKeptAndNamed) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        bool isTrain;
        /// Spoils "data/v1/".
        std::function<void()> spoil;
        bool drives;
        /// What stands aside afterwards, or the file that the log names.
        const char* file;
    };
    const auto folderAt = [](const char* file) {
        return [=] {
            const fs::path path = file_util::pathForFile(std::string("data/v1/") + file);
            fs::remove(path);
            fs::create_directories(path / "inside");
        };
    };
    const auto editDocument = [](const std::function<void(Json&)>& how) {
        return [=] {
            Json document = *data().loadJson("data/v1/data.json");
            how(document);
            ASSERT_TRUE(data().save("data/v1/data.json", document));
        };
    };
    // Of the first grid version, which the card rewrites in today's form before it drives.
    const std::string old = readFile("bricks/fixtures/grid_1.0.json").value();
    const auto writeOld = [&](const std::function<void(Json&)>& how) {
        return [=] {
            Json document = parseJson(old).value();
            how(document);
            ASSERT_TRUE(data().save("data/v1/data.json", document));
        };
    };
    // A point far beyond the body's box, beside each box that a vehicle may be built by: the one written, or the one
    // measured from the pieces where none is written, none that a vehicle can have, or one that gives its thumbnail a
    // scale beyond reach.
    const auto farOutline = [&](const std::function<void(Json&)>& box) {
        return editDocument([=](Json& document) {
            moveAnOutlinePointFar(document);
            box(document);
        });
    };
    const Case cases[] = {
        {"a vehicle's thumbnail a folder", false, folderAt("thumb.png"), true, "data/v1/thumb.png.unreadable1"},
        {"a vehicle's body picture a folder", false, folderAt("body.png"), true, "data/v1/body.png.unreadable1"},
        {"a vehicle's document cut short", false, [] { file_util::write("data/v1/data.json", "{\"ch"); }, false,
         "data/v1/data.json"},
        {"a vehicle's document without pieces", false,
         editDocument([](Json& document) { document.set("children", Json::array()); }), false, "data/v1/data.json"},
        {"a vehicle's body outline with a point 99,999 away", false, farOutline([](Json&) {}), true, nullptr},
        {"a vehicle's body outline with a point 99,999 away, and no box", false,
         farOutline([](Json& document) { document.erase("bounds"); }), true, nullptr},
        {"a vehicle's body outline with a point 99,999 away, and a box 0.01 wide", false, farOutline(boxWide(0.01)),
         true, nullptr},
        {"a vehicle's body outline with a point 99,999 away, and a box of no size", false, farOutline(boxWide(0)), true,
         nullptr},
        {"a vehicle's body outline with a point 99,999 away, and a box beyond reach", false, farOutline(boxWide(1e308)),
         true, nullptr},
        {"an old vehicle", false, writeOld([](Json&) {}), true, nullptr},
        {"an old vehicle too wide to be drawn in today's form", false, writeOld([](Json& document) {
             document.edit("children").editItems().at(2).set("position", Json::array({90000, 1050}));
         }),
         false, "data/v1/data.json"},
        {"a train's picture a folder", true, folderAt("thumb.png"), true, "data/v1/thumb.png.unreadable1"},
        {"a train's carriage's body picture a folder", true, folderAt("c1/body.png"), true,
         "data/v1/c1/body.png.unreadable1"},
        {"a train's chain named out of the chains' folder", true, editDocument([](Json& document) {
             document.edit("data").edit("layout").edit("chains").push(Json::object({{"name", "../../x"}}));
         }),
         false, "data/v1/data.json"},
    };
    int driven = 0;
    for (const Case& each : cases) {
        for (const bool isListLost : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", each.name, isListLost ? ", with the list lost" : ""));
            if (app) restartEngine();
            file_util::removeDirRecursive("", Directory::Documents, /*keepRoot=*/true);
            fillGallery(1);
            if (each.isTrain) makeTrainOf("v1");
            each.spoil();
            if (isListLost) file_util::deleteFile(data().getCryptInfo(GalleryList::savedFileName).name);
            std::vector<std::string> lines;
            logger().setConsole([&](const std::string& line) { lines.push_back(line); });
            enter(scene_info::home());
            logger().setConsole({});

            EXPECT_TRUE(file_util::isPresent("data/v1/data.json")) << "its folder is kept";
            GalleryList list = GalleryList::load();
            const GalleryEntry* entry = list.find("v1");
            EXPECT_EQ(entry != nullptr, each.drives) << fmt::format("{}", fmt::join(lines, "\n"));
            if (!each.drives) {
                EXPECT_THAT(lines, Contains(HasSubstr(each.file)));
                EXPECT_THAT(lines, Contains(HasSubstr("v1 out of the gallery, and on disk")));
                continue;
            }
            if (!entry) continue;
            EXPECT_EQ(entry->isTrain, each.isTrain);
            if (each.file) {
                EXPECT_TRUE(file_util::isDirectory(std::string(each.file) + "/inside")) << "kept aside";
                const std::string picture = std::string(each.file).substr(0, std::string_view(each.file).rfind('.'));
                EXPECT_TRUE(measurePicture(picture)) << "drawn again";
            }
            gotoScene(scene_info::gallery());
            wait(1s);
            playFirstLevel("cell_1");
            EXPECT_TRUE(waitUntil([] { return findShown("pad_go") && !loading().inLoading(); }, 20s))
                << "the card did not drive, in " << sceneManager().currentName();
            ++driven;
        }
    }
    EXPECT_EQ(driven, 2 * 10);
}

TEST_F(Gallery, ATrainGoesToTheGameWithoutAnUpgrade) {
    fillGallery(1);
    const std::string train = makeTrainOf("v1");
    enter(scene_info::gallery());
    playFirstLevel("cell_1");
    EXPECT_TRUE(waitUntil([] { return sceneManager().currentName() == scene_name::GAME; }));
    EXPECT_EQ(file_util::read("data/v1/data.json"), train);
}

TEST_F(Gallery, CaptureModePromotesFilmsTheNextAndRecoversFromAFailedUpgrade) {
    fillGallery(2);
    appConfig().captureMode = true;
    enter(scene_info::gallery());
    const Rect cell = shown("cell_2").contentBounds();
    tap(Vec2{cell.xMax - 115, cell.yMin + 115});
    EXPECT_THAT(listed(), ElementsAre("v2", "v1"));

    click(inside("cell_1", "movie.png"));
    wait(3s);
    tap(Vec2{layout().CX, 150});
    wait(3s);
    file_util::write("data/v2/data.json", R"({"children": [{"name": "no-such-piece"}]})");
    tap(Vec2{layout().CX + 750, 150});
    wait(1s);
    tap(shown("level_select/1.png"));
    wait(2s);
    EXPECT_EQ(sceneManager().currentName(), scene_name::GALLERY);
    EXPECT_FALSE(loading().inLoading());
    EXPECT_FALSE(findShown("level_select"));
}

// A train's own document lists no pieces and its folder keeps no records: its replay is its carriages' builds, made up
// from their documents, one after the other.
TEST_F(Gallery, ATrainsReplayBuildsEachOfItsCarriagesInTurn) {
    fillGallery(1);
    makeTrainOf("v1", {6, 2, 4});
    enter(scene_info::gallery());
    click(inside("cell_1", "movie.png"));
    // The last one stays on the page.
    EXPECT_THAT(replayedBuilds(12s), ElementsAre(6, 2, 4));
    click(shown("ui7-icon-x.png"));
    wait(1s);
    EXPECT_FALSE(findShown("operation_preview"));
}

// Start-up leaves out a train that cannot be built, but its files can still be spoilt while the gallery is open.
TEST_F(Gallery, ATrainWhoseCarriagesShowNothingLosesItsReplayButton) {
    fillGallery(3);
    makeTrainOf("v1");
    makeTrainOf("v2");
    enter(scene_info::gallery());
    const std::pair<const char*, const char*> spoilt[] = {
        {"cell_3", "data/v1/c1/data.json"},  // Its carriage's document.
        {"cell_2", "data/v2/data.json"},     // Its own.
    };
    for (const auto& [cell, file] : spoilt) {
        SCOPED_TRACE(file);
        file_util::write(file, "{\"ch");
        click(inside(cell, "movie.png"));
        EXPECT_FALSE(findShown("operation_preview"));
        EXPECT_FALSE(findShown("movie.png", shown(cell)));
    }
    // The vehicle beside them still replays its build.
    click(inside("cell_1", "movie.png"));
    EXPECT_EQ(replayedPieces(), 6);
}

TEST_F(Gallery, CaptureModeFilmsATrainsCarriagesAndDrivesIt) {
    fillGallery(2);
    makeTrainOf("v1", {6, 3});
    appConfig().captureMode = true;
    enter(scene_info::gallery());
    click(inside("cell_1", "movie.png"));
    wait(3s);
    tap(Vec2{layout().CX, 150});
    EXPECT_THAT(replayedBuilds(8s), ElementsAre(6, 3));
    tap(Vec2{layout().CX + 750, 150});
    wait(1s);
    tap(shown("level_select/1.png"));
    ASSERT_TRUE(waitForScene(scene_name::GAME));
    EXPECT_EQ(scene().info().params<GameSceneData>().rolePathName, "v1");
}

TEST_F(Gallery, CaptureModeFilmsTheNextVehiclePastOneThatShowsNothing) {
    fillGallery(3);
    file_util::write("data/v2/data.json", "{\"ch");
    appConfig().captureMode = true;
    enter(scene_info::gallery());
    click(inside("cell_1", "movie.png"));
    wait(3s);
    tap(Vec2{layout().CX, 150});
    wait(3s);
    tap(Vec2{layout().CX + 750, 150});
    wait(1s);
    tap(shown("level_select/1.png"));
    ASSERT_TRUE(waitForScene(scene_name::GAME));
    EXPECT_EQ(scene().info().params<GameSceneData>().rolePathName, "v1");
}

// A vehicle whose record is gone or spoilt is shown being built from its finished pieces, as the editor would add them.
TEST_F(Gallery, AVehicleWithoutARecordThatReadsReplaysItsPieces) {
    const std::pair<const char*, std::optional<std::string>> records[] = {
        {"missing", std::nullopt},
        {"no JSON", "{\"ch"},
        {"no log", "[]"},
        {"no piece added", R"({"data": [["move", 0, 5, 5], 7]})"},
    };
    const int count = std::ssize(records);
    fillGallery(count);
    for (int number = 1; number <= count; ++number) {
        const std::string file = fmt::format("data/v{}/record.json", number);
        const auto& record = records[number - 1].second;
        ASSERT_TRUE(record ? file_util::write(file, *record) : file_util::deleteFile(file));
    }
    enter(scene_info::gallery());
    for (int cell = 1; cell <= count; ++cell) {
        SCOPED_TRACE(records[count - cell].first);
        click(inside(fmt::format("cell_{}", cell), "movie.png"));
        EXPECT_EQ(replayedPieces(), 6);
        click(shown("ui7-icon-x.png"));
        wait(1s);
    }
}

TEST_F(Gallery, OnATabletTheCameraSavesAPictureOfTheVehicle) {
    restartEngine({.platform = Platform::Android});
    fillGallery(1);
    enter(scene_info::gallery());
    click(shown("camera_switch"));
    EXPECT_FALSE(findShown("delete_switch"));
    tap(inside("cell_1", "ui2-camera-1.png"));
    wait(3s);
    EXPECT_FALSE(findShown("vehicle_photo"));

    const auto photo = Bitmap::load(engine().directories().pictures / "dozomat-vehicle-1.png");
    ASSERT_TRUE(photo);
    const Pixel white{255, 255, 255, 255};
    EXPECT_EQ(photo->at(5, 5), white);
    EXPECT_NE(photo->at(photo->width() / 2, photo->height() / 2), white);
}

using Replay = ScreenTest;

TEST_F(Replay, ALogIsMadeUpOnlyWhenNoneIsThereOrTheDocumentIsNamed) {
    fillGallery(1);
    EXPECT_EQ(OperationPreview::readLog("data/v1/record.json")->data,
              parseOperationLog(*data().loadJson("data/v1/record.json"))->data);
    const OperationLog made = *OperationPreview::readLog("data/v1/data.json");
    ASSERT_EQ(made.data.size(), 7);
    EXPECT_EQ(made.data.back(), Operation(operation::Order{6, {0, 1, 2, 3, 4, 5}}));
    EXPECT_TRUE(made.bounds);

    file_util::deleteFile("data/v1/record.json");
    EXPECT_EQ(OperationPreview::readLog("data/v1/record.json")->data, made.data);
}

TEST_F(Replay, MalformedPiecesAreSkippedAndADocumentWithoutAnyHasNoReplay) {
    fillGallery(1);
    Json document = *data().loadJson("data/v1/data.json");
    document.edit("children").editItems()[1].erase("position");
    document.edit("children").push(7);
    data().save("data/v1/data.json", document);
    EXPECT_EQ(OperationPreview::readLog("data/v1/data.json")->data.size(), 6);

    for (const Json& none : {Json::object({{"version", 1}}), Json::object({{"children", Json::array()}})}) {
        data().save("data/v1/data.json", none);
        EXPECT_FALSE(OperationPreview::readLog("data/v1/data.json")) << none.dump();
    }
}

}  // namespace
}  // namespace dz
