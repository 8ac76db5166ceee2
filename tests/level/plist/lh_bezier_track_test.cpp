/*
 * Builds bezier nodes from plist text and checks how their onLoad text is read, how a line becomes
 * a road or a ground, and which fixture follows from it. The text is parsed into a dictionary,
 * detectTrack turns that into options, and bezierWithDictionary puts the track on the stage. Holes
 * have to be set before createViewWithHole, which cuts the ground and settles the fixture. That
 * fixture is a description, and a body stands only after createPhysicObjectForSprite. The tests of
 * parsing, orientation and outlines call free functions and need no stage.
 */
#include <sstream>

#include "engine/display/outline_shapes.h"
#include "engine/physics/physics.h"
#include "graphics/image.h"
#include "level/plist/lh_bezier.h"
#include "level/plist/lh_bezier_track.h"
#include "support/engine/engine_test.h"
#include "support/level/plist_build.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr const char* GROUND = "assets/levels/godot/ground/100.png";

// The defaults describe a level road 2000 wide at y 1000. Tests name the fields they change, and
// such initializers must follow the order of declaration, so moving a field here breaks them. The
// filter numbers are doubles so that a test can also write values which no integer field holds.
struct Node {
    std::string name = "road";
    std::string onLoad = "prop,track=300.png";
    std::vector<Vec2> points = {{0, 1000}, {2000, 1000}};
    int type = 0;
    double group = 0;
    double category = 1;
    double mask = 65535;
};

// Braces are doubled for the formatter, so the four before the colour print as two and the text
// reads {{1, 0.5}, {0.25, 1}}. The arguments follow the order of the text and not that of the
// struct: category comes before group, and the name comes last.
LHDictionary node(const Node& n) {
    const std::string text = fmt::format(
        "<dict>\n<key>CustomClassInfo</key>\n<dict>\n<key>ClassName</key>\n<string>Default</string>\n"
        "<key>ClassRepresentation</key>\n<dict>\n<key>onLoad</key>\n<string>{}</string>\n</dict>\n</dict>\n"
        "<key>NodeType</key>\n<string>LHBezier</string>\n"
        "<key>PhysicsProperties</key>\n<dict>\n<key>Category</key>\n<integer>{}</integer>\n"
        "<key>Density</key>\n<real>2</real>\n<key>Friction</key>\n<real>0.2</real>\n"
        "<key>Group</key>\n<integer>{}</integer>\n<key>Mask</key>\n<integer>{}</integer>\n"
        "<key>Restitution</key>\n<real>0.5</real>\n<key>Type</key>\n<integer>{}</integer>\n</dict>\n"
        "<key>TextureProperties</key>\n<dict>\n<key>Color</key>\n<string>{{{{1, 0.5}}, {{0.25, 1}}}}</string>\n"
        "<key>Curves</key>\n{}<key>IsClosed</key>\n<false/>\n<key>IsDrawable</key>\n<true/>\n"
        "<key>UniqueName</key>\n<string>{}</string>\n</dict>\n</dict>\n",
        n.onLoad, n.category, n.group, n.mask, n.type, lhCurves(n.points), n.name);
    std::istringstream file(text);
    return LHDictionary::initWithContentOfFile(file);
}

class LHBezierTrackTest : public EngineTest {
protected:
    LHBezierTrack& track(const Node& n, std::vector<Handle<Group>> holes = {}) {
        const LHDictionary dict = node(n);
        std::optional<TrackOptions> options = detectTrack(dict);
        EXPECT_TRUE(options && options->isBezierTrack);
        LHBezierTrack& made = LHBezierTrack::bezierWithDictionary(stage(), dict, *options);
        // The cut is made while the view is created, so holes set after that call would come too
        // late for it.
        if (!holes.empty()) made.holes = std::make_shared<std::vector<Handle<Group>>>(std::move(holes));
        made.createViewWithHole();
        return made;
    }

