/*
 * Describes the effects as data: identifier, kernel text, parameters and what the renderer may
 * assume. Nothing is defined with the engine here; the Registry constructor does that with the
 * filter, composite and drop shadow definitions, and the others are built for whoever asks.
 * Single-pass effects go through filter() or composite() into make(), while the drop shadow is a
 * graph that refers to two finished filters by identifier.
 */
#include "graphics/shader_definitions.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "graphics/shaders/kernels.h"

namespace dz::shader {
namespace {

using namespace kernels;
using Parameters = std::vector<EffectParameter>;
using Repeats = decltype(EffectDefinition::repeats);

/// What the renderer may assume of a kernel; see EffectDefinition.
struct Traits {
    // Both promises start as false, so a kernel listed without traits promises the renderer
    // nothing.
    bool keepsSilhouette = false;
    bool keepsOpacity = false;
    // Reads the repeats across and down from the effect's present parameters; null for a kernel
    // that declares no repeating.
    Repeats repeats = nullptr;
};

// keepsOpacity stays false here; bloom and tint_bloom, for instance, use these traits and take an
// alpha parameter.
constexpr Traits RECOLORS{.keepsSilhouette = true};
// Used by filters that repeat the picture. The tiling composites promise the silhouette instead,
// so they spell out their traits themselves.
constexpr Traits tiles(Repeats repeats) {
    return {.keepsOpacity = true, .repeats = repeats};
}

// The names read by these four functions must be in the parameter list of the effect that uses
// them; this one serves tiling and texture_tiling.
Vec2 byTilingXY(const Effect& effect) {
    return {effect.number("tilingX"), effect.number("tilingY")};
}
// For effects that hold both counts in one parameter, such as water and dynamic_texture_tiling.
Vec2 byTiling(const Effect& effect) {
    return {effect.get("tiling")[0], effect.get("tiling")[1]};
}
// The first two components are the object's size and are passed over: {200, 100, 4, 2} gives {4,
// 2}.
Vec2 byWhTiling(const Effect& effect) {
    return {effect.get("wh_tiling")[2], effect.get("wh_tiling")[3]};
}
// For texture_ignore and eraser, whose scale parameters serve as their repeat counts.
Vec2 byScaleXY(const Effect& effect) {
    return {effect.number("scaleX"), effect.number("scaleY")};
}

// The helpers go in front because GLSL needs a function declared before it is used. The text is
// copied into a new string here, so the kernel view need not outlive the call.
EffectDefinition make(std::string id, std::string_view kernel, Parameters parameters, Traits traits) {
    return {.id = std::move(id),
            .kernel = fmt::format("{}{}", HELPERS, kernel),
            .parameters = std::move(parameters),
            .keepsSilhouette = traits.keepsSilhouette,
            .keepsOpacity = traits.keepsOpacity,
            .repeats = traits.repeats};
}

// The kernel may be a view of a temporary, as with the joined text of fast_blur: that string lives
// until the end of the full expression, and make() has copied it by then.
EffectDefinition filter(std::string_view name, std::string_view kernel, Parameters parameters = {},
                        Traits traits = {}) {
    return make(identifier(Category::Filter, name), kernel, std::move(parameters), traits);
}

EffectDefinition composite(std::string_view name, std::string_view kernel, Parameters parameters = {},
                           Traits traits = {}) {
    return make(identifier(Category::Composite, name), kernel, std::move(parameters), traits);
}

}  // namespace

// The name should hold no dot, since the registry's short name is cut after the last one: "a.b"
// would be filed as "b".
std::string identifier(Category category, std::string_view name) {
    return fmt::format("{}.custom.{}", category == Category::Composite ? "composite" : "filter", name);
}

// A parameter is given as its name, its default and, where limited, its lowest and highest value.
// The names must agree with the constants in shader.h, which spell out the full identifiers.
// "blur" and "shadow" have to stay in this list, as the drop shadow is made from them.
std::vector<EffectDefinition> filterDefinitions() {
    // The object's width and height, and how often the picture repeats across and down.
    const EffectParameter whTiling{"wh_tiling", {1, 1, 1, 1}};
    // Shared by cross and align_tool, so a change reaches both; of the two, cross alone also
    // declares repeats.
    const Parameters guide{whTiling, {"cross", {32, 32}}, {"outlineColor", {0.2, 0.2, 0.2, 1}}, {"outlineWidth", 6}};
    // Shared by both fast blurs. Their kernels get FIVE_TAPS in front, so the final text runs
    // helpers, five taps, then the blur itself.
    const Parameters fiveTaps{{"widthOffset", 1, 0, 1000}, {"heightOffset", 1, 0, 1000}, {"grey", 0.3, 0, 1}};
    const Parameters snowfall{{"numSheets", 10, 0, 100}, {"numFlakes", 40, 0, 1000}};
    return {
        filter("cross", CROSS, guide, {.repeats = byWhTiling}),
        filter("circle", CIRCLE, {{"softness", 0.1, 0, 1}}),
        filter("radial_wipe_ring", RADIAL_WIPE_RING,
               {whTiling, {"ring", {8, 3, 0, 0}}, {"outlineColor", {1, 1, 1, 0}}, {"progress", 0, 0, 1}},
               {.repeats = byWhTiling}),
        filter("align_tool", ALIGN_TOOL, guide),
        filter("bloom", BLOOM, {{"alpha", 1, 0, 1}}, RECOLORS),
        filter("tint_bloom", TINT_BLOOM, {{"alpha", 0, 0, 1}}, RECOLORS),
        filter("outline", OUTLINE, {{"x", 1, 0, 10000}, {"y", 1, 0, 10000}, {"color", {0, 0, 0, 0.2}, 0, 1}}),
        filter("shadow", SHADOW, {{"color", {0, 0, 0, 0.3}, 0, 1}, {"offset", {-6, 5}, -99, 99}}),
        filter("color", COLOR, {{"r", 1, 0, 1}, {"g", 1, 0, 1}, {"b", 1, 0, 1}, {"a", 1, 0, 1}}, RECOLORS),
        filter("blur", BLUR, {{"size", 2.5, 2, 16}}),
        filter("fast_blur", fmt::format("{}{}", FIVE_TAPS, FAST_BLUR), fiveTaps),
        filter("fast_blur2", fmt::format("{}{}", FIVE_TAPS, FAST_BLUR2), fiveTaps),
        filter("snow", SNOW, snowfall),
        filter("snow1", SNOW1, snowfall),
        filter("tint", TINT, {}, RECOLORS),
        filter("blending", BLENDING, {}, RECOLORS),
        filter("color_ignore", COLOR_IGNORE, {}, RECOLORS),
        filter("expand", EXPAND,
               {{"x", 16, -10000, 10000}, {"y", 16, -10000, 10000}, {"w", 1, 0, 10000}, {"h", 1, 0, 10000}}),
        filter("colored_outline", COLORED_OUTLINE),
        filter("tiling", TILING, {{"tilingX", 1}, {"tilingY", 1}}, tiles(byTilingXY)),
        filter("blinked_outline", BLINKED_OUTLINE,
               {{"outlineWidth", 1, 0, 10000}, {"color1", {0, 0, 0, 0.2}, 0, 1}, {"color2", {1, 1, 1, 0.2}, 0, 1}}),
        filter("water", WATER, {{"water", {10, 1, 1}}, {"tiling", {1, 1}}}, tiles(byTiling)),
        filter("dynamic_compress", DYNAMIC_COMPRESS, {whTiling, {"amplitude", {1, 1}}, {"pos", {-10, 10}}},
               tiles(byWhTiling)),
    };
}

// The entries with repeats keep their silhouette: the texture repeats within the shape's outline.
// dual_texture_wipe declares no traits, so the renderer assumes nothing about it.
std::vector<EffectDefinition> compositeDefinitions() {
    const Parameters scale{{"scaleX", 1}, {"scaleY", 1}};
    return {
        composite("alpha_mask", ALPHA_MASK, {}, RECOLORS),
        composite("texture_ignore", TEXTURE_IGNORE, scale, {.keepsSilhouette = true, .repeats = byScaleXY}),
        composite("texture_tiling", TEXTURE_TILING, {{"tilingX", 1}, {"tilingY", 1}, {"offsetX", 0}, {"offsetY", 0}},
                  {.keepsSilhouette = true, .repeats = byTilingXY}),
        composite("dynamic_texture_tiling", DYNAMIC_TEXTURE_TILING, {{"tiling", {1, 1}}, {"transform", {0, 0, 0}}},
                  {.keepsSilhouette = true, .repeats = byTiling}),
        composite("eraser", ERASER, scale, {.keepsSilhouette = true, .repeats = byScaleXY}),
        composite("dual_texture_wipe", DUAL_TEXTURE_WIPE, {{"textureMix", 0.2, 0, 1.2}}),
    };
}

// The registry comes in as an argument because this runs inside its constructor. at() throws
// std::out_of_range if either filter is missing from the table. The "shadow" node takes the result
// of "blur" as its first input and "paint1" as its second.
EffectDefinition dropShadowDefinition(const Registry& registry) {
    return {.id = identifier(Category::Filter, "dropshadow"),
            .nodes = {{"blur", registry.filters().at("blur")},
                      {"shadow", registry.filters().at("shadow"), "blur", "paint1"}}};
}

EffectDefinition eraseDefinition() {
    return filter("erase", ERASE);
}

// Its identifier is "composite.custom.test", so it does not collide with the filter of the same
// short name further down.
EffectDefinition testDefinition() {
    return composite("test", TEST);
}

// Spellings such as "dynamic_tilling" and "anti_aliase" are part of the identifiers, so a caller
// has to use them exactly.
std::vector<EffectDefinition> unregisteredFilterDefinitions() {
    const Parameters resampling{{"scale_x", 0, -1, 100}, {"scale_y", 0, -1, 100}};
    // The bilinear text has to come before the kernel built on it; resize_bi_linear is joined in
    // the same way, while resize_bell goes without it.
    const std::string bilinear = fmt::format("{}{}", BILINEAR, RESIZE);
    return {
        filter("aura", AURA),
        filter("blinked_outline2", BLINKED_OUTLINE2, {{"outlineWidth", 1}}),
        filter("time_dependent_color", TIME_DEPENDENT_COLOR),
        filter("hole", HOLE, {{"radius", 0.1, 0, 1}}),
        filter("clamp_to_border", CLAMP_TO_BORDER),
        filter("dynamic_tilling", DYNAMIC_TILLING, {{"wh_tiling", {1, 1, 1, 1}}, {"transform", {0, 0, 0}}},
               tiles(byWhTiling)),
        filter("reflection", REFLECTION, {{"waterLevel", 0.6, 0, 1}}),
        filter("test", TEST_FILTER, {{"color", {0, 0, 0, 0.3}, 0, 1}, {"offset", {-6, 5}, -99, 99}}),
        filter("anti_aliase", ANTI_ALIASE, {{"w", 0}, {"h", 0}}, RECOLORS),
        filter("resize", bilinear, resampling),
        filter("resize_bi_linear", fmt::format("{}{}", BILINEAR, RESIZE_BI_LINEAR), resampling),
        filter("resize_bell", RESIZE_BELL, resampling),
        filter("loading1", LOADING1),
        filter("dynamic_neon_circle", DYNAMIC_NEON_CIRCLE),
        filter("crunchy_gradient", CRUNCHY_GRADIENT,
               {{"color_r", 0.1, 0, 1}, {"color_g", 0.1, 0, 1}, {"color_b", 0.1, 0, 1}, {"color_alpha", 1, 0, 1}}),
        filter("anti_aliase_test", ANTI_ALIASE_TEST),
    };
}

// Builds the whole list on each call and compares full identifiers, so keep the result rather than
// ask repeatedly. A registered name such as "tiling" throws too.
EffectDefinition unregisteredFilterDefinition(std::string_view name) {
    for (EffectDefinition& definition : unregisteredFilterDefinitions()) {
        // The loop keeps the temporary list alive, so the match can be moved out of it before the
        // list is destroyed.
        if (definition.id == identifier(Category::Filter, name)) return std::move(definition);
    }
    fail("{} is not one of the filters that the registry leaves out", name);
}

}  // namespace dz::shader
