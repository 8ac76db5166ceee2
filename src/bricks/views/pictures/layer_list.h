#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"

// The layer list: how a coloured piece is stacked from pictures, some of which take the piece's colour.
namespace dz {

class JsonReader;
class Shape;

/// A decoded layer string, "name;key=value;...".
struct LayerData {
    std::string name;  ///< The picture's file name, without ".png".
    std::map<std::string, std::string, std::less<>> keys;

    /// Empty when the key is not set.
    std::string_view value(std::string_view key) const;
    /// A flat silhouette in the body colour.
    bool isShape() const { return name.starts_with("shape") || value("shape") == "1"; }
    bool isHidden() const { return keys.contains("hide"); }
    bool isTop() const { return value("top") == "1"; }
};

struct LayerEntry {
    LayerData data;
    Vec2 position;  ///< Of the layer's centre, from the piece's centre.
    std::optional<double> width, height;
};

struct LayerVariant {
    std::string color;
    LayerEntry entry;
};

/// One place in the stack: a plain layer, or a group of "dcol<group>-<colour>" variants of which one is drawn.
struct LayerSlot {
    LayerEntry entry;  ///< The plain layer, or the first variant.
    std::vector<LayerVariant> variants;

    /// What the slot shows in a colour; null when it shows nothing.
    const LayerEntry* entryFor(std::string_view colorName) const;
};

LayerData decodeLayer(std::string_view layerString);

/// Reads a list of entries, or a record whose third element is one.
std::vector<LayerEntry> parseLayerList(const JsonReader& json);
/// The entries of "<folder>/list.json" among the resources. Throws when it cannot be read.
std::vector<LayerEntry> readLayerList(const std::string& folder);

/// Sorts entries into slots, bottom first, with their positions multiplied by `scale`.
std::vector<LayerSlot> genList(std::vector<LayerEntry> entries, double scale = 1);

/// The variant of that colour, else the first of a fallback colour, else the "default" one, else null.
const LayerEntry* selectByColor(std::span<const LayerVariant> variants, std::string_view colorName,
                                std::span<const std::string_view> fallbackNames);

/// Paints the shape's silhouette in a colour. Without a colour it shows its own again.
void tintLayer(Shape& layer, std::optional<Color> color);
/// Gives a layer, rig part or skeleton part the colour that its keys ask for: a shape takes the body colour, and a part
/// with a `tcol` role that line colour of `colorName`. Any other is left alone.
void applyLayerTint(Shape& layer, bool isShape, std::string_view tcol, std::string_view colorName, Color body);

}  // namespace dz
