/*
 * Draws small scenes and checks the pixels that come out: fills, tints, blend modes, smooth edges,
 * masks, clips, batching, pixel counts and saved files. Most tests build shapes in the shared
 * scene, call look() for a bitmap at one pixel to a unit, and compare pixels at places counted
 * from the middle of the view, with y growing downwards. What look() returns is a snapshot, so a
 * test looks again after each change. Tests of counts and of the screen's own layout go through
 * the renderer instead, and switch on its counting or listing before the frame that they read.
 */
#include "engine/display/container.h"
#include "engine/display/mesh.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/text.h"
#include "engine/platform/unfinished_file.h"
#include "engine/render/image_sheet.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

using DrawingTest = PixelTest;

// The area that is covered, in pixels: a solid pixel counts 1 and one of alpha 128 about a half.
// At one pixel to a unit this can be compared with the area of a shape in units.
double inkOf(const Bitmap& pixels) {
    double ink = 0;
    for (const Pixel& pixel : std::span(pixels.data(), pixels.width() * pixels.height())) ink += pixel.a / 255.0;
    return ink;
}

TEST_F(DrawingTest, APictureStandsUprightAndTakesTintAndInheritedAlpha) {
    auto& image = addImage(quarters());
    View view = look();
    EXPECT_EQ(view.at(-50, -50), RED);
    EXPECT_EQ(view.at(49, -50), GREEN);
    EXPECT_EQ(view.at(-50, 49), BLUE);

    // A turn of 90 is clockwise, so the red upper left quarter moves to the upper right. The tint
    // multiplies each channel: white under {1, 0.5, 0} gives {255, 128, 0}. The scene's alpha
    // changes the alpha alone, as colours are read back without it multiplied in.
    image.setRotation(90);
    image.setFillColor({1, 0.5, 0});
    scene.setAlpha(0.5);
    view = look();
    EXPECT_THAT(view.at(25, -25), Looks({255, 0, 0, 128}));
    EXPECT_THAT(view.at(-25, 25), Looks({255, 128, 0, 128}));
}

TEST_F(DrawingTest, ATurnedPictureWithNoClearMarginHasSmoothEdges) {
    scene.add<RectShape>(quarters(), Vec2{200, 20}).setRotation(3);
    const View view = look();
    std::set<int> alphas;
    // The lower edge crosses this row of pixels. At 3 degrees it shifts by about one pixel in 20
    // columns, so a smooth edge covers nearly every column by a different amount, where a hard one
    // would give two alphas at most.
    for (int x = -10; x < 10; ++x) alphas.insert(view.at(x, 10).a);
    EXPECT_GT(alphas.size(), 8);
}

TEST_F(DrawingTest, BlendModes) {
    scene.add<RectShape>(Vec2{100, 100}, Color{0.8, 0.4, 0});
    auto& top = scene.add<RectShape>(Vec2{50, 50}, Color{0, 1, 1, 0.5});
    // The lower box is {204, 102, 0} and the upper one covers half. In green, Normal gives 102 / 2
    // + 255 / 2 = 179, Add 102 + 128 = 230, and Screen 0.4 + 0.5 - 0.4 * 0.5 = 0.7, or 179.
    // Multiply halves the red, where the upper colour has none. Erase keeps the colour and takes
    // the upper alpha away from the lower one's.
    const std::pair<BlendMode, Pixel> cases[] = {{BlendMode::Normal, {102, 179, 128, 255}},
                                                 {BlendMode::Add, {204, 230, 128, 255}},
                                                 {BlendMode::Multiply, {102, 102, 0, 255}},
                                                 {BlendMode::Screen, {204, 179, 128, 255}},
                                                 {BlendMode::Erase, {204, 102, 0, 127}}};
    for (const auto& [mode, expected] : cases) {
        top.setBlendMode(mode);
        EXPECT_THAT(look().at(0, 0), Looks(expected)) << static_cast<int>(mode);
    }
}

