#include "engine/display/outline_shapes.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

// A translucent layer over the whole screen is not drawn: what lies beneath it is drawn as it would show through it.
// Each picture is compared with the same scene under layers that leave the screen's last column of pixels bare,
// which are drawn as before.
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
    EXPECT_NEAR(drawn.drawn.blended - folded.drawn.blended, (WIDTH - 1) * HEIGHT, 1);
    EXPECT_EQ(folded.drawn.opaque, drawn.drawn.opaque);
}

// The darkness: a small picture stretched over the screen, a pool of light in a translucent night, with the controls
// over it and a fading curtain over them.
TEST_F(FoldingTest, APictureLayerAndTheFlatLayersAroundItCompose) {
    addScene(BlendMode::Normal);
    const TextureRef night = painted(64, 64, [](int x, int y) {
        const double away = std::hypot(x - 24, y - 32) / 32;
        return Pixel{20, 20, 60, std::uint8_t(40 + std::min(away, 1.0) * 190)};
    });
    auto& layers = stage().add<Group>();
    const auto shootUnder = [&](bool isWhole) {
        layers.removeChildren();
        addLayer(layers, true).setFillColor({1, 0.2, 0.2, 0.25});
        auto& dark = addLayer(layers, isWhole);
        dark.setFill(night);
        dark.setFillColor({0.9, 1, 1});
        layers.add<CircleShape>(20 * pixel).setPosition(screen.center() + Vec2{80, 40} * pixel);
        addLayer(layers, isWhole).setFillColor({0.8, 0.9, 1, 0.4});
        return shoot();
    };
    const Shot folded = shootUnder(true);
    const Shot drawn = shootUnder(false);
    expectAlike(folded.pixels, drawn.pixels, "picture");
    // Three layers left out; the lowest one folds either way. The clear, which cannot take a picture, becomes an
    // opaque cover.
    EXPECT_NEAR(drawn.drawn.blended - folded.drawn.blended, 2 * (WIDTH - 1) * HEIGHT, 1);
    EXPECT_NEAR(folded.drawn.opaque - drawn.drawn.opaque, WIDTH * HEIGHT, 1);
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

// A flat one is the clear itself; one with a picture is drawn.
TEST_F(FoldingTest, AnOpaqueLayerHidesWhatLiesBeneathIt) {
    struct Case {
        std::string_view what;
        TextureRef picture;
        Pixel shows;
        /// With a layer of half black over it, which is folded into it.
        Pixel showsUnder;
        int drawCalls;
        double opaque;
    };
    const TextureRef blue = painted(8, 8, [](int, int) { return Pixel{40, 60, 250, 255}; });
    const Case cases[] = {
        {"flat", nullptr, {204, 230, 255, 255}, {102, 115, 128, 255}, 0, 0},
        {"picture", blue, {32, 54, 250, 255}, {16, 27, 125, 255}, 1, WIDTH * HEIGHT},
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
        EXPECT_EQ(renderer().drawCalls(), c.drawCalls) << c.what;
        EXPECT_EQ(under.drawn.blended, 0) << c.what;
        EXPECT_THAT(under.pixels.at(WIDTH / 2, HEIGHT / 2), Looks(c.showsUnder, 1)) << c.what;
    }
}

}  // namespace
}  // namespace dz
