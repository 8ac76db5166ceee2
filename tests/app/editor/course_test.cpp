/*
 * Plays a course, where pieces are dropped on the outlines of a finished vehicle, and checks which
 * drops fit, what they sound like, the order of the slots and the count of visits. The tests pull
 * cards out near the blinking outline and read the result from the slots that the course's model
 * keeps for each name. Sounds are compared by the files they play, so the list of played ones has
 * to be emptied just before the moment under test.
 */
#include "bricks/storage/data_loader.h"
#include "editor/course/course_build.h"
#include "editor/course/course_template.h"
#include "foundation/storage/data.h"
#include "shell/sound/sound_loader.h"
#include "support/app/editor_test.h"
#include "support/bricks/bricks_test.h"
#include "support/engine/played_sounds.h"

namespace dz {
namespace {

class CourseTest : public EditorTest {
protected:
    void openCourse() { open({.courseName = "runabout", .dataPath = "assets/vehicles/runabout/data.json"}); }

    // The name has to be one that the course uses, as the search result is dereferenced straight
    // away.
    const SlotClass& slotsOf(std::string_view name) {
        return *std::ranges::find(page().as<CourseBuild>()->model().classifiedObjects(), name, &SlotClass::name);
    }

    /// Drops a new piece that far from the outline that blinks for it.
    Piece& dropNearHint(std::string_view card, Vec2 miss = {}) {
        Piece& piece = pullOut(card, {1000, 600});
        // The piece is not centred under the finger, so the way is measured from its own centre to
        // the outline's and then added to the finger's place.
        const Vec2 way = shown("slot-hint").position() - piece.contentBounds().center();
        moveTo(Vec2{1000, 600} + way + miss, 200ms);
        wait(200ms);
        // Discards what was heard so far, which leaves the sounds of the drop alone for the
        // caller.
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
    const CourseSlot& left = *slotsOf(WHEEL).slots.at(0);
    const CourseSlot& right = *slotsOf(WHEEL).slots.at(1);
    EXPECT_LT(left.ghost->x(), right.ghost->x());

    // A miss of (-80, 60) is 100 away and still snaps onto the outline, while 200 is too far for a
    // wheel.
    EXPECT_THAT(dropNearHint(WHEEL, {-80, 60}).position(), IsNear(left.ghost->position()));
    Piece& stray = dropNearHint(WHEEL, {200, 0});
    EXPECT_FALSE(right.isFitOK);
    drag(stray.position(), right.ghost->position());
    EXPECT_TRUE(right.isFitOK);

    // Bricks are judged more strictly than wheels: 70 is already a miss. Dragging it back by 67
    // leaves 3, which has to fit, or the last piece below would not cheer.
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

TEST_F(CourseTest, SlotsAreBuiltUpwardsAndToTheRight) {
    // No plain sort by x or y gives this order: (1020, 700) comes before the lower (1300, 900),
    // yet that one comes before (1200, 800), which is further left.
    const std::vector<Vec2> buildOrder{{1000, 900}, {1020, 700}, {1300, 900}, {1200, 800}, {1500, 900}};
    SavedVehicle model = readSavedVehicle("assets/vehicles/runabout/data.json", Directory::Resource);
    PieceRecord star = model.children.back();
    model.children.pop_back();
    // The stars are stored out of order, so the order of the slots must come from their places.
    for (const int index : {3, 4, 0, 2, 1}) {
        star.position = buildOrder[index];
        model.children.push_back(star);
    }

    const auto& classes = stage().add<CourseTemplate>(model, stage().add<Group>()).classifiedObjects();
    const auto& slots = std::ranges::find(classes, STICKER, &SlotClass::name)->slots;
    ASSERT_EQ(slots.size(), buildOrder.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        // Measured from the first slot, because the template may stand elsewhere than the saved
        // positions.
        EXPECT_THAT(slots[i]->ghost->position() - slots[0]->ghost->position(), IsNear(buildOrder[i] - buildOrder[0]));
    }
}

TEST_F(CourseTest, VisitsAreCounted) {
    openCourse();
    openCourse();
    EXPECT_EQ(data().load("course_build_record").number(), 2);
}

}  // namespace
}  // namespace dz
