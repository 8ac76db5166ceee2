#include <functional>

#include "engine/display/outline_shapes.h"
#include "engine/render/radial_gradient.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

// A translucent layer over the whole screen is not drawn: what lies beneath it is drawn onto a surface of its own and
// copied onto the screen as it would show through the layer. Each picture is compared with the same scene under layers
// that leave the screen's last column of pixels bare, which are drawn as before.
class FoldingTest : public PixelTest {
protected:
    static constexpr int WIDTH = 240, HEIGHT = 160;

    FoldingTest() {
        engine().resize(WIDTH, HEIGHT);
        renderer().countPixels(true);
        screen = engine().screen().bounds();
        pixel = 1 / engine().screen().pixelsPerUnit();
    }

    struct Shot {
        Bitmap pixels;
        PixelsDrawn drawn;
    };

    Shot shoot() {
        Bitmap pixels = renderer().captureScreen();
        return {std::move(pixels), renderer().pixelsDrawn()};
    }

    /// A layer over the whole screen, or over all of it but the last column.
    RectShape& addLayer(Group& into, bool isWhole) {
        const Vec2 size = screen.size() - Vec2{isWhole ? 0 : pixel, 0};
        auto& layer = into.add<RectShape>(size);
        layer.setPosition(screen.topLeft() + size / 2);
        return layer;
    }

    /// The scene, under a curtain that hides it whole.
    RectShape& addCoveredScene() {
        addScene(BlendMode::Normal);
        auto& curtain = addLayer(stage().add<Group>(), true);
        curtain.setFillColor({0.8, 0.9, 1});
        return curtain;
    }

    /// The scene beneath: an opaque picture large enough to be drawn without blending, translucent shapes, and one
    /// drawn in the blend mode given.
    void addScene(BlendMode mode) {
        const TextureRef picture = painted(220, 140, [](int x, int y) {
            return Pixel{std::uint8_t(x), std::uint8_t(y * 255 / 140), 200, 255};
        });
        auto& ground = scene.add<RectShape>(picture, Vec2{220, 140} * pixel);
        ground.setPosition(screen.center());
        auto& disc = scene.add<CircleShape>(40 * pixel);
        disc.setFillColor({1, 0.9, 0.1, 0.6});
        disc.setPosition(screen.center() + Vec2{-50, 10} * pixel);
        auto& pane = scene.add<RectShape>(Vec2{120, 40} * pixel, Color{0.9, 0.8, 0.9, 0.8});
        pane.setPosition(screen.center() + Vec2{40, -30} * pixel);
        pane.setBlendMode(mode);
    }

    /// Compares all but the last column: within one step in each channel, or two in one pixel of a hundred. A layer
    /// drawn over rounds what lies beneath it to whole steps before blending, and each layer's result again, where a
    /// fold works out the whole in one go.
    static void expectAlike(const Bitmap& folded, const Bitmap& drawn, const std::string& what) {
        int oneStep = 0, twoSteps = 0, worst = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x + 1 < WIDTH; ++x) {
                const Pixel a = folded.at(x, y), b = drawn.at(x, y);
                const int step =
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
                oneStep += step == 1;
                twoSteps += step == 2;
                worst = std::max(worst, step);
            }
        }
        EXPECT_LE(worst, 2) << what;
        EXPECT_LE(twoSteps, (WIDTH - 1) * HEIGHT / 100) << what << ": " << oneStep << " pixels differ by one step";
    }

    /// Shoots frames behind the cover until one meets no state that it has not met before, and answers how many did.
    /// Each draws a few of the states that the cover hides, so that no frame compiles them all.
    int shootUntilWarm() {
        for (int frames = 1; frames <= 40; ++frames) {
            shoot();
            if (renderer().kernelsCompiled() == 0) return frames - 1;
            EXPECT_LE(renderer().kernelsCompiled(), 3) << "frame " << frames << " behind the cover";
        }
        ADD_FAILURE() << "the frames behind the cover go on meeting states";
        return 0;
    }

    Rect screen;
    double pixel = 1;
};

TEST_F(FoldingTest, AFlatLayerIsFoldedIntoOpaqueAndBlendedDrawsAndTheClear) {
    addScene(BlendMode::Normal);
    // The ground leaves the clear showing around it.
    auto& layers = stage().add<Group>();
    const auto shootUnder = [&](bool isWhole) {
        layers.removeChildren();
        addLayer(layers, isWhole).setFillColor({0.1, 0.1, 0.3, 0.55});
        return shoot();
    };
    const Shot folded = shootUnder(true);
    const Shot drawn = shootUnder(false);
    expectAlike(folded.pixels, drawn.pixels, "flat");
    // The layer is left out, and the copy is opaque.
    EXPECT_NEAR(drawn.drawn.blended - folded.drawn.blended, (WIDTH - 1) * HEIGHT, 1);
    EXPECT_NEAR(folded.drawn.opaque - drawn.drawn.opaque, WIDTH * HEIGHT, 1);
}

