/*
 * Checks how whole trains are put together from part names. A list names the chain's picture
 * first, then the carriages from the back, and the engine last, whereas a TrainRecord keeps the
 * engine first. listOf turns a record back into such a list, so what was asked for can be compared
 * with what was built. The trains come from a given list, a ready-made one, chance and the debug
 * look-over; with empty tables there has to be an error instead.
 */
#include "screens/create_train/train_auto_combination.h"

#include "bricks/tables/course_info.h"
#include "bricks/tables/course_info2.h"
#include "engine/core/error.h"
#include "foundation/json/json.h"
#include "foundation/json/json_reader.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using Names = std::vector<std::string>;

/// The list that a train was made of: the chain's picture, the carriages from the back, the engine.
Names listOf(const TrainRecord& record) {
    // A train without chains gets an empty string here, so the carriages begin at index 1 either
    // way. The picture is taken from the first chain.
    Names names{record.chains.empty() ? "" : record.chains.front().name};
    // Carriages recorded as engine, c, b, a are listed as a, b, c, engine.
    for (auto carriage = record.carriages.rbegin(); carriage != record.carriages.rend(); ++carriage) {
        names.push_back(carriage->name);
    }
    return names;
}

class TrainAutoCombinationTest : public EngineTest {
protected:
    TrainAutoCombination& combination = stage().add<TrainAutoCombination>();
    const std::vector<Names>& prefabs = prefabInfo().prefabs;
};

TEST_F(TrainAutoCombinationTest, AListFillsTheSlotsFromTheFrontWithTheEngineFirstAndChainsBetween) {
    const std::string head = courseInfo().names.front();
    const Names parts = courseInfo2().names;
    ASSERT_GE(parts.size(), 3);
    const Names list{"chain2.png", parts[0], parts[1], parts[2], head};
    const TrainRecord record = combination.createTrainData(list);
    EXPECT_EQ(listOf(record), list);
    ASSERT_EQ(record.carriages.size(), 4);
    // The engine comes from another folder than the carriages behind it, so the folder shows that
    // it stands first.
    EXPECT_EQ(record.carriages[0].dataDir, "assets/course");
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(record.carriages[i].dataDir, "assets/course2");
    EXPECT_EQ(record.chains.size(), 3);
    // From the front backwards, each carriage stands left of the one before; only the clear margins of their
    // thumbnails may overlap.
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_LT(record.carriages[i].bounds.xMax, record.carriages[i - 1].bounds.xMin + 10) << i;
        // Chain i - 1 couples carriage i to the one in front of it, so it has to stand between the
        // two.
        EXPECT_GT(record.chains[i - 1].local.position.x, record.carriages[i].local.position.x);
        EXPECT_LT(record.chains[i - 1].local.position.x, record.carriages[i - 1].local.position.x);
    }
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(combination.slots()[slot - 1].target) << slot;

    // A second train replaces the first.
    EXPECT_EQ(listOf(combination.createTrainData({"chain1.png", parts[0], head})).size(), 3);
    // The second train has one carriage and an engine, so slot 3, filled by the first train, must
    // be free again.
    EXPECT_FALSE(combination.slots()[2].target);
}

TEST_F(TrainAutoCombinationTest, APrefabIsFoundByItsNumberAndAnyOtherIdGivesOneOfThem) {
    ASSERT_FALSE(prefabs.empty());
    EXPECT_EQ(listOf(combination.loadPrefab(1)), prefabs.front());
    // Prefabs are numbered from 1, so the count itself is the number of the last one.
    EXPECT_EQ(listOf(combination.loadPrefab(double(prefabs.size()))), prefabs.back());
    // Below the range, absent, between two numbers and one past the end: each falls back to one of
    // the prefabs and does not fail.
    for (const std::optional<double> id : {std::optional<double>(0), std::optional<double>(), std::optional(1.5),
                                           std::optional(double(prefabs.size() + 1))}) {
        EXPECT_THAT(listOf(combination.loadPrefab(id)), testing::AnyOfArray(prefabs));
    }
}

TEST_F(TrainAutoCombinationTest, ARandomTrainHasThreeCarriagesBehindAnEngineTheSameOnesWhenSynced) {
    const Names& parts = courseInfo2().names;
    for (int round = 0; round < 10; ++round) {
        const Names synced = listOf(combination.random(TrainAutoCombination::Mode::CarriageSyncRandom));
        // A chain, three carriages and an engine make five names, with the carriages at 1 to 3.
        ASSERT_EQ(synced.size(), 5);
        EXPECT_EQ(synced[1], synced[2]);
        EXPECT_EQ(synced[2], synced[3]);
        EXPECT_THAT(synced[1], testing::AnyOfArray(parts));
        EXPECT_THAT(synced[4], testing::AnyOfArray(courseInfo().names));
        EXPECT_THAT(synced[0], testing::AnyOf("chain1.png", "chain2.png"));
    }
    // Chance may give three like carriages now and then. Were there three parts, equally likely,
    // that would be 1 round in 9, so 20 such rounds in a row are next to impossible; the loop ends
    // at the first mixed train.
    bool isMixed = false;
    for (int round = 0; round < 20 && !isMixed; ++round) {
        const Names any = listOf(combination.random(TrainAutoCombination::Mode::AllRandom));
        isMixed = any[1] != any[2] || any[2] != any[3];
    }
    EXPECT_TRUE(isMixed);
}

TEST_F(TrainAutoCombinationTest, NothingToChooseFromIsRefusedWithAClearError) {
    // Tables read from empty arrays take the place of the built-in ones, so there is nothing to
    // choose from.
    engine().services().attach<PrefabInfo>(JsonReader(Json::array(), "prefab_info.json"));
    engine().services().attach<CourseInfo2>(JsonReader(Json::array(), "course_info2.json"));
    // Gives "no error" when nothing is thrown, which then fails the match with a readable text.
    // Exceptions of another type are not caught here.
    const auto message = [](const std::function<void()>& attempt) {
        try {
            attempt();
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(message([&] { combination.loadPrefab(1); }), testing::HasSubstr("ready-made trains"));
    EXPECT_THAT(message([&] { combination.random(); }), testing::HasSubstr("built-in carriages"));
    EXPECT_THAT(message([&] { combination.debug(); }), testing::HasSubstr("built-in carriages"));
}

TEST_F(TrainAutoCombinationTest, TheLookOverCouplesEveryCarriageAndEveryEngine) {
    const auto trains = combination.debug();
    // There is one train for each entry of the longer table: 3 engines and 5 carriages would give
    // 5 trains.
    ASSERT_EQ(trains.size(), std::max(courseInfo().names.size(), courseInfo2().names.size()));
    for (const auto& train : trains) {
        EXPECT_EQ(listOf(train.record), train.debugInfo);
        EXPECT_EQ(train.record.chains.size(), 1);
    }
    // debugInfo has the form of a list with one carriage: chain, carriage, engine. Index 2 is
    // therefore the engine, and the last train has to reach the end of the engines' table.
    EXPECT_EQ(trains.back().debugInfo[2], courseInfo().names.back());
}

}  // namespace
}  // namespace dz