TEST_F(DrawingTest, FillsOfEveryKind) {
    auto& shape = scene.add<RectShape>(Vec2{100, 100});
    shape.setFill(Gradient{{1, 0, 0}, {0, 0, 1}, Gradient::Direction::Down});
    // The middle of this pixel lies 25.5 units down a box of 100, so the colour is 0.745 red and
    // 0.255 blue: 190 and 65.
    EXPECT_THAT(look().at(0, -25), Looks({190, 0, 65, 255}));

    // The frame is given in a sheet counted as 200 by 200, whatever the picture's own size, and
    // lies within its upper right quarter. Green in the lower left corner of the shape shows that
    // the frame alone fills it.
    const auto sheet = ImageSheet::create(quarters(), {Rect::at({110, 10}, {80, 80})}, Vec2{200, 200});
    shape.setFill(sheet->frame(0));
    EXPECT_EQ(look().at(-45, 45), GREEN);

    shape.setFill(quarters(), square(WHITE));
    EXPECT_EQ(look().at(10, -10), GREEN);
    EXPECT_EQ(look().at(30, -30), CLEAR);

    const TextureRef tile = quarters();
    // Only sideways does the picture repeat; above and below it, its edge rows are stretched on.
    // At half scale the point (-40, -40) falls in the right half of the repeat to the left, and
    // above the picture, so it takes the green of the top row.
    tile->setWrap(TextureWrap::Repeat, TextureWrap::ClampToEdge);
    shape.setFill(tile);
    shape.setFillScale({0.5, 0.5});
    EXPECT_EQ(look().at(-40, -40), GREEN);
    // The offset is counted in widths of the scaled picture, so 0.5 moves it by half a repeat and
    // red takes the place of green. A shift by half the shape would be a whole repeat and change
    // nothing.
    shape.setFillOffset({0.5, 0});
    EXPECT_EQ(look().at(-40, -40), RED);
    shape.setFillOffset({});
    shape.setFillRotation(90);
    EXPECT_EQ(look().at(10, -10), RED);
}

TEST_F(DrawingTest, OutlinesCoverTheirAreaAndHaveSmoothEdges) {
    auto& circle = scene.add<CircleShape>(40);
    // Smoothing widens a filled outline by about half a pixel, hence a radius of 40.5. The
    // tolerance of 40 is narrow enough to tell this from a bare radius of 40, whose area is about
    // 126 less.
    EXPECT_NEAR(inkOf(look().pixels), PI * 40.5 * 40.5, 40);
    EXPECT_THAT(look().at(28, 28).a, testing::AllOf(testing::Gt(20), testing::Lt(235)));

    circle.clearFill();
    circle.setStrokeWidth(4);
    // The stroke lies half inside and half outside the outline, from radius 38 to 42, which makes
    // an area of 2 * PI * 40 * 4.
    EXPECT_NEAR(inkOf(look().pixels), 2 * PI * 40 * 4, 20);
    circle.removeSelf();

    auto& corner = scene.add<PolygonShape>(std::vector<Vec2>{{0, 0}, {20, 0}, {20, 60}, {80, 60}, {80, 80}, {0, 80}});
    // A polygon is centred on its bounds, so the middle of the view is the point (40, 40) of the
    // list, in the notch of the L, and (-30, 0) is (10, 40), in its upright arm.
    EXPECT_EQ(look().at(-30, 0), WHITE);
    EXPECT_EQ(look().at(0, 0), CLEAR);
    corner.removeSelf();

    auto& line = scene.add<LineShape>(Vec2{-40, 10}, Vec2{0, 10});
    line.append({0, 40});
    line.setStrokeWidth(6);
    line.setStrokeColor({0, 0, 1});
    // A line, unlike the polygon, keeps its points where they were given: the added part runs down
    // x = 0 from y = 10 to 40. The two parts are 40 and 30 long, hence the ink of 70 * 6.
    EXPECT_EQ(look().at(1, 30), BLUE);
    EXPECT_NEAR(inkOf(look().pixels), 70 * 6, 10);
}

