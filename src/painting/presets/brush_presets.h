#pragma once

#include <string_view>
#include <vector>

#include "painting/base_brush.h"

namespace dz {

struct NamedPreset {
    std::string_view module;
    BrushPreset preset;
};

/// The 31 brush presets, each under the name that picks it ("brush01", "brush_dots", "default", ...). Their own
/// `name`s repeat and stay as they are.
const std::vector<NamedPreset>& brushPresets();
/// Throws for a name that is not a preset's.
const BrushPreset& brushPreset(std::string_view module);
/// A brush of that preset at a size, in a colour of six or eight hexadecimal digits, with a stroke's opacity.
BaseBrush presetBrush(std::string_view module, double size, std::string_view color, double totalAlpha = 1);

}  // namespace dz
