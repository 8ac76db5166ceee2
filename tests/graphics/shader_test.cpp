/*
 * Dresses a shape with one effect after another, draws it and compares pixels at chosen points
 * with values worked out beforehand. The fixture's check does this in one call: it sets the
 * effect, then its parameters, then looks at the view. Setting an effect starts from its default
 * parameters, so values don't carry over between checks, while the shape's fill, colour, alpha and
 * the background do. Effects that depend on time are read after a wait, so the order of waits and
 * checks matters.
 */
#include "graphics/shader.h"

#include "engine/display/mesh.h"
#include "engine/time/tweens.h"
#include "foundation/log.h"
#include "graphics/shader_definitions.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

using namespace shader::filters;
using namespace shader::composites;

using Values = std::vector<std::pair<std::string_view, EffectValue>>;

// A point in units from the centre of the view, y downwards, and the colour due there.
struct Probe {
    Vec2 at;
    Pixel expected;
};

class ShaderTest : public PixelTest {
protected:
    /// Dresses a shape that fills the view, and checks the view's pixels.
    void check(std::string_view id, const Values& values, const std::vector<Probe>& probes) {
        // setEffect gives null for an id that is not registered, so the id must be a known one.
        Effect& effect = *shape->setEffect(id);
        for (const auto& [name, value] : values) {
            // Setting an unknown name is silently accepted, so a misspelt parameter would leave
            // the default in force and could pass unnoticed without this check.
            EXPECT_TRUE(effect.has(name)) << id << " " << name;
            effect.set(name, value);
        }
        const View view = look(background);
        for (const auto& [at, expected] : probes) {
            EXPECT_THAT(view.at(at.x, at.y), Looks(expected, 3)) << id << " at " << at.x << ", " << at.y;
        }
    }

    /// Takes a white strip of ten columns in place of the rectangle.
    void useStrip() {
        MeshData strip{.mode = MeshData::Mode::Strip};
        // Eleven pairs of vertices, top and bottom, 10 apart. Effects that move vertices need them
        // between the ends; a rectangle has them at its corners alone. Steps of 10 are exact in a
        // double, so the loop does reach 50.
        for (double x = -50; x <= 50; x += 10) strip.vertices.insert(strip.vertices.end(), {{x, -20}, {x, 20}});
        shape->removeSelf();
        shape = &scene.add<Mesh>(strip);
    }

    Shape* shape = &scene.add<RectShape>(Vec2{100, 100});
    // Clear by default, so that an effect's own alpha can be read from the view. A test that
    // changes it changes it for all its later checks.
    Color background{0, 0, 0, 0};
};

TEST_F(ShaderTest, EveryEffectCompiles) {
    const shader::Registry& registry = shader::registry();
    // These counts have to be raised with each effect that is added to the registry.
    EXPECT_EQ(registry.filters().size(), 24);
    EXPECT_EQ(registry.composites().size(), 6);
    for (const auto* table : {&registry.filters(), &registry.composites()}) {
        for (const auto& [name, id] : *table) EXPECT_NO_THROW(renderer().compile(*effects().find(id))) << name;
    }
    // The eraser and the test effect are defined apart from the registry's tables, so the loop
    // does not reach them.
    renderer().compile(effects().define(shader::eraseDefinition()));
    renderer().compile(effects().define(shader::testDefinition()));
}

TEST_F(ShaderTest, ParametersBelongToOneObjectAndCanBeTweened) {
    const auto& dab = shader::newCircle(scene, {}, 10);
    shape->setEffect(CIRCLE)->set("nonsense", 1);
    tweens().add(*shape, {.time = 1s, .channels = {shape->effectChannel("softness", 0.5)}});
    wait(500ms);
    // Halfway from the default 0.1 to 0.5. The circle beside it, with the same effect, keeps its
    // own 0.05.
    EXPECT_NEAR(shape->effect()->number("softness"), 0.3, 0.01);
    EXPECT_EQ(dab.effect()->number("softness"), 0.05);
    EXPECT_EQ(dab.size(), (Vec2{20, 20}));

    EXPECT_EQ(shape->setEffect(CIRCLE)->number("softness"), 0.1);
    std::vector<std::string> lines;
    const bool wasDebugging = logger().debugMode();
    logger().setDebugMode(true);
    // The console writes to a local list, so it is taken away again before the test ends, and the
    // debug mode is put back as it was.
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(shape->setEffect(shader::registry().filter("sd_circle")), nullptr);
    logger().setConsole({});
    logger().setDebugMode(wasDebugging);
    EXPECT_THAT(lines, testing::ElementsAre(testing::EndsWith("no effect is registered as sd_circle")));
    EXPECT_FALSE(shape->effect());
    // Lets the rest of the tween run out on a shape that no longer has the effect it was changing.
    wait(1s);
}