// Across a line, the pixels are solid within its width less one pixel and fade out over the pixel beyond that on each
// side; a line thinner than a pixel is as much fainter.
TEST_F(DrawingTest, AStrokeFadesOutOverOnePixelOnEitherSide) {
    struct Case {
        double width;
        double middle;
        bool isUpright;
    };
    const Case cases[] = {{0.5, 0.5, false}, {1, 0.3, false}, {2, 0, true}, {3.5, 0.25, false}, {6, 0.7, true}};
    for (const auto& [width, middle, isUpright] : cases) {
        scene.removeChildren();
        // Swaps the axes for an upright line, so that one expectation serves both directions. The
        // pixels are read 3 along, far from the ends, where only the distance across matters.
        const auto at = [&](double along, double across) {
            return isUpright ? Vec2{across, along} : Vec2{along, across};
        };
        auto& line = scene.add<LineShape>(at(-40, middle), at(40, middle));
        line.setStrokeWidth(width);
        line.setStrokeColor({1, 1, 1});
        const View view = look();
        const double solid = std::max(width - 1, 0.0) / 2;
        for (int across = -6; across <= 6; ++across) {
            const double away = std::abs(across + 0.5 - middle);
            // Measured from the middle of the pixel. With a width of 3.5 and the middle at 0.25,
            // solid is 1.25: the pixel at -1 is 0.75 away and full, the one at -2 is 1.75 away and
            // half covered, and the one at 2 is 2.25 away and clear.
            const double expected = std::clamp(solid + 1 - away, 0.0, 1.0) * std::min(width, 1.0) * 255;
            const Vec2 place = at(3, across);
            EXPECT_NEAR(view.at(place.x, place.y).a, expected, 2)
                << "width " << width << ", upright " << isUpright << ", " << across << " across";
        }
    }
}

