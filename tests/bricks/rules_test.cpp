/*
 * Drives simulated touches through an editor and checks where pieces land, which of them survive,
 * what sound plays and what the recorder logs. A piece is taken or grabbed, dragged and dropped,
 * with place standing for the whole gesture and giving a handle that turns false once its piece is
 * gone. The same log links the two groups of tests: recorded edits are turned into JSON, parsed
 * back and played by an OperationPlayer, whose pieces are then compared with the built ones.
 * Hand-written logs cover damaged steps, scale limits and centring. Some outcomes depend on
 * elapsed time, so the waits between touches are part of the scenario.
 */
#include "bricks/building/operation_player.h"
#include "bricks/storage/stored_geometry.h"
#include "bricks/views/baffle_group.h"
#include "config/layout.h"
#include "foundation/json/json.h"
#include "support/bricks/bricks_test.h"

namespace dz {
namespace {

using namespace testing;
using namespace operation;

class RulesTest : public EngineTest {
protected:
    static Vec2 corner(double column, double row) { return TestEditor::corner(column, row); }
    // Asks the recorder at each call, so an expectation sees the entries as they stand after the
    // latest gesture.
    const std::vector<Operation>& log() const { return editor.recorder.getData().data; }

    TestEditor editor;
};

TEST_F(RulesTest, BlockSnapsToCellsAndCarriesTheRestOfTheFingersWay) {
    Piece& block = editor.take(BRICK, {1000, 1900});
    editor.dragTo(block, {1001, 1800});
    EXPECT_THAT(block.position(), IsNear(Vec2{1001, 1800}));
    EXPECT_EQ(block.alpha(), 0.5);

    // The finger creeps on in steps too short to change the cell, and the block stays put. The
    // move to 36 below adds only 12 more sideways, so reaching column 6 requires the earlier 24 to
    // have been kept rather than lost at each snap.
    for (const double creep : {0, 12, 24}) {
        editor.dragTo(block, corner(5, 10) + Vec2{creep, -20});
        EXPECT_THAT(block.position(), IsNear(corner(5, 10)));
    }
    editor.dragTo(block, corner(5, 10) + Vec2{36, 0});
    editor.drop(block);
    EXPECT_THAT(block.position(), IsNear(corner(6, 10)));
    // The id does not repeat corner's arguments: column 6, row 10 reads as "10,7".
    EXPECT_EQ(block.gridId, "10,7");
    EXPECT_EQ(block.alpha(), 1);
    EXPECT_EQ(block.parent(), &editor.vehicle);
    EXPECT_THAT(editor.sounds, ElementsAre(BuildSound::Place));
}

TEST_F(RulesTest, BlocksMayTouchButNotOverlap) {
    editor.place(BRICK, corner(10, 10));
    // The offsets follow from a brick four columns wide and two rows high: 6 and 14 are exactly
    // four columns from 10, and 8 and 12 exactly two rows. The second group below is one column or
    // row closer and so overlaps.
    for (const Vec2 beside : {Vec2{6, 10}, {14, 10}, {10, 8}, {10, 12}}) {
        EXPECT_TRUE(editor.place(BRICK, corner(beside.x, beside.y))) << beside.x << "," << beside.y;
    }
    editor.place(BRICK, corner(30, 10));
    for (const Vec2 across : {Vec2{27, 10}, {33, 10}, {30, 9}, {30, 11}}) {
        EXPECT_FALSE(editor.place(BRICK, corner(across.x, across.y))) << across.x << "," << across.y;
        EXPECT_EQ(editor.sounds.back(), BuildSound::Vanish1);
    }
    // This block is never dropped, yet its cells already count as taken: column 21 is refused
    // because the held brick covers columns 20 to 23.
    Piece& heldByAnotherFinger = editor.take(BRICK, {});
    editor.dragTo(heldByAnotherFinger, corner(20, 20));
    EXPECT_FALSE(editor.place(BRICK, corner(21, 20)));
}

TEST_F(RulesTest, CarBodyLeavesItsEmptyCellsToOthers) {
    editor.place("blocks-car-green-2", corner(10, 20));
    // The same small block is refused at one spot and accepted at another near the car body, so
    // what matters is the cells that the body fills.
    EXPECT_FALSE(editor.place("blocks-block-red-1", corner(14, 16)));
    EXPECT_TRUE(editor.place("blocks-block-red-1", corner(16, 18)));
    EXPECT_FALSE(editor.place("blocks-car-red-2", corner(4, 20)));
}

TEST_F(RulesTest, OverlappingDropGoesBackToTheLatestOfFourCellsThatWasFree) {
    editor.place("blocks-block-red-5", corner(10, 10));
    // A drag to column 9 leaves 6, 7, 8 and 9 as the last four cells, and at 6 the brick just
    // touches the block at 10. One column more leaves 7 to 10, all overlapping, so there is
    // nowhere to return to and the piece is removed.
    for (const int lastColumn : {9, 10}) {
        Piece& block = editor.take(BRICK, {1000, 1900});
        // The drop may destroy the piece, so survival is checked through the handle and not
        // through the reference.
        const Handle<Piece> handle = block;
        for (int column = 5; column <= lastColumn; ++column) editor.dragTo(block, corner(column, 10));
        EXPECT_EQ(block.alpha(), 0.5);
        // Clears what was heard before, so that the check below proves the return to a free cell
        // to be silent.
        editor.sounds.clear();
        editor.drop(block);
        if (lastColumn == 9) {
            EXPECT_THAT(handle->position(), IsNear(corner(6, 10)));
            EXPECT_THAT(editor.sounds, IsEmpty());
            block.removeSelf();
        } else {
            EXPECT_FALSE(handle);
        }
    }
}

TEST_F(RulesTest, PiecesMayOverhangOnlyALittle) {
    const Vec2 sticker = editor.place(STICKER, corner(10, 10))->contentSize();
    // With the centre half a width from the left edge the sticker would lie flush, so 15 and 17
    // are the overhang itself, and the limit falls between them.
    EXPECT_TRUE(editor.place(STICKER, {layout().L + sticker.x / 2 - 15, 500}));
    EXPECT_FALSE(editor.place(STICKER, {layout().L + sticker.x / 2 - 17, 500}));
    EXPECT_EQ(editor.sounds.back(), BuildSound::Vanish2);

    const double wheel = editor.place(WHEEL, corner(10, 10))->contentHeight();
    // Turns a limit on the bottom edge into one on the centre. A wheel 100 high may reach 34 + 32
    // = 66 below the toolbar's top, which puts its centre at most 16 below it.
    const double lowest = TestEditor::TOOLBAR_TOP + 0.34 * wheel + 32 - wheel / 2;
    EXPECT_TRUE(editor.place(WHEEL, {500, lowest - 10}));
    EXPECT_FALSE(editor.place(WHEEL, {900, lowest + 1}));

    EXPECT_TRUE(editor.place(BRICK, corner(0, 2)));
    EXPECT_FALSE(editor.place(BRICK, corner(-1, 6)));
    EXPECT_TRUE(editor.place(BRICK, corner(0, 32)));
    EXPECT_FALSE(editor.place(BRICK, corner(8, 33)));
}

TEST_F(RulesTest, WheelSnapsByItsBottomAndReturnsToARecentLevel) {
    const Handle<Piece> first = editor.place(WHEEL, {703, 1004});
    // Measures the wheel's centre across and its bottom edge down from the grid's origin, in
    // quarter cells of 16.75 by 12.5. Whole numbers in both directions mean that it has snapped.
    const Vec2 quarters = (Vec2{first->x(), first->view().contentBounds().yMax} - corner(0, 0)) / Vec2{67 / 4.0, 12.5};
    EXPECT_THAT(quarters, IsNear(Vec2{std::round(quarters.x), std::round(quarters.y)}));

    // The wheel passes the first one's level and then goes 25 lower, two quarter steps. Dropped
    // after 100ms it returns to the level it has just left; after 300ms the lower one stands.
    for (const Millis hesitation : {100ms, 300ms}) {
        Piece& wheel = editor.take(WHEEL, {1000, 1900});
        editor.dragTo(wheel, {1200, first->y()});
        editor.dragTo(wheel, {1200, first->y() + 25});
        // While a wheel is dragged the stage's last child is a guide line, which has to lie at the
        // wheel's bottom edge.
        const DisplayObject& line = stage().child(stage().numChildren() - 1);
        EXPECT_NEAR(line.contentBounds().yMin, wheel.view().contentBounds().yMax, 1e-6);
        wait(hesitation);
        editor.drop(wheel);
        EXPECT_NEAR(wheel.y() - first->y(), hesitation < 200ms ? 0 : 25, 1e-6);
        wheel.removeSelf();
    }
}

TEST_F(RulesTest, LimitsRemoveThePieceRegisteredLast) {
    std::vector<Handle<Piece>> wheels;
    for (int i = 0; i < 16; ++i) wheels.push_back(editor.place(WHEEL, corner(4 + i, 10)));
    // Fifteen wheels fit. The sixteenth takes the place of the one registered just before it,
    // index 14, and not of the oldest.
    EXPECT_TRUE(wheels[13] && !wheels[14] && wheels[15]);
    // The deletion is logged ahead of the two entries that the new wheel brings, so a replay does
    // not exceed the limit either.
    EXPECT_EQ(log()[log().size() - 3], Operation(Delete{14}));

    std::vector<Handle<Piece>> stickers;
    for (int i = 0; i < 3; ++i) stickers.push_back(editor.place("pasters-cons-chinmeny-2", corner(10, 10)));
    // This sticker has a limit of its own, two at a time, so the third removes the second.
    EXPECT_TRUE(stickers[0] && !stickers[1] && stickers[2]);
    for (int i = 0; i < 29; ++i) stickers.push_back(editor.place(STICKER, corner(10, 10)));
    // Two of the first three stickers are left, and 28 more make thirty, up to index 30. The last
    // one, index 31, exceeds the shared limit and removes index 30.
    EXPECT_TRUE(stickers[29] && !stickers[30] && stickers[31]);

    editor.grab(*wheels[0]);
    editor.dragTo(*wheels[0], {500, 2000});
    editor.drop(*wheels[0]);
    editor.place(WHEEL, corner(10, 20));
    EXPECT_TRUE(wheels[15]) << "deleting a wheel makes room";
}

TEST_F(RulesTest, VehicleIsCompleteWithABlockAndTwoWheels) {
    editor.place(WHEEL, corner(10, 20));
    const Handle<Piece> wheel = editor.place(WHEEL, corner(16, 20));
    EXPECT_FALSE(editor.canGoOn);
    editor.place(BRICK, corner(10, 18));
    EXPECT_TRUE(editor.canGoOn);
    // Taking a wheel away must withdraw the permission again, so completeness is judged anew after
    // a removal.
    editor.grab(*wheel);
    editor.dragTo(*wheel, {500, 2000});
    editor.drop(*wheel);
    EXPECT_FALSE(editor.canGoOn);
}

TEST_F(RulesTest, PiecesStackByClassAndHigherBlocksInFront) {
    editor.place(STICKER, corner(10, 10));
    editor.place(WHEEL, corner(10, 10));
    editor.place(BAFFLE, corner(10, 10));
    editor.place(STRIPE, corner(10, 10));
    editor.place(CAB, corner(10, 8));
    editor.place(BRICK, corner(10, 10));
    std::vector<std::string> order;
    for (DisplayObject& child : editor.vehicle.children())
        order.push_back(child.as<BaffleLayer>() ? "layer" : child.name());
    // Children run from back to front. The cab at row 8 follows the brick at row 10 because it
    // sits higher, although it was placed first.
    EXPECT_THAT(order, ElementsAre(BRICK, CAB, STRIPE, BAFFLE, "layer", WHEEL, "layer", "layer", STICKER));

    Piece& low = editor.take("blocks-block-red-1", {1000, 1900});
    editor.dragTo(low, corner(10, 20));
    editor.drop(low, TouchPhase::Cancelled);
    // Index 2 is just past the brick and the cab. A sort would have moved this block, the lowest
    // at row 20, to index 0.
    EXPECT_EQ(editor.vehicle.indexOf(low), 2) << "a cancelled touch drops the piece but leaves the blocks unsorted";
}

TEST_F(RulesTest, StickerIgnoresASettlingFingerAndTheLastTwitch) {
    const Vec2 start{1000, 800};
    Piece& sticker = *editor.place(STICKER, start);
    editor.grab(sticker);
    // A shift of 30 is still taken for a settling finger. At 50 the sticker follows and catches up
    // the full distance, not just the part beyond the threshold.
    editor.dragTo(sticker, start + Vec2{30, 0});
    EXPECT_THAT(sticker.position(), IsNear(start));
    editor.dragTo(sticker, start + Vec2{50, 0});
    EXPECT_THAT(sticker.position(), IsNear(start + Vec2{50, 0}));
    wait(300ms);
    editor.dragTo(sticker, start + Vec2{300, 0});
    // This last shift of 6 by 4 comes right before the drop and is undone, leaving the sticker at
    // 300.
    editor.dragTo(sticker, start + Vec2{306, 4});
    editor.drop(sticker);
    EXPECT_THAT(sticker.position(), IsNear(start + Vec2{300, 0}));

    editor.grab(sticker);
    wait(300ms);
    // Here the last move is long and the finger rests before lifting, so the drop keeps it.
    editor.dragTo(sticker, start);
    wait(150ms);
    editor.drop(sticker);
    EXPECT_THAT(sticker.position(), IsNear(start));
}

TEST_F(RulesTest, OffsetModeHoldsANewPieceOffTheFingerForOneDrag) {
    Piece& sticker = editor.take(STICKER, {1000, 1900});
    sticker.isTooSmall = true;
    const TouchEvent touch{.position = {1000, 900}};
    editor.rules.begin(sticker, touch, true);
    editor.rules.move(sticker, touch);
    // The finger is at (1000, 900), so the piece's top left corner belongs at (650, 550), clear of
    // the finger.
    EXPECT_THAT(sticker.contentBounds().topLeft(), IsNear(Vec2{1000 - 350, 900 - 350}));
    editor.rules.ended(sticker, touch.withPhase(TouchPhase::Ended));
    editor.grab(sticker);
    EXPECT_FALSE(sticker.isTooSmall);
}

TEST_F(RulesTest, LogHoldsOnlyWhatChanged) {
    // A brick dropped here does not stay on the vehicle, and a piece that never joined it leaves
    // no trace in the log.
    editor.place(BRICK, {1000, 1900});
    EXPECT_THAT(log(), IsEmpty());
    Piece& block = *editor.place(BRICK, corner(10, 10));
    // Grabbing and dropping without a move must not add an entry.
    editor.grab(block);
    editor.drop(block);
    editor.grab(block);
    editor.dragTo(block, corner(12, 10));
    editor.drop(block);
    const Vec2 moved = block.position();
    editor.grab(block);
    editor.dragTo(block, {1000, 1900});
    editor.drop(block);
    // The drop above has already taken the piece off, so the log must still end with a single
    // Delete and gain no second Add.
    editor.recorder.record(block, OperationKind::Delete);
    editor.recorder.record(block, OperationKind::Add);
    EXPECT_THAT(log(), ElementsAre(VariantWith<Add>(Field(&Add::name, BRICK)), Operation(Order{0, {0}}),
                                   Operation(Move{0, moved}), Operation(Delete{0})));
}

TEST_F(RulesTest, StoredLogGoesOnOnlyWhileItMatchesThePieces) {
    const Handle<Piece> back = editor.place(BRICK, corner(10, 10)), front = editor.place(WHEEL, corner(10, 10));
    // Ids count the Add entries from zero. Of the order 0, 2, 3, piece 2 is deleted, which leaves
    // 0 and 3 for the two pieces on the vehicle, from back to front. The deleted id is also
    // dropped from the stored order.
    OperationLog stored{.version = "1.0", .data = {Add{}, Add{}, Add{}, Add{}, Order{3, {0, 2, 3}}, Delete{2}}};
    editor.recorder.setData(stored, editor.vehicle);
    EXPECT_EQ(back->operationId, 0);
    EXPECT_EQ(front->operationId, 3);
    EXPECT_EQ(log()[4], Operation(Order{3, {0, 3}}));
    EXPECT_EQ(editor.recorder.getData().version, "1.0");
    EXPECT_EQ(editor.place(STICKER, corner(10, 10))->operationId, 4);

    // The vehicle now has three pieces while the stored log accounts for two, so the log is
    // discarded and rebuilt with fresh ids 0 to 2.
    editor.recorder.setData(stored, editor.vehicle);
    EXPECT_THAT(log(), ElementsAre(VariantWith<Add>(_), VariantWith<Add>(_), VariantWith<Add>(_),
                                   Operation(Order{2, {0, 1, 2}})));
}

TEST_F(RulesTest, LogReplaysToTheSameVehicle) {
    editor.buildCar();
    editor.recorder.setData(editor.recorder.getData(), editor.vehicle);
    Piece& sticker = *piecesOf(editor.vehicle).back();
    // Two flips cancel out, so the replay must apply both to end at the right scale.
    for (int flips = 0; flips < 2; ++flips) {
        sticker.flipScale(-1, 1);
        editor.recorder.record(sticker, OperationKind::Scale);
    }
    // The first brick is moved to row 22, which frees row 10 for the second; that one is dragged
    // off the vehicle, so the log also holds a Move and a Delete.
    for (const Vec2 end : {corner(4, 22), Vec2{1000, 1900}}) {
        Piece& block = *editor.place(BRICK, corner(4, 10));
        editor.grab(block);
        editor.dragTo(block, end);
        editor.drop(block);
    }

    auto& player = stage().add<OperationPlayer>();
    // Goes through JSON text and back, so whatever is lost in writing or parsing shows up in the
    // comparison.
    player.setData(*parseOperationLog(*parseJson(toJson(editor.recorder.getData()).dump())));
    player.play();
    wait(6s);
    // Has to stop the test on a mismatch, since the loop dereferences the piece found for each id.
    ASSERT_EQ(pieceNames(player), pieceNames(editor.vehicle));
    for (const Piece* built : piecesOf(editor.vehicle)) {
        const Piece& replayed = *player.findObject(*built->operationId);
        EXPECT_THAT(replayed.view().contentBounds(), IsNear(built->view().contentBounds(), 1e-3)) << built->name();
        EXPECT_THAT(replayed.scaleXY(), IsNear(built->scaleXY())) << built->name();
    }
}

using ReplayTest = EngineTest;

TEST_F(ReplayTest, SkipsWhatItCannotMakeAndCompletesAsTheLastStepStarts) {
    auto& player = stage().add<OperationPlayer>();
    int completions = 0;
    player.play({.onComplete = [&] { ++completions; }});
    wait(1s);
    EXPECT_EQ(completions, 0) << "an empty log never completes";

    // An add that cannot be carried out still uses up an id: the unknown block is 0, the bare
    // "add" is 1 and the wheel is therefore 2. The other steps are malformed or name pieces that
    // do not exist, and playback passes over them.
    player.setData(*parseOperationLog(*parseJson(R"({"data": [["add", "blocks-gone-red-1", "block", 1, 1, 0, 0], 7,
        ["move", 0, 5, 5], ["move", 9, 5, 5], ["scale", 0, "x"], ["order", 0, 9, 0], ["add"],
        ["add", "equips-tire-1-3", "wheel", 0.5, 0.5, 500, 600]]})")));
    player.play({.onComplete = [&] { ++completions; }});
    while (completions == 0) step();
    // Completion is reported while the last piece is still below the screen's bottom edge; it
    // reaches its place within the next 250ms.
    EXPECT_GT(player.findObject(2)->y(), layout().B);
    wait(250ms);
    EXPECT_THAT(player.findObject(2)->position(), IsNear(Vec2{500, 600}));
    EXPECT_EQ(completions, 1);
}

// A replay's scales are read up to the largest side of their piece, as its document's are: a stripe's along the way
// that it stretches, which a scale step finds by the piece it names. A side beyond leaves an added piece at its first
// size, and a scale step unread.
TEST_F(ReplayTest, AScaleIsReadUpToTheLargestSideOfItsPiece) {
    // The factor 1.0001 puts a side just beyond its limit. Doubled braces are how fmt writes a
    // literal brace.
    const auto steps = fmt::format(
        R"({{"data": [["add", "{0}", "wheel", {2}, -{2}, 0, 0], ["add", "{0}", "wheel", {3}, 1, 0, 0],
        ["add", "{1}", "paster", {4}, 0.5, 0, 0], ["add", "{1}", "paster", {5}, 0.5, 0, 0],
        ["scale", 0, 1, {3}], ["scale", 2, {4}, {2}], ["scale", 2, 0.5, {5}], ["scale", 3, {5}, 0.5],
        ["scale", 9, {4}, 1], ["scale", 0, 50, 50]]}})",
        WHEEL, STRIPE, MAX_SCALE_SIDE, MAX_SCALE_SIDE * 1.0001, MAX_STRETCHED_SIDE, MAX_STRETCHED_SIDE * 1.0001);
    const std::vector<Operation> read = parseOperationLog(parseJson(steps).value()).value().data;
    const auto added = [](Vec2 scale) {
        return [=](const Operation& step) { return std::get<Add>(step).scale == scale; };
    };
    const auto scaled = [](int id, Vec2 scale) {
        return [=](const Operation& step) { return std::get<Scale>(step) == Scale{id, scale}; };
    };
    const auto unread = [](const Operation& step) { return std::holds_alternative<Unknown>(step); };
    // An unread step keeps its position as Unknown, so entries match the JSON one to one. The
    // first shows that a negative side is measured by its size; the seventh, that a stripe's
    // larger limit does not extend to its other side.
    const std::vector<std::function<bool(const Operation&)>> expected = {
        added({MAX_SCALE_SIDE, -MAX_SCALE_SIDE}),
        added({1, 1}),
        added({MAX_STRETCHED_SIDE, 0.5}),
        added({1, 1}),
        unread,
        scaled(2, {MAX_STRETCHED_SIDE, MAX_SCALE_SIDE}),
        unread,
        unread,
        unread,
        unread,
    };
    ASSERT_EQ(read.size(), expected.size());
    for (size_t index = 0; index < read.size(); ++index) EXPECT_TRUE(expected[index](read[index])) << index;
}