TEST_F(ShaderTest, Tiling) {
    shape->setFill(quarters());
    // The picture's quarters are red and green above, blue and white below. At (-10, 40) the place
    // in the picture is 0.4 * 2 = 0.8 across and 0.9 * 0.5 = 0.45 down: upper right, so green.
    check(TILING, {{"tilingX", 2}, {"tilingY", 0.5}}, {{{-40, 40}, RED}, {{-10, 40}, GREEN}, {{10, -40}, RED}});
}

TEST_F(ShaderTest, TintsAndBlooms) {
    shape->setFill(square({51, 153, 204, 255}));
    shape->setFillColor({0.8, 0.2, 0.6});
    // TINT takes the shape's colour and just the picture's alpha; with alpha 0.2 the bloom adds 51
    // to each channel. BLOOM adds before it multiplies: for red, (0.2 + 0.2) * 0.8 = 0.32, or 82.
    // COLOR leaves the picture out: 0.5 * 0.8 = 0.4, or 102.
    check(TINT, {}, {{{0, 0}, {204, 51, 153, 255}}, {{30, 0}, CLEAR}});
    check(TINT_BLOOM, {}, {{{0, 0}, {204, 51, 153, 255}}});
    check(TINT_BLOOM, {{"alpha", 0.2}}, {{{0, 0}, {255, 102, 204, 255}}, {{30, 0}, CLEAR}});
    check(BLOOM, {{"alpha", 0.2}}, {{{0, 0}, {82, 41, 153, 255}}});
    // One channel for each of the three branches of soft light.
    check(BLENDING, {}, {{{0, 0}, {89, 116, 209, 255}}});
    check(COLOR, {{"r", 0.5}, {"b", 0}}, {{{0, 0}, {102, 51, 0, 255}}});
}

TEST_F(ShaderTest, OutlinesAndTheirClocks) {
    shape->setFill(square());
    // The square's edge is at 20. With x at 3 the line covers 17 to 22, three pixels on either
    // side; y stays at its default, so downwards it ends after a single pixel.
    check(OUTLINE, {{"x", 3}, {"color", {0, 0, 1, 1}}},
          {{{0, 0}, CLEAR}, {{17, 0}, BLUE}, {{22, 0}, BLUE}, {{23, 0}, CLEAR}, {{0, 20}, BLUE}, {{0, 21}, CLEAR}});

    background = Color::grey(0);
    const Values blink{{"color1", {1, 0, 0, 1}}, {"color2", {0, 1, 0, 1}}};
    const std::pair<Pixel, Pixel> seconds[] = {{GREEN, {128, 102, 102, 255}},
                                               {RED, {51, 255, 51, 255}},
                                               {GREEN, {40, 213, 213, 255}},
                                               {RED, {128, 102, 102, 255}}};
    // Puts the readings near 0.5, 1.5, 2.5 and 3.5 seconds, away from the changes at whole
    // seconds. The blink alternates between its two colours, and the coloured outline is back at
    // its first colour on the fourth reading.
    wait(500ms);
    for (const auto& [blinked, colored] : seconds) {
        check(BLINKED_OUTLINE, blink, {{{20, 0}, blinked}, {{0, 0}, BLACK}});
        check(COLORED_OUTLINE, {}, {{{0, 0}, colored}, {{30, 0}, BLACK}});
        wait(1s);
    }
}

TEST_F(ShaderTest, Discs) {
    // The disc's radius is 50. Softness 0.05 fades the rim, with half the alpha left at 47;
    // without softness 49 is still white, and (36, 36), about 50.9 out, is clear.
    check(CIRCLE, {{"softness", 0.05}}, {{{44, 0}, WHITE}, {{47, 0}, {255, 255, 255, 127}}, {{40, 40}, CLEAR}});
    check(CIRCLE, {{"softness", 0}}, {{{49, 0}, WHITE}, {{36, 36}, CLEAR}});
    check(effects().define(shader::eraseDefinition()).id, {}, {{{0, 0}, WHITE}, {{37, 0}, {255, 255, 255, 127}}});
}

