/*
 * Plays the carriage step with simulated fingers, and checks how a saved vehicle's bounds are
 * scaled to its pictures. The fixture stands a TrainManager on the siding's slots and puts a
 * CarriagesPicker below it, joined both ways. A gesture runs as press, move, lift and wait; its
 * outcome is then read from the slots, the picker's touch count, the sounds and what is still
 * shown. The bounds tests do without that fixture and give getBoundsInfo either a document built
 * in the test or one changed in storage and read back.
 */
#include "bricks/storage/data_loader.h"
#include "bricks/storage/saved_vehicle.h"
#include "bricks/tables/course_info2.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "screens/create_train/carriages_picker.h"
#include "screens/create_train/train_manager.h"
#include "shell/sound/cut_sound_manager.h"
#include "support/bricks/bricks_test.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"
#include "support/engine/played_sounds.h"
#include "ui/layout/layout_node.h"
#include "ui/layout/psd_ui_manager.h"

namespace dz {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

/// The siding with a picker of the built-in carriages under it, as the carriage step shows them.
class CarriageStepTest : public EngineTest {
protected:
    // The order matters: the picker takes the manager by reference, so the manager is added first,
    // and it gets the picker back through setPicker before prepareToCreateTrain runs. The siding
    // is gone when the constructor ends, so its rails are measured here.
    CarriageStepTest() {
        logger().setConsole([](const std::string&) {});
        sounds->init();
        const PsdUiManager siding(stage(), "assets/psd/scene_create_train-A/layout2.json");
        const DisplayObject& rails = siding.getChild("rails");
        // The zone reaches from the top of the layout to 100 units below the rails, y growing
        // downwards.
        dropZone = {layout().L, layout().T, layout().R, rails.contentBounds().yMax + 100};
        assembly = stage().add<TrainManager>(TrainManager::Options{.dropZone = dropZone});
        assembly->buildSlots(*siding.getChild("square").as<LayoutNode>(), rails);
        picker = stage().add<CarriagesPicker>(sounds, stage(), *assembly, courseInfo2().names, false);
        picker->setPosition({layout().CX, layout().B - 0.32 * layout().RH});
        assembly->setPicker(*picker);
        assembly->prepareToCreateTrain();
        wait(100ms);
        // Reading the sounds empties the list, so this drops those of the setting up and the tests
        // hear their own gestures alone.
        playedSounds();
    }

    static Vec2 centerOf(const DisplayObject& object) { return object.contentBounds().center(); }
    // Slots are numbered from 1 here and from 0 in the list: slot(1) is slots()[0].
    Vec2 slot(int number) const { return assembly->slots().at(number - 1).center(); }

    /// Pulls the carriage of the topmost cell up with a finger, and lets it go there.
    void pullTo(Vec2 to, int finger = 0) {
        const Vec2 cell = centerOf(shown("carriage_cell"));
        press(cell, finger);
        moveTo(cell - Vec2{0, 300}, 200ms, finger);
        moveTo(to, 300ms, finger);
        lift(finger);
        // Callers look at the slots and at what is shown right afterwards, so the carriage gets
        // time to settle or vanish.
        wait(300ms);
    }

    // A free slot gives an empty string, so a name's place in the list tells its slot.
    Names row() const {
        Names names;
        for (const auto& each : assembly->slots()) names.push_back(each.target ? each.target->name : "");
        return names;
    }

