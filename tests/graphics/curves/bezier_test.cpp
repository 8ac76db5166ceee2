/*
 * Checks curves against points worked out by hand: evaluation, splitting, raising the degree and
 * the derivative. Then it checks the sampler, which walks a curve in equal steps of its parameter,
 * hands each point to an optional callback and can draw circles on the stage. The curve tests need
 * no engine, but the sampler tests run within one.
 */
#include "graphics/curves/bezier.h"

#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(Bezier, ControlPointsComeInPairs) {
    EXPECT_EQ(Bezier({1, 2}).degree(), 0);
    // Two numbers make a point and a leftover one is dropped, so five numbers give two points and
    // degree 1.
    EXPECT_EQ(Bezier({1, 2, 3, 4, 5}).degree(), 1);
    const Bezier point({3, 4});
    for (const double t : {0.0, 0.3, 1.0}) EXPECT_EQ(point.eval(t), (Vec2{3, 4}));
    const Bezier curve({0, 0, 1, 1, 2, 2, 3, 3});
    // Points are counted from 1 and both ends are included.
    EXPECT_THAT(curve.controlPolygon(2, 3), ElementsAre(1, 1, 2, 2));
    EXPECT_THAT(curve.controlPolygon(), ElementsAre(0, 0, 1, 1, 2, 2, 3, 3));
}

TEST(Bezier, EvaluationAndItsRange) {
    const Bezier quadratic({0, 0, 10, 0, 10, 10});
    // The midpoints of the two sides are (5, 0) and (10, 5), and halfway between them lies (7.5,
    // 2.5).
    EXPECT_THAT(quadratic.eval(0.5), IsNear(Vec2{7.5, 2.5}));
    EXPECT_THAT(quadratic.eval(1), IsNear(Vec2{10, 10}));
    for (const double t : {-0.01, 1.01}) {
        EXPECT_THROW(
            {
                try {
                    quadratic.eval(t);
                } catch (const std::exception& error) {
                    EXPECT_STREQ(error.what(), "t must be in the range [0:1]");
                    // Thrown again so that the outer check still sees the exception after its
                    // message has been compared.
                    throw;
                }
            },
            std::exception);
        // Subdividing changes the curve in place, so the attempt is made on a copy.
        Bezier copy = quadratic.clone();
        EXPECT_THROW(copy.subdivide(t), std::exception);
    }
}

TEST(Bezier, SubdivisionKeepsBothHalvesAsOneCurve) {
    Bezier quadratic({0, 0, 10, 0, 10, 10});
    quadratic.subdivide();
    EXPECT_EQ(quadratic.degree(), 5);
    // The halves have three points each and the split point (7.5, 2.5) stands twice, so six points
    // count as degree 5.
    EXPECT_THAT(quadratic.controlPolygon(), ElementsAre(0, 0, 5, 0, 7.5, 2.5, 7.5, 2.5, 10, 5, 10, 10));

    const Bezier cubic({0, 0, 0, 10, 10, 10, 10, 0});
    // Each round doubles the four points, giving 8, 16 and 32, with two numbers to a point. The
    // curve itself is left as it was.
    for (const auto& [iterations, points] : {std::pair{1, 8}, {2, 16}, {3, 32}}) {
        EXPECT_EQ(cubic.polygon(iterations).size(), 2u * points);
    }
    EXPECT_EQ(cubic.degree(), 3);
}

TEST(Bezier, RaisingTheDegreeKeepsTheShape) {
    Bezier line({0, 0, 10, 0});
    line.degreeUp();
    EXPECT_THAT(line.controlPolygon(), ElementsAre(0, 0, 5, 0, 10, 0));

    const Bezier cubic({0, 0, 0, 10, 10, 10, 20, -5});
    Bezier raised = cubic.clone();
    raised.degreeUp();
    raised.degreeUp();
    EXPECT_EQ(raised.degree(), 5);
    // Two raises add two control points, yet the curve has to pass through the same places at the
    // same parameters.
    for (const double t : {0.0, 0.2, 0.5, 0.9, 1.0}) EXPECT_THAT(raised.eval(t), IsNear(cubic.eval(t), 1e-9));
}