TEST_F(DrawingTest, AMeshKeepsTheCoordinatesItWasGiven) {
    auto& mesh =
        scene.add<Mesh>(MeshData{.vertices = {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, .indices = {0, 1, 2, 0, 2, 3}});
    mesh.setFill(quarters());
    // The mesh is drawn around the middle of its first bounds, and the offset says where that was.
    // Placing the mesh at its offset, as below, brings the vertices back to the coordinates they
    // were given in.
    EXPECT_EQ(mesh.vertexOffset(), (Vec2{20, 20}));
    EXPECT_EQ(look().at(-10, -10), RED);

    mesh.setPosition(mesh.vertexOffset());
    // Moving a vertex widens the bounds to the left but must not centre the mesh again, or all the
    // other vertices would shift. The blue corner of the picture goes with the vertex.
    mesh.setVertex(3, {-40, 40});
    EXPECT_EQ(look().at(-30, 38), BLUE);
    EXPECT_THAT(mesh.contentBounds(), IsNear(Rect{-40, 0, 40, 40}));
    // Three vertices take indices 0 to 2, so an index of 3 has to be refused.
    EXPECT_THROW(scene.add<Mesh>(MeshData{.vertices = {{0, 0}, {1, 0}, {0, 1}}, .indices = {0, 1, 3}}), Error);
}

TEST_F(DrawingTest, MasksNestAndHideWhatTheyDoNotCover) {
    auto& image = addImage(quarters());
    // A mask works by its brightness: opaque black hides, white shows and grey lets half through.
    // It is 60 wide and centred, so x = -20 falls in its column 10, which is black, and x = 20 in
    // its column 50, which is grey. Beyond its edge, as at y = -31, everything is hidden.
    scene.setMask({painted(60, 60, [](int x, int) {
        return x < 20 ? BLACK : x < 40 ? WHITE : Pixel{128, 128, 128, 255};
    })});
    View view = look();
    EXPECT_EQ(view.at(-20, -10), CLEAR);
    EXPECT_EQ(view.at(-5, -10), RED);
    EXPECT_THAT(view.at(20, -10), Looks({0, 255, 0, 128}));
    EXPECT_EQ(view.at(-5, -31), CLEAR);

    // The image's own mask works within the scene's, so a pixel shows only where both let it
    // through.
    image.setMask({.texture = square(WHITE), .position = {0, 20}, .scale = {1, 0.5}});
    view = look();
    EXPECT_EQ(view.at(-5, 5), CLEAR);
    EXPECT_EQ(view.at(-5, 15), BLUE);
}

TEST_F(DrawingTest, AContainerClipsUprightOrTurned) {
    auto& container = scene.add<Container>(Vec2{60, 20});
    container.add<RectShape>(Vec2{200, 200});
    scene.add<RectShape>(Vec2{4, 4}).setPosition({-40, 40});
    // Exact, since upright edges on whole pixels have no partly covered ones. The small box lies
    // outside the container and is drawn after it, so it also shows that the clip ends with the
    // container's children.
    EXPECT_EQ(inkOf(look().pixels), 60 * 20 + 4 * 4);

    container.setRotation(45);
    // Turned by 45 degrees, the long side runs towards the lower right: (18, 18) is about 26 along
    // it, within the half length of 30, while (18, -18) is as far across it, beyond the half
    // height of 10.
    EXPECT_EQ(look().at(18, 18), WHITE);
    EXPECT_EQ(look().at(18, -18), CLEAR);
}

TEST_F(DrawingTest, APictureShownSmallIsAveragedAndSharpAgainWhenShownLarge) {
    auto& image = addImage(painted(801, 801, [](int x, int) { return x % 8 < 2 ? WHITE : BLACK; }));
    // Two columns in eight are white, so the average is 255 / 4, about 64. Sampling single columns
    // instead would give white or black.
    for (const double x : {-30, -7, 0, 21}) EXPECT_THAT(look().at(x, 0), Looks({64, 64, 64, 255}, 24));
    image.setSize({801, 801});
    // A width of 801 is odd, so the centred picture would start at -400.5; half a unit more puts
    // its columns on whole pixels. Pixel 0 then shows column 400, the first of a white pair, and
    // pixel 3 shows column 403, a black one.
    image.setX(0.5);
    EXPECT_EQ(look().at(0, 0), WHITE);
    EXPECT_EQ(look().at(3, 0), BLACK);
}

// Boxes drawn one after another with one picture may share what is made ready for it, but not their size or tint.
TEST_F(DrawingTest, NeighboursWithOnePictureKeepTheirOwnSizeTintAndAlpha) {
    const TextureRef stripes = painted(801, 801, [](int x, int) { return x % 8 < 2 ? WHITE : BLACK; });
    const auto add = [&](Vec2 size, Vec2 position) -> RectShape& {
        auto& image = scene.add<RectShape>(stripes, size);
        image.setPosition(position);
        return image;
    };
    add({50, 50}, {-25, -25});
    // This box shows the picture at its own size from x = 0 on, between boxes that show it much
    // smaller. Its stripes stay sharp only if it does not take over the reduced picture of its
    // neighbour.
    add({801, 801}, {400.5, 0});
    add({50, 25}, {-25, 12.5}).setFillColor({1, 0, 0});
    add({50, 25}, {-25, 37.5}).setAlpha(0.5);

    const View view = look();
    EXPECT_THAT(view.at(-30, -30), Looks({64, 64, 64, 255}, 24));
    EXPECT_EQ(view.at(0, 0), WHITE);
    EXPECT_EQ(view.at(3, 0), BLACK);
    EXPECT_THAT(view.at(-30, 10), Looks({64, 0, 0, 255}, 24));
    EXPECT_THAT(view.at(-30, 40), Looks({64, 64, 64, 128}, 24));
}

// A box with the paint of the box before it goes straight into that one's draw, unless something came between them,
// its clip differs or its edge needs smoothing, or that one joined an earlier draw than the last.
TEST_F(DrawingTest, ABoxLikeTheOneBeforeItKeepsTheOrderItsClipAndItsSmoothEdges) {
    const TextureRef red = square();
    scene.add<RectShape>(red, Vec2{100, 100}).setPosition({-40, -40});
    scene.add<CircleShape>(30).setFillColor(Color::grey(0));
    scene.add<RectShape>(red, Vec2{100, 100});
    View view = look();
    // The third box has the first one's paint but must not join its draw, or the disc would cover
    // it. At (24, 0) the disc shows through the clear margin of the picture.
    EXPECT_EQ(view.at(0, 0), RED);
    EXPECT_EQ(view.at(24, 0), BLACK);
    EXPECT_EQ(view.at(-45, -45), RED);

    // The third joins the first one's draw, past the blue one, which it does not overlap; the fourth is no part of the
    // blue one's draw.
    scene.removeChildren();
    scene.add<RectShape>(red, Vec2{40, 40}).setPosition({-30, -30});
    scene.add<RectShape>(Vec2{20, 20}, Color{0, 0, 1}).setPosition({30, -30});
    scene.add<RectShape>(red, Vec2{40, 40}).setPosition({-30, 30});
    scene.add<RectShape>(red, Vec2{40, 40}).setPosition({30, 30});
    view = look();
    EXPECT_EQ(view.at(30, -30), BLUE);
    EXPECT_EQ(view.at(-30, 30), RED);
    EXPECT_EQ(view.at(30, 30), RED);
    // The fourth box reaches from 10 to 50, so this point is inside it, in the clear margin of its
    // picture. Painted with the plain fill of the blue box's draw, it would be covered.
    EXPECT_EQ(view.at(15, 15), CLEAR);

    scene.removeChildren();
    scene.add<RectShape>(red, Vec2{100, 100}).setPosition({-40, -40});
    scene.add<Container>(Vec2{10, 10}).add<RectShape>(red, Vec2{100, 100});
    // The second box would show far more than 10 by 10 if it joined the first one's draw and lost
    // its container's clip.
    EXPECT_EQ(inkOf(look().pixels), 30 * 30 + 10 * 10);

    scene.removeChildren();
    const TextureRef edgeToEdge = quarters();
    scene.add<RectShape>(edgeToEdge, Vec2{40, 20}).setPosition({-25, 0});
    auto& turned = scene.add<RectShape>(edgeToEdge, Vec2{40, 20});
    turned.setPosition({25, 0});
    turned.setRotation(3);
    view = look();
    std::set<int> alphas;
    for (int x = 15; x < 35; ++x) alphas.insert(view.at(x, 10).a);
    EXPECT_GT(alphas.size(), 8);
}

// Large pictures are drawn in clear, flat, opaque and mixed patches.
TEST_F(DrawingTest, ALargePictureComesOutPixelForPixel) {
    // The slanting border, one row lower for every eight columns, makes patches that are partly
    // sky and partly ground. Below row 300 the colours vary and wrap at 256, so that a patch drawn
    // out of place or in one flat colour would show.
    const auto landscape = [](int x, int y) -> Pixel {
        if (y < 100 + x / 8) return x > 300 ? Pixel{255, 255, 255, 51} : CLEAR;
        return y > 300 ? Pixel{std::uint8_t(x), std::uint8_t(y), 0, 255} : GREEN;
    };
    const TextureRef texture = painted(600, 400, landscape);
    scene.add<RectShape>(texture);
    const Bitmap drawn = renderer().capture(scene, {.pixelsPerUnit = 1}).value();
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) ASSERT_THAT(drawn.at(x, y), Looks(landscape(x, y), 1)) << x << ", " << y;
    }
    scene.setAlpha(0.5);
    // At half alpha the patches that were opaque have to blend too: green over the red background
    // gives {127, 128, 0}, where a patch still drawn as opaque would hide the red.
    EXPECT_THAT(renderer().capture(scene, {.pixelsPerUnit = 1, .background = {1, 0, 0}})->at(100, 250),
                Looks({127, 128, 0, 255}));
}

