/*
 * Builds vehicles and trains from stored documents and pictures, whole and spoilt, and checks that
 * they drive or are refused with a log line about the file at fault. A typical test writes the
 * runabout or a train of runabouts under "data/", changes its document as Json or as text, builds
 * it, presses the pedal and reads how far the body got. Log lines are caught by a console that a
 * test sets on the logger and takes off at its end. Other tests hold the gallery's list against
 * what can really be built.
 */
#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/storage/data_loader.h"
#include "bricks/storage/gallery_recovery.h"
#include "bricks/storage/stored_geometry.h"
#include "engine/physics/physics.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/text/number_text.h"
#include "shell/sound/sound_loader.h"
#include "skeleton/view/spine_animation.h"
#include "support/bricks/bricks_test.h"
#include "support/bricks/damaged_pictures.h"
#include "support/vehicle/vehicle_test.h"
#include "vehicle/attachments/spine_player.h"
#include "vehicle/stored_train.h"

namespace dz {
namespace {

/// The value at a way such as "children[3].scale[0]".
Json& valueAt(Json& document, std::string_view way) {
    // Each pass cuts one step off the front and goes one level down: "children[3].scale[0]" is
    // taken as "children", "[3]", "scale" and "[0]", with the dot dropped before "scale".
    Json* value = &document;
    while (!way.empty()) {
        if (way.front() == '.') way.remove_prefix(1);
        const bool isIndex = way.front() == '[';
        // For an index the end is the closing bracket, for a key the next dot or bracket. The last
        // key may have neither, and the smaller of `npos` and the size is then the size.
        const size_t end = isIndex ? way.find(']') : std::min(way.find_first_of(".["), way.size());
        value = isIndex ? &value->editItems().at(toInteger(way.substr(1, end - 1)).value())
                        : &value->edit(way.substr(0, end));
        way.remove_prefix(isIndex ? end + 1 : end);
    }
    return *value;
}

/// Whether a line of the log names the file and a key that holds the value at `way`: "<file>: children[3].scale: ...".
bool namesTheKey(const std::vector<std::string>& lines, std::string_view file, std::string_view way) {
    // The key is cut out between the file's name and the next ": ". It may stand for the value
    // itself or for something that holds it: for "children[3].scale[0]", a line about
    // "children[3].scale" or "children[3]" will do.
    return std::ranges::any_of(lines, [&](std::string_view line) {
        const size_t at = line.find(fmt::format("{}: ", file));
        if (at == line.npos) return false;
        line.remove_prefix(at + file.size() + 2);
        const std::string_view key = line.substr(0, line.find(": "));
        // A prefix counts just where a step of the way ends, so "transform.x" does not pass for
        // "transform.xScale". Without the look at the next character, a line about one member
        // could answer for another.
        return way.starts_with(key) && (way.size() == key.size() || way[key.size()] == '.' || way[key.size()] == '[');
    });
}

// Writes the runabout, or a train of runabouts, for the tests to spoil. The helpers are static and
// the class keeps nothing between calls; what carries over from one case to the next is on disk,
// on the stage and in `root`, which is why the loops here install, remove and clear as they go.
class BuildingTest : public VehicleTest {
protected:
    /// The runabout in the gallery, with its document changed.
    static TrainSource edited(const std::function<void(Json&)>& change) {
        installVehicle("runabout");
        Json document = *data().loadJson("data/runabout/data.json");
        change(document);
        data().save("data/runabout/data.json", document);
        return {.dataDir = "data/runabout/", .scale = {1.5, 1.5}};
    }

    /// Two runabouts and a chain between them in "data/train/", kept as the train page keeps them: the carriages'
    /// files in a folder of their own. Answers the train's document, which is not written yet.
    static Json keepTwoRunabouts() {
        const std::string folder = "data/train/";
        file_util::makeDirP(folder + "runabout");
        for (const char* each : {"data.json", "thumb.png", "body.png"}) {
            EXPECT_TRUE(file_util::copy(std::string("assets/vehicles/runabout/") + each, Directory::Resource,
                                        folder + "runabout/" + each, Directory::Documents));
        }
        TrainRecord record{.bounds = {200, 340, 660, 500}, .devicePixels = {1024, 768}};
        // The head comes first: the carriage at 560 spans 460 to 660, the one at 300 spans 200 to
        // 400. Together they fill the record's bounds of 200 to 660, and the chain at 430 lies in
        // the gap between them, from 400 to 460.
        for (const double x : {560.0, 300.0}) {
            const TrainRecord::Pose pose{.position = {x, 420}, .scale = {0.8, 0.8}};
            record.carriages.push_back(
                {{.name = "runabout", .local = pose, .world = pose, .bounds = {x - 100, 340, x + 100, 500}}});
        }
        const TrainRecord::Pose chain{.position = {430, 470}};
        record.chains.push_back({.name = "chain1.png", .local = chain, .world = chain, .bounds = {400, 460, 460, 480}});
        return toJson(record);
    }
    /// As `app/` fills it in.
    static void readTrainsDocuments() { trainDocuments().read = readStoredTrain; }

    static TrainRecord threeRunabouts() {
        TrainRecord record;
        // The head comes first and the others follow 300 apart to the left, so head and tail stand
        // 600 apart before any scale is applied. The carriages are read from the packaged
        // vehicles, so no folder has to be written for them.
        for (const double x : {0, -300, -600}) {
            auto& carriage = record.carriages.emplace_back();
            carriage.name = "runabout";
            carriage.dataDir = "assets/vehicles";
            carriage.local.position = {x, 0};
        }
        return record;
    }
};

// Each damage must give no train, a log line with the folder's name, and nothing left on the stage
// or in `root`. The runabout is parked last, to show that the failed builds did not spoil the
// world for the next one.
TEST_F(BuildingTest, DamagedFilesGiveNoVehicleAndLeaveNothingBehind) {
    const std::function<void(Json&)> damages[] = {
        [](Json& document) { document = "scribble"; },
        // Without the sizes of its pictures, and with a thumbnail that cannot tell its own.
        [](Json& document) {
            // With the sizes alone missing, the pictures would be measured and the vehicle built,
            // so the thumbnail is turned into text as well.
            document.erase("imageWH");
            file_util::write("data/runabout/thumb.png", "scribble");
        },
        [](Json& document) { document.erase("_mark"); },
        [](Json&) { file_util::deleteFile("data/runabout/body.png"); },
    };
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    const int onStage = stage().numChildren();
    EXPECT_FALSE(Train::create(stage(), root, {.dataDir = "data/nowhere"}));
    for (const auto& damage : damages) {
        const TrainSource source = edited(damage);
        lines.clear();
        EXPECT_FALSE(Train::create(stage(), root, source));
        EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("data/runabout")));
    }
    logger().setConsole({});
    EXPECT_FALSE(root.car);
    EXPECT_EQ(stage().numChildren(), onStage);
    EXPECT_FALSE(park("runabout").isInTheAir());
}

