#pragma once

#include <map>
#include <string>

#include "engine/render/effect.h"

namespace dz {
class Group;
class RectShape;
class Shape;
}  // namespace dz

/// The app's own effects. Their kernels lie in graphics/shaders/, and their parameters are listed in
/// shader_definitions.cpp.
///
///     track.setEffect(shader::filters::TILING)->set("tilingX", 4);
namespace dz::shader {

enum class Category { Filter, Composite };

struct Pass {
    std::string name;
    std::string effect;
};

struct MultiPassOptions {
    std::string name;
    Category category = Category::Filter;
    std::array<Pass, 2> pass;
};

/// Defines every registered effect with the engine when it is made, and keeps their identifiers by name.
/// Owned by the Engine.
class Registry {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    Registry();

    const Table& filters() const { return filters_; }
    const Table& composites() const { return composites_; }
    const Table& nodes() const { return nodes_; }

    /// For a name that comes from data. An unregistered one is logged and gives an empty identifier, which takes an
    /// object's effect away.
    std::string_view filter(std::string_view name) const;
    std::string_view composite(std::string_view name) const;

    /// Defines a graph of two passes, once for each name, and answers its identifier.
    const std::string& defineCustomMultiPass(const MultiPassOptions& options);

private:
    Table filters_;
    Table composites_;
    Table nodes_;
};

Registry& registry();

/// The identifier of a registered effect. Using one makes sure that the effects have been defined.
struct Id {
    std::string_view text;

    operator std::string_view() const {
        registry();
        return text;
    }
};

namespace filters {
inline constexpr Id CROSS{"filter.custom.cross"};
inline constexpr Id CIRCLE{"filter.custom.circle"};
inline constexpr Id RADIAL_WIPE_RING{"filter.custom.radial_wipe_ring"};
inline constexpr Id ALIGN_TOOL{"filter.custom.align_tool"};
inline constexpr Id BLOOM{"filter.custom.bloom"};
inline constexpr Id TINT_BLOOM{"filter.custom.tint_bloom"};
inline constexpr Id OUTLINE{"filter.custom.outline"};
inline constexpr Id SHADOW{"filter.custom.shadow"};
inline constexpr Id COLOR{"filter.custom.color"};
inline constexpr Id BLUR{"filter.custom.blur"};
inline constexpr Id FAST_BLUR{"filter.custom.fast_blur"};
inline constexpr Id FAST_BLUR2{"filter.custom.fast_blur2"};
inline constexpr Id SNOW{"filter.custom.snow"};
inline constexpr Id SNOW1{"filter.custom.snow1"};
inline constexpr Id TINT{"filter.custom.tint"};
inline constexpr Id BLENDING{"filter.custom.blending"};
inline constexpr Id COLOR_IGNORE{"filter.custom.color_ignore"};
inline constexpr Id EXPAND{"filter.custom.expand"};
inline constexpr Id COLORED_OUTLINE{"filter.custom.colored_outline"};
inline constexpr Id TILING{"filter.custom.tiling"};
inline constexpr Id BLINKED_OUTLINE{"filter.custom.blinked_outline"};
inline constexpr Id WATER{"filter.custom.water"};
inline constexpr Id DYNAMIC_COMPRESS{"filter.custom.dynamic_compress"};
inline constexpr Id DROPSHADOW{"filter.custom.dropshadow"};
}  // namespace filters

namespace composites {
inline constexpr Id ALPHA_MASK{"composite.custom.alpha_mask"};
inline constexpr Id TEXTURE_IGNORE{"composite.custom.texture_ignore"};
inline constexpr Id TEXTURE_TILING{"composite.custom.texture_tiling"};
inline constexpr Id DYNAMIC_TEXTURE_TILING{"composite.custom.dynamic_texture_tiling"};
inline constexpr Id ERASER{"composite.custom.eraser"};
inline constexpr Id DUAL_TEXTURE_WIPE{"composite.custom.dual_texture_wipe"};
}  // namespace composites

/// A white disc with a soft rim, to be tinted with its fill colour.
RectShape& newCircle(Group& parent, Vec2 position, double radius, double softness = 0.05);

// Each attaches one effect and sets its parameters.

void fastBlur(Shape& shape, double widthOffset, double heightOffset);
void snow(Shape& shape, double numSheets, double numFlakes);
void snow1(Shape& shape, double numSheets, double numFlakes);
void alphaMask(Shape& shape);

// The same for kernels that are not registered: the missing effect is logged and the shape is left without one.

void reflection(Shape& shape, double waterLevel = 0.6);
void loading1(Shape& shape);
void crunchyGradient(Shape& shape, Color color);
void resizeLinear(Shape& shape, Vec2 scale);
void resize(Shape& shape, Vec2 scale);

}  // namespace dz::shader
