/*
 * Holds a fixed table of brush settings and builds ready brushes from it. brushPresets owns the
 * table, brushPreset finds one entry by its key, and presetBrush loads that entry into a new brush
 * and then applies the caller's size, colour and opacity. The table is built on the first call and
 * is constant afterwards, so a caller adjusts a brush of its own and the shared entries don't
 * change.
 */
#include "painting/presets/brush_presets.h"

#include <algorithm>

#include "engine/core/error.h"

namespace dz {
namespace {

// Appends the file name to BRUSH_DIR with no separator between them, so names in the table carry
// their extension but no folder. Both parts become strings first, since + has no overload for two
// string views.
ImagePaint tip(std::string_view file) {
    return {std::string(BRUSH_DIR) + std::string(file)};
}

// Gives a preset a list of pictures, in the order written and with repeats kept. brush_3lines
// passes a single file through here, so its fillPaint is a list of one, not the lone paint that
// tip returns. Code that reads fillPaint has to cope with both forms, and with the ShaderTip of
// the default preset.
std::vector<ImagePaint> tips(std::initializer_list<std::string_view> files) {
    std::vector<ImagePaint> list;
    for (const std::string_view file : files) list.push_back(tip(file));
    return list;
}

}  // namespace

// The static vector is filled once, at the first call, and later calls return the same object, so
// references to its entries stay valid until the program ends. The module keys are views of string
// literals and need no owner. Designated fields have to follow their order of declaration in
// BrushPreset, or the row won't compile; a field left out takes that struct's default, as in
// brush04, which sets just four. Keys must be unique, since the lookup stops at the first match.
const std::vector<NamedPreset>& brushPresets() {
    // clang-format off
    static const std::vector<NamedPreset> PRESETS{
        {"brush01", {.name = "brush01", .size = 40, .spacing = 0.25, .fillPaint = tip("brush_crayon.png"), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.9}},
        {"brush02", {.name = "fur", .size = 80, .spacing = 0.1, .fillPaint = tip("brush09.png"), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.5}},
        {"brush03", {.name = "Sampled Tip", .size = 58, .spacing = 0.17, .fillPaint = tip("brush03.png"), .randomDirection = true, .alphaChange = false, .alphaValue = 1}},
        {"brush04", {.name = "Sampled Tip 75", .size = 75, .spacing = 0.05, .fillPaint = tip("brush04.png")}},
        {"brush05", {.name = "Dry Brush Tip Light Flow", .size = 66, .spacing = 0.05, .fillPaint = tip("brush05.png"), .randomDirection = true, .alphaChange = false, .alphaValue = 1}},
        {"brush06", {.name = "ps1", .size = 50, .spacing = 0.1, .fillPaint = tip("ps1.png"), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.8}},
        {"brush07", {.name = "Arrow", .size = 104, .spacing = 0.1, .fillPaint = tip("brush07.png")}},
        {"brush08", {.name = "Dot Vertical 4", .size = 40, .spacing = 0.025, .fillPaint = tip("brush08.png")}},
        {"brush09", {.name = "fur", .size = 80, .spacing = 0.2, .fillPaint = tip("brush09.png"), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.5}},
        {"brush10", {.name = "Chain", .size = 100, .spacing = 0.73, .fillPaint = tip("brush10.png"), .randomDirection = false, .trackDirection = true, .alphaChange = false, .alphaValue = 1}},
        {"brush11", {.name = "Chalk", .size = 64, .spacing = 0.02, .fillPaint = tip("brush11.png")}},
        {"brush12", {.name = "dot", .size = 144, .spacing = 1, .fillPaint = tip("brush12.png"), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.8}},
        {"brush13", {.name = "star", .size = 144, .spacing = 0.8, .fillPaint = tip("brush13.png"), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.8, .minimalSize = 60, .previewType = "dot"}},
        {"brush34", {.name = "brush34", .size = 52, .spacing = 0.04, .fillPaint = tip("ps34.png"), .randomDirection = false, .trackDirection = false, .alphaChange = true, .alphaValue = 0.9}},
        {"brushArrow", {.name = "Arrow", .size = 84, .spacing = 1, .fillPaint = tip("brushArrow.png")}},
        {"brushContour", {.name = "default", .size = 60, .spacing = 0.08, .fillPaint = tip("brushEraser.png"), .randomDirection = false, .trackDirection = false, .alphaChange = false, .alphaValue = 1, .previewType = "line"}},
        {"brushCrayon", {.name = "Crayon", .size = 36, .spacing = 0.2, .fillPaint = tip("brushCrayon.png")}},
        {"brushCut", {.name = "Cut", .size = 10, .spacing = 0.08, .fillPaint = tip("brushEraser.png"), .randomDirection = false, .trackDirection = false, .alphaChange = false, .alphaValue = 1, .previewType = "line"}},
        {"brushEraser", {.name = "Eraser", .size = 60, .spacing = 0.045, .fillPaint = tip("brushEraser.png"), .randomDirection = false, .trackDirection = false, .alphaChange = false, .alphaValue = 1, .previewType = "line"}},
        {"brush_3lines", {.name = "3lines", .size = 250, .spacing = 0.004, .fillPaint = tips({"brush_3lines.png"}), .randomDirection = false, .trackDirection = true, .alphaChange = true, .alphaValue = 0.9, .totalAlpha = 0.9, .minimalSize = 10, .previewType = "dot"}},
        {"brush_circles", {.name = "stars1", .size = 250, .spacing = 0.5, .fillPaint = tips({"brush_circles.png", "brush_circles1.png", "brush_circles2.png", "brush_circles4.png"}), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.9, .totalAlpha = 0.6, .minimalSize = 100, .previewType = "dot"}},
        {"brush_dots", {.name = "dots", .size = 250, .spacing = 1, .fillPaint = tips({"brush_dots.png", "brush_dots1.png"}), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.9, .totalAlpha = 0.9, .minimalSize = 100, .previewType = "dot"}},
        {"brush_hearts", {.name = "hearts", .size = 250, .spacing = 1, .fillPaint = tips({"brush_hearts.png", "brush_hearts1.png"}), .randomDirection = false, .trackDirection = false, .alphaChange = true, .alphaValue = 1, .totalAlpha = 0.99, .minimalSize = 100, .previewType = "dot"}},
        {"brush_stars1", {.name = "stars1", .size = 250, .spacing = 1, .fillPaint = tips({"brush_stars.png", "brush_stars1.png"}), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.9, .totalAlpha = 0.9, .minimalSize = 100, .previewType = "dot"}},
        {"brush_stars2", {.name = "stars2", .size = 200, .spacing = 1, .fillPaint = tips({"brush_stars20.png", "brush_stars21.png"}), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.9, .totalAlpha = 0.9, .minimalSize = 100, .previewType = "dot"}},
        {"default", {.name = "default", .size = 60, .spacing = 0.09, .fillPaint = ShaderTip{}, .randomDirection = false, .trackDirection = false, .alphaChange = false, .alphaValue = 1, .totalAlpha = 0.92}},
        {"ps1", {.name = "ps1", .size = 50, .spacing = 0.5, .fillPaint = tip("ps1.png"), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 1}},
        {"ps18", {.name = "ps16", .size = 50, .spacing = 0.1, .fillPaint = tip("ps18.png"), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.7}},
        {"ps20", {.name = "ps20", .size = 50, .spacing = 0.2, .fillPaint = tip("ps20.png"), .randomDirection = true, .trackDirection = false, .alphaChange = true, .alphaValue = 0.9}},
        {"ps25", {.name = "ps25", .size = 50, .spacing = 0.2, .fillPaint = tip("ps25.png"), .randomDirection = false, .trackDirection = true, .alphaChange = true, .alphaValue = 0.7}},
        {"ps55", {.name = "ps55", .size = 50, .spacing = 0.8, .fillPaint = tip("ps55.png"), .randomDirection = false, .trackDirection = true, .alphaChange = true, .alphaValue = 1}},
    };
    // clang-format on
    return PRESETS;
}

// Searches the keys, not the presets' names: "ps1" finds the row with spacing 0.5, although
// brush06 is also named ps1, and "fur" finds nothing because it is a name and not a key. The match
// is exact, case included.
const BrushPreset& brushPreset(std::string_view module) {
    const auto& presets = brushPresets();
    const auto found = std::ranges::find(presets, module, &NamedPreset::module);
    // The check has to come before the dereference below, as a failed search leaves the end
    // iterator, which points at no entry.
    require(found != presets.end(), "no brush preset [{}]", module);
    // A reference into the static table, so callers may keep it without copying.
    return found->preset;
}

BaseBrush presetBrush(std::string_view module, double size, std::string_view color, double totalAlpha) {
    BaseBrush brush;
    // Loaded first so that the caller's values, set after it, are the ones that stay.
    brush.loadPreset(brushPreset(module));
    brush.setSize(size);
    brush.setColor(color);
    // Written even when the caller gives no opacity: brush_circles has 0.6 in the table, but
    // presetBrush without the last argument returns it with 1.
    brush.totalAlpha = totalAlpha;
    return brush;
}

}  // namespace dz
