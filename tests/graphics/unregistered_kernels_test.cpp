#include <cmath>

#include "engine/display/rect_shape.h"
#include "graphics/shader.h"
#include "graphics/shader_definitions.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

using Values = std::vector<std::pair<std::string_view, EffectValue>>;

struct Probe {
    Vec2 at;
    Pixel expected;
};

/// The kernels that the registry leaves out, each defined here by the test as a caller would.
class UnregisteredKernelsTest : public PixelTest {
protected:
    void check(std::string_view name, const Values& values, const std::vector<Probe>& probes, int tolerance = 3) {
        const std::string id = effects().define(shader::unregisteredFilterDefinition(name)).id;
        Effect& effect = *shape->setEffect(id);
        for (const auto& [parameter, value] : values) {
            EXPECT_TRUE(effect.has(parameter)) << name << " " << parameter;
            effect.set(parameter, value);
        }
        const View view = look(background);
        for (const auto& [at, expected] : probes) {
            EXPECT_THAT(view.at(at.x, at.y), Looks(expected, tolerance)) << name << " at " << at.x << ", " << at.y;
        }
    }

    /// One white column, the 51st of 100, on opaque black.
    static TextureRef column() {
        return painted(100, 100, [](int x, int) { return x == 50 ? WHITE : BLACK; });
    }

    RectShape* shape = &scene.add<RectShape>(Vec2{100, 100});
    Color background{0, 0, 0, 0};
};

TEST_F(UnregisteredKernelsTest, EveryKernelCompilesAndTheRegistryLeavesThemOut) {
    const std::vector<EffectDefinition> definitions = shader::unregisteredFilterDefinitions();
    EXPECT_EQ(definitions.size(), 16);
    for (const EffectDefinition& definition : definitions) {
        EXPECT_NO_THROW(renderer().compile(effects().define(definition))) << definition.id;
        EXPECT_TRUE(definition.id.starts_with("filter.custom.")) << definition.id;
    }
    EXPECT_EQ(shader::registry().filters().size(), 24);
    EXPECT_EQ(shader::registry().composites().size(), 6);
    EXPECT_EQ(shader::registry().filter("hole"), "");
    EXPECT_THROW(shader::unregisteredFilterDefinition("tiling"), std::exception);
}

TEST_F(UnregisteredKernelsTest, AuraGlowsWhereTheAlphaChanges) {
    shape->setFill(square());
    background = Color::grey(0);
    check("aura", {},
          {{{0, 0}, RED}, {{21, 0}, {102, 179, 77, 255}}, {{0, -22}, {102, 179, 77, 255}}, {{40, 0}, BLACK}});
}

TEST_F(UnregisteredKernelsTest, TheTimedColoursChangeAtWholeSeconds) {
    shape->setFill(square());
    background = Color::grey(0);
    const Pixel grey{102, 102, 102, 255};
    const std::pair<Pixel, Pixel> seconds[] = {{{24, 209, 255, 255}, grey},
                                               {{140, 140, 140, 255}, {51, 255, 51, 255}},
                                               {{24, 209, 255, 255}, {40, 213, 213, 255}},
                                               {{140, 140, 140, 255}, grey}};
    wait(500ms);
    for (const auto& [outline, silhouette] : seconds) {
        check("blinked_outline2", {}, {{{20, 0}, outline}, {{-21, 0}, outline}, {{0, 0}, BLACK}, {{30, 0}, BLACK}});
        // Its colour is not scaled by the picture's alpha, so it shows on the black around the silhouette too.
        check("time_dependent_color", {}, {{{0, 0}, silhouette}, {{30, 0}, silhouette}});
        wait(1s);
    }
    // Twice as wide, the band reaches a texel further.
    check("blinked_outline2", {{"outlineWidth", 2}}, {{{21, 0}, {24, 209, 255, 255}}, {{22, 0}, BLACK}});
}

TEST_F(UnregisteredKernelsTest, TheHoleHasAHardEdgeAtItsRadius) {
    // Half a unit across and down, so that the centres of the pixels fall on whole hundredths.
    shape->setFill(painted(100, 100, [](int, int) { return BLUE; }));
    shape->setPosition({0.5, 0.5});
    check("hole", {}, {{{-10, 0}, CLEAR}, {{-11, 0}, BLUE}, {{0, -9}, CLEAR}, {{0, -11}, BLUE}, {{9, 0}, CLEAR}});
    check("hole", {{"radius", 0.3}}, {{{-29, 0}, CLEAR}, {{-31, 0}, BLUE}, {{40, 40}, BLUE}});
}

TEST_F(UnregisteredKernelsTest, ClampToBorderShowsThePictureInTheTopLeftRegionOnly) {
    shape->setFill(quarters());
    check("clamp_to_border", {},
          {{{-40, -40}, RED}, {{10, -40}, GREEN}, {{14, -40}, CLEAR}, {{-40, 40}, BLUE}, {{-40, 45}, CLEAR}});
}

TEST_F(UnregisteredKernelsTest, DynamicTillingRepeatsShiftsAndTurnsThePicture) {
    shape->setFill(quarters());
    check("dynamic_tilling", {{"wh_tiling", {9, 9, 2, 2}}},
          {{{-40, -40}, RED}, {{-10, -40}, GREEN}, {{10, -40}, RED}, {{10, 10}, RED}, {{40, 40}, WHITE}});
    check("dynamic_tilling", {{"wh_tiling", {1, 1, 2, 2}}, {"transform", {0.5, 0, 0}}},
          {{{-40, -40}, GREEN}, {{-10, -40}, RED}});
    check("dynamic_tilling", {{"wh_tiling", {1, 1, 1, 1}}, {"transform", {0, 0, M_PI}}}, {{{-40, -40}, WHITE}});
}

