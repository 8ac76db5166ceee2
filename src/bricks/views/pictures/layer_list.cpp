/*
 * Turns a folder's layer list into slots and decides how each is coloured. The JSON is parsed into
 * entries, genList() gathers the colour variants of one group into one slot, and entryFor() later
 * picks among them. The tint helpers at the end are shared by the views that show such layers.
 */
#include "bricks/views/pictures/layer_list.h"

#include "bricks/catalogue/brick_name.h"
#include "bricks/catalogue/color_reference.h"
#include "bricks/catalogue/colors_config.h"
#include "engine/display/shape.h"
#include "foundation/storage/assets_manager.h"
#include "graphics/shader.h"

namespace dz {

std::string_view LayerData::value(std::string_view key) const {
    const auto found = keys.find(key);
    return found == keys.end() ? std::string_view() : found->second;
}

const LayerEntry* LayerSlot::entryFor(std::string_view colorName) const {
    // A slot without variants serves every colour; the result is null only when there are variants
    // and none fits.
    return variants.empty() ? &entry : selectByColor(variants, colorName, colorAliases(colorName));
}

LayerData decodeLayer(std::string_view layerString) {
    // "a;shape=1;tcol=b" gives the name "a" and the keys shape and tcol. Fields without an equals
    // sign add no key, a repeated key keeps its last value, and a value may itself contain an
    // equals sign.
    LayerData data{.name = std::string(layerString.substr(0, layerString.find(';')))};
    for (size_t start = 0; start < layerString.size();) {
        const std::string_view field = layerString.substr(start, layerString.find(';', start) - start);
        if (const size_t equals = field.find('='); equals != field.npos) {
            data.keys[std::string(field.substr(0, equals))] = field.substr(equals + 1);
        }
        // Steps over the semicolon; after the last field it passes the end and stops the loop.
        start += field.size() + 1;
    }
    return data;
}

std::vector<LayerEntry> parseLayerList(const JsonReader& json) {
    // The entries are either the whole array or, when its first element is not itself an array,
    // its third element. An empty array counts as an empty list.
    const bool isBareList = json.size() == 0 || json[0].json().isArray();
    std::vector<LayerEntry> entries;
    for (const JsonReader& entry : (isBareList ? json : json[2]).required().items()) {
        entries.push_back({.data = decodeLayer(entry[0].text()),
                           .position = {entry[1].number(), entry[2].number()},
                           .width = entry[3].optionalNumber(),
                           .height = entry[4].optionalNumber()});
    }
    return entries;
}

std::vector<LayerEntry> readLayerList(const std::string& folder) {
    return parseLayerList(readPackagedJson(folder + "/list.json"));
}

std::vector<LayerSlot> genList(std::vector<LayerEntry> entries, double scale) {
    std::vector<LayerSlot> slots;
    std::map<std::string, size_t> slotOfGroup;
    for (LayerEntry& entry : entries) {
        // Only the position is scaled; width and height stay as listed.
        entry.position *= scale;
        if (!entry.data.name.starts_with("dcol")) {
            slots.push_back({.entry = entry});
            continue;
        }
        const std::vector<std::string> groupAndColor = getBlockInfo(entry.data.name);
        // Stores the index that the next push_back will fill, or finds the one stored earlier. An
        // index stays valid when the vector grows. For a plain layer, a variant, another plain
        // layer and a second variant of that group, the slots are three, and both variants sit in
        // slot 1.
        const auto [slot, isNew] = slotOfGroup.try_emplace(groupAndColor[0], slots.size());
        // The group keeps the place of its first variant in the stacking order, and that variant
        // becomes the slot's own entry.
        if (isNew) slots.push_back({.entry = entry});
        slots[slot->second].variants.push_back({groupAndColor.size() > 1 ? groupAndColor[1] : "", entry});
    }
    return slots;
}

const LayerEntry* selectByColor(std::span<const LayerVariant> variants, std::string_view colorName,
                                std::span<const std::string_view> fallbackNames) {
    // Tries the exact colour, then the fallbacks, then "default". The pointer returned refers into
    // `variants` and lives no longer than they do.
    auto chosen = std::ranges::find(variants, colorName, &LayerVariant::color);
    if (chosen == variants.end())
        chosen = std::ranges::find_first_of(variants, fallbackNames, std::equal_to(), &LayerVariant::color);
    if (chosen == variants.end()) chosen = std::ranges::find(variants, "default", &LayerVariant::color);
    return chosen == variants.end() ? nullptr : &chosen->entry;
}

void tintLayer(Shape& layer, std::optional<Color> color) {
    layer.setFillColor(color.value_or(Color{}));
    if (color) {
        layer.setEffect(shader::filters::TINT);
    } else {
        layer.clearEffect();
    }
}

void applyLayerTint(Shape& layer, bool isShape, std::string_view tcol, std::string_view colorName, Color body) {
    if (isShape) return tintLayer(layer, body);
    // A layer that is neither a shape nor has a `tcol` is left as it is, including any tint it
    // already has.
    if (tcol.empty()) return;
    const std::optional<std::string_view> lineColor = getColorConfigColor(colorName, tcol);
    // A `tcol` with no line colour for this brick colour clears the tint, so the picture shows its
    // own colours.
    tintLayer(layer, lineColor ? std::optional(Color::fromHex(*lineColor)) : std::nullopt);
}

}  // namespace dz