TEST_F(ShaderTest, GuidesAndCross) {
    // The first two numbers are the shape's width and height, which the effect needs to measure in
    // units.
    const EffectValue size{100, 100, 1, 1};
    check(CROSS, {{"wh_tiling", size}, {"outlineColor", {0, 0, 1, 1}}},
          {{{8, 0}, CLEAR}, {{12, 0}, BLUE}, {{30, 0}, WHITE}, {{46, 0}, BLUE}, {{30, 12}, BLUE}, {{30, 17}, CLEAR}});

    // The guides are expected in full red, although the shape itself is at 0.3.
    shape->setAlpha(0.3);
    check(ALIGN_TOOL, {{"wh_tiling", size}, {"cross", {20, 60}}, {"outlineColor", {1, 0, 0, 1}}, {"outlineWidth", 3}},
          {{{40, 10}, RED}, {{30, 30}, RED}, {{0, 30}, RED}, {{40, 0}, RED}, {{0, 0}, CLEAR}, {{15, 30}, CLEAR}});
}

TEST_F(ShaderTest, TheRingIsWipedClockwiseFromTheLeft) {
    const auto ring = [](double progress, double start = 0, Color edge = {1, 1, 1, 0}) -> Values {
        return {{"wh_tiling", {100, 100, 1, 1}},
                {"ring", {20, 6, start, 0}},
                {"outlineColor", edge},
                {"progress", progress}};
    };
    // Wiping starts at the left and goes over the top, so at half progress the upper half is gone
    // and the lower remains. A start of 0.25 moves the beginning to the top. At the end even (-38,
    // 1), the last place to be reached, is clear. With the edge colour transparent, the ring's own
    // white shows at 44.
    check(RADIAL_WIPE_RING, ring(0, 0, {1, 0, 0}),
          {{{0, -38}, WHITE}, {{0, 44}, RED}, {{0, 30}, RED}, {{0, 0}, CLEAR}});
    check(RADIAL_WIPE_RING, ring(0.5), {{{0, -38}, CLEAR}, {{0, 38}, WHITE}, {{0, 44}, WHITE}});
    check(RADIAL_WIPE_RING, ring(0.5, 0.25), {{{38, 0}, CLEAR}, {{-38, 0}, WHITE}});
    check(RADIAL_WIPE_RING, ring(1), {{{0, 38}, CLEAR}, {{-38, 1}, CLEAR}});
}

TEST_F(ShaderTest, CompressingPressesTheTopBandOnEitherSide) {
    useStrip();
    check(DYNAMIC_COMPRESS, {{"wh_tiling", {100, 40, 1, 1}}}, {{{-45, -20}, WHITE}, {{45, -20}, WHITE}});
    // Half of the height of 40 is taken from the top at both ends, so it sinks from -20 to 0
    // there. The middle, between the two positions, and the bottom edge stay.
    check(DYNAMIC_COMPRESS, {{"wh_tiling", {100, 40, 1, 1}}, {"amplitude", {0.5, 0}}, {"pos", {0.25, 0.75}}},
          {{{-45, -1}, CLEAR},
           {{-45, 0}, WHITE},
           {{0, -20}, WHITE},
           {{45, -1}, CLEAR},
           {{45, 0}, WHITE},
           {{45, 20}, CLEAR}});
}

TEST_F(ShaderTest, WaterMovesItsTopInItsOwnUnits) {
    useStrip();
    // Half scale puts the strip's top at -10 and its bottom at 10. The wave lifts the top by
    // another 15, to -25, and leaves the bottom where it was.
    shape->setYScale(0.5);
    wait(1s);
    // 3 a sin(3 t s) is -30 units, which is 15 on the stage.
    check(WATER, {{"water", {10, -PI / 6, 0}}},
          {{{0, -25}, WHITE}, {{0, -26}, CLEAR}, {{0, 9}, WHITE}, {{0, 10}, CLEAR}});
}