TEST_F(DrawingTest, BatchingSavesDrawCallsAndKeepsTheOrder) {
    for (int i = 0; i < 40; ++i) {
        const Vec2 place{100.0 + 60 * i, 500};
        // The squares are 40 wide and 60 apart, so each overlaps only the small box laid on it.
        // All squares can therefore go into one call and the shapes without a picture into a
        // second one after it.
        scene.add<RectShape>(square(), Vec2{40, 40}).setPosition(place);
        scene.add<RectShape>(Vec2{10, 10}).setPosition(place);
        scene.add<CircleShape>(20).setPosition(-place);
    }
    renderer().drawFrame();
    EXPECT_EQ(renderer().drawCalls(), 2);

    scene.removeChildren();
    addImage(quarters());
    scene.add<RectShape>(Vec2{60, 60}, Color::grey(0));
    addImage(square(BLUE));
    EXPECT_EQ(look().at(0, 0), BLUE);
    EXPECT_EQ(look().at(25, 25), BLACK);
}

// A draw joins an earlier batch past one that it meets along an edge, but not past one with which it shares a pixel.
TEST_F(DrawingTest, ADrawJoinsAnEarlierBatchPastDrawsThatItOnlyMeets) {
    const TextureRef green = painted(10, 10, [](int, int) { return GREEN; });
    // How far the blue box reaches into the last green one, which starts at x = 22, and the draw
    // calls expected. Pixel 22 has its middle at 22.5: a reach of 0.4 stops short of it and leaves
    // two calls, while 0.6 covers it, so the last box needs a third call to stay on top.
    const std::pair<double, int> cases[] = {{0, 2}, {0.4, 2}, {0.6, 3}, {3, 3}};
    for (const auto& [reach, drawCalls] : cases) {
        scene.removeChildren();
        scene.add<RectShape>(green, Vec2{10, 10}).setPosition({7, 15});
        scene.add<RectShape>(Vec2{10 + reach, 10}, Color{0, 0, 1}).setPosition({17 + reach / 2, 15});
        scene.add<RectShape>(green, Vec2{10, 10}).setPosition({27, 15});
        // A capture draws at one pixel to a unit, and counts its draw calls into the last frame's.
        renderer().drawFrame();
        const int before = renderer().drawCalls();
        const View view = look();
        EXPECT_EQ(renderer().drawCalls() - before, drawCalls) << reach;
        EXPECT_EQ(view.at(21, 15), BLUE) << reach;
        EXPECT_EQ(view.at(22, 15), GREEN) << reach;
    }
}