TEST(Bezier, TheDerivativeIsOneDegreeLower) {
    const Bezier quadratic({0, 0, 10, 0, 10, 10});
    const Bezier slope = quadratic.derivation();
    // Each point is the degree times a difference of neighbours: 2 * (10, 0) and 2 * (0, 10).
    EXPECT_THAT(slope.controlPolygon(), ElementsAre(20, 0, 0, 20));
    // The slope halfway, against a difference of the curve.
    const Vec2 ahead = quadratic.eval(0.5001), behind = quadratic.eval(0.4999);
    EXPECT_THAT(slope.eval(0.5), IsNear((ahead - behind) / 0.0002, 1e-6));

    Bezier moved = quadratic.clone();
    moved.translate(1, -1);
    EXPECT_THAT(moved.controlPolygon(), ElementsAre(1, -1, 11, -1, 11, 9));
    // The clone has points of its own, so moving it leaves the original alone.
    EXPECT_THAT(quadratic.controlPolygon(), ElementsAre(0, 0, 10, 0, 10, 10));
}

class BezierPointsTest : public EngineTest {};

TEST_F(BezierPointsTest, SamplesStartAtTheStartAndStopShortOfTheEnd) {
    BezierPoints points;
    EXPECT_EQ(points.step(), 150);
    EXPECT_EQ(points.new1({0, 0}, {150, 0}).size(), 150u);
    points.setStep(4);
    std::vector<double> seen;
    // With four steps t is 0, 0.25, 0.5 and 0.75. These control points give x = 40 * (3t² - 2t³),
    // which is 6.25 at t = 0.25; the end at t = 1 is never sampled.
    const auto cubic = points.new3({0, 0}, {0, 0}, {40, 0}, {40, 0}, [&](double x, double) { seen.push_back(x); });
    EXPECT_THAT(cubic,
                ElementsAre(IsNear(Vec2{0, 0}), IsNear(Vec2{6.25, 0}), IsNear(Vec2{20, 0}), IsNear(Vec2{33.75, 0})));
    EXPECT_THAT(seen, ElementsAre(0, 6.25, 20, 33.75));
    EXPECT_THAT(points.new1({0, 0}, {8, 4}),
                ElementsAre(IsNear(Vec2{0, 0}), IsNear(Vec2{2, 1}), IsNear(Vec2{4, 2}), IsNear(Vec2{6, 3})));

    bool called = false;
    // A count passed in the call overrides the step that was set, and 0 yields no points and no
    // callbacks.
    EXPECT_TRUE(points.new2({0, 0}, {1, 1}, {2, 0}, 0, [&](double, double) { called = true; }).empty());
    EXPECT_FALSE(called);
    EXPECT_THAT(points.new2({0, 0}, {10, 10}, {20, 0}, 2), ElementsAre(IsNear(Vec2{0, 0}), IsNear(Vec2{10, 5})));
}

TEST_F(BezierPointsTest, DebugDrawsACircleOnEverySample) {
    BezierPoints points;
    points.setStep(3);
    const int before = engine().stage().numChildren();
    points.new1({0, 0}, {30, 0});
    EXPECT_EQ(engine().stage().numChildren(), before);
    points.setDebug(true);
    points.new1({0, 0}, {30, 0});
    ASSERT_EQ(engine().stage().numChildren(), before + 3);
    // The second of three samples on a line of 30 lies at 10. Its circle is 20 across and centred
    // on the sample.
    EXPECT_THAT(engine().stage().child(before + 1).contentBounds().center(), IsNear(Vec2{10, 0}));
    EXPECT_THAT(engine().stage().child(before + 1).contentBounds().size(), IsNear(Vec2{20, 20}));
}

}  // namespace
}  // namespace dz
