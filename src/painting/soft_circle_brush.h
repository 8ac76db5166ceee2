#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/vec2.h"

namespace dz {

class Group;
class RectShape;

/// The brush of a `SnapshotCanvas`: a soft round disc in a colour, or an eraser. Its size is the disc's radius.
class SoftCircleBrush {
public:
    enum class Mode { Draw, Erase };

    explicit SoftCircleBrush(std::optional<double> radius = {}, std::optional<Color> tint = {});

    /// A disc at `position` in `parent` with a fading rim 3 units wide (3.9 when erasing, on a disc 1.3 times larger).
    RectShape& createDisplayObject(Group& parent, Vec2 position) const;

    /// Six or eight hexadecimal digits, with or without a leading "#".
    void setColor(std::string_view hex);
    /// Any radius, none refused.
    void setSize(double radius) { size = radius; }
    void setSizeScale(double factor) { size = defaultSize * factor; }
    /// The disc's diameter: 2.6 radii while erasing.
    double getSize() const { return (mode == Mode::Erase ? 2.6 : 2) * size; }
    /// "draw" or "erase"; any other name is an error.
    void setMode(std::string_view name);
    bool isEraserMode() const { return mode == Mode::Erase; }

    Color color{0, 0, 0, 0.7};
    double defaultSize;
    double size;
    Mode mode = Mode::Draw;
};

}  // namespace dz