TEST_F(ReplayTest, CentringBringsTheVehicleOnScreen) {
    const auto offsetFor = [](OperationLog log) {
        // A new player for each case keeps one offset from influencing the next.
        auto& player = stage().add<OperationPlayer>();
        player.setData(std::move(log));
        player.centeringData();
        return player.offsetX();
    };
    const double left = layout().L, right = layout().R;
    // With both edges outside, the left one is brought to the screen's edge and the right stays
    // cut off.
    EXPECT_NEAR(offsetFor({.bounds = Rect{left - 90, 0, right + 500, 9}}), 90, 1e-6);
    EXPECT_NEAR(offsetFor({.bounds = Rect{left + 500, 0, right + 100, 9}}), -100, 1e-6);
    // The vehicle is wider than the screen, so a full shift of 100 would push its left side out.
    // At -33 it keeps 17 of the 50 free on the left, and 67 still overhang on the right.
    EXPECT_NEAR(offsetFor({.bounds = Rect{left + 50, 0, right + 100, 9}}), -33, 1e-6);
    // Without bounds the extent comes from the added pieces. The wheel is centred on the left edge
    // at half scale, so half of its halved width, a quarter of ppi(420), sticks out; the negative
    // scale must not turn that around.
    const Add mirrored{WHEEL, BlockType::Wheel, {-0.5, 0.5}, {left, 500}};
    EXPECT_NEAR(offsetFor({.data = {mirrored}}), ppi(420) / 4, 1e-6);
}

}  // namespace
}  // namespace dz