    std::shared_ptr<CutSoundManager> sounds = std::make_shared<CutSoundManager>();
    Rect dropZone;
    Handle<TrainManager> assembly;
    Handle<CarriagesPicker> picker;
};

TEST_F(CarriageStepTest, CarriagesPulledUpGoIntoSlotsAndThoseLetGoOutsideGoAway) {
    ASSERT_GE(assembly->slots().size(), 4);
    const std::string first = shown("carriage_cell").as<TrainCarriage>()->name;
    pullTo(slot(1));
    // 60 units to the right of the centre and 40 above it: a carriage need not be let go exactly
    // over the middle of its slot.
    pullTo(slot(2) + Vec2{60, -40});
    EXPECT_THAT(row(), ElementsAre(first, first, "", "", ""));
    EXPECT_THAT(playedSounds(), ElementsAre("select_block", "carriage_place", "select_block", "carriage_place"));
    EXPECT_EQ(picker->touchCount(), 0);

    // A placed carriage dragged out of the zone is deleted, one from the picker only vanishes.
    TrainCarriage& placed = *assembly->slots()[1].target;
    press(centerOf(placed));
    moveTo({layout().CX, layout().B - 10}, 300ms);
    // Checked before the lift, because the half alpha marks a carriage that is still held outside
    // the zone.
    EXPECT_DOUBLE_EQ(placed.alpha(), 0.5);
    lift();
    wait(300ms);
    EXPECT_THAT(row(), ElementsAre(first, "", "", "", ""));
    pullTo({layout().CX, layout().B - 10});
    EXPECT_THAT(row(), ElementsAre(first, "", "", "", ""));
    // The sounds since the last reading: one pair for the placed carriage, one for the carriage
    // fresh from the picker.
    EXPECT_THAT(playedSounds(), ElementsAre("select_block", "drop_block", "select_block", "drop_block"));
    // The carriage in slot 1 is the one left on the stage, so the other two were really removed
    // and not just taken out of the row.
    EXPECT_EQ(countShown("carriage"), 1);
}

TEST_F(CarriageStepTest, TwoFingersCountAsTwoUntilBothAreLifted) {
    press(centerOf(shown("carriage_cell")), 1);
    moveTo(slot(1), 300ms, 1);
    // The first finger still holds its carriage here, so the second pull begins while the first is
    // under way.
    const Vec2 second = centerOf(*findShown("carriage_cell"));
    press(second + Vec2{0, 30}, 2);
    moveTo(slot(3), 300ms, 2);
    EXPECT_EQ(picker->touchCount(), 2);
    lift(1);
    EXPECT_EQ(picker->touchCount(), 1);
    lift(2);
    EXPECT_EQ(picker->touchCount(), 0);
}

TEST_F(CarriageStepTest, TheEdgeOfTheDropZoneCountsAsInside) {
    TrainCarriage* carriage = picker->addDefaultCarriage({.name = courseInfo2().names.back(), .fromDocuments = false});
    ASSERT_TRUE(carriage);
    // These two corners touch all four edges of the zone, so both the upper and the lower limits
    // have to be inclusive.
    for (const Vec2 edge : {Vec2{dropZone.xMax, dropZone.yMax}, Vec2{dropZone.xMin, dropZone.yMin}}) {
        // The zone is in content coordinates and a carriage's position in those of its parent,
        // hence the conversion.
        carriage->setPosition(carriage->parent()->contentToLocal(edge));
        // The handlers are called directly, with an empty event, so that the carriage stands
        // exactly on the edge and not where a finger's path would leave it.
        carriage->rules->onMoved({});
        EXPECT_DOUBLE_EQ(carriage->alpha(), 1);
        carriage->rules->onEnded({});
        wait(300ms);
        EXPECT_TRUE(assembly->hasCarriage(*carriage));
    }
}

TEST_F(CarriageStepTest, ACarriagePutStraightIntoASlotIsSizedLikeOnePulledFromThePicker) {
    const std::string name = shown("carriage_cell").as<TrainCarriage>()->name;
    pullTo(slot(2));
    const TrainCarriage& pulled = *assembly->slots()[1].target;
    const TrainCarriage* put = picker->addDefaultCarriage({.name = name, .slot = 1, .fromDocuments = false});
    ASSERT_TRUE(put);
    wait(300ms);
    ASSERT_TRUE(put->boundsInfo);
    EXPECT_GT(put->getInitContentWidth(), 0);
    EXPECT_DOUBLE_EQ(put->getInitContentWidth(), pulled.getInitContentWidth());
    EXPECT_THAT(put->getRealBounds(TrainCarriage::Box::Body).size(),
                IsNear(pulled.getRealBounds(TrainCarriage::Box::Body).size()));
    // The row has five slots, so a request for the ninth has to give no carriage.
    EXPECT_FALSE(picker->addDefaultCarriage({.name = name, .slot = 9, .fromDocuments = false}));
}

using CarriageBounds = EngineTest;

TEST_F(CarriageBounds, TheThumbnailsScaleGivesBothBoxesAndAMissingOrFlatOneNone) {
    // The whole is 400 wide, from -100 to 300, and the thumbnail 200, so the scale is 200 / 400 =
    // 0.5. That turns the whole into {-50, -25, 150, 75} and the blocks into {0, 0, 100, 50}.
    const Rect whole{-100, -50, 300, 150}, blocks{0, 0, 200, 100};
    struct Case {
        const char* what;
        SavedVehicle document;
        std::optional<CarriageBoundsInfo> expected;
    };
    const SavedVehicle::ImageSizes thumb{.thumb = {200, 100}, .body = {100, 50}};
    // In the first case the body's bounds equal the whole, so using them in place of the block
    // bounds would give the wrong inner box. The last case is 0 wide, which leaves nothing to
    // divide the thumbnail's width by.
    const std::vector<Case> cases{
        {"block bounds first",
         {.bounds = whole, .bodyBounds = whole, .blockBounds = blocks, .imageWH = thumb},
         CarriageBoundsInfo{{-50, -25, 150, 75}, {0, 0, 100, 50}}},
        {"else the body's",
         {.bounds = whole, .bodyBounds = blocks, .imageWH = thumb},
         CarriageBoundsInfo{{-50, -25, 150, 75}, {0, 0, 100, 50}}},
        {"no inner bounds", {.bounds = whole, .imageWH = thumb}, std::nullopt},
        {"no bounds", {.blockBounds = blocks, .imageWH = thumb}, std::nullopt},
        {"no width", {.bounds = Rect{100, 0, 100, 100}, .blockBounds = blocks, .imageWH = thumb}, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        TrainCarriage& carriage = stage().add<TrainCarriage>();
        const auto info = getBoundsInfo(each.document, carriage);
        ASSERT_EQ(info.has_value(), each.expected.has_value());
        // getBoundsInfo also changes the carriage it is given: without a result it is left at half
        // alpha, and with one it keeps the bounds itself, as the last check shows.
        EXPECT_DOUBLE_EQ(carriage.alpha(), info ? 1 : 0.5);
        if (!info) continue;
        EXPECT_THAT(info->thumb, IsNear(each.expected->thumb));
        EXPECT_THAT(info->body, IsNear(each.expected->body));
        EXPECT_TRUE(carriage.boundsInfo);
    }
}

// The train page measures a kept vehicle by its thumbnail's size, which its picture tells where the document cannot.
TEST_F(CarriageBounds, AVehicleWhoseDocumentCannotTellItsPictureSizesIsMeasuredByItsThumbnail) {
    installVehicle("runabout");
    const std::string file = "data/runabout/data.json";
    const Json document = *data().loadJson(file);
    // Starts from the untouched document each time, so changes do not add up, and goes through
    // storage so that readSavedVehicle has to cope with the odd values too.
    const auto boundsWith = [&](const std::function<void(Json&)>& change) {
        Json changed = document;
        change(changed);
        data().save(file, changed);
        return getBoundsInfo(readSavedVehicle(file), stage().add<TrainCarriage>());
    };
    // The unchanged document gives the measure that the damaged ones have to match.
    const auto written = boundsWith([](Json&) {});
    ASSERT_TRUE(written);
    // The size is captured by copy, since the parameter is gone by the time the change is applied.
    const auto withThumb = [](Json size) { return [=](Json& changed) { changed.edit("imageWH").set("thumb", size); }; };
    const std::pair<const char*, std::function<void(Json&)>> changes[] = {
        {"no sizes", [](Json& changed) { changed.erase("imageWH"); }},
        {"no width", withThumb(Json::array({0, 164}))},
        {"less than nothing", withThumb(Json::array({-1, 164}))},
        {"too large for a picture", withThumb(Json::array({20000, 164}))},
        {"huge", withThumb(Json::array({1e308, 164}))},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const auto info = boundsWith(change);
        EXPECT_TRUE(info);
        if (!info) continue;
        EXPECT_THAT(info->thumb, IsNear(written->thumb));
        EXPECT_THAT(info->body, IsNear(written->body));
    }
}

}  // namespace
}  // namespace dz
