#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/paint.h"
#include "foundation/display/paints.h"

namespace dz {

class Group;
class RectShape;
class Shape;

/// A brush's tip: the soft disc of the circle effect, one picture, or pictures to pick from at random.
struct ShaderTip {
    bool operator==(const ShaderTip&) const = default;
};
using BrushTip = std::variant<ShaderTip, ImagePaint, std::vector<ImagePaint>>;

/// The folder of every tip picture.
inline constexpr std::string_view BRUSH_DIR = "assets/images/brushes/";

/// A fixed table of brush settings. An absent field leaves the brush's own value, except `minimalSize` and
/// `previewType`, which fall back to 1 and "line".
struct BrushPreset {
    std::string name;
    double size = 0;
    double spacing = 0;
    BrushTip fillPaint;
    double hardness = 1;
    double roundness = 1;
    double angle = 0;
    std::optional<bool> randomDirection;
    std::optional<bool> trackDirection;
    std::optional<bool> alphaChange;
    std::optional<double> alphaValue;
    std::optional<double> totalAlpha;
    std::optional<double> minimalSize;
    std::optional<std::string> previewType;
    std::optional<std::string> mode;
};

/// The blend of an erasing stamp: it keeps the surface scaled by one minus the stamp's alpha.
inline constexpr BlendMode ERASE_BLEND = BlendMode::Erase;

/// The settings of a stamping brush: its tip, the size of a stamp, the distance between stamps as a fraction of that
/// size, how each stamp is turned, the opacity of a stamp and of a whole stroke, and whether it draws or erases.
class BaseBrush {
public:
    BaseBrush();

    void loadPreset(const BrushPreset& preset);
    /// Writes this brush's settings, all but `defaultFill`, into another, and puts it in this brush's mode.
    void exportSetting(BaseBrush& target) const;
    BaseBrush clone() const;

    /// The smallest distance between two stamps of a stroke.
    double getDistance() const { return size * spacing; }
    /// Gives a stamp mesh, or any filled shape, its tip, tint and blend; leaves its own opacity alone.
    void apply(Shape& shape) const;
    /// A soft disc of diameter `size` at `position` in `parent`, drawing or erasing by the mode.
    RectShape& createDisplayObject(Group& parent, Vec2 position) const;

    /// Six or eight hexadecimal digits, with or without a leading "#".
    void setColor(std::string_view hex);
    void setSize(double newSize);
    void setSizeScale(double factor);
    /// Larger by 1.3 while erasing.
    double getSize() const;
    /// "draw" or "erase"; other names keep the blend as it was.
    void setMode(const std::string& name);
    bool isEraserMode() const { return blendMode == ERASE_BLEND; }

    /// The circle effect's rim softness, as a fraction of the stamp's side.
    double softness() const;

    std::string name = "default";
    double defaultSize;
    Color color{0, 0, 0, 1};
    double size;
    double minimalSize = 1;
    std::string previewType = "line";
    bool randomDirection = false;
    bool trackDirection = false;
    bool alphaChange = false;
    double alphaValue = 1;
    double totalAlpha = 1;
    double hardness = 1;
    double roundness = 1;
    double angle = 0;
    double spacing = 0.01;
    bool smoothing = true;
    BrushTip fillPaint;
    ImagePaint defaultFill{std::string(BRUSH_DIR) + "color.png"};
    std::string mode = "draw";
    BlendMode blendMode = BlendMode::Normal;
};

}  // namespace dz