TEST_F(BuildingTest, DrivesWithOddOutlinesAndUnknownPieces) {
    const auto addWheel = [](Json& document, const char* name) {
        document.edit("children")
            .push(Json::object(
                {{"name", name}, {"blockType", "wheel"}, {"position", document["children"][0]["position"]}}));
    };
    const std::function<void(Json&)> oddities[] = {
        [](Json& document) { document.erase("bodyShapes"); },
        [](Json& document) {
            document.edit("bodyShapes").set("indices", Json::array({1, 2, 9999, 0, -4, 2, 1}));
        },
        [](Json& document) { document.erase("bounds"), document.erase("bodyBounds"); },
        // A box of no width gives no scale, so it is measured by its pieces as one without.
        [](Json& document) { document.edit("bounds").set("xMax", document["bounds"]["xMin"]); },
        [&](Json& document) { addWheel(document, "equips-tire-no-such"); },
    };
    for (const auto& oddity : oddities) {
        Train& train = park(edited(oddity));
        EXPECT_EQ(train.getWheels().size(), 2u);
        pressPedal(train, 1);
        wait(2s);
        EXPECT_GT(train.getBody().x(), 500);
        train.removeSelf();
    }
}

// The pictures are as large as the document says, less their margins, so where it says nothing that a picture can be
// they are measured instead: the vehicle is built to the same scale and drives just as with the sizes written.
TEST_F(BuildingTest, PictureSizesThatTheDocumentCannotTellAreTakenFromThePictures) {
    const auto scalesOf = [](const Train& train) {
        return std::pair(train.getBody().realScale, train.getBodyView().scaleXY());
    };
    Train& written = park(edited([](Json&) {}));
    const auto expected = scalesOf(written);
    written.removeSelf();
    const auto withSize = [](const char* picture, Json size) {
        return [=](Json& document) { document.edit("imageWH").set(picture, size); };
    };
    // Values that no picture can have, from both ends. 1e-320 is above zero, so a bare comparison
    // with zero would let it through, and 16385 is one more than 16,384, which the next test uses
    // as a size that is possible by itself.
    const std::pair<const char*, std::function<void(Json&)>> changes[] = {
        {"no sizes", [](Json& document) { document.erase("imageWH"); }},
        {"no body", [](Json& document) { document.edit("imageWH").erase("body"); }},
        {"a thumbnail of text", withSize("thumb", "large")},
        {"a thumbnail of no size", withSize("thumb", Json::array({0, 0}))},
        {"a thumbnail of less than half a pixel", withSize("thumb", Json::array({1e-320, 164}))},
        {"a body less than nothing", withSize("body", Json::array({-1, 79}))},
        {"a body of no height", withSize("body", Json::array({134, -0.0}))},
        // Larger than any picture that the engine loads, let alone one that was written.
        {"a thumbnail too large for a picture", withSize("thumb", Json::array({16385, 164}))},
        {"a huge thumbnail", withSize("thumb", Json::array({1e308, 164}))},
        {"a huge body", withSize("body", Json::array({134, 1e308}))},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Train& train = park(edited(change));
        // Compared without a tolerance: a measured picture gives the same whole pixels as the
        // document had, so the scales must come out equal to the last bit.
        EXPECT_EQ(scalesOf(train), expected);
        EXPECT_EQ(train.getWheels().size(), 2u);
        pressPedal(train, 1);
        wait(2s);
        EXPECT_GT(train.getBody().x(), 500);
        train.removeSelf();
    }
}