    // Makes a plain bezier, not a track, from the ring. Its callers close the ring by repeating
    // the first point at the end, and they pass the result to track() themselves.
    Group& hole(const std::vector<Vec2>& ring) {
        const LHDictionary dict = node({.name = "hole", .onLoad = "prop,hole=road", .points = ring});
        return *LHBezier::bezierWithDictionary(stage(), dict, detectTrack(dict));
    }
};

TEST(LHBezierTrackOptions, ReadOnLoadTextsAsActions) {
    using Actions = std::map<std::string, OnLoadAction, std::less<>>;
    // Semicolons part the actions and commas part the pieces of one action, the first piece being
    // its name. Spaces and line breaks round a piece fall away, so " track = 300.png" gives the
    // key "track" and the value "300.png".
    const std::vector<std::pair<std::string, Actions>> cases{
        {"prop, track = 300.png,\nground=100.png", {{"prop", {{"track", "300.png"}, {"ground", "100.png"}}}}},
        // A brace group is taken whole, commas and all; the text around its placeholder goes.
        {"move,to=x{1,2},t=3;prop,isClosed=1",
         {{"move", {{"to", "{1,2}"}, {"t", "3"}}}, {"prop", {{"isClosed", "1"}}}}},
        {"a,k={x={y}};;b", {{"a", {{"k", "{x={y}}"}}}, {"b", {}}}},
        // The last "=" splits; pieces without one and empty ones are skipped; a repeated action keeps the last.
        {"prop,a=b=c,flag,,x=1;prop,y=2", {{"prop", {{"y", "2"}}}}},
        {"prop,a=b=c,flag,,x=1", {{"prop", {{"a=b", "c"}, {"x", "1"}}}}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseOnLoadActions(text), expected) << text;
}

TEST(LHBezierTrackOptions, DetectTellsRoadsAndGroundsFromOtherProps) {
    // There are three possible answers. A prop action with a ground or a track of some kind gives
    // options marked as a track, another prop action gives options without that mark, and a text
    // with no prop action gives nothing at all.
    EXPECT_TRUE(detectTrack(node({.onLoad = "prop,ground=100.png"}))->isBezierTrack);
    EXPECT_TRUE(detectTrack(node({.onLoad = "rotate,a=1;prop,left_track=300.png"}))->isBezierTrack);
    const std::optional<TrackOptions> hole = detectTrack(node({.onLoad = "prop,hole=A"}));
    ASSERT_TRUE(hole);
    EXPECT_FALSE(hole->isBezierTrack);
    EXPECT_EQ(hole->text("hole"), "A");
    EXPECT_FALSE(detectTrack(node({.onLoad = "rotate,a=1"})));
    EXPECT_FALSE(detectTrack(node({.onLoad = ""})));
}

TEST(LHBezierTrackOptions, OrientOutlineTurnsClosedLinesClockwiseOnScreen) {
    const std::vector<Vec2> clockwise{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vec2> counter{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    // Closed lines that repeat their start point last, as the editor's closed curves do.
    const std::vector<Vec2> counterRepeated{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    const std::vector<Vec2> clockwiseRepeated{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    struct Case {
        std::vector<Vec2> points;
        bool reverse;
        bool isTurned;
    };
    // Without reverse the result runs clockwise on screen, and with it the other way. A line that
    // already runs as wanted is left alone. Turning reverses the whole list, so an open list also
    // gets a new first point: the counter-clockwise square starts at (0, 0) and comes out starting
    // at (10, 0). One that repeats its start keeps it.
    for (const auto& [points, reverse, isTurned] : std::vector<Case>{{clockwise, false, false},
                                                                     {counter, false, true},
                                                                     {clockwise, true, true},
                                                                     {counter, true, false},
                                                                     {counterRepeated, false, true},
                                                                     {clockwiseRepeated, false, false},
                                                                     {clockwiseRepeated, true, true}}) {
        std::vector<Vec2> oriented = points;
        orientOutline(oriented, reverse);
        std::vector<Vec2> expected = points;
        if (isTurned) std::ranges::reverse(expected);
        EXPECT_EQ(oriented, expected) << points.size() << " points, reverse " << reverse;
    }
}

TEST(LHBezierTrackOptions, GroundOutlinesTakeEveryStepAndCloseDownwards) {
    std::vector<Vec2> ten;
    for (int i = 0; i < 10; ++i) ten.push_back({i * 10.0, 100.0 + 20 * i});
    std::vector<Vec2> eleven = ten;
    eleven.push_back({100, 300});
    const auto xs = [](const std::vector<Vec2>& outline) {
        std::vector<double> list;
        for (const Vec2 p : outline) list.push_back(p.x);
        return list;
    };
    // A step of 3 takes the points 0, 3, 6 and 9. Of ten points, number 9 is the last and must not
    // be added twice. Of eleven, number 10 is missed by the step and is added, so that the outline
    // still reaches the end of the line.
    EXPECT_THAT(xs(createGroundOutline(ten, 3, 0, true)), ElementsAre(0, 30, 60, 90));
    EXPECT_THAT(xs(createGroundOutline(eleven, 3, 0, true)), ElementsAre(0, 30, 60, 90, 100));
    // The five points taken are followed by two bottom corners, first below the end and then below
    // the start, which brings the outline back round. Both lie at 800, which is 300 + 500,
    // measured from the last and lowest point and not from the first one at y 100.
    const std::vector<Vec2> open = createGroundOutline(eleven, 3, 500, false);
    ASSERT_EQ(open.size(), 7u);
    EXPECT_EQ(open[5], Vec2(100, 800));
    EXPECT_EQ(open[6], Vec2(0, 800));
}

TEST_F(LHBezierTrackTest, BeziersAndTracksReadTheSameLook) {
    for (const bool drawable : {true, false}) {
        SCOPED_TRACE(drawable ? "drawable" : "hidden");
        const LHDictionary texture = lhDict({{"UniqueName", lhValue("rail")},
                                             {"IsClosed", lhValue(true)},
                                             {"IsTile", lhValue(true)},
                                             {"IsSimpleLine", lhValue(true)},
                                             {"IsPath", lhValue(false)},
                                             {"Tag", lhValue(6)},
                                             {"Color", lhValue("{{1, 0.5}, {0.25, 1}}")},
                                             {"LineWidth", lhValue(3.5)},
                                             {"LineColor", lhValue("{{0.1, 0.2}, {0.3, 1}}")},
                                             {"ZOrder", lhValue(4)},
                                             {"IsDrawable", lhValue(drawable)}});
        auto& bezier = stage().add<LHBezier>(texture);
        // The bezier is given the texture dictionary itself, while the track expects it under
        // "TextureProperties". Both must read the same values from it.
        auto& track = stage().add<LHBezierTrack>(lhDict({{"TextureProperties", lhValue(texture)}}), TrackOptions{});
        for (const auto* node : std::initializer_list<const Group*>{&bezier, &track}) {
            // The look is a base beside Group and not above it, so reaching it from a Group
            // pointer takes a dynamic cast.
            const auto& look = dynamic_cast<const LHBezierLook&>(*node);
            EXPECT_EQ(look.lhUniqueName, "rail");
            EXPECT_TRUE(look.lhIsClosed && look.lhIsTile && look.lhIsLine);
            EXPECT_FALSE(look.lhIsPath);
            EXPECT_EQ(look.lhTag, 6);
            EXPECT_EQ(look.lhColor, (LHRect{{1, 0.5}, {0.25, 1}}));
            EXPECT_EQ(look.lhLineWidth, 3.5);
            EXPECT_EQ(look.lhLineColor, (LHRect{{0.1, 0.2}, {0.3, 1}}));
            EXPECT_EQ(look.lhZOrder, 4);
            EXPECT_EQ(node->isVisible(), drawable);
        }
        bezier.removeSelf();
        // Removal sets the look back to its defaults, so whoever still needs the name or the
        // colours has to copy them before removing the node.
        EXPECT_EQ(bezier.lhUniqueName, "");
        EXPECT_FALSE(bezier.lhIsClosed);
        EXPECT_EQ(bezier.lhLineColor, LHRect{});
        track.removeSelf();
    }
}

TEST_F(LHBezierTrackTest, SpacingAndStepsBelowTheirRangeReadAsAbsent) {
    const Node plain{.onLoad = "prop,ground=100.png"};
    const std::vector<Vec2> spaced = *track(plain).lhBezierEvenlyPoints;
    EXPECT_EQ(spaced.size(), 5u);  // 512 apart over 2000, and the end
    const size_t triangles = track(plain).ground()->indices().size();
    // Zero, a negative number, "nan" and text that is no number are all treated as if the key were
    // absent. Zero or a negative spacing could never advance along the line.
    for (const std::string bad : {"0", "-4", "nan", "x"}) {
        LHBezierTrack& made = track({.onLoad = "prop,ground=100.png,spacing=" + bad});
        EXPECT_EQ(*made.lhBezierEvenlyPoints, spaced) << bad;
        EXPECT_EQ(made.spacing, 512) << bad;
    }
    // A step is a count of points: below 1 it is every point.
    for (const std::string bad : {"0", "-2", "0.5", "x"}) {
        LHBezierTrack& made = track({.onLoad = "prop,ground=100.png,step=" + bad});
        EXPECT_EQ(made.ground()->indices().size(), triangles) << bad;
    }
    // A valid step must make a difference, or the equalities above would also hold for an option
    // that is ignored.
    EXPECT_LT(track({.onLoad = "prop,ground=100.png,step=2"}).ground()->indices().size(), triangles);
    // Beyond an int, a step takes the first point and the last, as any step past the points does.
    EXPECT_EQ(track({.onLoad = "prop,ground=100.png,step=1e300"}).ground()->indices().size(),
              track({.onLoad = "prop,ground=100.png,step=1000"}).ground()->indices().size());
}

TEST_F(LHBezierTrackTest, FilterNumbersBeyondTheirFieldsTakeTheDefaultWithALineThatNamesThem) {
    testing::internal::CaptureStdout();
    // 70000 is more than the 65535 that sixteen bits hold, and 1e300 fits no integer, so both fall
    // back to their defaults and are reported. A category of -1 is accepted as all bits set and is
    // not mentioned.
    const LHBezierTrack& made = track({.group = 1e300, .category = -1, .mask = 70000});
    const std::string console = testing::internal::GetCapturedStdout();
    // All bits in the category; the mask's default is every category, and the track's own group stands for none.
    EXPECT_EQ(made.lhFixture->filter, (CollisionFilter{65535, 65535, -11}));
    for (const char* key : {"Mask", "Group"}) EXPECT_THAT(console, testing::HasSubstr(key));
    EXPECT_THAT(console, testing::Not(testing::HasSubstr("Category")));
}

TEST_F(LHBezierTrackTest, TrackFixturesTakeFrictionOneAndKeepTracksApart) {
    struct Case {
        Node node;
        std::optional<BodyType> type;
        std::int16_t group;
        LHTrackFixture::Shape shape;
    };
    // For isRect, isCircle and nophysic the presence of the key counts and not its value:
    // "isRect=0" still gives a box, an empty "isCircle=" a circle and "nophysic=0" no fixture. A
    // group of 0 becomes -11, while a group set in the file, such as 3, is kept. Type 3 yields no
    // fixture.
    const std::vector<Case> cases{
        {{.type = 0, .group = 0}, BodyType::Static, -11, LHTrackFixture::Shape::Shapes},
        {{.type = 1, .group = 3}, BodyType::Kinematic, 3, LHTrackFixture::Shape::Shapes},
        {{.onLoad = "prop,track=300.png,isRect=0", .type = 2}, BodyType::Dynamic, -11, LHTrackFixture::Shape::Box},
        {{.onLoad = "prop,track=300.png,isCircle=", .type = 0}, BodyType::Static, -11, LHTrackFixture::Shape::Circle},
        {{.type = 3}, std::nullopt, 0, {}},
        {{.onLoad = "prop,track=300.png,nophysic=0"}, std::nullopt, 0, {}},
    };
    for (const auto& [n, type, group, shape] : cases) {
        const LHBezierTrack& made = track(n);
        ASSERT_EQ(made.lhFixture.has_value(), type.has_value()) << n.onLoad << " type " << n.type;
        if (!type) continue;
        EXPECT_EQ(made.lhFixture->type, *type);
        // The file asks for a friction of 0.2, but a track sets 1. Density and bounce are passed
        // on as they were written.
        EXPECT_EQ(made.lhFixture->friction, 1);
        EXPECT_EQ(made.lhFixture->density, 2);
        EXPECT_EQ(made.lhFixture->bounce, 0.5);
        EXPECT_EQ(made.lhFixture->filter.groupIndex, group);
        EXPECT_EQ(made.lhFixture->shapeType, shape);
    }
}

TEST_F(LHBezierTrackTest, ARoadTakesItsTextureAndTheBeziersColour) {
    const LHBezierTrack& made = track({});
    ASSERT_TRUE(made.track());
    const auto& road = dynamic_cast<const RoadMesh&>(*made.track());
    EXPECT_EQ(road.textureName(), "assets/levels/godot/track/300.png");
    // The two pairs of the stored colour are read in turn as red and green, then blue and alpha.
    EXPECT_EQ(road.fillColor(), Color(1, 0.5, 0.25, 1));
    EXPECT_FALSE(made.ground());
    // A chain along the line, in the road mesh's own space.
    EXPECT_TRUE(made.lhFixture->indices.empty());
    EXPECT_EQ(made.lhFixture->vertices.size(), 5u);
    EXPECT_EQ(road.localToContent(made.lhFixture->vertices.front()), Vec2(0, 1000));
}

TEST_F(LHBezierTrackTest, ABallRestsOnTheRoadFromEitherSide) {
    physics().start();
    LHBezierTrack& road = track({});
    road.createPhysicObjectForSprite();
    for (const double side : {-1.0, 1.0}) {
        // The signs work together so that the ball falls towards the road. For -1 it starts at y
        // 800 with gravity towards larger y and rests at 980, and for 1 it starts at 1200 with
        // gravity turned round and rests at 1020. The road must hold from both sides.
        physics().setGravity({0, side * -9.8});
        auto& ball = stage().add<CircleShape>(20);
        ball.setPosition({1000, 1000 + side * 200});
        physics().addBody(ball, BodyType::Dynamic, Fixture{FixtureCircle{20}});
        step(180);
        EXPECT_NEAR(ball.y(), 1000 + side * 20, 3) << "from " << (side < 0 ? "above" : "below");
        ball.removeSelf();
    }
}

TEST_F(LHBezierTrackTest, AGroundIsFilledDownToItsDepthAndBecomesTriangles) {
    const LHBezierTrack& made = track({.onLoad = "prop,ground=100.png,groundHeightOffset=500"});
    ASSERT_TRUE(made.ground());
    // The line lies at y 1000 and the ground reaches 500 below it.
    EXPECT_EQ(made.ground()->contentBounds().yMax, 1500);
    const LHTrackFixture& fixture = *made.lhFixture;
    // The fixture has as many indices as the mesh that is drawn, so both are made of the same
    // number of triangles.
    EXPECT_EQ(fixture.indices.size(), made.ground()->indices().size());
    EXPECT_EQ(fixture.friction, 1);

    const LHBezierTrack& edge = track({.onLoad = "prop,ground=100.png,isEdge=1"});
    // With isEdge the ground is still filled on screen, but its fixture is a chain through the
    // five points of the line, without triangles.
    EXPECT_TRUE(edge.lhFixture->indices.empty());
    EXPECT_EQ(edge.lhFixture->vertices.size(), 5u);
}

TEST_F(LHBezierTrackTest, HolesCutTheGroundIntoTriangles) {
    // Flat ground 2000 wide from y 1000 down to 1500, with a hole inside it and one that cuts it in two.
    const Node ground{.onLoad = "prop,ground=100.png,groundHeightOffset=500,isEdge=1"};
    const std::vector<Vec2> inside{{400, 1200}, {600, 1200}, {600, 1300}, {400, 1300}, {400, 1200}};
    const std::vector<Vec2> across{{900, 900}, {1100, 900}, {1100, 1600}, {900, 1600}, {900, 900}};

    LHBezierTrack& whole = track(ground, {&hole(inside)});
    // One polygon keeps an edge ground's chain along its line.
    EXPECT_TRUE(whole.lhFixture->indices.empty());
    // The second hole spans y 900 to 1600 and so cuts through the full height of the ground, from
    // 1000 to 1500. Two pieces remain, and isEdge gives way to triangles, since one chain along
    // the line would close the gap again.
    LHBezierTrack& cut = track(ground, {&hole(inside), &hole(across)});
    ASSERT_TRUE(cut.ground());
    EXPECT_FALSE(cut.lhFixture->indices.empty());

    physics().start();
    // Only this track gets a body. The one before it has a fixture but was never turned into a
    // body, so the queries below meet the cut ground alone.
    cut.createPhysicObjectForSprite();
    // The points lie, in order, in the left piece, in the inner hole, in the gap between x 900 and
    // 1100, and in the right piece.
    for (const auto& [point, isSolid] : std::vector<std::pair<Vec2, bool>>{
             {{200, 1100}, true}, {{500, 1250}, false}, {{1000, 1250}, false}, {{1500, 1400}, true}}) {
        EXPECT_EQ(!physics().queryRegion(Rect::around(point, {2, 2})).empty(), isSolid) << point.x << "," << point.y;
    }
    // This hole covers the ground completely. With no polygon left, there is neither a mesh nor a
    // fixture, so callers must expect both to be empty.
    const LHBezierTrack& gone =
        track(ground, {&hole({{-100, 900}, {2100, 900}, {2100, 1600}, {-100, 1600}, {-100, 900}})});
    EXPECT_FALSE(gone.ground());
    EXPECT_FALSE(gone.lhFixture);
}

TEST_F(LHBezierTrackTest, GroundTexturesRepeatAtTheEditorsScaleAndTurn) {
    const Vec2 size = images().requireImageInfo(GROUND);
    LHBezierTrack& made = track({.onLoad = "prop,ground=100.png,gTilingScaleX=2,gTilingRotation=30"});
    const LHGroundMesh& ground = *made.ground();
    // The fill scale is a share of the mesh's bounds and not a size in pixels. A texture 100 wide,
    // doubled and laid on bounds 2000 wide, would give 200 / 2000 = 0.1.
    const Rect box = *ground.localBounds();
    // One repeat covers twice the texture's width and its height.
    EXPECT_NEAR(ground.fillScale().x, 2 * size.x / box.width(), 1e-9);
    EXPECT_NEAR(ground.fillScale().y, size.y / box.height(), 1e-9);
    EXPECT_EQ(ground.fillRotation(), 30);
}

TEST_F(LHBezierTrackTest, AMaterialChangeLeavesTheSharedTextureToOthers) {
    LHBezierTrack& first = track({.onLoad = "prop,ground=100.png"});
    LHBezierTrack& second = track({.onLoad = "prop,ground=100.png"});
    const TextureRef shared = second.ground()->texture();
    ASSERT_TRUE(shared);
    EXPECT_EQ(first.ground()->texture(), shared);
    // The change must give the first ground another texture and leave the shared one as it is.
    // Altering that object in place would change the second ground as well, and whatever the image
    // cache hands out later.
    first.ground()->changeMaterial(MeshMaterial::listed("assets/levels/godot/track/300.png"));
    EXPECT_NE(first.ground()->texture(), shared);
    EXPECT_EQ(second.ground()->texture(), shared);
    EXPECT_EQ(images().loadRepeatTexture(GROUND), shared);
}

}  // namespace
}  // namespace dz
