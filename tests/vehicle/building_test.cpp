#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/storage/data_loader.h"
#include "engine/physics/physics.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "shell/sound/sound_loader.h"
#include "skeleton/view/spine_animation.h"
#include "support/bricks/bricks_test.h"
#include "support/vehicle/vehicle_test.h"
#include "vehicle/attachments/spine_player.h"

namespace dz {
namespace {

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

    static TrainRecord threeRunabouts() {
        TrainRecord record;
        for (const double x : {0, -300, -600}) {
            auto& carriage = record.carriages.emplace_back();
            carriage.name = "runabout";
            carriage.dataDir = "assets/vehicles";
            carriage.local.position = {x, 0};
        }
        return record;
    }
};

TEST_F(BuildingTest, DamagedFilesGiveNoVehicleAndLeaveNothingBehind) {
    const std::function<void(Json&)> damages[] = {
        [](Json& document) { document = "scribble"; },
        [](Json& document) { document.erase("imageWH"); },
        [](Json& document) { document.edit("bounds").set("xMax", document["bounds"]["xMin"]); },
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

TEST_F(BuildingTest, ShowsWheelsAndStickersWhereTheyWereBuiltAlsoMirrored) {
    const SavedVehicle document = readSavedVehicle("assets/vehicles/heavy_truck/data.json", Directory::Resource);
    for (const double facing : {1, -1}) {
        Train& train = park(bakedVehicle("heavy_truck", facing));
        pressPedal(train, 1);
        wait(1s);
        const Carriage& head = train.getBody();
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
            const bool isLive = piece.blockType == BlockType::Wheel || piece.name.ends_with("dog") ||
                                attachmentTable().isParticle(piece.name);
            const auto isThere = [&](Vec2 point) { return point.distanceTo(piece.position) < 8; };
            EXPECT_TRUE(!isLive || std::ranges::any_of(shown, isThere)) << piece.name;
        }
        EXPECT_LT(train.indexOf(*head.behindBody), train.indexOf(*train.getWheels().front()));
        EXPECT_GT(train.indexOf(*head.frontBody), train.indexOf(*train.getWheels().back()));
        EXPECT_EQ(train.getCameraOffset().x, -400 * facing);
        train.removeSelf();
    }
}

TEST_F(BuildingTest, MovingStickersStartWithTheVehicleAndAlarmLightsOnDemand) {
    Train& train = park("parade_float");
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
    const Vec2 resting = plain.getBody().position();
    plain.removeSelf();
    loaders.layer().setScale(0.4);
    EXPECT_LT(park("heavy_truck").getBody().position().distanceTo(resting), 0.5);
}

TEST_F(BuildingTest, ATrainHasLooseCarriagesThatEachDriveAndAllGoAtTheEnd) {
    const int bodies = physics().bodyCount();
    const auto record = parseTrainRecord(toJson(threeRunabouts()));
    Train& train = park({.baseDir = Directory::Resource, .scale = {1.5, 1.5}, .data = record});
    EXPECT_EQ(train.members().size(), 3u * 4);
    EXPECT_EQ(physics().jointCount(), 3 * 3);
    EXPECT_NEAR(train.getMass(), 3 * (11.25 + 375 + 2 * 45 + 0.5), 0.5);
    pressPedal(train, 1);
    wait(3s);
    EXPECT_NEAR(train.getBody().x() - train.getTail().x(), 900, 5);
    EXPECT_GT(train.getTail().x(), 500);

    train.clearPhysics();
    wait(100ms);
    EXPECT_EQ(physics().bodyCount(), bodies);
    EXPECT_EQ(physics().jointCount(), 0);
}

TEST_F(BuildingTest, ATrainMayNotReachOutOfItsDirectory) {
    TrainRecord record = threeRunabouts();
    record.carriages[1].name = "../other";
    EXPECT_FALSE(parseTrainRecord(toJson(record)));
}

TEST_F(BuildingTest, DrivesWithItsOwnEngineOrElseTheFirst) {
    const std::vector<EngineSoundChoice> choices = carSoundInfo();
    park(edited([&](Json& document) { document.set("sound", toJson(choices[2].engine)); })).removeSelf();
    EXPECT_EQ(soundLoader().getInfo("car_run")->name, choices[2].engine.name);
    Train& train = park(edited([](Json& document) { document.set("sound", Json::object({{"name", "lost"}})); }));
    EXPECT_EQ(soundLoader().getInfo("car_run")->name, choices[0].engine.name);
    pressPedal(train, 1);
    wait(100ms);
    EXPECT_TRUE(soundLoader().isPlaying("car_run"));
}

}  // namespace
}  // namespace dz
