/*
 * Makes the shader sources available as string constants, with no file access at run time. Each
 * include sits alone on its line inside the braces, as the preprocessor requires, and has to
 * expand to something that can initialise a string_view. The constants are inline, so the sources
 * that include this header share one object for each. Some texts are building blocks rather than
 * kernels: shader_definitions.cpp joins HELPERS, FIVE_TAPS and BILINEAR in front of others.
 * Several names occur again in shader::filters and shader::composites, where they are effect
 * identifiers instead of source text.
 */
#pragma once

#include <string_view>

/// The text of each GLSL file in this folder, as the build has embedded it.
namespace dz::shader::kernels {

// clang-format off
inline constexpr std::string_view FIVE_TAPS{
#include "graphics/shaders/five_taps.glsl.inc"
};
// make() puts this in front of each kernel it assembles, so an edit reaches all those effects, and
// a kernel cannot define again a function that has the same signature here.
inline constexpr std::string_view HELPERS{
#include "graphics/shaders/helpers.glsl.inc"
};
// Shares its parameter list with CROSS, so parameters renamed for one have to be renamed in the
// other.
inline constexpr std::string_view ALIGN_TOOL{
#include "graphics/shaders/filter/align_tool.glsl.inc"
};
inline constexpr std::string_view BLENDING{
#include "graphics/shaders/filter/blending.glsl.inc"
};
inline constexpr std::string_view BLINKED_OUTLINE{
#include "graphics/shaders/filter/blinked_outline.glsl.inc"
};
inline constexpr std::string_view BLOOM{
#include "graphics/shaders/filter/bloom.glsl.inc"
};
inline constexpr std::string_view BLUR{
#include "graphics/shaders/filter/blur.glsl.inc"
};
inline constexpr std::string_view CIRCLE{
#include "graphics/shaders/filter/circle.glsl.inc"
};
inline constexpr std::string_view COLOR{
#include "graphics/shaders/filter/color.glsl.inc"
};
inline constexpr std::string_view COLOR_IGNORE{
#include "graphics/shaders/filter/color_ignore.glsl.inc"
};
inline constexpr std::string_view COLORED_OUTLINE{
#include "graphics/shaders/filter/colored_outline.glsl.inc"
};
inline constexpr std::string_view CROSS{
#include "graphics/shaders/filter/cross.glsl.inc"
};
inline constexpr std::string_view DYNAMIC_COMPRESS{
#include "graphics/shaders/filter/dynamic_compress.glsl.inc"
};
// The text of the filter from eraseDefinition(), which the registry does not define; ERASER is a
// separate composite that it does.
inline constexpr std::string_view ERASE{
#include "graphics/shaders/filter/erase.glsl.inc"
};
inline constexpr std::string_view EXPAND{
#include "graphics/shaders/filter/expand.glsl.inc"
};
// Joined behind FIVE_TAPS, as is FAST_BLUR2, so both depend on what that text declares.
inline constexpr std::string_view FAST_BLUR{
#include "graphics/shaders/filter/fast_blur.glsl.inc"
};
inline constexpr std::string_view FAST_BLUR2{
#include "graphics/shaders/filter/fast_blur2.glsl.inc"
};
inline constexpr std::string_view OUTLINE{
#include "graphics/shaders/filter/outline.glsl.inc"
};
inline constexpr std::string_view RADIAL_WIPE_RING{
#include "graphics/shaders/filter/radial_wipe_ring.glsl.inc"
};
inline constexpr std::string_view SHADOW{
#include "graphics/shaders/filter/shadow.glsl.inc"
};
// SNOW and SNOW1 are given the same parameters, numSheets and numFlakes.
inline constexpr std::string_view SNOW{
#include "graphics/shaders/filter/snow.glsl.inc"
};
inline constexpr std::string_view SNOW1{
#include "graphics/shaders/filter/snow1.glsl.inc"
};
// Takes its repeats as two numbers, tilingX and tilingY, whereas WATER takes them as one "tiling"
// pair.
inline constexpr std::string_view TILING{
#include "graphics/shaders/filter/tiling.glsl.inc"
};
inline constexpr std::string_view TINT{
#include "graphics/shaders/filter/tint.glsl.inc"
};
inline constexpr std::string_view TINT_BLOOM{
#include "graphics/shaders/filter/tint_bloom.glsl.inc"
};
inline constexpr std::string_view WATER{
#include "graphics/shaders/filter/water.glsl.inc"
};
// From here to TEXTURE_TILING the texts belong to composites, so their identifiers begin with
// "composite.custom.".
inline constexpr std::string_view ALPHA_MASK{
#include "graphics/shaders/composite/alpha_mask.glsl.inc"
};
inline constexpr std::string_view DUAL_TEXTURE_WIPE{
#include "graphics/shaders/composite/dual_texture_wipe.glsl.inc"
};
inline constexpr std::string_view DYNAMIC_TEXTURE_TILING{
#include "graphics/shaders/composite/dynamic_texture_tiling.glsl.inc"
};
inline constexpr std::string_view ERASER{
#include "graphics/shaders/composite/eraser.glsl.inc"
};
// Used by testDefinition() alone. The filter folder has a test.glsl too, which is why that one is
// called TEST_FILTER.
inline constexpr std::string_view TEST{
#include "graphics/shaders/composite/test.glsl.inc"
};
inline constexpr std::string_view TEXTURE_IGNORE{
#include "graphics/shaders/composite/texture_ignore.glsl.inc"
};
inline constexpr std::string_view TEXTURE_TILING{
#include "graphics/shaders/composite/texture_tiling.glsl.inc"
};
// Goes in front of RESIZE and RESIZE_BI_LINEAR, so a change here affects both; RESIZE_BELL does
// not use it.
inline constexpr std::string_view BILINEAR{
#include "graphics/shaders/bilinear.glsl.inc"
};
// This and the texts after it serve unregisteredFilterDefinitions(), so they take effect once a
// caller defines the filter with the engine.
inline constexpr std::string_view AURA{
#include "graphics/shaders/filter/aura.glsl.inc"
};
inline constexpr std::string_view BLINKED_OUTLINE2{
#include "graphics/shaders/filter/blinked_outline2.glsl.inc"
};
inline constexpr std::string_view TIME_DEPENDENT_COLOR{
#include "graphics/shaders/filter/time_dependent_color.glsl.inc"
};
inline constexpr std::string_view HOLE{
#include "graphics/shaders/filter/hole.glsl.inc"
};
inline constexpr std::string_view CLAMP_TO_BORDER{
#include "graphics/shaders/filter/clamp_to_border.glsl.inc"
};
// Reads its repeats from the last two components of wh_tiling, unlike DYNAMIC_TEXTURE_TILING,
// which has a "tiling" pair.
inline constexpr std::string_view DYNAMIC_TILLING{
#include "graphics/shaders/filter/dynamic_tilling.glsl.inc"
};
inline constexpr std::string_view REFLECTION{
#include "graphics/shaders/filter/reflection.glsl.inc"
};
inline constexpr std::string_view TEST_FILTER{
#include "graphics/shaders/filter/test.glsl.inc"
};
inline constexpr std::string_view ANTI_ALIASE{
#include "graphics/shaders/filter/anti_aliase.glsl.inc"
};
inline constexpr std::string_view RESIZE{
#include "graphics/shaders/filter/resize.glsl.inc"
};
inline constexpr std::string_view RESIZE_BI_LINEAR{
#include "graphics/shaders/filter/resize_bi_linear.glsl.inc"
};
inline constexpr std::string_view RESIZE_BELL{
#include "graphics/shaders/filter/resize_bell.glsl.inc"
};
inline constexpr std::string_view LOADING1{
#include "graphics/shaders/filter/loading1.glsl.inc"
};
inline constexpr std::string_view DYNAMIC_NEON_CIRCLE{
#include "graphics/shaders/filter/dynamic_neon_circle.glsl.inc"
};
inline constexpr std::string_view CRUNCHY_GRADIENT{
#include "graphics/shaders/filter/crunchy_gradient.glsl.inc"
};
inline constexpr std::string_view ANTI_ALIASE_TEST{
#include "graphics/shaders/filter/anti_aliase_test.glsl.inc"
};
// clang-format on

}  // namespace dz::shader::kernels