TEST_F(ShaderTest, BlursAndShadows) {
    shape->setFill(square());
    check(BLUR, {{"size", 2}}, {{{-20, 0}, {255, 0, 0, 177}}, {{0, 0}, RED}});
    check(FAST_BLUR, {{"heightOffset", 0}}, {{{0, 0}, {0, 0, 0, 77}}, {{22, 0}, {0, 0, 0, 7}}, {{0, 20}, CLEAR}});
    // With no offsets the blur changes nothing, which shows the plain extent of the square: 19 is
    // its last pixel, 20 is outside.
    check(FAST_BLUR2, {{"widthOffset", 0}, {"heightOffset", 0}}, {{{19, 19}, RED}, {{20, 0}, CLEAR}});
    check(SHADOW, {}, {{{-26, 24}, {0, 0, 0, 77}}, {{14, 0}, CLEAR}});
    // The pixel at -19 belongs to the square and is clear, so the shadow alone is drawn, moved 4
    // to the right.
    check(DROPSHADOW, {{"shadow.offset", {4, 0}}, {"blur.size", 2}, {"shadow.color", {0, 0, 0, 1}}},
          {{{0, 0}, BLACK}, {{24, 0}, {0, 0, 0, 78}}, {{26, 0}, CLEAR}, {{-19, 0}, CLEAR}});
}

TEST_F(ShaderTest, KeyingAndExpanding) {
    // The two halves differ by one step of blue: 60 is keyed out and 61 is kept.
    shape->setFill(painted(100, 100, [](int x, int) { return Pixel{101, 164, std::uint8_t(x < 50 ? 60 : 61), 255}; }));
    check(COLOR_IGNORE, {}, {{{-20, 0}, CLEAR}, {{20, 0}, {101, 164, 61, 255}}});
    shape->setFill(quarters());
    check(EXPAND, {{"w", 100}, {"h", 100}},
          {{{-42, -42}, RED}, {{-43, 0}, CLEAR}, {{41, 41}, WHITE}, {{0, 42}, CLEAR}});
}

TEST_F(ShaderTest, Composites) {
    // The first picture limits where anything shows, and the second is what is tiled inside it.
    shape->setFill(square(), quarters());
    check(TEXTURE_TILING, {}, {{{-10, -10}, RED}, {{10, 10}, WHITE}, {{30, 30}, CLEAR}});
    // At (-10, -10) the place is 0.4 + 0.5 = 0.9 across and 0.4 * 2 = 0.8 down, the white quarter.
    // At (10, 10) both values pass 1 and wrap to 0.1 and 0.2, the red one.
    check(TEXTURE_TILING, {{"offsetX", 0.5}, {"tilingY", 2}}, {{{-10, -10}, WHITE}, {{10, 10}, RED}});
    check(DYNAMIC_TEXTURE_TILING, {{"tiling", {1, 2}}, {"transform", {0.5, 0, 0}}},
          {{{-10, -10}, WHITE}, {{10, 10}, RED}});
    check(DYNAMIC_TEXTURE_TILING, {{"transform", {0, 0, PI / 2}}}, {{{-10, -10}, GREEN}, {{30, 30}, CLEAR}});
    check(TEXTURE_IGNORE, {{"scaleX", 0.5}}, {{{10, 10}, BLUE}, {{30, 30}, CLEAR}});

    shape->setFill(quarters(), square({0, 0, 255, 128}));
    // The second picture's alpha of 128 is taken away from the first, leaving 127; outside the
    // square nothing is erased.
    check(ERASER, {}, {{{-10, -10}, {255, 0, 0, 127}}, {{-30, -30}, RED}});
    check(ALPHA_MASK, {}, {{{0, 0}, {0, 0, 128, 255}}, {{-30, -30}, BLACK}});
    check(DUAL_TEXTURE_WIPE, {}, {{{-31, -40}, {255, 0, 0, 131}}, {{-5, -40}, CLEAR}});
}

TEST_F(ShaderTest, AGraphIsDefinedOnceAndFeedsItsFirstPassIntoItsSecond) {
    auto& registry = shader::registry();
    const std::string id = registry.defineCustomMultiPass(
        {"cut",
         shader::Category::Composite,
         {{{"tile", std::string(TEXTURE_TILING.text)}, {"cut", std::string(ERASER.text)}}}});
    EXPECT_EQ(id, "composite.custom.cut");
    // A name already defined gives back its id without looking at the passes, of which there are
    // none here.
    EXPECT_EQ(registry.defineCustomMultiPass({.name = "cut"}), id);

    shape->setFill(quarters(), square(BLUE));
    // The first pass shifts the blue square to about -50 to -10; the second erases what the
    // unshifted square covers, from -20 on. So -40 is blue, -15 was blue and is cut, and 40 was
    // never painted. A parameter is addressed through the name of its pass.
    check(id, {{"tile.offsetX", 0.3}}, {{{-40, 0}, BLUE}, {{-15, 0}, CLEAR}, {{40, 0}, CLEAR}});
}

}  // namespace
}  // namespace dz
