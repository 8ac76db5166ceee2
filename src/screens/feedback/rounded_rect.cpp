/*
 * Defines the box-and-border effect from an included shader kernel and hands back its identifier.
 */
#include "screens/feedback/rounded_rect.h"

#include <fmt/format.h>

#include "config/layout.h"
#include "engine/render/effect.h"

namespace dz {
namespace {

constexpr std::string_view KERNEL{
#include "screens/feedback/rounded_rect.glsl.inc"
};

}  // namespace

// An IPAD_SCALE of 1.5 puts "#define SMOOTHING 1.500000" on a line before the kernel. The kernel
// is a format argument, so its own braces are left alone.
std::string_view roundedRectFilter() {
    return effects()
        .define({.id = "filter.custom.rounded_rect",
                 .kernel = fmt::format("#define SMOOTHING {:.6f}\n{}", layout().IPAD_SCALE, KERNEL),
                 .parameters = {{"wh_tiling", {1, 1, 1, 1}},
                                {"fillColor", {1, 1, 1, 1}},
                                {"strokeColor", {0.2, 0.2, 0.2, 1}},
                                {"stroke_corner", {3, 0}}}})
        .id;
}

}  // namespace dz