// A box that would build the vehicle far from the scale of its pictures is measured by its pieces, and the sizes of the
// pictures by their files: the vehicle is built at the scale that it was written at, and drives so.
TEST_F(BuildingTest, ABoxThatDisagreesWithThePicturesIsMeasuredAndTheVehicleDrivesAtItsOwnScale) {
    Train& written = park(edited([](Json&) {}));
    const double scale = written.getBody().realScale;
    written.removeSelf();
    const auto widthOf = [](double width) {
        return
            [=](Json& document) { document.edit("bounds").set("xMax", document["bounds"]["xMin"].number() + width); };
    };
    // Taken one by one these numbers are possible, so no check of a single value catches them.
    // What gives them away is the scale that the box and the thumbnail make together, far from the
    // one that the pictures were written at.
    const std::pair<const char*, std::function<void(Json&)>> changes[] = {
        {"a box a hundredth of a unit wide", widthOf(0.01)},
        {"a box ten units wide", widthOf(10)},
        {"a box 50,000 units wide", widthOf(50'000)},
        {"a thumbnail of 16,384 pixels",
         [](Json& document) {
             document.edit("imageWH").set("thumb", Json::array({16'384, 164}));
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Train& train = park(edited(change));
        // The box measured from the pieces need not match the written one to the last digit, hence
        // the 2 percent.
        EXPECT_NEAR(train.getBody().realScale, scale, scale * 0.02);
        // Taken where the vehicle stands after parking, so the 300 units below are driven and do
        // not come from being placed further on.
        const double start = train.getBody().x();
        pressPedal(train, 1);
        wait(2s);
        EXPECT_GT(train.getBody().x(), start + 300) << "it does not drive";
        train.removeSelf();
    }
}

// A body's box or its picture's size that no save writes lays the body's picture over a box far from the body's: both
// are measured again, from the pieces and from the picture, and named, so the body is built as large as it was written
// and drives.
TEST_F(BuildingTest, ABodyBoxOrBodyPictureSizeThatDisagreesBuildsTheBodyAsWritten) {
    Train& written = park(edited([](Json&) {}));
    const double scale = written.getBody().realScale;
    const Rect shape = written.getBody().contentBounds();
    written.removeSelf();
    const auto bodyBox = [](double width, double height) {
        return [=](Json& document) {
            Json& box = document.edit("bodyBounds");
            box.set("xMax", box["xMin"].number() + width);
            box.set("yMax", box["yMin"].number() + height);
        };
    };
    const auto bodyPicture = [](int width, int height) {
        return [=](Json& document) { document.edit("imageWH").set("body", Json::array({width, height})); };
    };
    // The two pictures set one pixel against 16,384, so that the width and the height are each
    // tried both far too large and far too small.
    const std::pair<const char*, std::function<void(Json&)>> changes[] = {
        {"a body box a thousandth of a unit across", bodyBox(0.001, 0.001)},
        {"a body box 50,000 units wide", bodyBox(50'000, 300)},
        {"a body picture of 16,384 by 1 pixels", bodyPicture(16'384, 1)},
        {"a body picture of 1 by 16,384 pixels", bodyPicture(1, 16'384)},
    };
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        lines.clear();
        Train& train = park(edited(change));
        // Both keys are named in each case, whichever of them was changed: the disagreement does
        // not tell which one is wrong, so both are measured again.
        EXPECT_THAT(lines, testing::IsSupersetOf({testing::HasSubstr("data/runabout/data.json: bodyBounds: "),
                                                  testing::HasSubstr("data/runabout/data.json: imageWH: ")}));
        EXPECT_NEAR(train.getBody().realScale, scale, scale * 0.02);
        const Rect built = train.getBody().contentBounds();
        // The scale alone would not show a body built out of proportion, so the width and the
        // height are held against the written shape too.
        EXPECT_NEAR(built.width(), shape.width(), shape.width() * 0.02);
        EXPECT_NEAR(built.height(), shape.height(), shape.height() * 0.02);
        const double start = train.getBody().x();
        pressPedal(train, 1);
        wait(2s);
        EXPECT_GT(train.getBody().x(), start + 300) << "it does not drive";
        train.removeSelf();
    }
    logger().setConsole({});
}

// Tries 49 ways with six numbers each, 294 vehicles in all. Each must be refused with a line that
// names the key, or drive for a second and stay at finite coordinates.
TEST_F(BuildingTest, EveryStoredNumberAtItsEdgesIsRefusedByNameOrDrives) {
    // A block, a wheel, and what the bodies are measured by. Of the pieces, the rest of the runabout stays whole, and
    // the pictures tell their own sizes, so a folder that start-up would list must drive.
    std::vector<std::string> ways = {"children[0].gridId"};
    for (const char* piece : {"children[0]", "children[3]"}) {
        for (const char* member : {"position", "scale", "anchor", "wh", "contentWH"}) {
            for (const char* side : {"[0]", "[1]"}) ways.push_back(fmt::format("{}.{}{}", piece, member, side));
        }
        ways.push_back(fmt::format("{}.rotation", piece));
    }
    for (const char* way : {"imageWH.thumb[0]", "imageWH.thumb[1]", "imageWH.body[0]", "imageWH.body[1]"})
        ways.push_back(way);
    // The first 27 ways, 1 + 2 x 11 + 4, concern single pieces and the sizes of the pictures. The
    // order of the pushes matters, because the loop holds its index against this number.
    const size_t drivenWhenListed = ways.size();
    for (const char* box : {"bounds", "bodyBounds", "blockBounds"}) {
        for (const char* side : {"xMin", "yMin", "xMax", "yMax"}) ways.push_back(fmt::format("{}.{}", box, side));
    }
    for (const char* way :
         {"bodyShapes.vertices[0]", "bodyShapes.vertices[1]", "bodyShapes.indices[0]", "gridScale", "_mark.gridScale",
          "_mark.gridOrigin[0]", "_mark.gridOrigin[1]", "device.pixelWidth", "editTimes", "version"}) {
        ways.push_back(way);
    }
    const std::string file = "data/runabout/data.json";
    const TrainSource source{.dataDir = "data/runabout/"};
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    // As text, since a document keeps no negative zero.
    const auto writeWith = [&](const std::string& way, std::string_view number) {
        installVehicle("runabout");
        Json document = *data().loadJson(file);
        // A marker takes the place of the value. In the dumped text its three characters, quotes
        // included, are swapped for the number, which then stands there exactly as it is spelt in
        // the table.
        valueAt(document, way) = "@";
        std::string text = document.dump();
        text.replace(text.find(R"("@")"), 3, number);
        file_util::write(file, text);
        lines.clear();
    };
    for (size_t index = 0; index < ways.size(); ++index) {
        const std::string& way = ways[index];
        // Zero with either sign, a number so small that dividing 1 by it overflows, two near the
        // far ends of a double's range, and a plain negative.
        for (const char* number : {"0", "-0.0", "1e-320", "1e308", "-1e308", "-1"}) {
            SCOPED_TRACE(fmt::format("{} = {}", way, number));
            writeWith(way, number);
            // Listing and reading come before the build, so the next check sees their lines and
            // not those of the build.
            const bool isListed = listFromFolders().find("runabout");
            EXPECT_TRUE(!readSavedVehicle(file).isDamaged || namesTheKey(lines, file, way)) << "left out unnamed";
            Train* train = Train::create(loaders.layer(LevelLayer::Player), root, source);
            if (!train) {
                EXPECT_TRUE(namesTheKey(lines, file, way)) << fmt::format("{}", fmt::join(lines, "\n"));
                // For the pieces and the picture sizes, being listed is a promise: such a vehicle
                // may be refused just when the list has left it out too. The boxes and what
                // follows them are held to the named key alone.
                EXPECT_FALSE(index < drivenWhenListed && isListed) << "listed, but it cannot be driven";
                continue;
            }
            // The test takes the train on from here itself: it starts it, sets it half its height
            // above the mark and has it driven at each frame, before the pedal goes down.
            train->start();
            train->placeAt(loaders.carPosMark->position() - Vec2{0, train->bodyH() / 2});
            engine().onFrame(*train, [train] { train->drive(); });
            pressPedal(*train, 1);
            wait(1s);
            EXPECT_TRUE(train->getBody().position().isFinite());
            EXPECT_TRUE(train->getWheels().size() == 2 || namesTheKey(lines, file, way)) << "a wheel went unnamed";
            train->removeSelf();
            // Emptied by hand, so that the next build starts with no car, as the first one did.
            root.car = root.mainCar = {};
        }
    }
    // JSON has no infinity, and a number beyond a double's reach leaves the whole document unread.
    writeWith("children[3].scale[0]", "1e400");
    EXPECT_FALSE(listFromFolders().find("runabout"));
    EXPECT_FALSE(Train::create(loaders.layer(LevelLayer::Player), root, source));
    EXPECT_TRUE(
        std::ranges::any_of(lines, [](std::string_view line) { return line.find("data/runabout") != line.npos; }));
    logger().setConsole({});
}

// Tries 32 ways with six numbers each. The changes go to the second carriage, the chain and the
// train's own values, while the carriages' folder stays as it was, so a refusal comes from the
// train's document.
TEST_F(BuildingTest, EveryStoredNumberOfATrainAtItsEdgesIsRefusedByNameOrDrives) {
    const std::string folder = "data/train/", file = folder + "data.json";
    const Json written = keepTwoRunabouts();

    std::vector<std::string> ways;
    for (const char* item : {"data.layout.carriages[1]", "data.layout.chains[0]"}) {
        for (const char* key : {"x", "y", "xScale", "yScale", "rotation", "worldX", "worldY", "worldScaleX",
                                "worldScaleY", "worldRotation"}) {
            ways.push_back(fmt::format("{}.transform.{}", item, key));
        }
        for (const char* side : {"xMin", "yMin", "xMax", "yMax"})
            ways.push_back(fmt::format("{}.bounds.{}", item, side));
    }
    for (const char* way : {"data.bounds.xMin", "data.bounds.yMax", "data.device.pixelWidth", "version"}) {
        ways.push_back(way);
    }
    readTrainsDocuments();
    const TrainSource source{.dataDir = folder, .scale = Vec2{1, 1} * Train::calcTrainScale()};
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    // As text, since a document keeps no negative zero.
    const auto writeWith = [&](const std::string& way, std::string_view number) {
        Json document = written;
        valueAt(document, way) = "@";
        std::string text = document.dump();
        text.replace(text.find(R"("@")"), 3, number);
        file_util::write(file, text);
        lines.clear();
    };
    for (const std::string& way : ways) {
        for (const char* number : {"0", "-0.0", "1e-320", "1e308", "-1e308", "-1"}) {
            SCOPED_TRACE(fmt::format("{} = {}", way, number));
            writeWith(way, number);
            const bool isListed = listFromFolders().find("train");
            Train* train = Train::create(loaders.layer(LevelLayer::Player), root, source);
            if (!train) {
                EXPECT_TRUE(namesTheKey(lines, file, way)) << fmt::format("{}", fmt::join(lines, "\n"));
                // Listing and driving have to agree both ways here: a train that is refused is not
                // listed, and further down one that is built is.
                EXPECT_FALSE(isListed) << "listed, but it cannot be driven";
                // Unlisted, as after a gallery list was lost: start-up keeps it, and does not list it either.
                ASSERT_TRUE(GalleryList{}.save());
                recoverGallery();
                // The list saved above is empty, so nothing but the document itself speaks for the
                // folder. Both it and the carriage's document must still be there.
                EXPECT_TRUE(file_util::exists(file) && file_util::exists(folder + "runabout/data.json"))
                    << "removed at start-up";
                EXPECT_FALSE(GalleryList::load().find("train"));
                continue;
            }
            EXPECT_TRUE(isListed) << "drives, but is not listed";
            train->start();
            train->placeAt(loaders.carPosMark->position() - Vec2{0, train->bodyH() / 2});
            engine().onFrame(*train, [train] { train->drive(); });
            pressPedal(*train, 1);
            wait(1s);
            // A train is taken whole or not at all. No carriage and no wheel may be dropped for a
            // bad number, whereas a single vehicle may lose a wheel if a line names it.
            EXPECT_EQ(train->preview().carriages().size(), 2u);
            EXPECT_EQ(train->getWheels().size(), 4u);
            EXPECT_TRUE(train->getBody().position().isFinite() && train->getTail().position().isFinite());
            train->removeSelf();
            root.car = root.mainCar = {};
        }
    }
    // A number beyond a double's reach leaves the whole document unread.
    writeWith("data.layout.carriages[1].transform.xScale", "1e400");
    EXPECT_FALSE(listFromFolders().find("train"));
    EXPECT_FALSE(Train::create(loaders.layer(LevelLayer::Player), root, source));
    EXPECT_TRUE(std::ranges::any_of(lines, [&](std::string_view line) { return line.find(folder) != line.npos; }));
    logger().setConsole({});
}

// A stripe is read stretched far beyond any other side, since it is only drawn: at its longest it gives the vehicle no
// other mass or size, and the vehicle drives as without it.
TEST_F(BuildingTest, AStripeAtItsLongestChangesNoBodyOfTheVehicle) {
    const auto measure = [&](const std::function<void(Json&)>& change) {
        Train& train = park(edited(change));
        const std::tuple<double, double, size_t> measured{train.getMass(), train.bodyH(), train.getWheels().size()};
        const double start = train.getBody().x();
        pressPedal(train, 1);
        wait(2s);
        EXPECT_GT(train.getBody().x(), start + 300) << "it does not drive";
        train.removeSelf();
        return measured;
    };
    const auto plain = measure([](Json&) {});
    const auto striped = measure([](Json& document) {
        document.edit("children")
            .push(Json::object({{"name", "pasters-line-deco-4"},
                                {"blockType", "paster"},
                                {"position", document["children"][0]["position"]},
                                {"scale", Json::array({MAX_STRETCHED_SIDE, 0.5})}}));
    });
    // Equal without a tolerance: the stripe must add no mass at all, not merely little.
    EXPECT_EQ(striped, plain);
}

// The train page sizes its carriages at 0.8 and less. A side of a carriage's scale beyond the largest that is read,
// either way, refuses the train by its key, as one beyond reach; the train drives with every side within.
TEST_F(BuildingTest, ACarriageScaledBeyondTheLargestSideRefusesTheTrainByNameAndOneWithinDrives) {
    const std::string folder = "data/train/", file = folder + "data.json";
    const Json written = keepTwoRunabouts();
    // fmt writes a floating-point number with just the digits that read back as the same value, so
    // `most` is the limit itself and `over` lies a ten-thousandth of it beyond.
    const std::string most = fmt::format("{}", MAX_SCALE_SIDE), over = fmt::format("{}", MAX_SCALE_SIDE * 1.0001);
    // The second carriage's sides as written, and the one that refuses the train, if any.
    const std::tuple<std::string, std::string, std::string_view> sides[] = {
        {most, most, ""},           {"-" + most, most, ""},      {most, "0.8", ""},
        {"0.8", most, ""},          {over, "0.8", "xScale"},     {"0.8", "-" + over, "yScale"},
        {"50", "0.8", "xScale"},    {"0.8", "50", "yScale"},     {"100", "100", "xScale"},
        {"1e308", "0.8", "xScale"}, {"0.8", "-1e308", "yScale"}, {R"("NaN")", "0.8", "xScale"},
        {"0", "0.8", "xScale"},     {"0.8", "-0.0", "yScale"},
    };
    readTrainsDocuments();
    const TrainSource source{.dataDir = folder, .scale = Vec2{1, 1} * Train::calcTrainScale()};
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    // Where both sides are too large, as with 100 and 100, the line names `xScale`. The quoted NaN
    // is a text and no number, and it is refused by its key just the same.
    for (const auto& [x, y, refusing] : sides) {
        SCOPED_TRACE(fmt::format("xScale {}, yScale {}", x, y));
        Json document = written;
        // Two markers, told apart by their letter, since both sides are set in the same text. Each
        // is four characters long with its quotes, which is the length replaced below.
        valueAt(document, "data.layout.carriages[1].transform.xScale") = "@x";
        valueAt(document, "data.layout.carriages[1].transform.yScale") = "@y";
        std::string text = document.dump();
        text.replace(text.find(R"("@x")"), 4, x);
        text.replace(text.find(R"("@y")"), 4, y);
        file_util::write(file, text);
        lines.clear();
        // The record is read here directly as well, so that a refusal is seen to come from its
        // reader and not from the pictures or the building.
        const bool isRead = parseTrainRecord(parseJson(text).value(), file).has_value();
        EXPECT_EQ(isRead, refusing.empty());
        if (!isRead) {
            EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(
                                   fmt::format("{}: data.layout.carriages[1].transform.{}: ", file, refusing))));
            EXPECT_FALSE(Train::create(loaders.layer(LevelLayer::Player), root, source));
            EXPECT_FALSE(listFromFolders().find("train"));
            continue;
        }
        EXPECT_TRUE(listFromFolders().find("train"));
        Train* train = Train::create(loaders.layer(LevelLayer::Player), root, source);
        ASSERT_TRUE(train);
        train->start();
        train->placeAt(loaders.carPosMark->position() - Vec2{0, train->bodyH() / 2});
        engine().onFrame(*train, [train] { train->drive(); });
        // A second passes before the start is taken, so that a shift while the carriages settle is
        // not counted as driving.
        wait(1s);
        const double start = train->getBody().x();
        pressPedal(*train, 1);
        wait(2s);
        EXPECT_EQ(train->getWheels().size(), 4u);
        EXPECT_TRUE(train->getBody().position().isFinite() && train->getTail().position().isFinite());
        EXPECT_GT(train->getBody().x(), start + 300) << "it does not drive";
        train->removeSelf();
        root.car = root.mainCar = {};
    }
    logger().setConsole({});
}

// A listed train that could not be built was a card whose level went back to the gallery without a word.
TEST_F(BuildingTest, AfterStartUpAListedTrainWhoseCarriageIsSpoiltDrivesOrIsNotListed) {
    const std::string carriage = "data/train/runabout/";
    // Each entry's name is a file, a space and what is done to it, and the loop cuts it at the
    // space to find the file. A damage gets the file's bytes and answers the new ones, or nothing
    // where the file is to go.
    std::vector<std::pair<std::string, PictureDamage>> spoilt;
    for (const auto& [name, damage] : std::initializer_list<std::pair<const char*, PictureDamage>>{
             {"gone", [](const std::string&) { return std::nullopt; }},
             {"empty", [](const std::string&) { return ""; }},
             {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
             {"without pieces", [](const std::string& bytes) {
                  Json document = parseJson(bytes).value();
                  document.set("children", Json::array());
                  return document.dump();
              }}}) {
        spoilt.emplace_back(fmt::format("data.json {}", name), damage);
    }
    for (const char* picture : {"body.png", "thumb.png"}) {
        for (const auto& [name, damage] : PICTURE_DAMAGES)
            spoilt.emplace_back(fmt::format("{} {}", picture, name), damage);
    }
    readTrainsDocuments();
    const TrainSource source{.dataDir = "data/train/", .scale = Vec2{1, 1} * Train::calcTrainScale()};
    int driving = 0;
    for (const auto& [way, damage] : spoilt) {
        SCOPED_TRACE(way);
        // The folder goes before each case and is filled again from the packaged files, because
        // start-up may have drawn a picture anew in it.
        file_util::removeDirRecursive("data/train");
        ASSERT_TRUE(data().save("data/train/data.json", keepTwoRunabouts()));
        ASSERT_TRUE((GalleryList{.entries = {{.name = "train", .isTrain = true}}}.save()));
        const std::string path = carriage + way.substr(0, way.find(' '));
        const std::optional<std::string> bytes = damage(file_util::read(path).value());
        ASSERT_TRUE(bytes ? file_util::write(path, *bytes) : file_util::deleteFile(path));

        // Start-up comes between the damage and the build, since it is what may draw a picture
        // again or take the train off the list.
        recoverGallery();
        const bool isListed = GalleryList::load().find("train");
        Train* train = Train::create(loaders.layer(LevelLayer::Player), root, source);
        EXPECT_EQ(isListed, train != nullptr) << (isListed ? "listed, but it cannot be driven" : "drives, unlisted");
        EXPECT_TRUE(file_util::exists("data/train/data.json")) << "its folder is kept";
        if (way.starts_with("body.png")) {
            EXPECT_TRUE(isListed) << "its picture is drawn again";
        }
        if (!train) continue;
        ++driving;
        train->removeSelf();
        root.car = root.mainCar = {};
    }
    // Both pictures are expected to drive with every damage and none of the four spoilt documents
    // to do so, hence twice the number of picture damages.
    EXPECT_EQ(driving, std::ssize(PICTURE_DAMAGES) * 2);
}

// Whether the gallery list was kept or lost, a train's folder that holds a document of its own is kept with its
// carriages, whatever that document holds, and one that a start kept out of the list stays at every later start, the
// list lost or not. Only a folder that holds no document of its own and that no list names is swept: a train's save
// that stopped before its document leaves the same.
TEST_F(BuildingTest, ATrainsFolderIsKeptByOneRuleWhetherTheListWasKeptOrLost) {
    // Four states of the train's document, each with the list kept and lost, make eight cases.
    // What a damage answers is written back, and no answer deletes the file.
    const std::pair<const char*, PictureDamage> documents[] = {
        {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"empty", [](const std::string&) { return ""; }},
        {"without data.layout",
         [](const std::string& bytes) {
             Json document = parseJson(bytes).value();
             document.edit("data").erase("layout");
             return document.dump();
         }},
        {"gone", [](const std::string&) { return std::nullopt; }},
    };
    const std::string file = "data/train/data.json";
    const auto loseTheList = [] {
        ASSERT_TRUE(file_util::write(data().getCryptInfo(GalleryList::savedFileName).name, "damaged"));
    };
    readTrainsDocuments();
    for (const auto& [way, damage] : documents) {
        for (const bool isListLost : {false, true}) {
            SCOPED_TRACE(fmt::format("data.json {}, with the list {}", way, isListLost ? "lost" : "kept"));
            file_util::removeDirRecursive("data/train");
            ASSERT_TRUE(data().save(file, keepTwoRunabouts()));
            ASSERT_TRUE((GalleryList{.entries = {{.name = "train", .isTrain = true}}}.save()));
            const std::optional<std::string> bytes = damage(file_util::read(file).value());
            ASSERT_TRUE(bytes ? file_util::write(file, *bytes) : file_util::deleteFile(file));
            if (isListLost) loseTheList();
            // Of the eight cases just one may lose the folder: no document, and no list that names
            // it. Where the list was kept, its entry alone holds the folder.
            const bool isUnfinishedSave = !bytes && isListLost;

            recoverGallery();
            EXPECT_EQ(file_util::exists("data/train/runabout/data.json"), !isUnfinishedSave);
            EXPECT_EQ(file_util::exists(file), bytes.has_value());
            EXPECT_FALSE(GalleryList::load().find("train"));
            // Two later starts: one with the list that the first start left, which does not name
            // the train, and one with that list lost. Neither may sweep what the first one kept.
            recoverGallery();
            loseTheList();
            recoverGallery();
            EXPECT_EQ(file_util::exists("data/train/runabout/data.json"), !isUnfinishedSave) << "at a later start";
            EXPECT_FALSE(GalleryList::load().find("train"));
        }
    }
}

// The list rebuilt from the folders, as the gallery reads it when its list is lost, listed every vehicle with pieces
// and every train that its reader accepts, before start-up had drawn a picture again: cards that opened nothing.
TEST_F(BuildingTest, AListRebuiltFromTheFoldersNamesWhatBuildsAndNothingElse) {
    namespace fs = std::filesystem;
    // A folder in the picture's place has the name that is looked for but no bytes to read, so
    // finding that the name exists is not enough to list the vehicle.
    const auto folderAt = [](const std::string& path) {
        fs::remove(file_util::pathForFile(path));
        fs::create_directory(file_util::pathForFile(path));
    };
    const auto editDocument = [](const std::string& path, const std::function<void(Json&)>& how) {
        Json document = *data().loadJson(path);
        how(document);
        ASSERT_TRUE(data().save(path, document));
    };
    const std::string vehicle = "data/runabout/", train = "data/train/";
    // Apart from the first, each case spoils either the vehicle or the train and leaves the other
    // whole, so a list that drops too much shows up as well as one that drops too little.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"whole", [] {}},
        {"a vehicle's body picture a folder", [&] { folderAt(vehicle + "body.png"); }},
        {"a vehicle's body picture gone", [&] { file_util::deleteFile(vehicle + "body.png"); }},
        {"a vehicle's thumbnail a folder", [&] { folderAt(vehicle + "thumb.png"); }},
        {"a vehicle's picture sizes gone, and no thumbnail to tell them",
         [&] {
             editDocument(vehicle + "data.json", [](Json& document) { document.erase("imageWH"); });
             file_util::deleteFile(vehicle + "thumb.png");
         }},
        {"a vehicle's document cut short", [&] { file_util::write(vehicle + "data.json", "{\"children\": ["); }},
        {"a train's carriage's body picture a folder", [&] { folderAt(train + "runabout/body.png"); }},
        {"a train's carriage without pieces",
         [&] {
             editDocument(train + "runabout/data.json",
                          [](Json& document) { document.set("children", Json::array()); });
         }},
        {"a train's chain named out of the chains' folder",
         [&] {
             editDocument(train + "data.json",
                          [](Json& document) { valueAt(document, "data.layout.chains[0].name") = Json("../../x"); });
         }},
    };
    readTrainsDocuments();
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        // All documents go, so that neither a folder nor a list of the case before can be picked
        // up when the list is rebuilt.
        file_util::removeDirRecursive("", Directory::Documents, /*keepRoot=*/true);
        installVehicle("runabout");
        ASSERT_TRUE(data().save(train + "data.json", keepTwoRunabouts()));
        spoil();
        // A list that cannot be read, which the gallery takes for lost.
        file_util::write(data().getCryptInfo(GalleryList::savedFileName).name, "spoilt");

        GalleryList list = GalleryList::load();
        EXPECT_TRUE(list.isRebuilt);
        int built = 0;
        for (const std::string folder : {"runabout", "train"}) {
            Train* made = Train::create(loaders.layer(LevelLayer::Player), root, {.dataDir = vehicleFolder(folder)});
            const bool isListed = std::ranges::find(list.entries, folder, &GalleryEntry::name) != list.entries.end();
            EXPECT_EQ(isListed, made != nullptr) << folder << (isListed ? " is listed, but cannot be built" : "");
            if (!made) continue;
            ++built;
            made->removeSelf();
            root.car = root.mainCar = {};
        }
        // Two are built when nothing is spoilt, and when the thumbnail cannot be read while the
        // document still holds the sizes. In the other cases the spoilt one is lost and its
        // neighbour stays, which also keeps the comparison above from passing with nothing built
        // at all.
        EXPECT_EQ(built,
                  std::string_view(name) == "whole" || std::string_view(name).ends_with("thumbnail a folder") ? 2 : 1);
    }
}

// The truck is built both ways round, and each live piece of its document is looked for among what
// is shown, in the document's own coordinates.
TEST_F(BuildingTest, ShowsWheelsAndStickersWhereTheyWereBuiltAlsoMirrored) {
    const SavedVehicle document = readSavedVehicle("assets/vehicles/heavy_truck/data.json", Directory::Resource);
    for (const double facing : {1, -1}) {
        Train& train = park(bakedVehicle("heavy_truck", facing));
        pressPedal(train, 1);
        wait(1s);
        const Carriage& head = train.getBody();
        // Takes a piece's place back to the document's units: from the stage into the body's
        // anchor, divided by the scale of the build, and moved by the centre of the body's box,
        // where the anchor has its origin.
        const auto builtAt = [&](const DisplayObject& piece) {
            return head.bodyAnchor->contentToLocal(piece.localToContent()) / head.realScale +
                   document.bodyBounds->center();
        };
        std::vector<Vec2> shown;
        for (const auto& wheel : train.getWheels()) shown.push_back(builtAt(*wheel));
        for (DisplayObject& child : head.frontBody->children()) {
            auto* attachment = child.as<TrainAttachment>();
            shown.push_back(builtAt(attachment ? attachment->view() : child));
        }
        for (const PieceRecord& piece : document.children) {
            // Wheels, pieces whose name ends in "dog" and particles have objects of their own to
            // look for. The other pieces are passed over by the check below.
            const bool isLive = piece.blockType == BlockType::Wheel || piece.name.ends_with("dog") ||
                                attachmentTable().isParticle(piece.name);
            // The truck has driven for a second, so a wheel may sit a little off the place where
            // it was built; 8 of the document's units are allowed.
            const auto isThere = [&](Vec2 point) { return point.distanceTo(piece.position) < 8; };
            EXPECT_TRUE(!isLive || std::ranges::any_of(shown, isThere)) << piece.name;
        }
        // A later child is drawn over an earlier one, so the back part lies under the first wheel
        // and the front part over the last.
        EXPECT_LT(train.indexOf(*head.behindBody), train.indexOf(*train.getWheels().front()));
        EXPECT_GT(train.indexOf(*head.frontBody), train.indexOf(*train.getWheels().back()));
        EXPECT_EQ(train.getCameraOffset().x, -400 * facing);
        train.removeSelf();
    }
}

TEST_F(BuildingTest, MovingStickersStartWithTheVehicleAndAlarmLightsOnDemand) {
    Train& train = park("parade_float");
    // Counts the attachments that are spine players with "animation" running on track 0.
    // Attachments of another kind give no player and are left out.
    const auto playing = [&] {
        return std::ranges::count_if(train.getAllAttachments(), [](const Handle<TrainAttachment>& attachment) {
            const auto* player = attachment->as<SpinePlayer>();
            return player && player->skeleton().getCurrentName(0) == "animation";
        });
    };
    EXPECT_EQ(train.getAlarms().size(), 2u);
    EXPECT_EQ(playing(), 2);
    train.startAlarms();
    EXPECT_EQ(playing(), 4);
    train.handleAllAnimations(false);
    wait(500ms);
    EXPECT_EQ(playing(), 0);
}

TEST_F(BuildingTest, BodiesDoNotDependOnTheZoomOfTheLayer) {
    Train& plain = park("heavy_truck");
    // The position is copied before the truck goes. The second truck is parked at a layer zoom of
    // 0.4 and has to come to rest within half a unit of it.
    const Vec2 resting = plain.getBody().position();
    plain.removeSelf();
    loaders.layer().setScale(0.4);
    EXPECT_LT(park("heavy_truck").getBody().position().distanceTo(resting), 0.5);
}

TEST_F(BuildingTest, ATrainHasLooseCarriagesThatEachDriveAndAllGoAtTheEnd) {
    const int bodies = physics().bodyCount();
    const auto record = parseTrainRecord(toJson(threeRunabouts()));
    Train& train = park({.baseDir = Directory::Resource, .scale = {1.5, 1.5}, .data = record});
    // Four members and three joints a carriage make twelve and nine in all, which leaves no joint
    // over to couple one carriage to the next.
    EXPECT_EQ(train.members().size(), 3u * 4);
    EXPECT_EQ(physics().jointCount(), 3 * 3);
    // One carriage weighs 11.25 + 375 + 90 + 0.5 = 476.75, and three of them 1430.25.
    EXPECT_NEAR(train.getMass(), 3 * (11.25 + 375 + 2 * 45 + 0.5), 0.5);
    pressPedal(train, 1);
    wait(3s);
    // The record has 600 units from head to tail, and the scale of 1.5 makes them 900. After three
    // seconds of driving the distance holds within 5, though no joint ties the carriages together.
    EXPECT_NEAR(train.getBody().x() - train.getTail().x(), 900, 5);
    EXPECT_GT(train.getTail().x(), 500);

    train.clearPhysics();
    wait(100ms);
    EXPECT_EQ(physics().bodyCount(), bodies);
    EXPECT_EQ(physics().jointCount(), 0);
}

TEST_F(BuildingTest, ATrainMayNotReachOutOfItsDirectory) {
    TrainRecord record = threeRunabouts();
    // A carriage's name serves as the name of its folder, so one that begins with ".." would lead
    // out of the train's.
    record.carriages[1].name = "../other";
    EXPECT_FALSE(parseTrainRecord(toJson(record)));
}

// A chain's name was looked for among the packaged pictures, and its card stopped the app with an error when none was
// there; it was listed all the same.
TEST_F(BuildingTest, AChainThatTheTrainPageDoesNotCoupleWithRefusesTheTrainByName) {
    const std::string folder = "data/train/", file = folder + "data.json";
    const Json written = keepTwoRunabouts();
    readTrainsDocuments();
    const TrainSource source{.dataDir = folder, .scale = Vec2{1, 1} * Train::calcTrainScale()};
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    const auto writeWithChain = [&](const Json& name) {
        Json document = written;
        valueAt(document, "data.layout.chains[0].name") = name;
        ASSERT_TRUE(data().save(file, document));
        lines.clear();
    };
    // Two paths, a name without its ending, a picture that no choice has, an empty text, a number
    // and a null. A path is not shortened to its last part: the one that ends in "chain1.png" is
    // refused as well.
    for (const Json& name : {Json("../../x"), Json("../chains/chain1.png"), Json("chain1"), Json("chain9.png"),
                             Json(""), Json(4), Json()}) {
        SCOPED_TRACE(name.dump());
        writeWithChain(name);
        EXPECT_FALSE(listFromFolders().find("train"));
        EXPECT_FALSE(Train::create(loaders.layer(LevelLayer::Player), root, source));
        EXPECT_TRUE(namesTheKey(lines, file, "data.layout.chains[0].name"))
            << fmt::format("{}", fmt::join(lines, "\n"));
    }
    // The chains in the table of engine sounds are names that a train may use, so a train with any
    // one of them has to be listed and built.
    for (const EngineSoundChoice& choice : carSoundInfo()) {
        SCOPED_TRACE(choice.chain);
        writeWithChain(Json(choice.chain));
        EXPECT_TRUE(listFromFolders().find("train"));
        Train* train = Train::create(loaders.layer(LevelLayer::Player), root, source);
        ASSERT_TRUE(train);
        EXPECT_EQ(train->preview().chains().size(), 1u);
        train->removeSelf();
    }
    logger().setConsole({});
}

// Read as the train's origin, it would stand on the others.
TEST_F(BuildingTest, ACarriageWhosePlaceIsMissingOrNoNumberIsRefusedByName) {
    const Json written = toJson(threeRunabouts());
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    const std::string file = "data/t/data.json";
    for (const char* member : {"x", "y"}) {
        // The empty optional takes the member out; the others put a null, a text and a list in its
        // place. The text "4" and the list [4] hold a number but are none, and must not be read as
        // one.
        for (const std::optional<Json>& value : {std::optional<Json>(), std::optional(Json()), std::optional(Json("4")),
                                                 std::optional(Json::array({4}))}) {
            Json document = written;
            Json& transform =
                document.edit("data").edit("layout").edit("carriages").editItems().at(1).edit("transform");
            if (value)
                transform.set(member, *value);
            else
                transform.erase(member);
            lines.clear();
            const std::string way = fmt::format("data.layout.carriages[1].transform.{}", member);
            SCOPED_TRACE(fmt::format("{} = {}", way, value ? value->dump() : "missing"));
            EXPECT_FALSE(parseTrainRecord(document, file));
            EXPECT_TRUE(namesTheKey(lines, file, way)) << fmt::format("{}", fmt::join(lines, "\n"));
        }
    }
    Json document = written;
    // Without the whole `transform` the line still names a member of it, `x`, so the log leads to
    // the carriage at fault.
    document.edit("data").edit("layout").edit("carriages").editItems().at(2).erase("transform");
    lines.clear();
    EXPECT_FALSE(parseTrainRecord(document, file));
    EXPECT_TRUE(namesTheKey(lines, file, "data.layout.carriages[2].transform.x"));
    EXPECT_TRUE(parseTrainRecord(written, file));
    logger().setConsole({});
}

TEST_F(BuildingTest, DrivesWithItsOwnEngineOrElseTheFirst) {
    const std::vector<EngineSoundChoice> choices = carSoundInfo();
    park(edited([&](Json& document) { document.set("sound", toJson(choices[2].engine)); })).removeSelf();
    EXPECT_EQ(soundLoader().getInfo("car_run")->name, choices[2].engine.name);
    // An engine of an unknown name falls back to the first choice. The build above has left the
    // third choice under "car_run", so the fallback has to replace it and cannot pass by leaving
    // things as they were.
    Train& train = park(edited([](Json& document) { document.set("sound", Json::object({{"name", "lost"}})); }));
    EXPECT_EQ(soundLoader().getInfo("car_run")->name, choices[0].engine.name);
    pressPedal(train, 1);
    wait(100ms);
    EXPECT_TRUE(soundLoader().isPlaying("car_run"));
}

}  // namespace
}  // namespace dz