TEST_F(UnregisteredKernelsTest, ReflectionMirrorsAcrossTheWaterLine) {
    shape->setFill(quarters());
    // At the default 0.6 the picture above the line is untouched and the red above is mirrored into the blue below.
    check("reflection", {}, {{{-40, -40}, RED}, {{-40, 5}, BLUE}, {{40, -40}, GREEN}, {{-40, 40}, {20, 0, 255, 255}}});
    shape->setFill(painted(100, 100, [](int, int) { return Pixel{204, 153, 102, 255}; }));
    check("reflection", {{"waterLevel", 0.4}}, {{{0, 20}, {153, 102, 102, 255}}, {{-30, 45}, {153, 102, 102, 255}}});
}

TEST_F(UnregisteredKernelsTest, TestPutsTheSecondPaintOverTheFirstOnesShadow) {
    shape->setFill(quarters(), quarters());
    check("test", {}, {{{-40, -40}, RED}, {{40, 40}, WHITE}});
    shape->setFill(quarters(), square(BLUE));
    check("test", {}, {{{0, 0}, BLUE}, {{40, 40}, {0, 0, 0, 77}}});
}

TEST_F(UnregisteredKernelsTest, AntiAliasePassesThePictureThrough) {
    shape->setFill(quarters());
    for (const double size : {0.0, 3.0, 500.0}) {
        check("anti_aliase", {{"w", size}, {"h", size}}, {{{-40, -40}, RED}, {{40, -40}, GREEN}, {{40, 40}, WHITE}});
    }
}

TEST_F(UnregisteredKernelsTest, ResamplingKeepsAUniformColour) {
    shape->setFill(painted(100, 100, [](int, int) { return Pixel{51, 102, 204, 255}; }));
    for (const char* name : {"resize", "resize_bi_linear", "resize_bell"}) {
        check(name, {{"scale_x", 0.5}, {"scale_y", 0.5}},
              {{{0, 0}, {51, 102, 204, 255}}, {{30, -20}, {51, 102, 204, 255}}});
    }
}

TEST_F(UnregisteredKernelsTest, BilinearSamplesStandOnTexelCentresWhenShiftedByHalfATexel) {
    shape->setFill(column());
    // In the middle of a texel, halfway between it and its right-hand neighbour.
    for (const char* name : {"resize", "resize_bi_linear"}) {
        check(name, {{"scale_x", 0.5}, {"scale_y", 0.5}},
              {{{-2, 0}, BLACK}, {{-1, 0}, {128, 128, 128, 255}}, {{0, 0}, {128, 128, 128, 255}}, {{1, 0}, BLACK}});
    }
    // On a texel's edge, the first sample alone.
    shape->setPosition({0.5, 0.5});
    check("resize", {{"scale_x", 0.5}, {"scale_y", 0.5}}, {{{-1, 0}, BLACK}, {{0, 0}, WHITE}, {{1, 0}, BLACK}});
}

TEST_F(UnregisteredKernelsTest, TheBellWeighsItsNeighbourhoodByATent) {
    shape->setFill(column());
    // Inside a texel the four columns weigh 0.25, 0.75, 0.75 and 0.25 of 2.
    const std::vector<Probe> inside{{{-3, 0}, BLACK},
                                    {{-2, 0}, {32, 32, 32, 255}},
                                    {{-1, 0}, {96, 96, 96, 255}},
                                    {{0, 0}, {96, 96, 96, 255}},
                                    {{1, 0}, {32, 32, 32, 255}},
                                    {{2, 0}, BLACK}};
    check("resize_bell", {}, inside);
    check("resize_bell", {{"scale_x", 40}, {"scale_y", -1}}, inside);
    // On a texel's edge they weigh 1, 2, 1 and 0 of 4.
    shape->setPosition({0.5, 0.5});
    check("resize_bell", {},
          {{{-2, 0}, BLACK},
           {{-1, 0}, {64, 64, 64, 255}},
           {{0, 0}, {128, 128, 128, 255}},
           {{1, 0}, {64, 64, 64, 255}},
           {{2, 0}, BLACK}});
}

TEST_F(UnregisteredKernelsTest, ProceduralPicturesAtTheirStartAndLater) {
    // No pulse at all at the start.
    check("loading1", {}, {{{0, 0}, BLACK}, {{0, -10}, BLACK}, {{30, 30}, BLACK}});
    // At the start the segments run between the points 3/7 of a turn apart: one passes (-0.49, 0.33), far from
    // (-0.05, -0.03), where the background shows.
    check("anti_aliase_test", {}, {{{-25, 16}, {255, 153, 0, 255}}, {{-3, -2}, {126, 214, 227, 255}}});
    check("crunchy_gradient", {{"color_r", 1}, {"color_g", 0}, {"color_b", 0}}, {{{45, 45}, CLEAR}, {{-45, 0}, CLEAR}});
    check("crunchy_gradient", {{"color_alpha", 0}, {"color_r", 0}, {"color_g", 0}, {"color_b", 0}},
          {{{0, 0}, CLEAR}, {{0, -30}, CLEAR}, {{20, 20}, CLEAR}});

    // Half a turn in, the ring has no ripples; at (0.01, 0.51) the hue lies between red and blue.
    wait(Millis(3142));
    check("dynamic_neon_circle", {}, {{{0, 25}, {49, 11, 17, 255}}});
}

}  // namespace
}  // namespace dz
