/*
 * Checks a carriage that keeps coloured cut-out pieces and one selection outline as its children.
 * Each test starts from the same three pieces inside a holder at (1000, 1000), so expected screen
 * points are 1000 plus a piece's own coordinates as long as the carriage is unscaled and unmoved.
 * The tests visit, centre, add, drag, measure, clear and draw the pieces. Those about centring and
 * adding take the outline away first, and leave the pieces alone to decide the result.
 */
#include "editor/legacy/carriage.h"

#include "engine/display/rect_shape.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "support/ui/ui_test.h"

namespace dz {
namespace {

/// A square of 100 around its origin.
std::vector<Vec2> square() {
    return {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
}

/// One that will not leave when asked.
class StubbornPiece : public CutoffPiece {
public:
    using CutoffPiece::CutoffPiece;
    // Does not call the base method, so the piece stays a child of the carriage and only the count
    // changes.
    void clearSelf() override { ++asked; }
    int asked = 0;
};

class LegacyCarriageTest : public UiTest {
protected:
    LegacyCarriageTest() {
        holder.setPosition({1000, 1000});
        // Only the first entry spells out the pair; the list's element type is deduced from it and
        // the braced entries convert to it.
        for (const auto& [at, paint] :
             {std::pair{Vec2{-200, 0}, Color{1, 0, 0}}, {{0, 0}, Color{0, 1, 0}}, {{400, 100}, Color{0, 0, 1}}}) {
            auto& piece = carriage.add<CutoffPiece>(square(), paint, at);
            // Counted after the add, so the names run from piece1 to piece3; the outline joins
            // later and takes no number.
            piece.setName(fmt::format("piece{}", carriage.numChildren()));
        }
        carriage.selectedOutline = carriage.add<RectShape>(Vec2{800, 400});
    }

    // Joins the screen bounds of the pieces through each(), whose visitor returns false to go on.
    // The box starts empty rather than as a zero rectangle, which would pull the origin into the
    // result. At least one piece must be there, since the box is read unchecked.
    Vec2 piecesCenter() {
        std::optional<Rect> box;
        carriage.each([&box](CutoffPiece& piece) {
            box = box ? box->united(piece.contentBounds()) : piece.contentBounds();
            return false;
        });
        return box->center();
    }

    // Declared before the carriage, which is initialised from it.
    Group& holder = stage().add<Group>();
    LegacyCarriage& carriage = holder.add<LegacyCarriage>("wheel_component");
};

TEST_F(LegacyCarriageTest, WalksItsPiecesInOrderUntilAVisitSaysStopAndNeverTheOutline) {
    std::vector<std::string> visited;
    carriage.each([&visited](CutoffPiece& piece) {
        visited.push_back(piece.name());
        return visited.size() == 2;
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"piece1", "piece2"}));
    // Three, although the carriage has four children with the outline.
    EXPECT_EQ(carriage.getChildrenNum(), 3);
    EXPECT_EQ(carriage.getPaints(), (std::vector<Color>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    const auto data = carriage.toData();
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[2].position, (Vec2{400, 100}));
    EXPECT_EQ(data[2].outline, square());
    // In the carriage (440, 140) lies within the third piece, which spans 350 to 450 and 50 to
    // 150. The next point, 300 across, falls in the gap between 50 and 350.
    EXPECT_TRUE(carriage.shapeContains({1000 + 440, 1000 + 140}));
    EXPECT_FALSE(carriage.shapeContains({1000 + 300, 1000}));
}

TEST_F(LegacyCarriageTest, CentringMovesTheOriginOntoThePiecesAndNothingOnTheScreen) {
    carriage.selectedOutline->removeSelf();
    const Vec2 before = piecesCenter();
    // The pieces span -250 to 450 across and -50 to 150 down, so their middle is (100, 50) from
    // the holder's origin.
    ASSERT_THAT(before, IsNear(Vec2{1000 + 100, 1000 + 50}));
    // A move by nothing still brings the origin to the middle of the pieces, which shift back by
    // as much and so stay put on the screen.
    carriage.translate({0, 0});
    EXPECT_THAT(piecesCenter(), IsNear(before));
    EXPECT_THAT(carriage.localToContent(), IsNear(before));
    carriage.translate({30, -20});
    EXPECT_THAT(piecesCenter(), IsNear(before + Vec2{30, -20}));

    carriage.centering();
    carriage.translateTo({0, 0});
    EXPECT_THAT(piecesCenter(), IsNear(holder.localToContent()));
}

TEST_F(LegacyCarriageTest, APieceComesInPlainlyOrKeepingItsPlaceOnTheScreen) {
    carriage.selectedOutline->removeSelf();
    carriage.setScaleXY({2, 2});
    auto& plain = stage().add<CutoffPiece>(square(), Color{1, 1, 0}, Vec2{10, 20});
    // With true the piece keeps its numbers, not its place: (10, 20) now counts in the carriage's
    // doubled units, and the carriage is not centred again.
    carriage.addCutoff(plain, true);
    EXPECT_EQ(plain.position(), (Vec2{10, 20}));
    EXPECT_EQ(carriage.position(), (Vec2{0, 0}));

    auto& kept = stage().add<CutoffPiece>(square(), Color{0, 1, 1}, Vec2{1500, 300});
    kept.setRotation(30);
    const Rect onScreen = kept.contentBounds();
    // The first piece is the witness that the others stay put while the origin moves under them.
    const Rect others = carriage.getChildren()[0]->contentBounds();
    carriage.addCutoff(kept);
    EXPECT_THAT(kept.contentBounds(), IsNear(onScreen, 1e-6));
    EXPECT_THAT(carriage.getChildren()[0]->contentBounds(), IsNear(others, 1e-6));
    EXPECT_THAT(carriage.localToContent(), IsNear(piecesCenter(), 1e-6));
    EXPECT_DOUBLE_EQ(kept.rotation(), 30);

    // Adding a piece that is already in the carriage moves it to the end of the list.
    carriage.addCutoff(*carriage.getChildren()[0], true);
    EXPECT_EQ(carriage.getChildren().back()->name(), "piece1");
}

TEST_F(LegacyCarriageTest, ItsPiecesFollowAFingerOnlyWhileItLetsThem) {
    carriage.setDraggable(true);
    // Asking twice must not make the piece follow twice: a drag of (100, 60) still moves it by
    // (100, 60).
    carriage.setDraggable(true);
    CutoffPiece& middle = *carriage.getChildren()[1];
    drag({1000, 1000}, {1100, 1060});
    EXPECT_THAT(middle.position(), IsNear(Vec2{100, 60}));
    carriage.setDraggable(false);
    // Starts where the piece now stands, so the finger does touch it and only the switch keeps it
    // still.
    drag({1100, 1060}, {1300, 1060});
    EXPECT_THAT(middle.position(), IsNear(Vec2{100, 60}));
}

TEST_F(LegacyCarriageTest, TheBoundaryPointIsTheMiddleOfTheOutlinePointsOnAnEdge) {
    const auto onEdge = [](Vec2 point, double edge) { return std::abs(point.x - edge) < 1e-6; };
    // Only the two right corners of the third piece, (450, 50) and (450, 150), lie on the edge,
    // and their mean is (450, 100).
    EXPECT_THAT(carriage.getShapeBoundaryPoint(Bound::XMax, onEdge), IsNear(Vec2{1000 + 450, 1000 + 100}));
    // No point passes, so there is nothing to average and both coordinates are NaN.
    const Vec2 none = carriage.getShapeBoundaryPoint(Bound::YMin, [](Vec2, double) { return false; });
    EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y));
}

TEST_F(LegacyCarriageTest, ScaleValueCountsFromTheOwnersStart) {
    carriage.setScaleXY({0.8, 0.8});
    // Without a start value the answer is 0, whatever the scale.
    EXPECT_EQ(carriage.getScaleValue(), 0);
    carriage.initScaleValue = 0.5;
    EXPECT_NEAR(carriage.getScaleValue(), 0.3, 1e-12);
    // A scale passed in takes the place of the carriage's own: 1.5 - 0.5 = 1.
    EXPECT_NEAR(carriage.getScaleValue(1.5), 1, 1e-12);
}

TEST_F(LegacyCarriageTest, ClearingAsksEachPieceOnceAndTakesAStubbornOneAlong) {
    auto& stubborn = carriage.add<StubbornPiece>(square(), Color{1, 1, 1}, Vec2{0, 300});
    const Handle<DisplayObject> outline = carriage.selectedOutline;
    const Handle<LegacyCarriage> self = carriage;
    carriage.clearSelf();
    EXPECT_EQ(stubborn.asked, 1);
    EXPECT_FALSE(outline);
    EXPECT_FALSE(self);
}

TEST_F(LegacyCarriageTest, EachPieceIsDrawnInItsPaint) {
    // The outline was added last and would otherwise be in the picture with the pieces.
    carriage.clearSelectedOutline();
    const Bitmap picture =
        renderer().capture(stage(), {.area = Rect::around({1000, 1000}, {1200, 400}), .pixelsPerUnit = 1}).value();
    // The captured area is 1200 by 400 around (1000, 1000), so its top left corner is (400, 800),
    // and one unit is one pixel.
    const auto at = [&](Vec2 point) {
        return picture.at(static_cast<int>(point.x - 400), static_cast<int>(point.y - 800));
    };
    EXPECT_EQ(at({800, 1000}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(at({1000, 1000}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(at({1400, 1100}), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(at({1300, 1000}).a, 0);
}

}  // namespace
}  // namespace dz
