#include "bricks/storage/data_loader.h"
#include "editor/course/course_build.h"
#include "editor/course/course_template.h"
#include "foundation/storage/data.h"
#include "shell/sound/sound_loader.h"
#include "support/bricks/bricks_test.h"
#include "support/app/editor_test.h"
#include "support/engine/played_sounds.h"

namespace dz {
namespace {

class CourseTest : public EditorTest {
protected:
    void openCourse() { open({.courseName = "runabout", .dataPath = "assets/vehicles/runabout/data.json"}); }

    const SlotClass& slotsOf(std::string_view name) {
        return *std::ranges::find(page().as<CourseBuild>()->model().classifiedObjects(), name, &SlotClass::name);
    }

    /// Drops a new piece that far from the outline that blinks for it.
    Piece& dropNearHint(std::string_view card, Vec2 miss = {}) {
        Piece& piece = pullOut(card, {1000, 600});
        const Vec2 way = shown("slot-hint").position() - piece.contentBounds().center();
        moveTo(Vec2{1000, 600} + way + miss, 200ms);
        wait(200ms);
        playedSounds();
        lift();
        wait(400ms);
        return piece;
    }

    /// The file that a sound's id plays.
    static std::vector<std::string> soundOf(const std::string& id) {
        soundLoader().play(id);
        return playedSounds();
    }
};

TEST_F(CourseTest, PiecesFitWithinTheirToleranceAndTheLastOneCheers) {
    openCourse();
    const Slot& left = *slotsOf(WHEEL).slots.at(0);
    const Slot& right = *slotsOf(WHEEL).slots.at(1);
    EXPECT_LT(left.ghost->x(), right.ghost->x());

    EXPECT_THAT(dropNearHint(WHEEL, {-80, 60}).position(), IsNear(left.ghost->position()));
    Piece& stray = dropNearHint(WHEEL, {200, 0});
    EXPECT_FALSE(right.isFitOK);
    drag(stray.position(), right.ghost->position());
    EXPECT_TRUE(right.isFitOK);

    Piece& brick = dropNearHint("block-red-4", {70, 0});
    EXPECT_FALSE(slotsOf(brick.name()).slots[0]->isFitOK);
    const Vec2 grip = brick.contentBounds().center() - Vec2{0, 20};
    drag(grip, grip - Vec2{67, 0});

    dropNearHint("block-yellow-2");
    dropNearHint("head-red-1");
    const auto fitted = playedSounds();
    dropNearHint(STICKER);
    const auto finished = playedSounds();
    EXPECT_EQ(fitted, soundOf("cut_place_block_ok"));
    EXPECT_EQ(finished, soundOf("cut_place_block_all_ok"));
}

TEST_F(CourseTest, SlotsThatCompareInACircleAreAllKept) {
    // Each of these three comes before the next, and the last before the first.
    const std::array<Vec2, 3> circle{Vec2{1000, 800}, Vec2{1100, 890}, Vec2{1000, 830}};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(CourseTemplate::isBuiltBefore(circle[i], circle[(i + 1) % 3]));
    SavedVehicle model = readSavedVehicle("assets/vehicles/runabout/data.json", Directory::Resource);
    PieceRecord star = model.children.back();
    ASSERT_EQ(star.name, STICKER);
    model.children.pop_back();
    for (int i = 0; i < 24; ++i) {
        star.position = circle[i % 3] + Vec2(i, 0);
        model.children.push_back(star);
    }

    const auto& classes = stage().add<CourseTemplate>(model, stage().add<Group>()).classifiedObjects();
    const auto& slots = std::ranges::find(classes, STICKER, &SlotClass::name)->slots;
    EXPECT_EQ(std::set<Slot*>(slots.begin(), slots.end()).size(), 24u);
    for (size_t i = 1; i < slots.size(); ++i) {
        EXPECT_FALSE(CourseTemplate::isBuiltBefore(slots[i]->ghost->position(), slots[i - 1]->ghost->position()));
    }
}

TEST_F(CourseTest, VisitsAreCounted) {
    openCourse();
    openCourse();
    EXPECT_EQ(data().load("course_build_record").number(), 2);
}

}  // namespace
}  // namespace dz
