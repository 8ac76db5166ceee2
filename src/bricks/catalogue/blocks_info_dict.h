#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace dz {

/// A colour that the pieces of one category come in.
struct ColorEntry {
    std::string name;  ///< As in the colour field of a brick name.
    Color color;
};

/// What the dictionary knows of a coloured piece.
struct BrickColorInfo {
    std::string category;  ///< Such as "blocks/normal" or "pasters/baffle".
    std::string subDir;    ///< Its folder in the image sets.
    std::string key;       ///< Its white key.
    ColorEntry color;
};

/// From components in 0..255 to an opaque colour.
Color convertColor(double r, double g, double b);

/// Decides which names are coloured pieces: those stored once, in white layers, and tinted when they are drawn.
/// The Catalogue owns it.
class BlocksInfoDict {
public:
    using ColorsInfo = std::map<std::string, std::vector<ColorEntry>, std::less<>>;

    /// Reads the packaged dictionary and colour file.
    BlocksInfoDict();

    /// Nothing when the piece is drawn from a picture of its own.
    std::optional<BrickColorInfo> get(std::string_view name) const;
    /// The colours of every category, in the order of the colour panel.
    const ColorsInfo& getColorsInfo() const { return colors_; }

private:
    struct Listing {
        std::string category;
        bool isNormal = false;  ///< Never coloured, although its white key may be.
    };

    void readDictionary();
    void readColors();

    std::map<std::string, Listing, std::less<>> listings_;
    ColorsInfo colors_;
};

}  // namespace dz