TEST_F(DrawingTest, TheRendererCountsThePixelsItDrawsWithinTheScreenAndItsClips) {
    engine().resize(400, 300);
    renderer().countPixels(true);
    const Rect screen = engine().screen().bounds();
    const double k = engine().screen().pixelsPerUnit();
    const auto drawn = [&] {
        renderer().drawFrame();
        return renderer().pixelsDrawn();
    };
    // Smooth edges add a rim of about a pixel on either side of each side.
    const auto expectAbout = [&](double units, double side, const char* what) {
        const PixelsDrawn pixels = drawn();
        // The tolerance allows two pixels along each of four sides. Off the screen the side is
        // given as 0, so that nothing at all may be counted.
        EXPECT_NEAR(pixels.blended, units * k * k, 4 * side * k * 2) << what;
        EXPECT_EQ(pixels.opaque, 0) << what;
    };
    auto& box = scene.add<RectShape>(Vec2{100, 100}, Color{1, 0, 0});
    box.setPosition(screen.center());
    expectAbout(100 * 100, 100, "on the screen");
    box.setPosition({screen.xMin, screen.center().y});
    expectAbout(50 * 100, 100, "half off its left edge");
    box.setPosition({screen.xMin - 200, screen.center().y});
    expectAbout(0, 0, "off the screen");

    auto& container = scene.add<Container>(Vec2{60, 20});
    container.setPosition(screen.center());
    container.add<RectShape>(Vec2{200, 200});
    expectAbout(60 * 20, 60, "clipped by a container");
}

TEST_F(DrawingTest, TheBlendedDrawsOfAFrameCanBeListed) {
    engine().resize(400, 300);
    const Rect screen = engine().screen().bounds();
    scene.add<RectShape>(screen.size(), Color{0, 0, 1}).setPosition(screen.center());
    scene.add<RectShape>(screen.size() / 2, Color{1, 0, 0, 0.5}).setPosition(screen.center());
    renderer().drawFrame();
    EXPECT_TRUE(renderer().blendedDraws().empty());

    renderer().listBlendedDraws(true);
    renderer().countPixels(true);
    renderer().drawFrame();
    const auto listed = renderer().blendedDraws();
    ASSERT_EQ(listed.size(), 1);
    // Only the translucent box is listed, not the opaque one behind it. It is half the screen each
    // way, hence 200 * 150 pixels.
    EXPECT_EQ(listed[0].kernel, "COLOR");
    EXPECT_NEAR(listed[0].pixels, 200 * 150, 1);
    EXPECT_EQ(listed[0].pixels, renderer().pixelsDrawn().blended);
    EXPECT_EQ(listed[0].target, (PixelSize{400, 300}));
}