// The darkness: a small picture made from a radial gradient, stretched over the screen beyond its edges, a pool of
// light in a translucent night, with the controls over it and a fading curtain over them. The folds work the gradient
// out for themselves; a picture that is not made from one, or a gradient with more ramps than they take, is drawn.
// Here the same layers are drawn as before by a draw beneath them all that adds, which none can be folded into: one
// pixel of black, which changes nothing on an opaque target.
TEST_F(FoldingTest, AGradientLayerAndTheFlatLayersAroundItCompose) {
    addScene(BlendMode::Normal);
    auto& unfoldable = scene.add<RectShape>(Vec2{pixel, pixel}, Color{0, 0, 0, 0.5});
    unfoldable.setBlendMode(BlendMode::Add);
    scene.insert(0, unfoldable);
    RadialGradient night{.color = {0.1, 0.1, 0.3}, .center = {0.4, 0.55}, .radii = {0.5, 0.7}};
    night.stops = {{0.1, 0}, {0.3, 0.2}, {0.6, 0.7}, {0.9, 0.8}};
    RadialGradient rings = night;
    rings.stops.insert(rings.stops.end(), {{0.95, 0.5}, {1, 0.6}});
    struct Case {
        const char* what;
        TextureRef picture;
        int layersLeftOut;
    };
    const Case cases[] = {
        {"gradient", Texture::fromRadialGradient({128, 96}, night), 3},
        {"too many ramps", Texture::fromRadialGradient({128, 96}, rings), 2},
        {"picture", Texture::fromBitmap(night.bitmap({128, 96})), 2},
    };
    auto& layers = stage().add<Group>();
    layers.add<RectShape>(screen.size()).setFillColor({1, 0.2, 0.2, 0.25});
    auto& dark = layers.add<RectShape>(screen.size() * 1.25);
    dark.setFillColor({0.9, 1, 1});
    // Its edge lies beyond the screen's, and the picture keeps to the screen, as the darkness's does.
    dark.setFillScale({0.8, 0.8});
    layers.add<CircleShape>(20 * pixel).setPosition(Vec2{80, 40} * pixel);
    layers.add<RectShape>(screen.size()).setFillColor({0.8, 0.9, 1, 0.4});
    layers.setPosition(screen.center());
    for (const auto& [what, picture, layersLeftOut] : cases) {
        dark.setFill(picture);
        const auto shootWith = [&](bool isFoldable) {
            unfoldable.setVisible(!isFoldable);
            return shoot();
        };
        const Shot folded = shootWith(true);
        const Shot drawn = shootWith(false);
        expectAlike(folded.pixels, drawn.pixels, what);
        EXPECT_NEAR(drawn.drawn.blended - folded.drawn.blended, layersLeftOut * WIDTH * HEIGHT, 2) << what;
        // The copies of what lies beneath the layers, one for the layers beneath the controls and one for those over
        // them.
        EXPECT_NEAR(folded.drawn.opaque - drawn.drawn.opaque, 2 * WIDTH * HEIGHT, 1) << what;
    }
}

// A gradient over nothing but the clear, which cannot take it, and a layer over a canvas cleared opaque.
TEST_F(FoldingTest, AGradientOverTheClearAlone) {
    RadialGradient pool{.color = {0.2, 0.1, 0.4}, .center = {0.3, 0.6}, .radii = {0.4, 0.5}};
    pool.stops = {{0.2, 0.1}, {1, 0.8}};
    auto& layers = stage().add<Group>();
    const auto shootUnder = [&](bool isWhole) {
        layers.removeChildren();
        auto& layer = addLayer(layers, isWhole);
        layer.setFill(Texture::fromRadialGradient({128, 128}, pool));
        return shoot();
    };
    const Shot folded = shootUnder(true);
    const Shot drawn = shootUnder(false);
    expectAlike(folded.pixels, drawn.pixels, "over the clear");
    EXPECT_EQ(folded.drawn.blended, 0);
    EXPECT_NEAR(folded.drawn.opaque, WIDTH * HEIGHT, 1);
}

