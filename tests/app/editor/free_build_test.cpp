/*
 * Works the free building page by touch and checks the pieces on it, the operations it logs and
 * the vehicle it saves. A test opens an empty page or the runabout, pulls cards out, drags pieces
 * or slides the scale knob, and then reads the build group, the last logged operation or the
 * stored files. In the sticker step the sure button saves the vehicle and leads on to the next
 * scene, so whatever is needed from a piece has to be read before that. The parameterised tests
 * repeat this on several screens.
 */
#include "editor/pages/free_build.h"

#include "bricks/building/operation_record.h"
#include "bricks/catalogue/brick_name.h"
#include "bricks/catalogue/config.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/storage/save.h"
#include "bricks/storage/stored_geometry.h"
#include "bricks/tables/special_scalable_pasters.h"
#include "config/connect_text.h"
#include "config/layout.h"
#include "editor/dragging/free_drag.h"
#include "editor/scaling/piece_scaling.h"
#include "engine/engine.h"
#include "foundation/storage/data.h"
#include "support/app/editor_test.h"
#include "support/bricks/bricks_test.h"
#include "support/engine/recording_host.h"

namespace dz {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

class FreeBuildTest : public EditorTest {
protected:
    // Needs a selected piece, because the knob is found by its picture on the screen. The distance
    // counts from where the knob stands now, not from the middle of the slider.
    void slideKnob(double way) {
        const Vec2 knob = shown("scaleButton.png").contentBounds().center();
        drag(knob, knob + Vec2{way, 0});
        wait(200ms);
    }
    // The page's own log in the order of the operations, so back() is what the last gesture left.
    const std::vector<Operation>& log() { return page().operationRecorder()->getData().data; }
};

TEST_F(FreeBuildTest, DraggedPiecesKeepTheirPlaceAtTheFinger) {
    open();
    const Vec2 cell = catalogue().cellSize();
    // A new piece travels above and left of the finger, which would hide it.
    const Vec2 grip = Vec2{-0.5, -0.5} * catalogue().offsetRange.min;
    // A brick, a wheel and a sticker, each from a tab of its own.
    for (const auto& [tab, card] : {std::pair{"tab:blocks/normal", "block-white-2"},
                                    {"tab:equips/tire", "equips-tire-1-3"},
                                    {"tab:pasters/baffle", "baffle-white-1"}}) {
        SCOPED_TRACE(card);
        push(tab);
        Piece& piece = pullOut(card, {900, 1000});
        // Through the toolbar, where nothing snaps, and back.
        for (const Vec2 finger : {Vec2{2000, 600}, {1700, 1950}, {613, 777}}) {
            moveTo(finger, 300ms);
            // Snapping may move a piece off the finger's exact place, but by no more than about a
            // cell.
            EXPECT_THAT(piece.position(), IsNear(finger + grip, cell.x));
        }
        // Letting go down here, over the toolbar, throws the piece away. That is why both groups
        // are empty at the end.
        moveTo({1000, 2040}, 100ms);
        lift();
        wait(400ms);
    }
    EXPECT_EQ(page().buildGroup().numChildren() + page().tempGroup().numChildren(), 0);
}

// The parameter is the name of the device that the engine is restarted with.
class GripTest : public FreeBuildTest, public testing::WithParamInterface<const char*> {};

TEST_P(GripTest, APlacedPieceKeepsItsGripUnderTheFinger) {
    // The restart has to come before the page is opened, and the cell size is read after both
    // because it belongs to the new device.
    restartEngine(Device::named(GetParam()).value());
    openRunabout();
    const double cell = catalogue().cellSize().x;
    // Gripped off its centre. Bricks and wheels snap on the way; a sticker follows exactly.
    const auto follow = [&](std::string_view name, Vec2 share, double tolerance) {
        SCOPED_TRACE(name);
        Piece& piece = placed(name);
        const Rect bounds = piece.contentBounds();
        // The share is a part of the piece's size: for a piece 100 wide, -0.3 puts the finger 30
        // to the left of its centre.
        const Vec2 finger = bounds.center() + bounds.size() * share;
        // Taken before the press, so a jump of the piece at the first touch would show up as well.
        const Vec2 grip = piece.position() - finger;
        press(finger);
        for (const Vec2 to : {Vec2{1700, 700}, {900, 800}, {1450, 1050}}) {
            moveTo(to, 300ms);
            wait(100ms);
            EXPECT_THAT(piece.position(), IsNear(to + grip, tolerance));
        }
        lift();
        wait(400ms);
    };
    follow("blocks-head-red-1", {-0.3, 0.3}, cell);
    follow("equips-tire-1-3", {-0.3, 0.2}, cell);
    // The sticker is gripped in its own step, after the brick and the wheel have been tried.
    enterStickerStep();
    follow("pasters-logo-nil-star", {-0.2, 0.05}, 3);
}

INSTANTIATE_TEST_SUITE_P(Devices, GripTest, testing::Values("tablet", "phone"));

TEST_F(FreeBuildTest, WheelsGoBySizeBandsAndKeepTheirBottom) {
    open();
    push("tab:equips/tire");
    Piece& wheel = pullOut(WHEEL, {1400, 1100});
    // The toolbar turns pale while a piece is held and comes back once it has been dropped.
    EXPECT_EQ(shown("brick-toolbar").alpha(), 0.25);
    lift();
    wait(400ms);
    EXPECT_EQ(shown("brick-toolbar").alpha(), 1);
    EXPECT_NEAR(wheel.xScale(), 0.425, 1e-9);
    EXPECT_FALSE(findShown("flipx.png"));

    // A wheel is scaled about its lowest point, so this edge has to stay put whatever the size.
    const double bottom = wheel.contentBounds().yMax;
    slideKnob(-900);
    // Below 0.3 another band applies than above it: 0.8125 * 0.5 * 0.3 is 0.121875, which leaves
    // 0.178125.
    EXPECT_NEAR(wheel.xScale(), 0.3 - 0.8125 * 0.5 * 0.3, 1e-9);
    slideKnob(900);
    // In the upper band 0.9375 * 0.5 * 0.8 is 0.375, which makes 0.675, the size that has to
    // survive selecting the wheel again.
    EXPECT_NEAR(wheel.xScale(), 0.3 + 0.9375 * 0.5 * 0.8, 1e-9);
    EXPECT_NEAR(wheel.contentBounds().yMax, bottom, 1e-6);
    EXPECT_TRUE(std::holds_alternative<operation::Scale>(log().back()));

    // Selecting it again changes nothing.
    tap({500, 500});
    tap(wheel);
    EXPECT_NEAR(wheel.xScale(), 0.675, 1e-9);
}

TEST_F(FreeBuildTest, StickerScaledOffTheScreenIsRemoved) {
    openRunabout();
    enterStickerStep();
    // Kept as a handle, since the piece is destroyed during the test and the handle then turns
    // empty.
    const Handle<Piece> light = place("car-light-orange", {1000, 900});
    // Puts the sticker's top edge at the top of the screen, so that growing carries it over.
    light->setY(layout().T + light->contentHeight() / 2);
    slideKnob(900);
    EXPECT_FALSE(light);
    // The gesture ends in the log as a removal, not as a scale, and the knob goes with the piece
    // it belonged to.
    EXPECT_TRUE(std::holds_alternative<operation::Delete>(log().back()));
    EXPECT_FALSE(findShown("scaleButton.png"));
}

TEST_F(FreeBuildTest, StripeThatCannotShrinkSurvivesARoundingError) {
    open();
    auto& freeBuild = *page().as<FreeBuild>();
    Piece& stripe = freeBuild.drag().createPiece("pasters-line-deco-13");
    // This stripe has no room to shrink. Raising its initial scale by 1e-12 puts its present scale
    // just below the initial one, on the side where the range is 0, so dividing by that range
    // would give no usable value. The slider has to stand in the middle, at 0.5, instead.
    ASSERT_EQ(scaling::getScaleRange(stripe).down, 0);
    *stripe.initScaleValue += 1e-12;
    EXPECT_EQ(scaling::sliderValueOf(stripe), 0.5);
    // Selecting the stripe must not spoil its scale either.
    freeBuild.setCurrentScaleTarget(stripe);
    EXPECT_NEAR(stripe.getScale(), 0.5, 1e-9);
}

// The parameter is a device's name, or "wide" for a phone that the test stretches.
class LargestScaleTest : public FreeBuildTest, public testing::WithParamInterface<const char*> {};

// Whatever the slider leaves a piece at, at either end, its document keeps: the sides that the readers take reach
// beyond those that the editor writes, on a tablet and on a phone as wide as 3.6 by 1, where a stripe is longest.
TEST_P(LargestScaleTest, APieceAtEitherEndOfTheSliderIsReadBackAsItIs) {
    const std::string_view screen = GetParam();
    Device device = Device::named(screen == "wide" ? "phone" : screen).value();
    // The height is the long side here: a pixelWidth of 1000 gives a pixelHeight of 3600.
    if (screen == "wide") device.pixelHeight = device.pixelWidth * 36 / 10;
    restartEngine(device);
    open();
    auto& freeBuild = *page().as<FreeBuild>();
    std::vector<std::string> names = {WHEEL, "equips-tire-tread-1", STICKER, BAFFLE, "pasters-machine-white-hammer"};
    // The pieces above stand for the ordinary kinds; these are added in full because they can grow
    // far longer.
    for (const auto& [name, stripe] : specialScalablePasters()) names.push_back(name);
    double largest = 0, largestEven = 0;
    for (const std::string& name : names) {
        // The two ends of the slider.
        for (const double value : {0.0, 1.0}) {
            SCOPED_TRACE(fmt::format("{} at {}", name, value));
            Piece& piece = freeBuild.drag().createPiece(name);
            scaling::applySliderValue(piece, value);
            // Read before the piece is removed, and through the same function that the operation
            // log's class offers, so that it is the scale as a document gets it.
            const Vec2 written = OperationRecord::getObjectScale(piece);
            piece.removeSelf();
            SavedVehicle document;
            document.children.push_back({.name = name, .blockType = getBlockType(name), .scale = written});
            const SavedVehicle read = parseSavedVehicle(toJson(document));
            // Asserted before the record is used, since a reader that drops the piece would leave
            // nothing to index.
            ASSERT_EQ(read.children.size(), 1u);
            // Exactly equal, not nearly: neither writing nor reading may round or clamp the scale.
            EXPECT_EQ(read.children[0].scale, written);
            // A mirrored piece has a negative side, so sizes are compared without their signs.
            const double side = std::max(std::abs(written.x), std::abs(written.y));
            largest = std::max(largest, side);
            // Kept apart because the stripes would hide the largest side that any of the other
            // pieces reaches.
            if (!catalogue().isSpecialScalablePaster(name)) largestEven = std::max(largestEven, side);
        }
    }
    // A sticker at its largest, and the longest stripe.
    EXPECT_NEAR(largestEven, 1, 1e-9);
    // The longest stripe depends on the shape of the screen, so these three figures change with
    // the slider's range or the device's size.
    EXPECT_NEAR(largest, screen == "tablet" ? 5.7 : screen == "wide" ? 15.78 : 9.12, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Screens, LargestScaleTest, testing::Values("tablet", "phone", "wide"));

// A document of a finer grid has its wheels and stickers grown to this device's, but never beyond the largest side that
// a document is read with, so that saving it keeps every piece.
TEST_F(FreeBuildTest, AVehicleOfAFinerGridIsSavedWithEveryPiece) {
    // Changes the runabout's document before the page opens it; the rest of the vehicle stays as
    // it is.
    openRunabout([](Json& document) { document.set("gridScale", 0.5); });
    enterStickerStep();
    push("ui3-sure-1.png");
    ASSERT_TRUE(waitForScene(scene_name::CREATE_TRAIN));
    const GalleryList gallery = GalleryList::load();
    ASSERT_THAT(gallery.entries, SizeIs(1));
    const SavedVehicle saved = readSavedVehicle(vehicleFolder(gallery.entries[0].name) + "data.json");
    EXPECT_FALSE(saved.isDamaged);
    // The runabout's six pieces have to be there still: a scale beyond the limit would cost one of
    // them on reading.
    EXPECT_THAT(saved.children, SizeIs(6));
    for (const PieceRecord& piece : saved.children) {
        if (piece.blockType == BlockType::Block) continue;
        SCOPED_TRACE(piece.name);
        // The wheels, at 0.425, would be more than five times as large; the sticker, at 0.3, is.
        if (piece.blockType == BlockType::Wheel) {
            EXPECT_THAT(piece.scale, IsNear(Vec2{MAX_SCALE_SIDE, MAX_SCALE_SIDE}));
        } else {
            // Growing from 0.3 to more than 1.5 is over five times, alike on both sides, and still
            // short of the limit that holds the wheels back.
            EXPECT_TRUE(piece.scale.x == piece.scale.y && piece.scale.x > 1.5 && piece.scale.x < MAX_SCALE_SIDE);
        }
    }
}

TEST_F(FreeBuildTest, HeldPieceCountsOnceAndHoldsUpTheNextStep) {
    openRunabout();
    Piece& star = placed(STICKER);
    const Vec2 start = star.position();
    press(start, 1);
    // A second finger on the same piece neither counts nor moves it: after 400 of dragging with
    // finger 2 the star is where it was.
    press(start, 2);
    moveTo(start + Vec2{400, 0}, 300ms, 2);
    lift(2);
    EXPECT_THAT(star.position(), IsNear(start));
    EXPECT_EQ(scene<DrawScene>().touchCount(), 1);
    // Finger 1 still holds the star, and the next step has to wait until it lets go.
    EXPECT_FALSE(scene<DrawScene>().checkCanGoToNextStep());
    lift(1);
    EXPECT_TRUE(scene<DrawScene>().checkCanGoToNextStep());
}

TEST_F(FreeBuildTest, GoSavesTheVehicleInPlaceOfTheOpenedOne) {
    openRunabout();
    enterStickerStep();
    push("tab:pasters/letter");
    push("color:green");
    // The card keeps its name with "white", but the piece comes in the chosen colour and is saved
    // as "pasters-letter-green-b".
    const Handle<Piece> letter = place("letter-white-b", {1400, 900});
    slideKnob(-60);
    push("flipx.png");
    // Copied now, because the letter does not outlive the change of scene. Flipping has made its x
    // negative.
    const Vec2 scale = letter->scaleXY();
    EXPECT_LT(scale.x, 0);
    push("ui3-sure-1.png");
    ASSERT_TRUE(waitForScene(scene_name::CREATE_TRAIN));

    const GalleryList gallery = GalleryList::load();
    // Opening and saving again leaves a single entry: the vehicle has replaced the one it was
    // opened from.
    ASSERT_THAT(gallery.entries, SizeIs(1));
    EXPECT_FALSE(gallery.entries[0].isTemp);
    EXPECT_EQ(scene().info().params<CreateTrainParams>().carriageName, gallery.entries[0].name);
    EXPECT_EQ(scene().info().pageNo, 1);

    const std::string folder = vehicleFolder(gallery.entries[0].name);
    const SavedVehicle saved = readSavedVehicle(folder + "data.json");
    EXPECT_EQ(saved.editTimes, 1);
    EXPECT_EQ(saved.children.back().name, "pasters-letter-green-b");
    EXPECT_THAT(saved.children.back().scale, IsNear(scale));
    const auto record = parseOperationLog(data().loadJson(folder + "record.json").value());
    // Flipping is logged as a scale too, so the last record holds the same mirrored scale as the
    // document. std::get throws if the last operation is of another kind.
    EXPECT_THAT(std::get<operation::Scale>(record->data.back()).scale, IsNear(scale));
    for (const char* picture : {"thumb.png", "body.png"}) {
        EXPECT_TRUE(data().doesFileExist(folder + picture, Directory::Documents));
    }
}

TEST_F(FreeBuildTest, ATemplateIsSavedAmongTheDevelopersAndNotInTheGallery) {
    // Takes the place of the gallery's list and notes, for each listing, whether it was a
    // temporary one.
    struct Templates : SavedDataManager {
        bool add(const SavedItemInfo&, bool isTemp) override {
            listings.push_back(isTemp);
            return true;
        }
        std::string listFileName() const override { return "templates"; }
        std::vector<bool> listings;
    };
    const auto templates = std::make_shared<Templates>();
    open({.data = std::make_shared<SavedVehicle>(
              readSavedVehicle("assets/vehicles/runabout/data.json", Directory::Resource)),
          .savedItemInfo = std::make_shared<SavedItemInfo>("1", "course_data/m1", "m1", "m1"),
          .savedDataMgr = templates});
    enterStickerStep();
    push("ui3-sure-1.png");
    ASSERT_TRUE(waitForScene(scene_name::CREATE_TRAIN));
    // The vehicle is listed as temporary first and for good afterwards, both times with the
    // manager it was opened with.
    EXPECT_THAT(templates->listings, testing::ElementsAre(true, false));
    EXPECT_THAT(GalleryList::load().entries, SizeIs(0));
    // For a template the name is itself the folder, so it is not passed through vehicleFolder() as
    // a gallery entry's is.
    const std::string& folder = scene().info().params<CreateTrainParams>().carriageName;
    EXPECT_TRUE(data().doesFileExist(folder + "/data.json", Directory::Documents)) << folder;
}

TEST_F(FreeBuildTest, HarmonysContinueButtonKeepsTheVehicleAndAsksOnWhichDeviceToCarryOn) {
    restartEngine(Device::named("harmony").value());
    auto& recorded = engine().service<RecordingHost>();
    openRunabout();
    // Throws away what the host was told during the opening, so that the next take() holds the
    // button's effects.
    recorded.take();
    push("continue.png");
    wait(1s);
    ASSERT_THAT(GalleryList::load().entries, SizeIs(1));
    const GalleryEntry entry = GalleryList::load().entries[0];
    // The vehicle is kept as a temporary entry, with as many pieces as the page shows.
    EXPECT_TRUE(entry.isTemp);
    EXPECT_THAT(readSavedVehicle(vehicleFolder(entry.name) + "data.json").children,
                SizeIs(page().buildGroup().numChildren()));
    const std::string title(connect_text::get("common", "devices_title_continue"));
    EXPECT_THAT(recorded.take(), Contains(AllOf(HasSubstr("DIALOG_DEVICE_LIST"), HasSubstr(title))));

    // Answers as the host does once a device has been picked; the page must then ask for the work
    // to go on at that very device.
    host().onEvent.emit({"COMMON", {{"data", "COMMON_DEVICE_SELECTED"}, {"deviceId", "tablet-1"}}});
    EXPECT_THAT(recorded.take(), Contains(HasSubstr("tablet-1 CONTINUE_ABILITY")));
}

TEST_F(FreeBuildTest, AFlickedPieceIsJudgedAtTheFingerAndGoEndsADrag) {
    openRunabout();
    enterStickerStep();
    const int pieces = page().buildGroup().numChildren();
    // The whole drag takes one frame, so the piece may lag behind when the finger lifts. It has to
    // be judged where the finger ended, and not where the piece had got to.
    drag(shown("car-light-orange").contentBounds().center(), {600, 700}, FRAME_TIME);
    wait(500ms);
    EXPECT_THAT(placed("car-light-orange").position(), IsNear(Vec2{600, 700}, 300));

    // pullOut() leaves the finger down, so go() is called in the middle of a drag.
    pullOut("car-light-orange", {1000, 900});
    scene<DrawScene>().go();
    ASSERT_TRUE(waitForScene(scene_name::CREATE_TRAIN));
    const std::string folder = vehicleFolder(GalleryList::load().entries.back().name);
    // The pieces from the start, the flicked one and the one still held when go() was called.
    EXPECT_THAT(readSavedVehicle(folder + "data.json").children, SizeIs(pieces + 2));
}

TEST_F(FreeBuildTest, OpeningDropsPiecesUnderTheToolbar) {
    SavedVehicle vehicle = readSavedVehicle("assets/vehicles/runabout/data.json", Directory::Resource);
    // Pushes the first of the two wheels 600 down, under the toolbar, so one wheel remains after
    // opening.
    std::ranges::find(vehicle.children, WHEEL, &PieceRecord::name)->position.y += 600;
    open({.data = std::make_shared<SavedVehicle>(vehicle)});
    EXPECT_THAT(pieceNames(page().buildGroup()), Contains(WHEEL).Times(1));
    // The dropped piece is logged as a removal, which keeps the log in step with the page. With a
    // wheel missing, the way on is not offered.
    EXPECT_TRUE(std::holds_alternative<operation::Delete>(log().back()));
    EXPECT_FALSE(findShown("next.png"));
}

TEST_F(FreeBuildTest, EachToolbarGetsTheColoursInItsOwnStep) {
    openRunabout();
    push("color:black");
    enterStickerStep();
    // The colour panel has slid out past the right edge, with 1 allowed for rounding, until a tab
    // with colours is chosen.
    EXPECT_GE(shown("color-panel").contentBounds().xMin, layout().R - 1);
    push("tab:pasters/window");
    push("color:white");
    // The later choice replaces the earlier, so the window comes in pink.
    push("color:pink");
    EXPECT_EQ(place("window-white-1", {700, 700})->name(), "pasters-window-pink-1");

    push("back1.png");
    wait(1s);
    // The bricks still have the black chosen before the sticker step: pink was for the stickers
    // alone.
    EXPECT_EQ(place("block-white-1", {2000, 500})->name(), "blocks-block-black-1");
    push("color:green");
    EXPECT_EQ(place("block-white-1", {2000, 800})->name(), "blocks-block-green-1");
}

// Whatever the dice say, the strip of a fresh install comes in a colour before the child has chosen one: never white,
// grey or black, which look unpainted or burnt.
TEST_F(FreeBuildTest, AFreshStripComesInALivelyColour) {
    std::set<std::string> colours;
    for (int seed = 1; seed <= 12; ++seed) {
        // Seeded before the page opens, so that the colour drawn for this turn is the same in each
        // run of the test.
        engine().random().seed(seed);
        open();
        const std::string colour = brickField(place("block-white-1", {1400, 800})->name(), COLOR_FIELD);
        EXPECT_THAT(colour, testing::Not(testing::AnyOf("white", "grey", "black"))) << seed;
        colours.insert(colour);
    }
    // More than three colours in twelve turns show that the colour really varies and is not one
    // fixed lively one.
    EXPECT_GT(colours.size(), 3);
}

}  // namespace
}  // namespace dz