TEST_F(DrawingTest, TheScreenIsLetterboxedAndItsSpareAreaDrawnToo) {
    engine().resize(400, 150);
    scene.add<RectShape>(Vec2{200, 200}, Color{1, 0, 0}).setPosition({100, 100});
    // Lies to the left of x = 0, outside the area that the screen is fitted to, and shows in the
    // strip beside it. That area starts about 100 pixels in, where the red box has its left edge;
    // the strip is black where nothing is drawn.
    scene.add<RectShape>(Vec2{200, 200}, Color{0, 0, 1}).setPosition({-1000, 1948});
    const Bitmap screen = renderer().captureScreen();
    ASSERT_EQ(screen.size(), (PixelSize{400, 150}));
    EXPECT_EQ(screen.at(101, 0), RED);
    EXPECT_EQ(screen.at(98, 0), BLACK);
    EXPECT_EQ(screen.at(26, 149), BLUE);
}

TEST_F(DrawingTest, AnObjectIsSavedWholeFromOffScreenAndAFailureIsReported) {
    auto& clip = scene.add<Container>(Vec2{10, 10});
    clip.setPosition({-9000, 0});
    clip.setScale(2);
    auto& group = clip.add<Group>();
    group.add<RectShape>(Vec2{60, 30}).setVisible(false);
    group.add<RectShape>(Vec2{40, 30}, Color{1, 0, 0, 0.2});

    const auto file = engine().directories().documents / "saved.png";
    ASSERT_TRUE(renderer().save(group, file, {.pixelsPerUnit = 1}));
    const Bitmap saved = Bitmap::load(file).value();
    // The size is that of the whole group, 60 by 30, at its parent's scale of 2. The hidden box
    // counts towards it, and neither the container's clip nor the place off the screen cuts it.
    EXPECT_EQ(saved.size(), (PixelSize{120, 60}));
    // The visible box is 80 pixels wide in a picture of 120, so it starts at column 20: column 5
    // is clear and column 25 is red, with an alpha of 0.2 * 255 = 51.
    EXPECT_EQ(saved.at(5, 5), CLEAR);
    EXPECT_THAT(saved.at(25, 5), Looks({255, 0, 0, 51}));

    // No folder can be made where a file already stands, and a group with nothing in it has no
    // picture to save. Both have to answer false and leave the picture saved before as it was,
    // which the last check confirms.
    EXPECT_FALSE(renderer().save(group, file / "under a file.png"));
    EXPECT_FALSE(renderer().save(scene.add<Group>(), file));
    // Written first as the unfinished file that start-up removes, so that a write cut short leaves nothing else.
    std::filesystem::create_directories(unfinishedFileOf(file) / "in the way");
    EXPECT_FALSE(renderer().save(group, file, {.pixelsPerUnit = 1}));
    EXPECT_EQ(Bitmap::load(file).value().size(), (PixelSize{120, 60}));
}

TEST_F(DrawingTest, TextWrapsAndIsRedrawnWhenItChanges) {
    auto& text = scene.add<Text>(TextOptions{.text = "I", .fontSize = 60});
    text.setFillColor({0, 0, 1});
    EXPECT_EQ(look().at(0, 0), BLUE);
    const double oneLetter = inkOf(look().pixels);
    text.setText("III");
    // Three letters need three times the ink of one; text that was not redrawn would still have
    // the ink of one.
    EXPECT_NEAR(inkOf(look().pixels), 3 * oneLetter, oneLetter / 10);

    const auto& wrapped = scene.add<Text>(TextOptions{.text = "dig dig dig", .fontSize = 60, .width = 120});
    // The width is the one asked for, not that of the longest line. Two words do not fit into 120,
    // so each takes a line and the height is that of three.
    EXPECT_EQ(wrapped.width(), 120);
    EXPECT_NEAR(wrapped.height(), 3 * text.height(), 1);
}

}  // namespace
}  // namespace dz