// None of these can take a layer folded into it exactly (an added colour that saturates, for one), so the layer is
// drawn over them.
TEST_F(FoldingTest, ALayerOverADrawThatBlendsOtherwiseComesOutAsDrawnOverIt) {
    auto& layers = stage().add<Group>();
    for (const BlendMode mode : {BlendMode::Add, BlendMode::Multiply, BlendMode::Screen, BlendMode::Erase}) {
        scene.removeChildren();
        addScene(mode);
        const auto shootUnder = [&](bool isWhole) {
            layers.removeChildren();
            addLayer(layers, isWhole).setFillColor({0.1, 0.1, 0.3, 0.55});
            return shoot();
        };
        const Shot over = shootUnder(true);
        expectAlike(over.pixels, shootUnder(false).pixels, fmt::format("mode {}", static_cast<int>(mode)));
    }
}

// A flat one is the clear itself; one with a picture is drawn, and under a layer drawn onto a surface of its own and
// copied.
TEST_F(FoldingTest, AnOpaqueLayerHidesWhatLiesBeneathIt) {
    struct Case {
        std::string_view what;
        TextureRef picture;
        Pixel shows;
        /// With a layer of half black over it, which is folded into it.
        Pixel showsUnder;
        int drawCalls;
        int drawCallsUnder;
        double opaque;
    };
    const TextureRef blue = painted(8, 8, [](int, int) { return Pixel{40, 60, 250, 255}; });
    const Case cases[] = {
        {"flat", nullptr, {204, 230, 255, 255}, {102, 115, 128, 255}, 0, 0, 0},
        {"picture", blue, {32, 54, 250, 255}, {16, 27, 125, 255}, 1, 2, WIDTH * HEIGHT},
    };
    addScene(BlendMode::Normal);
    auto& layers = stage().add<Group>();
    for (const Case& c : cases) {
        layers.removeChildren();
        auto& curtain = addLayer(layers, true);
        if (c.picture) curtain.setFill(c.picture);
        curtain.setFillColor({0.8, 0.9, 1});
        const Shot shot = shoot();
        EXPECT_EQ(renderer().drawCalls(), c.drawCalls) << c.what;
        EXPECT_EQ(shot.drawn.blended, 0) << c.what;
        EXPECT_EQ(shot.drawn.opaque, c.opaque) << c.what;
        EXPECT_THAT(shot.pixels.at(WIDTH / 2, HEIGHT / 2), Looks(c.shows, 1)) << c.what;

        addLayer(layers, true).setFillColor({0, 0, 0, 0.5});
        const Shot under = shoot();
        EXPECT_EQ(renderer().drawCalls(), c.drawCallsUnder) << c.what;
        EXPECT_EQ(under.drawn.blended, 0) << c.what;
        EXPECT_THAT(under.pixels.at(WIDTH / 2, HEIGHT / 2), Looks(c.showsUnder, 1)) << c.what;
    }
}

// GL compiles a kernel for each state of drawing that it meets first. Frames behind a cover, which hides the scene
// from the draws, draw every state that it hides where nothing shows, and those that the copies of folded layers
// take, a few in each frame: once the cover fades and a darkness comes over the scene, nothing is compiled in a frame
// that is seen.
TEST_F(FoldingTest, WhatACoverHidesIsCompiledBehindIt) {
    addScene(BlendMode::Normal);
    RadialGradient pool{.color = {0.1, 0.1, 0.3}, .center = {0.5, 0.5}, .radii = {0.6, 0.6}};
    pool.stops = {{0.2, 0}, {0.9, 0.7}};
    auto& layers = stage().add<Group>();
    auto& darkness = addLayer(layers, true);
    darkness.setFill(Texture::fromRadialGradient({32, 32}, pool));
    darkness.setVisible(false);
    layers.add<CircleShape>(20 * pixel).setPosition(screen.center() + Vec2{80, 40} * pixel);
    auto& curtain = addLayer(layers, true);
    curtain.setFillColor({0.8, 0.9, 1});

    EXPECT_GT(shootUntilWarm(), 1) << "the frames behind the cover";
    struct Step {
        const char* what;
        double curtain;
        bool isDark;
    };
    for (const auto& [what, opacity, isDark] :
         {Step{"the cover fades", 0.5, false}, Step{"over the darkness", 0.5, true},
          Step{"the darkness alone", 0, true}, Step{"nothing over it", 0, false}}) {
        curtain.setAlpha(opacity);
        curtain.setVisible(opacity > 0);
        darkness.setVisible(isDark);
        shoot();
        EXPECT_EQ(renderer().kernelsCompiled(), 0) << what;
    }
    // What was not hidden is compiled when it is first drawn.
    auto& added = scene.add<CircleShape>(10 * pixel);
    added.setBlendMode(BlendMode::Multiply);
    shoot();
    EXPECT_GT(renderer().kernelsCompiled(), 0) << "a draw not met before";
}

// The first frame of a cover's fade draws what lies beneath it onto a surface of the screen's size, which the frames
// behind the cover have made already: it makes none of its own, with or without draws hidden beneath an opaque layer.
TEST_F(FoldingTest, ACoverFadesWithoutMakingASurface) {
    for (const bool isHiding : {false, true}) {
        scene.removeChildren();
        scene.add<CircleShape>(30 * pixel).setPosition(screen.center());
        auto& ground = addLayer(scene, true);
        ground.setFillColor({0.3, 0.2, 0.1});
        ground.setVisible(isHiding);
        auto& curtain = addCoveredScene();
        shootUntilWarm();
        for (const double opacity : {0.9, 0.5}) {
            curtain.setAlpha(opacity);
            shoot();
            EXPECT_EQ(renderer().surfacesMade(), 0) << "at " << opacity << (isHiding ? ", hiding" : "");
        }
        curtain.removeSelf();
    }
}

// A screen names the effects that it shows only later, and the frames behind its cover draw them where nothing shows,
// with the plain kernels that every screen comes to, such as a tinted picture drawn opaque: once the cover has gone,
// showing them compiles nothing, while an effect that was not named is compiled when it is first drawn.
TEST_F(FoldingTest, WhatIsForeseenIsCompiledBehindACover) {
    const std::string foreseen =
        effects().define({"filter.foreseen", "vec4 fragment(vec2 uv) { return colorScale; }"}).id;
    const std::string unforeseen =
        effects().define({"filter.unforeseen", "vec4 fragment(vec2 uv) { return colorScale * 0.5; }"}).id;
    auto& curtain = addCoveredScene();
    renderer().foresee(foreseen);
    shootUntilWarm();
    curtain.setVisible(false);
    shoot();
    ASSERT_EQ(renderer().kernelsCompiled(), 0) << "the scene, hidden by the cover";

    const TextureRef picture = painted(16, 16, [](int x, int y) {
        return Pixel{std::uint8_t(x * 16), std::uint8_t(y * 16), 90, 255};
    });
    struct Case {
        const char* what;
        std::function<void(RectShape&)> make;
        bool isCompiled;
    };
    const Case cases[] = {
        {"a tinted picture drawn opaque",
         [&](RectShape& shape) {
             shape.setFill(picture);
             shape.setFillColor({0.5, 0.7, 0.9});
         },
         false},
        {"an effect foreseen", [&](RectShape& shape) { shape.setEffect(foreseen); }, false},
        {"an effect not foreseen", [&](RectShape& shape) { shape.setEffect(unforeseen); }, true},
    };
    for (const Case& c : cases) {
        auto& shape = scene.add<RectShape>(Vec2{30, 20} * pixel, Color{0.2, 0.6, 0.3});
        shape.setPosition(screen.center() + Vec2{-60, -40} * pixel);
        c.make(shape);
        shoot();
        EXPECT_EQ(renderer().kernelsCompiled() > 0, c.isCompiled) << c.what;
    }
}

// A cover over a screen still being built draws nothing unseen: what it hides and an effect foreseen meanwhile are
// drawn behind it once foreseeing is on again, not before.
TEST_F(FoldingTest, ACoverDrawsWhatComesAfterItOnlyWhileForeseeing) {
    const std::string foreseen =
        effects().define({"filter.foreseen", "vec4 fragment(vec2 uv) { return colorScale; }"}).id;
    auto& curtain = addCoveredScene();
    renderer().foresee(foreseen);
    renderer().setForeseeing(false);
    shootUntilWarm();
    auto& shape = scene.add<RectShape>(Vec2{30, 20} * pixel, Color{0.2, 0.6, 0.3});
    shape.setPosition(screen.center());
    shape.setEffect(foreseen);
    shape.setVisible(false);
    renderer().setForeseeing(true);
    shoot();
    EXPECT_GT(renderer().kernelsCompiled(), 0) << "what comes after the cover, once foreseeing";
    shootUntilWarm();
    curtain.setVisible(false);
    shape.setVisible(true);
    shoot();
    EXPECT_EQ(renderer().kernelsCompiled(), 0) << "the effect foreseen, shown";
}

}  // namespace
}  // namespace dz
